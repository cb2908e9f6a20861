// SPDX-License-Identifier: GPL-3.0-or-later
// The counting global operator new and delete. Block sizes come from
// malloc_usable_size, so sized and unsized delete count alike. The counters
// are relaxed atomics read and written without a locked add: the measured
// code runs on one thread, and the counts must cost next to nothing.
#include "alloccount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> Allocations{0};
std::atomic<std::size_t> LiveBytes{0};
std::atomic<std::size_t> PeakBytes{0};

void Add(std::atomic<std::size_t>& Counter, std::size_t n) {
  Counter.store(Counter.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}

void* Allocate(std::size_t Size) {
  void* p = std::malloc(Size == 0 ? 1 : Size);
  if (!p) throw std::bad_alloc();
  Add(Allocations, 1);
  Add(LiveBytes, malloc_usable_size(p));
  const std::size_t Live = LiveBytes.load(std::memory_order_relaxed);
  if (Live > PeakBytes.load(std::memory_order_relaxed))
    PeakBytes.store(Live, std::memory_order_relaxed);
  return p;
}

void Free(void* p) {
  if (!p) return;
  LiveBytes.store(LiveBytes.load(std::memory_order_relaxed) - malloc_usable_size(p),
                  std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

TAllocCounts AllocCounts() {
  return {Allocations.load(std::memory_order_relaxed), LiveBytes.load(std::memory_order_relaxed),
          PeakBytes.load(std::memory_order_relaxed)};
}

void ResetAllocPeak() { PeakBytes.store(LiveBytes.load(std::memory_order_relaxed)); }

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(Size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(Size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
