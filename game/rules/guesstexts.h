// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the game in which the computer guesses the player's word:
// what the main window's labels read from the computer's side, the end of a
// game, and the sentences a screen reader speaks. Plain C++: "\n" is a line
// break; letters and patterns are upper case, '_' for an open letter.
#pragma once

#include <string>

inline constexpr char ComputerMistakesFormat[] = "The computer has %1 mistakes left!";
inline constexpr char ComputerGuessLabel[] = "It guesses";
inline constexpr char YourWordLabel[] = "Your word so far";
inline constexpr char ComputerGuessesLabel[] = "The computer's guesses";
inline constexpr char LengthQuestion[] = "How many letters are in your word?";

inline constexpr char ComputerWonText[] = "The computer guessed\nyour word";
inline constexpr char ComputerDeadText[] = "The computer is dead!";
inline constexpr char NoWordFitsText[] = "No word fits";
inline constexpr char GameEndedText[] = "Game ended";

// "C_W" as the window shows it: "C _ W".
inline std::string SpacedPattern(const std::string& Pattern) {
  std::string Spaced;
  for (char c : Pattern) {
    if (!Spaced.empty()) Spaced += ' ';
    Spaced += c;
  }
  return Spaced;
}

// The letters in Missed, "X, Q, Z".
inline std::string LetterList(const std::string& Missed) {
  std::string List;
  for (char c : Missed) {
    if (!List.empty()) List += ", ";
    List += c;
  }
  return List;
}

inline std::string ComputerWonMessage(const std::string& Word) {
  return "The computer guessed your word: " + Word;
}
inline std::string ComputerLostMessage(const std::string& Pattern) {
  return "Oh, oh  Goodbye!\n(The computer got no further than " + SpacedPattern(Pattern) + ")";
}
// Names the pattern and, when there are any, the letters known to be absent.
inline std::string NoWordFitsMessage(const std::string& Pattern, const std::string& Missed) {
  return "No word of the dictionary fits " + SpacedPattern(Pattern) +
         (Missed.empty() ? std::string() : "\nwith none of the letters " + LetterList(Missed)) +
         ".\nThe computer gives up: check the letters you marked.";
}

// Spoken as the letter-placement dialog opens.
inline std::string SpeakComputerGuess(char Letter, int Length) {
  const std::string L(1, Letter);
  return "The computer guesses " + L + ". Mark each of the " + std::to_string(Length) +
         " letters of your word that is " + L + ", with Tab and Space, then press Enter. " +
         "Press Enter with none marked if " + L + " is not in your word.";
}
// Spoken for a box as it is toggled: its new state.
inline std::string SpeakBox(int Place, int Length, char Shown) {
  return "Letter " + std::to_string(Place) + " of " + std::to_string(Length) + ", " +
         (Shown == '_' ? std::string("open") : std::string(1, Shown));
}
// Spoken as the length dialog opens.
inline std::string SpeakLengthQuestion(int Shortest, int Longest) {
  return std::string(LengthQuestion) + " From " + std::to_string(Shortest) + " to " +
         std::to_string(Longest) + "; " + std::to_string(Longest) +
         " is chosen. Press Enter to accept.";
}
