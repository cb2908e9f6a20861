// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a screen reader speaks for the game: what each key typed in
// the letter box did, what New Game started and what a level sets. Words for
// the ear only; nothing here is shown. Plain C++, so any front end can use it.
#pragma once

#include <string>
#include <string_view>

#include "rules.h"

// The word so far as the rules reveal it ("EE__E"), letter by letter with
// "blank" for each hidden one: "E E blank blank E".
std::string SpokenWord(std::string_view Revealed);

// The sentence for one letter typed. Revealed is the word as it stands after
// the guess, MistakesLeft the count after it, SecretWord the word to guess.
std::string SpeakGuess(char Letter, TGuessResult Result, std::string_view Revealed,
                       int MistakesLeft, std::string_view SecretWord);

// The sentence for a key that is not a letter; Typed is its character, UTF-8.
std::string SpeakNotALetter(std::string_view Typed);

// A new game on a word of Length letters.
std::string SpeakNewGame(int Length, int MistakesAllowed);
// A new game for which the dictionary has no word of the length drawn.
std::string SpeakNoWord(int Length);

// What the level trackbar sets at Level.
std::string SpeakLevel(int Level, int MaxWordSize, int MaxMistakes, bool Tricky);
