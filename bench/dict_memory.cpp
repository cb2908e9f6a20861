// SPDX-License-Identifier: GPL-3.0-or-later
// The memory side of the dictionary, measured with counting allocators in a
// process of its own so that its peak is the load's: one file is loaded, and
// the program prints as JSON the bytes held, the peak during the load, and
// the heap allocations made per entry by iteration and look-up once warm.
//
// Usage: dict_memory FILE
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "alloccount.h"
#include "benchlists.h"
#include "udict.h"

namespace {

// The process's peak resident set so far (VmHWM), in KiB: unlike
// getrusage's ru_maxrss it starts afresh at exec, not at the parent's peak.
long MaxRssKiB() {
  std::ifstream Status("/proc/self/status");
  std::string Line;
  while (std::getline(Status, Line))
    if (Line.rfind("VmHWM:", 0) == 0) return std::stol(Line.substr(6));
  return -1;
}

// Allocations made by one more pass of NextWord over the whole list, after a
// first pass has grown the working strings.
void CountNextWord(TDic& Dic, std::size_t& Entries, std::size_t& Allocations) {
  std::string Word;
  bool Flag40, Flag20, Flag10;
  Dic.SetRange('a', 1, 'z', 255);
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10)) {
  }
  Dic.SetRange('a', 1, 'z', 255);
  const std::size_t Before = AllocCounts().Allocations;
  Entries = 0;
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10)) ++Entries;
  Allocations = AllocCounts().Allocations - Before;
}

// Allocations made by look-ups, and the entries their searches unpacked.
void CountLookup(TDic& Dic, std::size_t& Probes, std::size_t& Entries, std::size_t& Allocations) {
  std::vector<std::string> Words = PrefixedProbes(Dic);
  for (std::string& W : LookupProbes(Dic, 10000)) Words.push_back(std::move(W));
  bool Flag40, Flag20, Flag10;
  for (const std::string& W : Words) Dic.Lookup(W, Flag40, Flag20, Flag10);
  Entries = 0;
  const std::size_t Before = AllocCounts().Allocations;
  for (const std::string& W : Words) {
    Dic.Lookup(W, Flag40, Flag20, Flag10);
    const int Start = Dic.LetterStart[W[0] - 'a'];
    Entries += static_cast<std::size_t>(std::max(0, Dic.Position - Start + 1));
  }
  Allocations = AllocCounts().Allocations - Before;
  Probes = Words.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dict_memory FILE\n";
    return 2;
  }
  const std::string FileName = argv[1];
  TDic Dic;
  const long RssBefore = MaxRssKiB();
  const TAllocCounts Before = AllocCounts();
  ResetAllocPeak();
  Dic.LoadDic(FileName);
  const TAllocCounts After = AllocCounts();
  const long RssAfter = MaxRssKiB();

  // Read after the load, so that this copy is not in the load's peak.
  std::size_t FileBytes = 0;
  std::size_t LineEnds = 0;
  {
    const TRawBytes Bytes = RawRead(FileName);
    FileBytes = Bytes.Size;
    LineEnds =
        static_cast<std::size_t>(std::count_if(Bytes.Data.get(), Bytes.Data.get() + Bytes.Size,
                                               [](char c) { return c == '\r' || c == '\n'; }));
  }

  std::size_t WalkEntries = 0, WalkAllocs = 0, Probes = 0, LookupEntries = 0, LookupAllocs = 0;
  CountNextWord(Dic, WalkEntries, WalkAllocs);
  CountLookup(Dic, Probes, LookupEntries, LookupAllocs);

  std::printf(
      "{\"file_bytes\": %zu, \"line_end_bytes\": %zu, \"words\": %zu,\n"
      " \"memory_used\": %zu, \"load_allocations\": %zu,\n"
      " \"heap_live_before\": %zu, \"heap_peak_load\": %zu, \"heap_live_after\": %zu,\n"
      " \"maxrss_kib_before\": %ld, \"maxrss_kib_after\": %ld,\n"
      " \"walk_entries\": %zu, \"walk_allocations\": %zu,\n"
      " \"lookup_probes\": %zu, \"lookup_entries\": %zu, \"lookup_allocations\": %zu}\n",
      FileBytes, LineEnds, Dic.Words.size(), Dic.MemoryUsed(),
      After.Allocations - Before.Allocations, Before.LiveBytes, After.PeakBytes, After.LiveBytes,
      RssBefore, RssAfter, WalkEntries, WalkAllocs, Probes, LookupEntries, LookupAllocs);
  return 0;
}
