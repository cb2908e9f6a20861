// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play without a window: the level table, the word New Game
// draws from a dictionary, the letters guessed, the revealed word, the
// mistakes left, the gallows pieces each miss adds, and the Tricky level (10),
// which keeps switching the secret word away from every letter guessed.
// Guess applies one key and returns what it did as a value (TGuessOutcome);
// the window shows it and words it.
#pragma once

#include <bitset>
#include <random>
#include <string>
#include <vector>

class TDic;

inline constexpr int MinLevel = 3;
inline constexpr int MaxLevel = 10;
inline constexpr int StartLevel = 5;
inline constexpr int TrickyLevel = 10;
// The gallows figure has this many pieces; the game is lost once all are drawn.
inline constexpr int FigurePieces = 12;

// One row of the level table: the longest word New Game may draw, the
// shortest (a little over half the longest) and the mistakes allowed.
struct TLevelRules {
  int MaxWordSize;
  int ShortestWord;
  int MaxMistakes;
};
TLevelRules LevelRules(int Level);

// How many pieces the next miss draws, so that the figure is complete after
// exactly MaxMistakes misses (8, 10; any other value draws one a miss).
int PiecesPerMiss(int MaxMistakes, int PiecesDrawn);

enum class TGuessResult {
  Repeat,          // guessed before in this game: nothing changes
  Hit,             // the letter is in the word, which still has hidden letters
  Miss,            // not in the word; the figure is not complete yet
  WordComplete,    // no letter of the word is hidden any more: won
  FigureComplete,  // the miss that completed the figure: lost
  GameOver,        // no game in play (not started, no word, or ended): nothing changes
  NotALetter,      // a key that is no letter a to z: nothing changes
};

// What one guess did, everything a front end needs to show it or say it. A
// miss names the pieces it adds, FirstPiece to FirstPiece + PiecesAdded - 1
// (numbered from 1; past the twelfth there is nothing more to draw).
struct TGuessOutcome {
  TGuessResult Result = TGuessResult::GameOver;
  bool Missed = false;  // also true on a FigureComplete
  int FirstPiece = 0;
  int PiecesAdded = 0;
  char Letter = 0;             // 'A'..'Z'; 0 for a key that is no letter
  char32_t Typed = 0;          // the key as typed, for a NotALetter
  std::vector<int> Positions;  // a hit: where the letter shows, from 0
  int MistakesLeft = 0;        // after the guess
  std::string Revealed;        // the word after the guess, '_' for each hidden letter
  std::string SecretWord;      // once the game is lost: the word it was played on

  bool Applied() const {
    return Result != TGuessResult::Repeat && Result != TGuessResult::GameOver &&
           Result != TGuessResult::NotALetter;
  }
  bool GameGoesOn() const { return Result == TGuessResult::Hit || Result == TGuessResult::Miss; }
  bool Won() const { return Result == TGuessResult::WordComplete; }
  bool Lost() const { return Result == TGuessResult::FigureComplete; }
};

// The mistakes of one game and the gallows pieces they drew: the same count
// whoever guesses, the player or the computer.
struct TMistakeCount {
  int MaxMistakes = LevelRules(StartLevel).MaxMistakes;
  int MistakesLeft = 0;
  int PiecesDrawn = 0;

  // Counts the pieces one miss adds by the schedule and returns how many.
  int AddMissPieces();
  bool FigureComplete() const { return PiecesDrawn >= FigurePieces; }

 protected:
  // A new game: every mistake left, no piece drawn.
  void ResetMistakes();
  // Counts one miss into Outcome: the pieces it adds, the mistakes left.
  void CountMiss(TGuessOutcome& Outcome);
};

class TGameRules : public TMistakeCount {
 public:
  // The level table's row for Level: MaxWordSize and MaxMistakes.
  void SetLevel(int Level);
  bool IsTricky() const { return MaxWordSize == TrickyLevel; }

  // Starts a game on a word of a length drawn for the level: the secret word
  // is any word of that length in Dic, the Tricky candidates are those with
  // no flag set, in dictionary order. Returns the length drawn; with no word
  // of that length SecretWord is empty and no game is in play.
  int NewGame(TDic& Dic);
  // Starts a game on Word (upper case) with no Tricky candidates, so that
  // the word stays whatever the level.
  void NewGameWith(const std::string& Word);
  // A length for New Game at the level: uniform over the lengths of the
  // level's range that Dic holds a word of, so a short list always plays.
  // Holding all of them (the game's own list) it is the draw over the whole
  // range, with the same numbers from the same seed; holding none, too.
  int DrawLength(TDic& Dic);

  // Applies one key typed: a letter a to z in either case is guessed, any
  // other key is NotALetter (while a game is in play).
  TGuessOutcome Guess(char32_t Typed);

  bool InPlay() const { return Playing; }
  bool WordComplete() const;  // no underscore left in Revealed

  void SeedFromClock();
  int RandomBelow(int n);  // uniform in 0 .. n-1; 0 when n <= 0

  std::string SecretWord;  // upper case
  // The secret word as the player sees it: its letters guessed so far, '_'
  // for each one still hidden.
  std::string Revealed;
  std::bitset<256> Guessed;
  std::string Guesses;  // the letters guessed this game, in the order guessed
  int MaxWordSize = StartLevel;
  std::vector<std::string> Candidates;  // upper case, for the Tricky level
  std::mt19937 Random;                  // tests seed it

 private:
  // A game on Word (any case; empty: no game in play), the figure cleared.
  void Begin(const std::string& Word);
  void SwitchTrickyWord();
  // Shows Letter wherever the word holds it; the places it shows at.
  std::vector<int> Reveal(char Letter);

  bool Playing = false;
};
