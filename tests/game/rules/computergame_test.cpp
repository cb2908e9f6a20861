// SPDX-License-Identifier: GPL-3.0-or-later
// The game in which the computer guesses, on its own: played out against a
// player who marks every letter truly, it wins, loses or finds no word fits;
// each answer's outcome holds what the window shows; a wrong answer or a
// game the player stops ends it without a guess more.
#include "computergame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "udict.h"
#include "wordlists.h"

namespace {

// Secret with every open place that holds Letter marked in Pattern.
std::string Marked(const std::string& Pattern, const std::string& Secret, char Letter) {
  std::string Answer = Pattern;
  for (std::size_t i = 0; i < Answer.size() && i < Secret.size(); ++i)
    if (Secret[i] == Letter) Answer[i] = Letter;
  return Answer;
}

struct TPlayedCase {
  const char* Name;
  TWordList Words;
  int Length;
  int Mistakes;
  const char* Secret;  // what the player marks; letters not in it are said to be absent
  TComputerState End;
  int Misses;  // -1: as the guesses fall
};

class PlayedTest : public testing::TestWithParam<TPlayedCase> {};

TEST_P(PlayedTest, EndsAsThePlayersAnswersLeadAndCountsEachMiss) {
  const TPlayedCase& C = GetParam();
  TDic Dic;
  Fill(Dic, C.Words);
  TComputerGame Game;
  Game.Strategy.Random.seed(3);
  Game.NewGame(Dic, C.Length, C.Mistakes);
  EXPECT_EQ(Game.MistakesLeft, C.Mistakes);
  EXPECT_EQ(Game.PiecesDrawn, 0);

  int Misses = 0;
  std::string Asked;
  while (char Letter = Game.NextGuess()) {
    ASSERT_LE(Asked.size(), 26u);
    Asked += Letter;
    EXPECT_EQ(Game.Letter(), Letter);
    const std::string Before = Game.Pattern();
    const TGuessOutcome Outcome = Game.Answer(Marked(Before, C.Secret, Letter));
    ASSERT_TRUE(Outcome.Applied());
    EXPECT_EQ(Outcome.Letter, Letter);
    EXPECT_EQ(Outcome.Revealed, Game.Pattern());
    EXPECT_EQ(Outcome.MistakesLeft, Game.MistakesLeft);
    for (int Place : Outcome.Positions) EXPECT_EQ(C.Secret[Place], Letter);
    EXPECT_EQ(Outcome.Missed, std::string(C.Secret).find(Letter) == std::string::npos);
    if (Outcome.Missed) {
      ++Misses;
      EXPECT_EQ(Outcome.FirstPiece + Outcome.PiecesAdded - 1, Game.PiecesDrawn);
    }
    EXPECT_EQ(Outcome.GameGoesOn(), Game.InPlay() || Game.State() == TComputerState::NoWord);
  }
  EXPECT_EQ(Game.State(), C.End);
  EXPECT_EQ(Game.Guesses(), Asked);
  EXPECT_EQ(std::set<char>(Asked.begin(), Asked.end()).size(), Asked.size());
  if (C.Misses >= 0) {
    EXPECT_EQ(Misses, C.Misses);
  }
  EXPECT_EQ(Game.MistakesLeft, C.Mistakes - Misses);
  EXPECT_EQ(Game.FigureComplete(), C.End == TComputerState::Lost);
  EXPECT_EQ(Game.NextGuess(), 0);  // over: no guess more
}

INSTANTIATE_TEST_SUITE_P(
    Games, PlayedTest,
    testing::Values(
        TPlayedCase{"Won", {"cat", "cot", "cow", "dog"}, 3, 12, "COW", TComputerState::Won, -1},
        // Ten words share ABCDE and the player has none of their sixth letters.
        TPlayedCase{"Lost",
                    {"abcdef", "abcdeg", "abcdeh", "abcdei", "abcdej", "abcdek", "abcdel", "abcdem",
                     "abcden", "abcdeo"},
                    6,
                    8,
                    "ABCDEZ",
                    TComputerState::Lost,
                    8},
        TPlayedCase{"NoWordFits", {"cat", "cow"}, 3, 12, "", TComputerState::NoWord, 1},
        TPlayedCase{"NoWordOfTheLength", {"cat", "cow"}, 4, 12, "", TComputerState::NoWord, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class StoppedTest : public testing::Test {
 protected:
  StoppedTest() {
    Fill(Dic, {"cat", "cot", "cow", "dog"});
    Game.Strategy.Random.seed(3);
    Game.NewGame(Dic, 3, 12);
    Letter = Game.NextGuess();
  }
  TDic Dic;
  TComputerGame Game;
  char Letter = 0;
};

// An answer that changes more than the letter asked cannot come from a word:
// the game ends there, nothing counted.
TEST_F(StoppedTest, AWrongAnswerEndsTheGameWithNoWord) {
  ASSERT_NE(Letter, 0);
  const TGuessOutcome Outcome = Game.Answer(std::string(3, Letter == 'Q' ? 'R' : 'Q'));
  EXPECT_FALSE(Outcome.Applied());
  EXPECT_EQ(Game.State(), TComputerState::NoWord);
  EXPECT_EQ(Game.MistakesLeft, 12);
  EXPECT_EQ(Game.Pattern(), "___");
  EXPECT_EQ(Game.NextGuess(), 0);
}

TEST_F(StoppedTest, ThePlayerStopsIt) {
  Game.End();
  EXPECT_EQ(Game.State(), TComputerState::Ended);
  EXPECT_FALSE(Game.Answer("___").Applied());
  EXPECT_EQ(Game.NextGuess(), 0);
  // A new game starts afresh.
  Game.NewGame(Dic, 3, 10);
  EXPECT_EQ(Game.State(), TComputerState::Playing);
  EXPECT_EQ(Game.MistakesLeft, 10);
  EXPECT_EQ(Game.Guesses(), "");
}

}  // namespace
