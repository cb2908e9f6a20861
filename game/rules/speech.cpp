// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include "outcometexts.h"

namespace {

// A text of the window as one line for the ear: line breaks and runs of
// blanks become one blank.
std::string OneLine(std::string_view Text) {
  std::string Line;
  for (char c : Text) {
    if (c == '\n') c = ' ';
    if (c != ' ' || Line.empty() || Line.back() != ' ') Line += c;
  }
  return Line;
}

std::string Mistakes(int Count) {
  return std::to_string(Count) + (Count == 1 ? " mistake" : " mistakes");
}

std::string InTheWord(char Letter, bool Hit) {
  return std::string(1, Letter) + (Hit ? " is in the word." : " is not in the word.");
}

}  // namespace

std::string SpokenWord(std::string_view Revealed) {
  std::string Spoken;
  for (char c : Revealed) {
    if (!Spoken.empty()) Spoken += ' ';
    if (c == '_')
      Spoken += "blank";
    else
      Spoken += c;
  }
  return Spoken;
}

std::string SpeakGuess(char Letter, TGuessResult Result, std::string_view Revealed,
                       int MistakesLeft, std::string_view SecretWord) {
  switch (Result) {
    case TGuessResult::Repeat:
      return std::string(1, Letter) + " was already guessed.";
    case TGuessResult::Hit:
      return InTheWord(Letter, true) + ' ' + SpokenWord(Revealed) + '.';
    case TGuessResult::Miss:
      return InTheWord(Letter, false) + ' ' + Mistakes(MistakesLeft) + " left.";
    case TGuessResult::WordComplete:
      return InTheWord(Letter, true) + ' ' + SpokenWord(Revealed) + ". " + OneLine(ReprieveText) +
             '.';
    case TGuessResult::FigureComplete:
      return InTheWord(Letter, false) + ' ' + DeadText + ' ' +
             OneLine(GoodbyeText(std::string(SecretWord)));
    case TGuessResult::GameOver:
      break;
  }
  return "The game is over. Press New Game to play again.";
}

std::string SpeakNotALetter(std::string_view Typed) {
  // Keys whose character cannot be heard are named.
  std::string Name;
  if (Typed == " ")
    Name = "Space";
  else if (Typed == "\r" || Typed == "\n")
    Name = "Enter";
  else if (Typed == "\t")
    Name = "Tab";
  else if (Typed == "\b")
    Name = "Backspace";
  else if (Typed == "\x1b")
    Name = "Escape";
  else if (Typed == "\x7f")
    Name = "Delete";
  else if (Typed.size() == 1 && static_cast<unsigned char>(Typed[0]) < 0x20)
    Name = "That key";
  else
    Name = Typed;
  return Name + " is not a letter.";
}

std::string SpeakNewGame(int Length, int MistakesAllowed) {
  return "New game: a word of " + std::to_string(Length) + " letters, " +
         Mistakes(MistakesAllowed) + " allowed.";
}

std::string SpeakNoWord(int Length) {
  return "New game: there is no word of " + std::to_string(Length) + " letters in the dictionary.";
}

std::string SpeakLevel(int Level, int MaxWordSize, int MaxMistakes, bool Tricky) {
  return "Level " + std::to_string(Level) + (Tricky ? ", Tricky" : "") + ": words of up to " +
         std::to_string(MaxWordSize) + " letters, " + Mistakes(MaxMistakes) + " allowed.";
}
