// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's guessing on its own: which words stay candidates for what
// is known, which letter it guesses, that it never guesses a letter twice,
// what it does when no word fits, that a seed repeats a game, that each
// missed letter is one mistake, and that a guess keeps to its budget of work.
#include "guessstrategy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "asciicase.h"
#include "rules.h"
#include "udict.h"
#include "wordlists.h"

namespace {

using TWords = std::vector<std::string>;

const TWordList Small{"cat", "cot", "cow", "cox/40", "dog", "ox", "toe", "too", "tot", "tree"};

// The words of Small a game may play: those without a flag.
TWords Playable() {
  TWords Words;
  for (const std::string& Item : Small)
    if (FlagsOf(Item) == 0) Words.push_back(WordOf(Item));
  return Words;
}

// --- Candidates narrowed exactly ---------------------------------------------

struct TNarrowCase {
  const char* Name;
  const char* Pattern;
  const char* Missed;
  TWords Expected;
};

class NarrowTest : public testing::TestWithParam<TNarrowCase> {};

TEST_P(NarrowTest, KeepsTheFlagFreeWordsThatFitWhatIsKnown) {
  const TNarrowCase& C = GetParam();
  TDic Dic;
  Fill(Dic, Small);
  TGuessStrategy Strategy;
  Strategy.Resume(Dic, C.Pattern, C.Missed);
  EXPECT_EQ(Strategy.Candidates(), C.Expected);
  EXPECT_EQ(Strategy.NoWordFits(), C.Expected.empty());
  // The words already gathered give the same candidates.
  TGuessStrategy FromList;
  FromList.Resume(Playable(), C.Pattern, C.Missed);
  EXPECT_EQ(FromList.Candidates(), C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Known, NarrowTest,
    testing::Values(
        // The flagged COX is never a candidate; OX and TREE have other lengths.
        TNarrowCase{"length_only", "___", "", {"CAT", "COT", "COW", "DOG", "TOE", "TOO", "TOT"}},
        // O placed in the middle and nowhere else: TOO is out.
        TNarrowCase{"placed_nowhere_else", "_O_", "", {"COT", "COW", "DOG", "TOE", "TOT"}},
        TNarrowCase{"placed_first", "T__", "", {"TOE", "TOO"}},
        TNarrowCase{"placed_twice", "T_T", "", {"TOT"}},
        TNarrowCase{"missed_letters", "_O_", "TG", {"COW"}},
        TNarrowCase{"lower_case", "c_w", "", {"COW"}},
        TNarrowCase{"missed_in_either_case", "___", "wO", {"CAT"}},
        TNarrowCase{"a_letter_missed_twice", "_O_", "tt", {"COW", "DOG"}},
        TNarrowCase{"every_vowel_missed", "___", "AEIOU", {}},
        TNarrowCase{"placed_and_missed", "C__", "C", {}},
        TNarrowCase{"a_complete_word", "COW", "", {"COW"}},
        TNarrowCase{"a_complete_unknown_word", "COD", "", {}},
        TNarrowCase{"a_length_with_no_word", "_____", "", {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Patterns and letter lists the tool accepts ------------------------------

struct TCheckCase {
  const char* Text;
  bool Pattern;  // IsGuessPattern
  bool Letters;  // IsLetterList
};

class CheckTest : public testing::TestWithParam<TCheckCase> {};

TEST_P(CheckTest, AcceptsLettersAndOpenPlacesOnly) {
  EXPECT_EQ(IsGuessPattern(GetParam().Text), GetParam().Pattern);
  EXPECT_EQ(IsLetterList(GetParam().Text), GetParam().Letters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckTest,
    testing::Values(TCheckCase{"c_w", true, false}, TCheckCase{"___", true, false},
                    TCheckCase{"CoW", true, true}, TCheckCase{"", false, true},
                    TCheckCase{"c-w", false, false}, TCheckCase{"c w", false, false},
                    TCheckCase{"c5w", false, false}, TCheckCase{"\xc3\xa9", false, false}));

TEST(CheckTest, APatternIsAtMost255Letters) {
  EXPECT_TRUE(IsGuessPattern(std::string(255, '_')));
  EXPECT_FALSE(IsGuessPattern(std::string(256, '_')));
}

// --- The letter guessed ------------------------------------------------------

struct TGuessCase {
  const char* Name;
  TWords Words;
  const char* Pattern;
  const char* Missed;
  std::set<char> Guesses;  // every letter some seed guesses first
};

class NextGuessTest : public testing::TestWithParam<TGuessCase> {};

TEST_P(NextGuessTest, GuessesTheUntriedLetterMostCandidatesHold) {
  const TGuessCase& C = GetParam();
  std::set<char> Guessed;
  for (unsigned Seed = 0; Seed < 64; ++Seed) {
    TGuessStrategy Strategy;
    Strategy.Random.seed(Seed);
    Strategy.Resume(C.Words, C.Pattern, C.Missed);
    Guessed.insert(Strategy.NextGuess());
  }
  EXPECT_EQ(Guessed, C.Guesses);
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, NextGuessTest,
    testing::Values(
        // E fills EEE but is held by one word; A and B by two each.
        TGuessCase{"words_not_letters", {"eee", "abc", "abd"}, "___", "", {'A', 'B'}},
        TGuessCase{"one_best", {"bat", "cab", "tad", "dog"}, "___", "", {'A'}},
        TGuessCase{"ties_at_random", {"bat", "cat", "hat", "dog"}, "___", "", {'A', 'T'}},
        // Placed letters are never guessed again, however many words hold them.
        TGuessCase{"not_a_placed_letter", {"bat", "cat", "hat"}, "_A_", "", {'T'}},
        TGuessCase{"the_last_open_letter", {"cat"}, "CA_", "", {'T'}},
        TGuessCase{"no_candidate", {"cat"}, "___", "A", {'\0'}},
        TGuessCase{"no_open_letter", {"cat"}, "CAT", "", {'\0'}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Answers -----------------------------------------------------------------

struct TAnswerCase {
  const char* Name;
  char Letter;
  const char* Marked;
  bool Taken;
  const char* Pattern;  // afterwards
  const char* Missed;   // afterwards
};

class AnswerTest : public testing::TestWithParam<TAnswerCase> {};

TEST_P(AnswerTest, TakesOnlyTheGuessedLetterInOpenPlaces) {
  const TAnswerCase& C = GetParam();
  TGuessStrategy Strategy;
  Strategy.Resume(Playable(), "_O_", "G");
  EXPECT_EQ(Strategy.Answer(C.Letter, C.Marked), C.Taken);
  EXPECT_EQ(Strategy.Pattern(), C.Pattern);
  EXPECT_EQ(Strategy.Missed(), C.Missed);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, AnswerTest,
    testing::Values(TAnswerCase{"placed", 'T', "TO_", true, "TO_", "G"},
                    TAnswerCase{"placed_twice", 'T', "TOT", true, "TOT", "G"},
                    TAnswerCase{"placed_in_lower_case", 't', "tO_", true, "TO_", "G"},
                    TAnswerCase{"not_in_the_word", 'W', "_O_", true, "_O_", "GW"},
                    TAnswerCase{"another_letter_placed", 'T', "CO_", false, "_O_", "G"},
                    TAnswerCase{"a_placed_letter_moved", 'T', "T__", false, "_O_", "G"},
                    TAnswerCase{"a_shorter_pattern", 'T', "TO", false, "_O_", "G"},
                    TAnswerCase{"a_letter_missed_before", 'G', "_OG", false, "_O_", "G"},
                    TAnswerCase{"a_letter_placed_before", 'O', "OO_", false, "_O_", "G"},
                    TAnswerCase{"not_a_letter", '5', "_O5", false, "_O_", "G"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(AnswerTest, NarrowsTheCandidates) {
  TGuessStrategy Strategy;
  Strategy.Resume(Playable(), "___", "");
  ASSERT_TRUE(Strategy.Answer('O', "_O_"));
  EXPECT_EQ(Strategy.Candidates(), (TWords{"COT", "COW", "DOG", "TOE", "TOT"}));
  ASSERT_TRUE(Strategy.Answer('T', "_O_"));
  EXPECT_EQ(Strategy.Candidates(), (TWords{"COW", "DOG"}));
  ASSERT_TRUE(Strategy.Answer('W', "_OW"));
  EXPECT_EQ(Strategy.Candidates(), (TWords{"COW"}));
  EXPECT_FALSE(Strategy.WordComplete());
  EXPECT_EQ(Strategy.NextGuess(), 'C');
}

// --- Whole games -------------------------------------------------------------

// Plays the strategy against Secret, answering truthfully; the letters it
// guessed, in order, until the word is complete or it has no guess.
std::string Play(TGuessStrategy& Strategy, const std::string& Secret) {
  std::string Guesses;
  while (char Letter = Strategy.NextGuess()) {
    EXPECT_FALSE(Strategy.Tried(Letter)) << Letter << " guessed again for " << Secret;
    std::string Marked = Strategy.Pattern();
    for (std::size_t i = 0; i < Secret.size(); ++i)
      if (Secret[i] == Letter) Marked[i] = Letter;
    EXPECT_TRUE(Strategy.Answer(Letter, Marked));
    Guesses += Letter;
    if (Guesses.size() > 26) break;
  }
  return Guesses;
}

const TWordList Games{"apple", "bread", "crane", "crate", "drape",
                      "grape", "plane", "plate", "trace", "wheat"};

class GameTest : public testing::TestWithParam<unsigned> {};

TEST_P(GameTest, FindsEveryWordWithoutRepeatingALetter) {
  TDic Dic;
  Fill(Dic, Games);
  for (const std::string& Secret : WordsOf(Games)) {
    TGuessStrategy Strategy;
    Strategy.Random.seed(GetParam());
    Strategy.NewGame(Dic, 5);
    const std::string Upper = ToUpperAscii(Secret);
    const std::string Guesses = Play(Strategy, Upper);
    EXPECT_EQ(Strategy.Pattern(), Upper);
    EXPECT_TRUE(Strategy.WordComplete());
    EXPECT_EQ(std::set<char>(Guesses.begin(), Guesses.end()).size(), Guesses.size());
    EXPECT_EQ(Strategy.Candidates(), TWords{Upper});
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameTest, testing::Values(1u, 2u, 3u, 42u));

TEST(GameTest, AWordOutsideTheDictionaryEndsWithNoWordFitting) {
  TDic Dic;
  Fill(Dic, Games);
  TGuessStrategy Strategy;
  Strategy.Random.seed(5);
  Strategy.NewGame(Dic, 5);
  const std::string Guesses = Play(Strategy, "ZZZZZ");
  EXPECT_TRUE(Strategy.NoWordFits());
  EXPECT_EQ(Strategy.NextGuess(), 0);
  EXPECT_EQ(Strategy.Missed(), Guesses);  // every guess missed
  EXPECT_EQ(Strategy.Pattern(), "_____");
}

TEST(GameTest, TheSameSeedPlaysTheSameGame) {
  TDic Dic;
  Fill(Dic, Games);
  const auto PlayWithSeed = [&Dic](unsigned Seed) {
    TGuessStrategy Strategy;
    Strategy.Random.seed(Seed);
    Strategy.NewGame(Dic, 5);
    return Play(Strategy, "PLATE");
  };
  // Two runs agree letter for letter.
  EXPECT_EQ(PlayWithSeed(7), PlayWithSeed(7));
}

TEST(GameTest, NewGameForgetsTheLastOne) {
  TDic Dic;
  Fill(Dic, Small);
  TGuessStrategy Strategy;
  Strategy.Resume(Dic, "T_T", "AC");
  Strategy.NewGame(Dic, 3);
  EXPECT_EQ(Strategy.Pattern(), "___");
  EXPECT_EQ(Strategy.Missed(), "");
  EXPECT_FALSE(Strategy.Tried('T'));
  EXPECT_EQ(Strategy.Candidates().size(), 7u);
}

// A length outside 1 to 255 is no word: nothing to guess, and no failure.
class LengthClampTest : public testing::TestWithParam<int> {};

TEST_P(LengthClampTest, LeavesNoCandidate) {
  TDic Dic;
  Fill(Dic, Small);
  TGuessStrategy Strategy;
  Strategy.NewGame(Dic, GetParam());
  EXPECT_TRUE(Strategy.NoWordFits());
  EXPECT_EQ(Strategy.NextGuess(), 0);
  EXPECT_LE(Strategy.Pattern().size(), 255u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LengthClampTest, testing::Values(-1, 0, 256, 259, 100000));

// --- Mistakes ------------------------------------------------------------------

// In one life the best first guess is E (it wins two words of four); with
// a spare miss, A and B (held by most words) win all four.
const TWords Lives{"ABC", "ABD", "AEF", "EGH"};

TEST(MistakesTest, ALetterMissedTwiceIsOneMistake) {
  TGuessStrategy Strategy;
  Strategy.Resume(Lives, "___", "ZZ", 3);
  EXPECT_EQ(Strategy.Missed(), "Z");
  EXPECT_EQ(Strategy.MistakesLeft(), 2);
  // Two mistakes left: A, the letter most words hold, as with a fresh game of 2.
  EXPECT_EQ(Strategy.NextGuess(), 'A');
}

TEST(MistakesTest, TheLastMistakeLeftPlaysForNoMiss) {
  TGuessStrategy Strategy;
  Strategy.Resume(Lives, "___", "Z", 2);
  EXPECT_EQ(Strategy.MistakesLeft(), 1);
  EXPECT_EQ(Strategy.NextGuess(), 'E');
  // A missed Z is a miss like any other: words holding it are gone.
  Strategy.Resume(TWords{"ZAB", "CAB"}, "_AB", "z");
  EXPECT_EQ(Strategy.Candidates(), TWords{"CAB"});
}

// --- The seed --------------------------------------------------------------------

TEST(SeedTest, TwoGamesSeededFromTheClockDrawDifferently) {
  TGuessStrategy First, Second;
  First.SeedFromClock();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  Second.SeedFromClock();
  // Three draws alike from two seeds have a chance of 2^-96.
  const auto Draws = [](std::mt19937& Random) {
    return std::vector<std::mt19937::result_type>{Random(), Random(), Random()};
  };
  EXPECT_NE(Draws(First.Random), Draws(Second.Random));
}

// The player's game takes its seed from the same clock.
TEST(SeedTest, TwoPlayersGamesSeededFromTheClockDrawDifferently) {
  TGameRules First, Second;
  First.SeedFromClock();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  Second.SeedFromClock();
  const auto Draws = [](std::mt19937& Random) {
    return std::vector<std::mt19937::result_type>{Random(), Random(), Random()};
  };
  EXPECT_NE(Draws(First.Random), Draws(Second.Random));
}

// --- The budget ------------------------------------------------------------------

// Enough five-letter words that the search never finishes in the budget.
TWords ManyWords() {
  std::mt19937 Random(99);
  std::set<std::string> Words;
  while (Words.size() < 3000) {
    std::string Word;
    for (int i = 0; i < 5; ++i)
      Word += static_cast<char>('A' + std::uniform_int_distribution<int>(0, 13)(Random));
    Words.insert(Word);
  }
  return TWords(Words.begin(), Words.end());
}

// The letters guessed for Secret, in order.
std::string Played(const TWords& Words, const std::string& Secret, std::uint64_t Budget) {
  TGuessStrategy Strategy;
  Strategy.Random.seed(17);
  Strategy.Budget = Budget;
  Strategy.Resume(Words, std::string(Secret.size(), OpenLetter), "", 8);
  return Play(Strategy, Secret);
}

TEST(BudgetTest, NoGuessTakesMoreWorkThanItsBudget) {
  const TWords Words = ManyWords();
  constexpr std::uint64_t Budget = 200'000;
  TGuessStrategy Strategy;
  Strategy.Random.seed(3);
  Strategy.Budget = Budget;
  std::uint64_t Most = 0;
  for (const std::string& Secret : {Words[0], Words[1500], Words[2999]}) {
    Strategy.Resume(Words, "_____", "", 8);
    while (char Letter = Strategy.NextGuess()) {
      EXPECT_LE(Strategy.LastWork(), Budget);
      Most = std::max(Most, Strategy.LastWork());
      std::string Marked = Strategy.Pattern();
      for (std::size_t i = 0; i < Secret.size(); ++i)
        if (Secret[i] == Letter) Marked[i] = Letter;
      ASSERT_TRUE(Strategy.Answer(Letter, Marked));
    }
  }
  // The budget is what bounds the search here.
  EXPECT_GT(Most, Budget / 2);
}

// The bound counts work, not time: a game played while every core is busy
// is the game played on an idle machine, guess for guess.
TEST(BudgetTest, TheSameSeedPlaysTheSameGameUnderLoad) {
  const TWords Words = ManyWords();
  const std::string Secret = Words[777];
  const auto Idle = Played(Words, Secret, 300'000);
  std::atomic<bool> Stop = false;
  std::vector<std::thread> Load;
  for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
    Load.emplace_back([&Stop] {
      volatile unsigned long Spin = 0;
      while (!Stop) Spin = Spin + 1;
    });
  const auto Busy = Played(Words, Secret, 300'000);
  Stop = true;
  for (std::thread& Thread : Load) Thread.join();
  EXPECT_EQ(Busy, Idle);
  EXPECT_FALSE(Idle.empty());
}

}  // namespace
