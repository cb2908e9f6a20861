// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's guessing. As Google Benchmark programs, its first guess on
// a large list at lengths 3 and 10: the search alone over the candidates
// gathered (CountOnly), the next guess after a miss (AnswerAndGuess), and
// with the words gathered first, as a game's start does (FirstGuess),
// against the least a gathering must do, one walk over the words of that
// length (WalkLength). With --times, the waits of a player in games played
// to the end at every length; with --rates, how many words of each length
// it wins, against the plain rule (the letter most candidates hold, ties in
// alphabetical order) and the best play found by the exhaustive search.
//
// Usage: bench_guess --words=PLAIN [Google Benchmark flags]
//        bench_guess --times=PLAIN [--games=N]
//        bench_guess --rates=PLAIN [--exact-work=N] [--level-work=N] [--length=N]
//   The exhaustive search takes at most --exact-work units with 8 mistakes
//   and --level-work with the level's (more mistakes, a far larger search).
//   --times and --rates print JSON lines, then exit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "benchargs.h"
#include "guesssearch.h"
#include "guessstrategy.h"
#include "rules.h"
#include "udict.h"

namespace {

void FirstGuess(benchmark::State& State, TDic* Dic) {
  const int Length = static_cast<int>(State.range(0));
  TGuessStrategy Strategy;
  Strategy.Random.seed(1);
  std::size_t Candidates = 0;
  for (auto _ : State) {
    Strategy.NewGame(*Dic, Length);
    benchmark::DoNotOptimize(Strategy.NextGuess());
    Candidates = Strategy.Candidates().size();
  }
  State.counters["candidates"] = static_cast<double>(Candidates);
}

// The letters counted over candidates already gathered: the guess alone.
void CountOnly(benchmark::State& State, TDic* Dic) {
  const int Length = static_cast<int>(State.range(0));
  TGuessStrategy Strategy;
  Strategy.Random.seed(1);
  Strategy.NewGame(*Dic, Length);
  for (auto _ : State) benchmark::DoNotOptimize(Strategy.NextGuess());
  State.counters["candidates"] = static_cast<double>(Strategy.Candidates().size());
}

// The second guess: the first answered as a miss (the most words stay),
// the candidates narrowed, the letters counted again.
void AnswerAndGuess(benchmark::State& State, TDic* Dic) {
  const int Length = static_cast<int>(State.range(0));
  TGuessStrategy Start;
  Start.Random.seed(1);
  Start.NewGame(*Dic, Length);
  const char First = Start.NextGuess();
  std::size_t Left = 0;
  for (auto _ : State) {
    State.PauseTiming();
    TGuessStrategy Strategy = Start;
    State.ResumeTiming();
    Strategy.Answer(First, Strategy.Pattern());
    benchmark::DoNotOptimize(Strategy.NextGuess());
    Left = Strategy.Candidates().size();
  }
  State.counters["candidates"] = static_cast<double>(Start.Candidates().size());
  State.counters["left"] = static_cast<double>(Left);
}

// The floor: every word of the length unpacked once, nothing kept.
void WalkLength(benchmark::State& State, TDic* Dic) {
  const auto Length = static_cast<std::uint8_t>(State.range(0));
  std::size_t Count = 0;
  for (auto _ : State) {
    Dic->SetRange('a', Length, 'z', Length);
    std::string Word;
    bool Flag40, Flag20, Flag10;
    Count = 0;
    while (Dic->NextWord(Word, Flag40, Flag20, Flag10)) ++Count;
    benchmark::DoNotOptimize(Count);
  }
  State.counters["words"] = static_cast<double>(Count);
}

// --- waits -----------------------------------------------------------------

// Plays Games words of each length 3 to 10 of Dic, spread over the list, to
// the end with 8 mistakes and with the level's, timing each wait of the
// player: New Game and the first guess, then each answer and the guess
// after it. Prints one JSON line: the slowest wait, where it came, and the
// median.
int Times(const std::string& File, int Games) {
  TDic Dic;
  Dic.LoadDic(File);
  if (!Dic.Loaded) {
    std::cerr << "bench_guess: cannot load " << File << '\n';
    return 2;
  }
  using TClock = std::chrono::steady_clock;
  std::vector<double> Waits;
  double Slowest = 0;
  std::string Where;
  for (int Length = 3; Length <= 10; ++Length) {
    TGuessStrategy All;
    All.NewGame(Dic, Length);
    const std::vector<std::string> Words = All.Candidates();
    if (Words.empty()) continue;
    for (const int Mistakes : {8, LevelRules(Length).MaxMistakes}) {
      for (int g = 0; g < Games; ++g) {
        const std::string& Secret =
            Words[Words.size() * static_cast<std::size_t>(g) / static_cast<std::size_t>(Games)];
        TGuessStrategy Strategy;
        Strategy.Random.seed(static_cast<unsigned>(g));
        auto Start = TClock::now();
        Strategy.NewGame(Dic, Length, Mistakes);
        while (true) {
          const std::size_t Candidates = Strategy.Candidates().size();
          const int Left = Strategy.MistakesLeft();
          const char Letter = Strategy.NextGuess();
          const double Ms =
              std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
          if (Letter == 0) break;
          Waits.push_back(Ms);
          if (Ms > Slowest) {
            Slowest = Ms;
            Where = std::to_string(Length) + " letters, " + std::to_string(Candidates) +
                    " candidates, " + std::to_string(Left) + " mistakes left";
          }
          std::string Marked = Strategy.Pattern();
          for (std::size_t i = 0; i < Secret.size(); ++i)
            if (Secret[i] == Letter) Marked[i] = Letter;
          Start = TClock::now();
          Strategy.Answer(Letter, Marked);
        }
      }
    }
  }
  std::sort(Waits.begin(), Waits.end());
  std::printf(
      "{\"waits\": %zu, \"slowest_ms\": %.3f, \"median_ms\": %.3f, \"slowest_at\": \"%s\", "
      "\"budget\": %llu}\n",
      Waits.size(), Slowest, Waits.empty() ? 0.0 : Waits[Waits.size() / 2], Where.c_str(),
      static_cast<unsigned long long>(TGuessStrategy::DefaultBudget));
  return 0;
}

// --- win rates -------------------------------------------------------------

// For each length 3 to 10 of the game's list and each of 8 mistakes and the
// level's: the words the strategy wins (its whole game tree, each guess
// within its budget), the words the plain rule wins (the letter most
// candidates hold, the first in the alphabet on a tie), and the words the
// best play wins, by the exhaustive search, where it finishes within
// ExactWork (LevelWork with the level's mistakes). One JSON line each.
int Rates(const std::string& File, std::uint64_t ExactWork, std::uint64_t LevelWork, int Only) {
  TDic Dic;
  Dic.LoadDic(File);
  if (!Dic.Loaded) {
    std::cerr << "bench_guess: cannot load " << File << '\n';
    return 2;
  }
  for (int Length = 3; Length <= 10; ++Length) {
    if (Only != 0 && Length != Only) continue;
    TGuessStrategy All;
    All.NewGame(Dic, Length);
    const std::vector<std::string>& Words = All.Candidates();
    if (Words.empty()) continue;
    TGuessSearch Search(Words);
    const int Level = LevelRules(Length).MaxMistakes;
    for (const int Mistakes : {8, Level}) {
      std::mt19937 Random(1);
      const long long Wins = Search.StrategyWins(
          Search.All(), Mistakes, TGuessStrategy::DefaultBudget,
          [&Random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); });
      Search.Forget();
      std::uint64_t Unlimited = ~std::uint64_t{0};
      const long long Plain = Search.PlainWins(Search.All(), Mistakes, Unlimited);
      Search.Forget();
      std::uint64_t Work = Mistakes == 8 ? ExactWork : LevelWork;
      const auto Start = std::chrono::steady_clock::now();
      const long long Best = Search.BestWins(Search.All(), Mistakes, Work);
      const double Seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
      const std::size_t States = Search.Remembered();
      Search.Forget();
      std::printf(
          "{\"length\": %d, \"words\": %zu, \"mistakes\": %d, \"level\": %s, \"wins\": %lld, "
          "\"plain_wins\": %lld, \"best_wins\": %s, \"best_states\": %zu, \"best_seconds\": "
          "%.1f}\n",
          Length, Words.size(), Mistakes, Mistakes == Level ? "true" : "false", Wins, Plain,
          Best == TGuessSearch::Unfinished ? "null" : std::to_string(Best).c_str(), States,
          Seconds);
      std::fflush(stdout);
      if (Level == 8) break;  // the level's mistakes are the same 8
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string WordsFile, RatesFile, TimesFile, Games = "6", ExactWork = "400000000000",
                                               LevelWork = "20000000000", Only = "0";
  if (!ReadBenchArguments(argc, argv, "bench_guess",
                          {{"--words=", &WordsFile},
                           {"--rates=", &RatesFile},
                           {"--times=", &TimesFile},
                           {"--games=", &Games},
                           {"--exact-work=", &ExactWork},
                           {"--level-work=", &LevelWork},
                           {"--length=", &Only}}))
    return 2;
  if (!RatesFile.empty())
    return Rates(RatesFile, std::stoull(ExactWork), std::stoull(LevelWork), std::stoi(Only));
  if (!TimesFile.empty()) return Times(TimesFile, std::stoi(Games));
  if (WordsFile.empty()) {
    std::cerr << "usage: bench_guess --words=PLAIN | --times=PLAIN | --rates=PLAIN\n";
    return 2;
  }
  TDic Dic;
  Dic.LoadDic(WordsFile);
  if (!Dic.Loaded) {
    std::cerr << "bench_guess: cannot load " << WordsFile << '\n';
    return 2;
  }
  using TBench = void (*)(benchmark::State&, TDic*);
  const std::pair<const char*, TBench> Benches[] = {{"FirstGuess", FirstGuess},
                                                    {"CountOnly", CountOnly},
                                                    {"AnswerAndGuess", AnswerAndGuess},
                                                    {"WalkLength", WalkLength}};
  for (const auto& [Name, Function] : Benches)
    benchmark::RegisterBenchmark(Name, Function, &Dic)
        ->Arg(3)
        ->Arg(10)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
