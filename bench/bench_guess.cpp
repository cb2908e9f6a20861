// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's guessing: how long its first guess takes on a large list at
// lengths 3 and 10, the most costly of a game: the letters of every word of
// that length counted (CountOnly), the next guess after a miss
// (AnswerAndGuess), and with the words gathered first, as a game's start
// does (FirstGuess), against the least a gathering must do, one walk over
// the words of that length (WalkLength); and, with --rates, how
// often it wins when it guesses every word of a list, against always
// guessing the letter that occurs most often among the candidates, ties in
// alphabetical order.
//
// Usage: bench_guess --words=PLAIN [--rates=PLAIN] [Google Benchmark flags]
//   --rates prints one JSON line a length and mistakes allowed, then exits.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "benchargs.h"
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

// --- win rates -------------------------------------------------------------

// The plain rule: the untried letter with the most occurrences among the
// candidates, the first in the alphabet on a tie.
char MostFrequentLetter(const TGuessStrategy& Strategy) {
  std::array<long, 26> Count{};
  for (const std::string& Word : Strategy.Candidates())
    for (char c : Word) ++Count[static_cast<std::size_t>(c - 'A')];
  char Best = 0;
  long Most = 0;
  for (std::size_t l = 0; l < 26; ++l) {
    const char Letter = static_cast<char>('A' + l);
    if (!Strategy.Tried(Letter) && Count[l] > Most) {
      Most = Count[l];
      Best = Letter;
    }
  }
  return Best;
}

// The misses made guessing Secret to the end, by the strategy or the plain rule.
int Misses(const std::vector<std::string>& Words, const std::string& Secret, bool Plain,
           unsigned Seed) {
  TGuessStrategy Strategy;
  Strategy.Random.seed(Seed);
  Strategy.Resume(Words, std::string(Secret.size(), OpenLetter), "");
  int Missed = 0;
  while (!Strategy.WordComplete()) {
    const char Letter = Plain ? MostFrequentLetter(Strategy) : Strategy.NextGuess();
    if (Letter == 0) return 26;  // cannot happen for a word of the list
    std::string Marked = Strategy.Pattern();
    bool Hit = false;
    for (std::size_t i = 0; i < Secret.size(); ++i)
      if (Secret[i] == Letter) {
        Marked[i] = Letter;
        Hit = true;
      }
    Missed += Hit ? 0 : 1;
    Strategy.Answer(Letter, Marked);
  }
  return Missed;
}

int Rates(const std::string& File) {
  TDic Dic;
  Dic.LoadDic(File);
  if (!Dic.Loaded) {
    std::cerr << "bench_guess: cannot load " << File << '\n';
    return 2;
  }
  for (int Length = 3; Length <= 10; ++Length) {
    TGuessStrategy All;
    All.NewGame(Dic, Length);
    const std::vector<std::string> Words = All.Candidates();
    // Mistakes allowed: 8, and those of the level whose longest word this is.
    const int LevelMistakes = LevelRules(Length).MaxMistakes;
    int Wins8 = 0, WinsLevel = 0, Plain8 = 0, PlainLevel = 0;
    unsigned Seed = 1;
    for (const std::string& Secret : Words) {
      const int Strategy = Misses(Words, Secret, false, Seed++);
      const int Plain = Misses(Words, Secret, true, 0);
      Wins8 += Strategy < 8;
      WinsLevel += Strategy < LevelMistakes;
      Plain8 += Plain < 8;
      PlainLevel += Plain < LevelMistakes;
    }
    std::printf(
        "{\"length\": %d, \"words\": %zu, \"level_mistakes\": %d, \"wins_8\": %d, "
        "\"wins_level\": %d, \"plain_wins_8\": %d, \"plain_wins_level\": %d}\n",
        Length, Words.size(), LevelMistakes, Wins8, WinsLevel, Plain8, PlainLevel);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string WordsFile, RatesFile;
  if (!ReadBenchArguments(argc, argv, "bench_guess",
                          {{"--words=", &WordsFile}, {"--rates=", &RatesFile}}))
    return 2;
  if (!RatesFile.empty()) return Rates(RatesFile);
  if (WordsFile.empty()) {
    std::cerr << "usage: bench_guess --words=PLAIN [--rates=PLAIN] [Google Benchmark flags]\n";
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
