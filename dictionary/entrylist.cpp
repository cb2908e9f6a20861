// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrylist.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "bytescan.h"
#include "packedformat.h"

namespace {

// Length of the entry starting at p, scanning no further than end.
std::size_t EntryLength(const char* p, const char* end) {
  return static_cast<std::size_t>(FindHeadByte(p + 1, end) - p);
}

}  // namespace

std::string_view TEntryList::operator[](std::size_t i) const { return EntryAt(OffsetOf(i)); }

std::size_t TEntryList::OffsetOf(std::size_t i) const {
  if (i >= Count) return Data.size();
  std::size_t Offset = Checkpoints[i / Stride];
  const char* begin = Data.data();
  const char* end = begin + Data.size();
  for (std::size_t k = i % Stride; k > 0; --k) Offset += EntryLength(begin + Offset, end);
  return Offset;
}

std::string_view TEntryList::EntryAt(std::size_t Offset) const {
  if (Offset >= Data.size()) return {};
  const char* begin = Data.data();
  return {begin + Offset, EntryLength(begin + Offset, begin + Data.size())};
}

void TEntryList::push_back(std::string_view Entry) {
  if (Entry.empty()) throw std::invalid_argument("a packed entry must begin with a head byte");
  Append(static_cast<unsigned char>(Entry[0]), Entry.substr(1));
}

void TEntryList::Append(unsigned char Head, std::string_view Rest) {
  if (Head < PackedFormat::HeadBit)
    throw std::invalid_argument("a packed entry must begin with a head byte");
  if (FindHeadByte(Rest.data(), Rest.data() + Rest.size()) != Rest.data() + Rest.size())
    throw std::invalid_argument("a packed entry holds one head byte only");
  if (Count % Stride == 0) Checkpoints.push_back(Data.size());
  Data.push_back(static_cast<char>(Head));
  Data.append(Rest);
  ++Count;
}

void TEntryList::Assign(std::string Bytes) {
  if (!Bytes.empty() && !PackedFormat::IsHead(Bytes[0]))
    throw std::invalid_argument("a packed entry must begin with a head byte");
  Data = std::move(Bytes);
  Checkpoints.clear();
  Count = 0;
  const char* const begin = Data.data();
  const char* const end = begin + Data.size();
  const char* p = begin;
  if constexpr (std::endian::native == std::endian::little) {
    // Heads eight bytes at a time; a checkpoint falls in a word at most once.
    for (; end - p >= 8; p += 8) {
      std::uint64_t Heads = bytescan::Load8(p) & bytescan::HighBits;
      // One bit a byte, summed by the multiplication into the top byte.
      const auto InWord = static_cast<std::size_t>(((Heads >> 7) * 0x0101010101010101) >> 56);
      const std::size_t Next = (Count + Stride - 1) / Stride * Stride;
      if (Next < Count + InWord) {
        for (std::size_t k = Next - Count; k > 0; --k) Heads &= Heads - 1;
        Checkpoints.push_back(static_cast<std::size_t>(p - begin) +
                              static_cast<std::size_t>(std::countr_zero(Heads)) / 8);
      }
      Count += InWord;
    }
  }
  for (; p < end; ++p) {
    if (!PackedFormat::IsHead(*p)) continue;
    if (Count % Stride == 0) Checkpoints.push_back(static_cast<std::size_t>(p - begin));
    ++Count;
  }
  Checkpoints.shrink_to_fit();
}

void TEntryList::Assign(std::string Bytes, std::vector<std::uint64_t> Checkpoints_,
                        std::size_t Count_) {
  if (!Bytes.empty() && static_cast<unsigned char>(Bytes[0]) < 0x80)
    throw std::invalid_argument("a packed entry must begin with a head byte");
  Data = std::move(Bytes);
  Checkpoints = std::move(Checkpoints_);
  Checkpoints.shrink_to_fit();
  Count = Count_;
}

void TEntryList::clear() {
  Data.clear();
  Data.shrink_to_fit();
  Checkpoints.clear();
  Checkpoints.shrink_to_fit();
  Count = 0;
}

void TEntryList::reserve(std::size_t Bytes, std::size_t Entries) {
  Data.reserve(Bytes);
  Checkpoints.reserve(Entries / Stride + 1);
}

void TEntryList::shrink_to_fit() {
  Data.shrink_to_fit();
  Checkpoints.shrink_to_fit();
}

std::size_t TEntryList::MemoryUsed() const {
  return Data.capacity() + Checkpoints.capacity() * sizeof(std::uint64_t);
}
