// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the window shows for the level and at the end of a game, in one
// place for the window, the measure of its smallest size and the sentences
// a screen reader speaks. Plain C++: "\n" is a line break.
#pragma once

#include <string>

inline constexpr char ReprieveText[] = "Your lucky guesses have earned\nyou a reprieve (this time)";
inline constexpr char DeadText[] = "You're dead!";
// The message box that ends a lost game; Word in upper case.
inline std::string GoodbyeText(const std::string& Word) {
  return "Oh, oh  Goodbye!\n(The word was " + Word + ")";
}

inline std::string MaxWordSizeText(int Size) { return "Max word size " + std::to_string(Size); }
inline std::string MaxMistakesText(int Mistakes) {
  return "Max mistakes " + std::to_string(Mistakes);
}
