// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the dictionary core on real word lists, each next to the
// reference it is judged against: loading a plain list (against a
// std::set<std::string> built from the same runs of letters), loading its
// packed copy (against reading the file's bytes), iterating (against copying
// the words out of a std::vector<std::string>) and looking words up (against
// std::set::find of the same words).
//
// Usage: bench_dict --list=NAME:PLAIN:PACKED... [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <set>
#include <string>

#include "asciicase.h"
#include "benchlists.h"
#include "udict.h"

namespace {

void PlainLoad(benchmark::State& State, const TWordList& List) {
  TDic Dic;
  for (auto _ : State) {
    Dic.LoadDic(List.Plain);
    benchmark::DoNotOptimize(Dic.Words.size());
  }
  State.counters["words"] = static_cast<double>(Dic.Words.size());
}

// The same work done the obvious way: every run of letters, lower-cased,
// into an ordered set of strings.
void SetBaseline(benchmark::State& State, const TWordList& List) {
  std::size_t Words = 0;
  for (auto _ : State) {
    const TRawBytes Bytes = RawRead(List.Plain);
    std::set<std::string> Set;
    std::string Word;
    for (std::size_t i = 0; i <= Bytes.Size; ++i) {
      const char c = ToLowerAscii(i < Bytes.Size ? Bytes.Data[i] : ' ');
      if (c >= 'a' && c <= 'z') {
        Word.push_back(c);
      } else if (!Word.empty()) {
        Set.insert(Word);
        Word.clear();
      }
    }
    Words = Set.size();
    benchmark::DoNotOptimize(Set);
  }
  State.counters["words"] = static_cast<double>(Words);
}

void PackedLoad(benchmark::State& State, const TWordList& List) {
  TDic Dic;
  for (auto _ : State) {
    Dic.LoadDic(List.Packed);
    benchmark::DoNotOptimize(Dic.Words.size());
  }
  State.counters["words"] = static_cast<double>(Dic.Words.size());
}

void RawReadFile(benchmark::State& State, const std::string& FileName) {
  std::size_t Size = 0;
  for (auto _ : State) {
    const TRawBytes Bytes = RawRead(FileName);
    benchmark::DoNotOptimize(Bytes.Data.get());
    Size = Bytes.Size;
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Size));
}

void NextWordAll(benchmark::State& State, const TWordList& List) {
  TDic Dic;
  Dic.LoadDic(List.Packed);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  std::size_t Count = 0;
  for (auto _ : State) {
    Dic.SetRange('a', 1, 'z', 255);
    Count = 0;
    while (Dic.NextWord(Word, Flag40, Flag20, Flag10)) ++Count;
    benchmark::DoNotOptimize(Word.data());
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Count));
}

// What iteration costs when every word is stored whole.
void VectorWalk(benchmark::State& State, const TWordList& List) {
  TDic Dic;
  Dic.LoadDic(List.Packed);
  const std::vector<std::string> Words = AllWords(Dic);
  std::string Word;
  for (auto _ : State) {
    for (const std::string& W : Words) {
      Word = W;
      benchmark::DoNotOptimize(Word.data());
    }
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Words.size()));
}

constexpr std::size_t ProbeCount = 10000;

// The words a look-up benchmark asks for: every tenth word and as many
// absent ones that extend them (the figure with the target), or the older
// mix, held words and held words with their last letter changed.
enum class TProbes { Prefixed, LastLetter };

std::vector<std::string> MakeProbes(TDic& Dic, TProbes Kind) {
  return Kind == TProbes::Prefixed ? PrefixedProbes(Dic) : LookupProbes(Dic, ProbeCount);
}

