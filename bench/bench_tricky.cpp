// SPDX-License-Identifier: GPL-3.0-or-later
// The Tricky level's cost: one guess at level 10 applied by the rules of play
// alone, no window, with every flag-free ten-letter word of a large list as
// candidates, against the least such a guess must do: one pass over the same
// candidates that drops those holding the letter.
//
// Usage: bench_tricky --words=PLAIN [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "benchargs.h"
#include "rules.h"
#include "udict.h"

namespace {

constexpr char Guess = 'E';  // the letter most words hold: the most to drop
constexpr int Length = TrickyLevel;

// A Tricky game on a ten-letter word, every flag-free ten-letter word of Dic
// its candidates; each guess timed plays on a fresh copy of it.
TGameRules TenLetterGame(TDic& Dic) {
  TGameRules Game;
  Game.SetLevel(TrickyLevel);
  Game.Random.seed(1);
  while (Game.NewGame(Dic) != Length) {
  }
  return Game;
}

void ProcessGuessTricky(benchmark::State& State, const TGameRules* Start) {
  std::size_t Left = 0;
  for (auto _ : State) {
    State.PauseTiming();
    TGameRules Game = *Start;
    State.ResumeTiming();
    benchmark::DoNotOptimize(Game.Guess(Guess));
    State.PauseTiming();
    Left = Game.Candidates.size();
    State.ResumeTiming();
  }
  State.counters["candidates"] = static_cast<double>(Start->Candidates.size());
  State.counters["left"] = static_cast<double>(Left);
}

void OnePassFilter(benchmark::State& State, const std::vector<std::string>* Words) {
  std::size_t Left = 0;
  for (auto _ : State) {
    State.PauseTiming();
    std::vector<std::string> Candidates = *Words;
    State.ResumeTiming();
    std::erase_if(Candidates,
                  [](const std::string& Word) { return Word.find(Guess) != std::string::npos; });
    benchmark::DoNotOptimize(Candidates.data());
    Left = Candidates.size();
  }
  State.counters["candidates"] = static_cast<double>(Words->size());
  State.counters["left"] = static_cast<double>(Left);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string WordsFile;
  if (!ReadBenchArguments(argc, argv, "bench_tricky", {{"--words=", &WordsFile}})) return 2;
  if (WordsFile.empty()) {
    std::cerr << "usage: bench_tricky --words=PLAIN [Google Benchmark flags]\n";
    return 2;
  }

  TDic Dic;
  Dic.LoadDic(WordsFile);
  if (!Dic.Loaded) {
    std::cerr << "bench_tricky: cannot load " << WordsFile << '\n';
    return 2;
  }
  const TGameRules Start = TenLetterGame(Dic);
  if (Start.Candidates.empty()) {
    std::cerr << "bench_tricky: no flag-free word of " << Length << " letters in " << WordsFile
              << '\n';
    return 2;
  }

  benchmark::RegisterBenchmark("ProcessGuessTricky", ProcessGuessTricky, &Start)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OnePassFilter", OnePassFilter, &Start.Candidates)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
