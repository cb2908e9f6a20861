// SPDX-License-Identifier: GPL-3.0-or-later
// The game in which the computer guesses the player's word, beside the
// player's own (rules.h): the computer's guesses, what the player said of
// each, its mistakes left and the pieces drawn, and how the game ended. Each
// answer comes back as the same value a player's guess does. Plain C++.
#pragma once

#include <string>
#include <string_view>

#include "guessstrategy.h"
#include "rules.h"

class TDic;

// Where the computer's game stands; every state but Idle and Playing ends it.
enum class TComputerState {
  Idle,     // no game started yet
  Playing,  // a letter is asked, or about to be
  Won,      // the computer guessed the word
  Lost,     // the figure is complete
  NoWord,   // no word of the dictionary fits what the player said
  Ended,    // the player stopped the game
};

class TComputerGame : public TMistakeCount {
 public:
  // A game on the player's word of Length letters, with MaxMistakes
  // mistakes allowed: the candidates are Dic's flag-free words of that length.
  void NewGame(TDic& Dic, int Length, int Mistakes);
  // The computer's next letter, added to its guesses; 0 when the game is over,
  // State then saying why (Won or NoWord, when no guess is left to make).
  char NextGuess();
  // What the player marked for the letter asked: Marked is the pattern with
  // it placed wherever it belongs (the pattern itself when it is absent).
  // Returns the guess's outcome; a Marked that does not fit the pattern
  // ends the game with NoWord (no word could fit it) and changes nothing.
  TGuessOutcome Answer(std::string_view Marked);
  // The player stopped the game.
  void End();

  TComputerState State() const { return Now; }
  bool InPlay() const { return Now == TComputerState::Playing; }
  char Letter() const { return Asked; }                              // the letter asked last
  const std::string& Pattern() const { return Strategy.Pattern(); }  // '_' open
  const std::string& Missed() const { return Strategy.Missed(); }
  const std::string& Guesses() const { return AskedLetters; }  // in the order asked

  TGuessStrategy Strategy;  // tests seed its Random

 private:
  TComputerState Now = TComputerState::Idle;
  char Asked = 0;
  std::string AskedLetters;
};