void LookupMixed(benchmark::State& State, const TWordList& List, TProbes Kind) {
  TDic Dic;
  Dic.LoadDic(List.Packed);
  const std::vector<std::string> Probes = MakeProbes(Dic, Kind);
  bool Flag40, Flag20, Flag10;
  std::size_t Found = 0;
  for (auto _ : State) {
    Found = 0;
    for (const std::string& W : Probes) Found += Dic.Lookup(W, Flag40, Flag20, Flag10);
    benchmark::DoNotOptimize(Found);
  }
  const std::vector<std::size_t> Blocks = BlockSizes(Dic);
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Probes.size()));
  State.counters["found"] = static_cast<double>(Found);
  State.counters["probes"] = static_cast<double>(Probes.size());
  State.counters["mean_block"] =
      Blocks.empty()
          ? 0.0
          : static_cast<double>(std::accumulate(Blocks.begin(), Blocks.end(), std::size_t{0})) /
                static_cast<double>(Blocks.size());
  State.counters["worst_block"] =
      Blocks.empty() ? 0.0 : static_cast<double>(*std::max_element(Blocks.begin(), Blocks.end()));
}

// The same probes against an ordered set of the same words.
void SetFind(benchmark::State& State, const TWordList& List, TProbes Kind) {
  TDic Dic;
  Dic.LoadDic(List.Packed);
  const std::vector<std::string> Probes = MakeProbes(Dic, Kind);
  const std::vector<std::string> Words = AllWords(Dic);
  const std::set<std::string> Set(Words.begin(), Words.end());
  for (auto _ : State) {
    std::size_t Found = 0;
    for (const std::string& W : Probes) Found += Set.count(W);
    benchmark::DoNotOptimize(Found);
  }
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Probes.size()));
}

// The slowest look-up there is: the last word of the largest letter block.
void LookupWorst(benchmark::State& State, const TWordList& List) {
  TDic Dic;
  Dic.LoadDic(List.Packed);
  const std::vector<std::string> Words = AllWords(Dic);
  std::string Worst;
  int Largest = -1;
  for (int c = 0; c < 26; ++c) {
    const int Size = Dic.LetterStart[c + 1] - Dic.LetterStart[c];
    if (Size > Largest && Size > 0) {
      Largest = Size;
      Worst = Words[static_cast<std::size_t>(Dic.LetterStart[c + 1] - 1)];
    }
  }
  bool Flag40, Flag20, Flag10;
  for (auto _ : State) benchmark::DoNotOptimize(Dic.Lookup(Worst, Flag40, Flag20, Flag10));
  State.counters["block"] = Largest;
}

void Register(const TWordList& List) {
  const auto Add = [](const std::string& Name, auto Function, const auto&... Arguments) {
    return benchmark::RegisterBenchmark(Name.c_str(), Function, Arguments...)->UseRealTime();
  };
  const std::string Suffix = "/" + List.Name;
  Add("PlainLoad" + Suffix, PlainLoad, List)->Unit(benchmark::kMillisecond);
  Add("SetBaseline" + Suffix, SetBaseline, List)->Unit(benchmark::kMillisecond);
  Add("PackedLoad" + Suffix, PackedLoad, List)->Unit(benchmark::kMillisecond);
  Add("RawReadPacked" + Suffix, RawReadFile, List.Packed)->Unit(benchmark::kMillisecond);
  Add("RawReadPlain" + Suffix, RawReadFile, List.Plain)->Unit(benchmark::kMillisecond);
  Add("NextWord" + Suffix, NextWordAll, List)->Unit(benchmark::kMillisecond);
  Add("VectorWalk" + Suffix, VectorWalk, List)->Unit(benchmark::kMillisecond);
  Add("Lookup" + Suffix, LookupMixed, List, TProbes::Prefixed)->Unit(benchmark::kMillisecond);
  Add("SetFind" + Suffix, SetFind, List, TProbes::Prefixed)->Unit(benchmark::kMillisecond);
  Add("LookupLastLetter" + Suffix, LookupMixed, List, TProbes::LastLetter)
      ->Unit(benchmark::kMillisecond);
  Add("SetFindLastLetter" + Suffix, SetFind, List, TProbes::LastLetter)
      ->Unit(benchmark::kMillisecond);
  Add("LookupWorst" + Suffix, LookupWorst, List)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<TWordList> Lists;
  try {
    Lists = TakeListArguments(argc, argv);
  } catch (const std::exception& E) {
    std::cerr << "bench_dict: " << E.what() << '\n';
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  if (Lists.empty()) {
    std::cerr << "bench_dict: give at least one --list=NAME:PLAIN:PACKED\n";
    return 2;
  }
  for (const TWordList& List : Lists) Register(List);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
