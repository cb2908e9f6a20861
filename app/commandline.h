// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, read before any window or display is needed:
// which word list a run uses, which way of playing, and --help and
// --version, which only print.
// Arguments are kept as the bytes they were given, so a file name that is
// not UTF-8, or holds a newline, reaches the file layer unchanged.
#pragma once

#include <string>
#include <vector>

struct TGameCommandLine {
  enum class TAction {
    Play,  // open the window
    Exit,  // print Output on standard output and Error on standard error, exit ExitCode
  };
  TAction Action = TAction::Play;
  std::string Program;  // the program's name, for its messages
  int ExitCode = 0;
  std::string Output;  // --help, --version
  std::string Error;   // one line naming what was wrong, with a hint to --help

  bool HasWordsFile = false;
  std::string WordsFile;        // --words FILE: read in place of the usual list
  bool ChooseWords = false;     // --choose-words: the open-file dialog before the window
  bool ListCategories = false;  // --list-categories: print them, one a line, and exit
  std::string Category;         // --category NAME: play its words; "" for the usual list
  // The way of playing: the computer's word unless one of these is set;
  // both at once are refused.
  bool TwoPlayers = false;       // --two-players: a friend types the secret word
  bool ComputerGuesses = false;  // --computer-guesses: the computer guesses the player's word
  // Qt's own -platform and -display, when given: they decide which display
  // is looked for.
  std::string Platform;
  std::string Display;
};

// The exit status of a command line that cannot be understood.
inline constexpr int UsageExitCode = 2;

// Args as main() receives them, the program's path first (its last part
// names the program in the texts).
TGameCommandLine ParseCommandLine(const std::vector<std::string>& Args);
TGameCommandLine ParseCommandLine(int argc, char* argv[]);
