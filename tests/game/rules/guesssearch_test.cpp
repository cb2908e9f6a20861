// SPDX-License-Identifier: GPL-3.0-or-later
// The search behind the computer's guesses, against lists small enough to
// play out by hand: the first guess that wins most where it is not the
// letter most words hold, the exact figure against a plain game-by-game
// search with none of the search's short cuts, the plain rule's figure
// against games played one word at a time, and the strategy's own games.
#include "guesssearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "guessstrategy.h"

namespace {

using TWords = std::vector<std::string>;

// The words of Words won by the best play, found the long way: every
// letter of the list tried in every state of the game, the game won when
// the word is complete and lost at the Lives-th miss.
long long BruteForce(const TWords& Words, const std::string& Tried, int Lives,
                     const std::string& Alphabet) {
  if (Lives == 0) return 0;
  if (std::all_of(Words[0].begin(), Words[0].end(),
                  [&](char c) { return Tried.find(c) != std::string::npos; }))
    return static_cast<long long>(Words.size());
  long long Best = 0;
  for (char Letter : Alphabet) {
    if (Tried.find(Letter) != std::string::npos) continue;
    std::vector<std::pair<std::string, TWords>> Groups;  // by the pattern Letter shows
    for (const std::string& Word : Words) {
      std::string Shown(Word.size(), '_');
      for (std::size_t i = 0; i < Word.size(); ++i)
        if (Word[i] == Letter) Shown[i] = Letter;
      auto Group = std::find_if(Groups.begin(), Groups.end(),
                                [&](const auto& G) { return G.first == Shown; });
      if (Group == Groups.end()) Group = Groups.insert(Groups.end(), {Shown, {}});
      Group->second.push_back(Word);
    }
    long long Wins = 0;
    for (const auto& [Shown, Group] : Groups) {
      const bool Missed = Shown.find(Letter) == std::string::npos;
      Wins += BruteForce(Group, Tried + Letter, Missed ? Lives - 1 : Lives, Alphabet);
    }
    Best = std::max(Best, Wins);
  }
  return Best;
}

std::string AlphabetOf(const TWords& Words) {
  std::set<char> Letters;
  for (const std::string& Word : Words) Letters.insert(Word.begin(), Word.end());
  return std::string(Letters.begin(), Letters.end());
}

// The misses made guessing Secret to the end with the strategy.
int Misses(const TWords& Words, const std::string& Secret, int Mistakes, unsigned Seed) {
  TGuessStrategy Strategy;
  Strategy.Random.seed(Seed);
  Strategy.Resume(Words, std::string(Secret.size(), OpenLetter), "", Mistakes);
  while (char Letter = Strategy.NextGuess()) {
    std::string Marked = Strategy.Pattern();
    for (std::size_t i = 0; i < Secret.size(); ++i)
      if (Secret[i] == Letter) Marked[i] = Letter;
    EXPECT_TRUE(Strategy.Answer(Letter, Marked));
  }
  return static_cast<int>(Strategy.Missed().size());
}

// Tiny lists of a few letters, each word of one length, seeded.
TWords RandomList(std::mt19937& Random) {
  const std::size_t Length = std::uniform_int_distribution<std::size_t>(2, 4)(Random);
  const int Letters = std::uniform_int_distribution<int>(4, 7)(Random);
  const int Count = std::uniform_int_distribution<int>(2, 9)(Random);
  std::set<std::string> Words;
  for (int n = 0; n < Count; ++n) {
    std::string Word;
    for (std::size_t i = 0; i < Length; ++i)
      Word += static_cast<char>('A' + std::uniform_int_distribution<int>(0, Letters - 1)(Random));
    Words.insert(Word);
  }
  return TWords(Words.begin(), Words.end());
}

// --- The first guess that wins most ------------------------------------------

struct TFirstCase {
  const char* Name;
  TWords Words;
  int Mistakes;
  char Best;       // the one letter that wins most; never one the most words hold
  long long Wins;  // the words it wins
};

class FirstGuessTest : public testing::TestWithParam<TFirstCase> {};

TEST_P(FirstGuessTest, IsTheLetterThatWinsMostNotTheOneMostWordsHold) {
  const TFirstCase& C = GetParam();
  TGuessSearch Search(C.Words);
  std::uint64_t Budget = 1'000'000;
  EXPECT_EQ(Search.BestWins(Search.All(), C.Mistakes, Budget), C.Wins);
  EXPECT_EQ(BruteForce(C.Words, "", C.Mistakes, AlphabetOf(C.Words)), C.Wins);
  for (unsigned Seed = 0; Seed < 16; ++Seed) {
    TGuessStrategy Strategy;
    Strategy.Random.seed(Seed);
    Strategy.Resume(C.Words, std::string(C.Words[0].size(), OpenLetter), "", C.Mistakes);
    const std::vector<int> Held = Strategy.LetterCounts();
    ASSERT_LT(Held[static_cast<std::size_t>(C.Best - 'A')],
              *std::max_element(Held.begin(), Held.end()));
    EXPECT_EQ(Strategy.NextGuess(), C.Best) << "seed " << Seed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, FirstGuessTest,
    testing::Values(
        // A, held by three, wins one game in four; E wins two.
        TFirstCase{"one_life", {"ABC", "ABD", "AEF", "EGH"}, 1, 'E', 2},
        TFirstCase{"one_life_d_most_held", {"BDA", "BFB", "DBB", "DFA", "FDF"}, 1, 'B', 3},
        TFirstCase{"one_life_two_most_held", {"ABD", "AEB", "CEB", "DDB", "EAA", "EFF"}, 1, 'A', 3},
        TFirstCase{"one_life_c_in_every_word", {"AAC", "AEC", "BBC", "BEA", "BEC"}, 1, 'A', 3},
        TFirstCase{"two_lives", {"AEE", "BAA", "DAC", "GHA", "HCF", "HEE"}, 2, 'H', 6},
        TFirstCase{"two_lives_four_letters", {"ACHH", "BEED", "FAEF", "GCDF", "HEEB"}, 2, 'C', 5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Exact figures against the long way --------------------------------------

TEST(BestWinsTest, MatchesEveryGamePlayedOutOnTinyLists) {
  std::mt19937 Random(2027);
  for (int Round = 0; Round < 150; ++Round) {
    const TWords Words = RandomList(Random);
    const int Lives = std::uniform_int_distribution<int>(1, 4)(Random);
    TGuessSearch Search(Words);
    std::uint64_t Budget = 10'000'000;
    EXPECT_EQ(Search.BestWins(Search.All(), Lives, Budget),
              BruteForce(Words, "", Lives, AlphabetOf(Words)))
        << testing::PrintToString(Words) << " with " << Lives;
  }
}

// The plain rule's figure is what playing each word by it gives: the
// letter most words hold, the first in the alphabet on a tie.
TEST(PlainWinsTest, MatchesPlayingEachWord) {
  std::mt19937 Random(31);
  for (int Round = 0; Round < 100; ++Round) {
    const TWords Words = RandomList(Random);
    const int Lives = std::uniform_int_distribution<int>(1, 4)(Random);
    long long Won = 0;
    for (const std::string& Secret : Words) {
      TWords Left = Words;
      std::string Tried;
      int Missed = 0;
      while (Left.size() > 1) {
        char Best = 0;
        long Most = 0;
        for (char Letter = 'A'; Letter <= 'Z'; ++Letter) {
          if (Tried.find(Letter) != std::string::npos) continue;
          const long Holding = std::count_if(Left.begin(), Left.end(), [&](const std::string& W) {
            return W.find(Letter) != std::string::npos;
          });
          if (Holding > Most) {
            Most = Holding;
            Best = Letter;
          }
        }
        Tried += Best;
        Missed += Secret.find(Best) == std::string::npos;
        std::erase_if(Left, [&](const std::string& W) {
          for (std::size_t i = 0; i < W.size(); ++i)
            if ((W[i] == Best) != (Secret[i] == Best)) return true;
          return false;
        });
      }
      Won += Missed < Lives;
    }
    TGuessSearch Search(Words);
    std::uint64_t Budget = 10'000'000;
    EXPECT_EQ(Search.PlainWins(Search.All(), Lives, Budget), Won)
        << testing::PrintToString(Words) << " with " << Lives;
  }
}

// Where every guess is searched exactly, the strategy's games, one word at
// a time with one seed, win what the best play wins; so does its game tree.
TEST(StrategyTest, WinsWhatTheBestPlayWinsOnTinyLists) {
  std::mt19937 Random(5);
  for (int Round = 0; Round < 60; ++Round) {
    const TWords Words = RandomList(Random);
    const int Mistakes = std::uniform_int_distribution<int>(1, 4)(Random);
    const long long Best = BruteForce(Words, "", Mistakes, AlphabetOf(Words));
    const unsigned Seed = static_cast<unsigned>(Round);
    long long Won = 0;
    for (const std::string& Secret : Words) Won += Misses(Words, Secret, Mistakes, Seed) < Mistakes;
    EXPECT_EQ(Won, Best) << testing::PrintToString(Words) << " with " << Mistakes;
    TGuessSearch Search(Words);
    std::mt19937 Draws(Seed);
    EXPECT_EQ(Search.StrategyWins(
                  Search.All(), Mistakes, TGuessStrategy::DefaultBudget,
                  [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Draws); }),
              Best);
  }
}

// A budget too small for any search still gives a letter: the plain rule's.
TEST(ChooseTest, AnEmptyBudgetFallsBackOnThePlainRule) {
  const TWords Words{"ABC", "ABD", "AEF", "EGH"};
  TGuessSearch Search(Words);
  const TGuessSearch::TChoice Choice = Search.Choose(Search.All(), 1, 0, 0);
  EXPECT_EQ(Choice.Letters, 1u << ('A' - 'A'));
  EXPECT_FALSE(Choice.Exact);
  EXPECT_EQ(Choice.Work, 0u);
}

}  // namespace
