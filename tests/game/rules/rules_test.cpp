// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play without a window: the level table, the lengths New Game
// draws, hits, misses and repeats, the pieces each miss adds, the end of a
// game, and the Tricky level's switching of the secret word.
#include "rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "asciicase.h"
#include "udict.h"
#include "wordlists.h"

namespace {

using TWords = std::vector<std::string>;

class RulesTest : public testing::Test {
 protected:
  RulesTest() { Game.Random.seed(7); }

  // Starts games at Level until the secret word is Word.
  void StartWith(int Level, const std::string& Word) {
    Game.SetLevel(Level);
    for (int Tries = 0; Tries < 500; ++Tries) {
      Game.NewGame(Dic);
      if (Game.SecretWord == Word) return;
    }
    FAIL() << "no game drew " << Word;
  }

  // Guesses each letter of Letters; the results in order.
  std::vector<TGuessResult> Play(const std::string& Letters) {
    std::vector<TGuessResult> Results;
    for (char Letter : Letters) Results.push_back(Game.Guess(Letter).Result);
    return Results;
  }

  TDic Dic;
  TGameRules Game;
};

// --- The level table and the words New Game draws ---------------------------

struct TLevelCase {
  int Level;
  int MaxMistakes;
  int Shortest;  // the longest is the level itself
};

class LevelTest : public RulesTest, public testing::WithParamInterface<TLevelCase> {};

TEST_P(LevelTest, SetsTheLongestWordAndTheMistakesAllowed) {
  const TLevelCase& C = GetParam();
  Game.SetLevel(C.Level);
  EXPECT_EQ(Game.MaxWordSize, C.Level);
  EXPECT_EQ(Game.MaxMistakes, C.MaxMistakes);
  EXPECT_EQ(Game.IsTricky(), C.Level == TrickyLevel);
}

TEST_P(LevelTest, DrawsEveryLengthFromTheShortestToTheLevel) {
  const TLevelCase& C = GetParam();
  Fill(Dic, {"adventure", "basketball", "button", "cow", "eerie", "elephant", "example", "ox",
             "programming", "tree"});
  Game.SetLevel(C.Level);
  std::set<int> Lengths, Drawn;
  for (int Game_ = 0; Game_ < 200; ++Game_) {
    Drawn.insert(Game.NewGame(Dic));
    Lengths.insert(static_cast<int>(Game.SecretWord.size()));
    EXPECT_EQ(Game.MistakesLeft, C.MaxMistakes);
  }
  std::set<int> Expected;
  for (int Length = C.Shortest; Length <= C.Level; ++Length) Expected.insert(Length);
  EXPECT_EQ(Drawn, Expected);
  EXPECT_EQ(Lengths, Expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         testing::Values(TLevelCase{3, 12, 3}, TLevelCase{4, 12, 3},
                                         TLevelCase{5, 10, 4}, TLevelCase{6, 10, 4},
                                         TLevelCase{7, 10, 5}, TLevelCase{8, 10, 5},
                                         TLevelCase{9, 8, 6}, TLevelCase{10, 8, 6}),
                         [](const auto& Info) {
                           return "Level" + std::to_string(Info.param.Level);
                         });

TEST_F(RulesTest, NewGameTakesFlaggedWordsAsSecretsButNotAsCandidates) {
  Fill(Dic, {"ant/40", "bee", "cat", "dogs", "emu", "fly/40"});
  Game.SetLevel(3);
  std::set<std::string> Secrets;
  for (int Games = 0; Games < 200; ++Games) {
    EXPECT_EQ(Game.NewGame(Dic), 3);
    Secrets.insert(Game.SecretWord);
    EXPECT_EQ(Game.Candidates, (TWords{"BEE", "CAT", "EMU"}));
    EXPECT_EQ(Game.Revealed, "___");
    EXPECT_TRUE(Game.InPlay());
  }
  EXPECT_EQ(Secrets, (std::set<std::string>{"ANT", "BEE", "CAT", "EMU", "FLY"}));
}

// Any one of the three flags keeps a word out of the Tricky candidates.
class CandidateFlagTest : public RulesTest, public testing::WithParamInterface<const char*> {};

TEST_P(CandidateFlagTest, AWordWithOnlyThisFlagIsNoCandidate) {
  Fill(Dic, {"ant/" + std::string(GetParam()), "bee", "cat"});
  Game.SetLevel(3);
  EXPECT_EQ(Game.NewGame(Dic), 3);
  EXPECT_EQ(Game.Candidates, (TWords{"BEE", "CAT"}));
}

INSTANTIATE_TEST_SUITE_P(Flags, CandidateFlagTest, testing::Values("40", "20", "10"),
                         [](const auto& Info) { return "Flag" + std::string(Info.param); });

TEST_F(RulesTest, NewGameInTheMiddleOfOneStartsAfresh) {
  Fill(Dic, {"cow"});
  StartWith(3, "COW");
  Play("zqo");
  Game.NewGame(Dic);
  EXPECT_EQ(Game.Guessed.count(), 0u);
  EXPECT_EQ(Game.Revealed, "___");
  EXPECT_EQ(Game.MistakesLeft, 12);
  EXPECT_EQ(Game.PiecesDrawn, 0);
}

// --- One guess ---------------------------------------------------------------

TEST_F(RulesTest, EerieRevealsThreePlacesWithOneGuess) {
  Fill(Dic, {"eerie", "tree"});
  StartWith(5, "EERIE");
  const TGuessOutcome E = Game.Guess('E');
  EXPECT_EQ(E.Result, TGuessResult::Hit);
  EXPECT_FALSE(E.Missed);
  EXPECT_EQ(E.PiecesAdded, 0);
  EXPECT_EQ(Game.Revealed, "EE__E");
  EXPECT_EQ(Game.MistakesLeft, 10);
  EXPECT_EQ(Game.PiecesDrawn, 0);
  Game.Guess('I');
  EXPECT_EQ(Game.Revealed, "EE_IE");
}

TEST_F(RulesTest, AMissAddsPiecesAndCostsAMistake) {
  Fill(Dic, {"cow"});
  StartWith(3, "COW");
  const TGuessOutcome Z = Game.Guess('Z');
  EXPECT_EQ(Z.Result, TGuessResult::Miss);
  EXPECT_TRUE(Z.Missed);
  EXPECT_EQ(Z.FirstPiece, 1);
  EXPECT_EQ(Z.PiecesAdded, 1);
  EXPECT_EQ(Game.MistakesLeft, 11);
  EXPECT_EQ(Game.Revealed, "___");
}

class RepeatTest : public RulesTest, public testing::WithParamInterface<char> {};

TEST_P(RepeatTest, ChangesNothing) {
  Fill(Dic, {"cow"});
  StartWith(3, "COW");
  Game.Guess(GetParam());
  const TGameRules Before = Game;
  EXPECT_EQ(Game.Guess(GetParam()).Result, TGuessResult::Repeat);
  EXPECT_EQ(Game.MistakesLeft, Before.MistakesLeft);
  EXPECT_EQ(Game.PiecesDrawn, Before.PiecesDrawn);
  EXPECT_EQ(Game.Revealed, Before.Revealed);
  EXPECT_EQ(Game.Guessed, Before.Guessed);
  EXPECT_TRUE(Game.InPlay());
}

INSTANTIATE_TEST_SUITE_P(Letters, RepeatTest, testing::Values('Z', 'O'),
                         [](const auto& Info) { return Info.param == 'Z' ? "Miss" : "Hit"; });

// --- What a guess did, as a value ---------------------------------------------

struct TOutcomeCase {
  const char* Name;
  const char* Word;
  std::u32string Keys;  // typed in turn; the last one's outcome is looked at
  TGuessResult Result;
  char Letter;
  std::vector<int> Positions;
  int MistakesLeft;
  const char* Revealed;
  const char* SecretWord;  // named only by the guess that loses
  const char* Guesses;     // the game's list after the last key
};

class OutcomeTest : public RulesTest, public testing::WithParamInterface<TOutcomeCase> {};

// Everything a window shows and a screen reader says of a guess is in its
// outcome, and the game keeps the list of letters guessed, in order.
TEST_P(OutcomeTest, HoldsAllThatTheGuessDid) {
  const TOutcomeCase& C = GetParam();
  Fill(Dic, {"cow", "eerie"});
  StartWith(static_cast<int>(std::string(C.Word).size()), C.Word);
  TGuessOutcome Last;
  for (char32_t Key : C.Keys) Last = Game.Guess(Key);
  EXPECT_EQ(Last.Result, C.Result);
  EXPECT_EQ(Last.Letter, C.Letter);
  EXPECT_EQ(Last.Typed, C.Keys.back());
  EXPECT_EQ(Last.Positions, C.Positions);
  EXPECT_EQ(Last.Missed,
            C.Result == TGuessResult::Miss || C.Result == TGuessResult::FigureComplete);
  EXPECT_EQ(Last.MistakesLeft, C.MistakesLeft);
  EXPECT_EQ(Last.MistakesLeft, Game.MistakesLeft);
  EXPECT_EQ(Last.Revealed, C.Revealed);
  EXPECT_EQ(Last.SecretWord, C.SecretWord);
  EXPECT_EQ(Game.Guesses, C.Guesses);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OutcomeTest,
    testing::Values(
        TOutcomeCase{"HitInThreePlaces",
                     "EERIE",
                     U"e",
                     TGuessResult::Hit,
                     'E',
                     {0, 1, 4},
                     10,
                     "EE__E",
                     "",
                     "E"},
        TOutcomeCase{"Miss", "COW", U"Z", TGuessResult::Miss, 'Z', {}, 11, "___", "", "Z"},
        TOutcomeCase{"RepeatInTheOtherCase",
                     "COW",
                     U"oO",
                     TGuessResult::Repeat,
                     'O',
                     {},
                     12,
                     "_O_",
                     "",
                     "O"},
        TOutcomeCase{"Digit", "COW", U"o5", TGuessResult::NotALetter, 0, {}, 12, "_O_", "", "O"},
        TOutcomeCase{"LetterOfAnotherScript",
                     "COW",
                     U"\u00e9",
                     TGuessResult::NotALetter,
                     0,
                     {},
                     12,
                     "___",
                     "",
                     ""},
        TOutcomeCase{
            "Won", "COW", U"wOc", TGuessResult::WordComplete, 'C', {0}, 12, "COW", "", "WOC"},
        TOutcomeCase{"Lost",
                     "COW",
                     U"abdefghijklm",
                     TGuessResult::FigureComplete,
                     'M',
                     {},
                     0,
                     "___",
                     "COW",
                     "ABDEFGHIJKLM"},
        TOutcomeCase{
            "AfterTheEnd", "COW", U"wocz", TGuessResult::GameOver, 0, {}, 12, "COW", "", "WOC"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- The pieces each miss adds -------------------------------------------------

struct TScheduleCase {
  int Level;
  std::vector<int> PiecesAfterMiss;  // PiecesDrawn after miss 1, 2, ...
};

class ScheduleTest : public RulesTest, public testing::WithParamInterface<TScheduleCase> {};

TEST_P(ScheduleTest, CompletesTheFigureOnTheLastMistakeAllowed) {
  const TScheduleCase& C = GetParam();
  Fill(Dic, {"zzz", "zzzz", "zzzzz", "zzzzzz", "zzzzzzz", "zzzzzzzz", "zzzzzzzzz"});
  Game.SetLevel(C.Level);
  Game.NewGame(Dic);
  ASSERT_EQ(static_cast<std::size_t>(Game.MaxMistakes), C.PiecesAfterMiss.size());

  const std::string Misses = "ABCDEFGHIJKL";
  int Drawn = 0;
  for (std::size_t Miss = 0; Miss < C.PiecesAfterMiss.size(); ++Miss) {
    const TGuessOutcome Outcome = Game.Guess(Misses[Miss]);
    EXPECT_TRUE(Outcome.Missed);
    EXPECT_EQ(Outcome.FirstPiece, Drawn + 1) << "miss " << Miss + 1;
    EXPECT_EQ(Outcome.FirstPiece + Outcome.PiecesAdded - 1, C.PiecesAfterMiss[Miss]);
    Drawn = C.PiecesAfterMiss[Miss];
    EXPECT_EQ(Game.PiecesDrawn, Drawn);
    const bool Last = Miss + 1 == C.PiecesAfterMiss.size();
    EXPECT_EQ(Outcome.Result, Last ? TGuessResult::FigureComplete : TGuessResult::Miss);
  }
  EXPECT_EQ(Game.MistakesLeft, 0);
  EXPECT_FALSE(Game.InPlay());
}

INSTANTIATE_TEST_SUITE_P(MistakesAllowed, ScheduleTest,
                         testing::Values(TScheduleCase{3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                         TScheduleCase{5, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
                                         TScheduleCase{9, {2, 3, 4, 5, 6, 8, 10, 12}}),
                         [](const auto& Info) {
                           return std::to_string(Info.param.PiecesAfterMiss.size()) + "Mistakes";
                         });

TEST_F(RulesTest, ALevelChangeInMidGameChangesTheScheduleFromTheNextMiss) {
  Fill(Dic, {"cow"});
  StartWith(3, "COW");
  Play("AB");
  ASSERT_EQ(Game.PiecesDrawn, 2);

  Game.SetLevel(9);  // from 12 mistakes to 8
  EXPECT_EQ(Game.MaxMistakes, 8);
  EXPECT_EQ(Game.MistakesLeft, 10);
  EXPECT_EQ(Game.PiecesDrawn, 2);
  std::vector<int> Drawn;
  TGuessResult Last = TGuessResult::Miss;
  for (char Letter : std::string("DEFGHIJ")) {
    Last = Game.Guess(Letter).Result;
    Drawn.push_back(Game.PiecesDrawn);
  }
  EXPECT_EQ(Drawn, (std::vector<int>{3, 4, 5, 6, 8, 10, 12}));
  EXPECT_EQ(Game.MistakesLeft, 3);
  EXPECT_EQ(Last, TGuessResult::FigureComplete);
}

// --- The end of a game ----------------------------------------------------------

TEST_F(RulesTest, TheLastHiddenLetterWins) {
  Fill(Dic, {"cow"});
  StartWith(3, "COW");
  EXPECT_EQ(Play("WOC"),
            (std::vector{TGuessResult::Hit, TGuessResult::Hit, TGuessResult::WordComplete}));
  EXPECT_TRUE(Game.WordComplete());
  EXPECT_FALSE(Game.InPlay());
}

TEST_F(RulesTest, TheWordIsLookedAtBeforeTheFigure) {
  Fill(Dic, {"cow"});
  StartWith(3, "COW");
  Play("CO");
  // The figure already complete, as when the window draws pieces of its own.
  while (!Game.FigureComplete()) Game.AddMissPieces();
  EXPECT_EQ(Game.Guess('W').Result, TGuessResult::WordComplete);
}

class AfterEndTest : public RulesTest, public testing::WithParamInterface<const char*> {};

TEST_P(AfterEndTest, LettersChangeNothing) {
  Fill(Dic, {"cow"});
  StartWith(3, "COW");
  Play(GetParam());
  ASSERT_FALSE(Game.InPlay());
  const TGameRules Ended = Game;
  EXPECT_EQ(Play("ZO"), (std::vector{TGuessResult::GameOver, TGuessResult::GameOver}));
  EXPECT_EQ(Game.Guessed, Ended.Guessed);
  EXPECT_EQ(Game.Revealed, Ended.Revealed);
  EXPECT_EQ(Game.MistakesLeft, Ended.MistakesLeft);
  EXPECT_EQ(Game.PiecesDrawn, Ended.PiecesDrawn);

  Game.NewGame(Dic);
  EXPECT_EQ(Game.Guess('O').Result, TGuessResult::Hit);
  EXPECT_EQ(Game.Revealed, "_O_");
}

INSTANTIATE_TEST_SUITE_P(Ends, AfterEndTest, testing::Values("WOC", "ABDEFGHIJKLM"),
                         [](const auto& Info) {
                           return std::string(Info.param) == "WOC" ? "Won" : "Lost";
                         });

struct TNoWordCase {
  const char* Name;
  TWordList Words;
};

class NoWordTest : public RulesTest, public testing::WithParamInterface<TNoWordCase> {};

TEST_P(NoWordTest, LeavesNoGameToPlay) {
  Fill(Dic, GetParam().Words);
  Game.SetLevel(3);
  EXPECT_EQ(Game.NewGame(Dic), 3);
  EXPECT_EQ(Game.SecretWord, "");
  EXPECT_EQ(Game.Revealed, "");
  EXPECT_EQ(Game.MistakesLeft, 12);
  EXPECT_FALSE(Game.InPlay());

  EXPECT_EQ(Game.Guess('A').Result, TGuessResult::GameOver);
  EXPECT_EQ(Game.Guessed.count(), 0u);
  EXPECT_EQ(Game.MistakesLeft, 12);
  EXPECT_EQ(Game.PiecesDrawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, NoWordTest,
                         testing::Values(TNoWordCase{"Empty", {}},
                                         TNoWordCase{"NoThreeLetterWord", {"eerie", "tree"}},
                                         TNoWordCase{"OnlyLongerAndShorter", {"ox", "tree"}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- A short list -------------------------------------------------------------------

struct TShortListCase {
  const char* Name;
  TWordList Words;
  int Level;
  std::set<int> Lengths;  // every length New Game draws, each game with a word
};

class ShortListTest : public RulesTest, public testing::WithParamInterface<TShortListCase> {};

TEST_P(ShortListTest, DrawsOnlyLengthsItHolds) {
  const TShortListCase& C = GetParam();
  Fill(Dic, C.Words);
  Game.SetLevel(C.Level);
  std::set<int> Drawn;
  for (int Game_ = 0; Game_ < 200; ++Game_) {
    const int Length = Game.NewGame(Dic);
    Drawn.insert(Length);
    ASSERT_TRUE(Game.InPlay()) << "no word of " << Length << " letters";
    EXPECT_EQ(static_cast<int>(Game.SecretWord.size()), Length);
  }
  EXPECT_EQ(Drawn, C.Lengths);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ShortListTest,
    testing::Values(TShortListCase{"OnlyFourLetters", {"bird", "fish", "frog", "lion"}, 5, {4}},
                    TShortListCase{"OneWord", {"hippo"}, 6, {5}},
                    TShortListCase{"FlaggedOnlyStillPlays", {"eerie/40"}, 5, {5}},
                    TShortListCase{"TwoOfFive", {"cat", "giraffes", "zebra"}, 8, {5, 8}},
                    TShortListCase{
                        "WordsOutsideTheRangeAside", {"cat", "elephants", "ox", "tree"}, 5, {4}},
                    TShortListCase{"TrickyLevel", {"button", "hooked", "program"}, 10, {6, 7}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// With every length of the range held, the same seed draws the same lengths
// and words as the draw over the whole range always did.
TEST_F(RulesTest, EveryLengthHeldKeepsTheDrawOfTheSameSeed) {
  Fill(Dic,
       {"aardvark", "adventure", "basketball", "bird", "button", "cat", "chimpanzee", "cow",
        "crocodile", "dog", "eerie", "elephant", "example", "giraffe", "hooked", "tree", "zebra"});
  for (int Level = MinLevel; Level <= MaxLevel; ++Level) {
    for (unsigned Seed = 0; Seed < 40; ++Seed) {
      Game.SetLevel(Level);
      Game.Random.seed(Seed);
      TGameRules Before;  // the draw as it was: one number for the length, one for the word
      Before.Random.seed(Seed);
      std::vector<int> Lengths, LengthsBefore;
      std::vector<std::string> Words, WordsBefore;
      for (int Round = 0; Round < 5; ++Round) {
        Lengths.push_back(Game.NewGame(Dic));
        Words.push_back(Game.SecretWord);
        const int Length = Before.RandomBelow(Level / 2) + LevelRules(Level).ShortestWord;
        const auto Len = static_cast<std::uint8_t>(Length);
        Dic.SetRange('a', Len, 'z', Len);
        std::string Word;
        Dic.GetSelected(Before.RandomBelow(Dic.SelectRange()), Word);
        LengthsBefore.push_back(Length);
        WordsBefore.push_back(ToUpperAscii(Word));
      }
      EXPECT_EQ(Lengths, LengthsBefore) << "level " << Level << ", seed " << Seed;
      EXPECT_EQ(Words, WordsBefore) << "level " << Level << ", seed " << Seed;
    }
  }
}

TEST_F(RulesTest, NoGameBeforeTheFirstNewGame) {
  EXPECT_FALSE(Game.InPlay());
  EXPECT_EQ(Game.Guess('A').Result, TGuessResult::GameOver);
  EXPECT_EQ(Game.Guessed.count(), 0u);
}

// --- The Tricky level ---------------------------------------------------------------

TEST_F(RulesTest, TrickySwitchesAwayFromEveryLetterGuessed) {
  Fill(Dic,
       {"abacus", "adventure", "basketball", "button", "elephant", "example", "hooked", "musket"});
  Game.SetLevel(10);
  for (int Tries = 0; Tries < 200 && Game.SecretWord.size() != 6; ++Tries) Game.NewGame(Dic);
  ASSERT_EQ(Game.SecretWord.size(), 6u);
  EXPECT_EQ(Game.Candidates, (TWords{"ABACUS", "BUTTON", "HOOKED", "MUSKET"}));

  EXPECT_EQ(Game.Guess('A').Result, TGuessResult::Miss);
  EXPECT_EQ(Game.Candidates, (TWords{"BUTTON", "HOOKED", "MUSKET"}));
  EXPECT_EQ(Game.SecretWord, "BUTTON");
  EXPECT_EQ(Game.MistakesLeft, 7);

  EXPECT_EQ(Game.Guess('U').Result, TGuessResult::Miss);
  EXPECT_EQ(Game.Candidates, TWords{"HOOKED"});
  EXPECT_EQ(Game.SecretWord, "HOOKED");
  EXPECT_EQ(Game.MistakesLeft, 6);

  // No candidate left: the word chosen last stays, and the O is a hit.
  EXPECT_EQ(Game.Guess('O').Result, TGuessResult::Hit);
  EXPECT_EQ(Game.Candidates, TWords{});
  EXPECT_EQ(Game.SecretWord, "HOOKED");
  EXPECT_EQ(Game.Revealed, "_OO___");
  EXPECT_EQ(Game.MistakesLeft, 6);

  // Played out on that word.
  Play("HKBCFGI");
  EXPECT_EQ(Game.Guess('J').Result, TGuessResult::FigureComplete);
  EXPECT_EQ(Game.Revealed, "HOOK__");
  EXPECT_EQ(Game.SecretWord, "HOOKED");
}

TEST_F(RulesTest, TrickyFromMidGameSkipsWordsHoldingEarlierGuesses) {
  Fill(Dic, {"abacus", "button", "eerie", "hooked", "musket", "tree"});
  StartWith(6, "BUTTON");
  Game.Guess('A');
  EXPECT_EQ(Game.Candidates.size(), 4u);  // not Tricky yet

  Game.SetLevel(10);
  Game.Guess('Z');
  EXPECT_EQ(Game.Candidates, (TWords{"BUTTON", "HOOKED", "MUSKET"}));
  EXPECT_EQ(Game.SecretWord, "BUTTON");
  EXPECT_EQ(Game.Guess('B').Result, TGuessResult::Miss);
  EXPECT_EQ(Game.Candidates, (TWords{"HOOKED", "MUSKET"}));
  EXPECT_EQ(Game.SecretWord, "HOOKED");
  EXPECT_EQ(Game.Revealed, "______");
}

// A word given (a friend's) is never switched, though the level is Tricky
// and a computer's game just before left candidates behind.
TEST_F(RulesTest, AWordGivenIsNeverSwitched) {
  Fill(Dic, {"abacus", "button", "hooked", "musket"});
  StartWith(10, "BUTTON");
  Game.NewGameWith("musket");
  EXPECT_EQ(Game.SecretWord, "MUSKET");
  EXPECT_EQ(Game.Candidates, TWords{});
  EXPECT_EQ(Game.Revealed, "______");
  EXPECT_EQ(Game.MistakesLeft, 8);
  EXPECT_EQ(Play("UAE"),
            (std::vector<TGuessResult>{TGuessResult::Hit, TGuessResult::Miss, TGuessResult::Hit}));
  EXPECT_EQ(Game.SecretWord, "MUSKET");
  EXPECT_EQ(Play("MSKT"),
            (std::vector<TGuessResult>{TGuessResult::Hit, TGuessResult::Hit, TGuessResult::Hit,
                                       TGuessResult::WordComplete}));
}

TEST_F(RulesTest, RandomBelowStaysInRangeAndGivesZeroForNothing) {
  EXPECT_EQ(Game.RandomBelow(0), 0);
  EXPECT_EQ(Game.RandomBelow(-3), 0);
  std::set<int> Seen;
  for (int i = 0; i < 500; ++i) Seen.insert(Game.RandomBelow(4));
  EXPECT_EQ(Seen, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
