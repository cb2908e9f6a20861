// SPDX-License-Identifier: GPL-3.0-or-later
// Which word list a run reads: the file given with --words, else the
// player's own list in the data folder ($XDG_DATA_HOME/hangman, or
// ~/.local/share/hangman), else the game's list beside the executable.
// Deciding reads nothing; the start-up load reports whatever is wrong with
// the file chosen.
#pragma once

#include <functional>
#include <string>

struct TGameCommandLine;

// Reads an environment variable; null or empty is unset.
using TGetenv = std::function<const char*(const char*)>;

// Where the player's own list goes, by the XDG base-directory rules; "" when
// neither XDG_DATA_HOME (absolute) nor HOME says.
std::string PlayerWordsFile(const TGetenv& Getenv);

// Where the list a run reads comes from: a player's list (--words, the
// data folder) is read by the player's list reader, the game's own by the
// dictionary's loader.
enum class TWordsSource { CommandLine, DataFolder, Game };

struct TWordsChoice {
  std::string File;
  TWordsSource Source = TWordsSource::Game;
};

// ExeFolder: the folder of the running executable, without a slash at the end.
TWordsChoice ChooseWordsFile(const TGameCommandLine& Line, const TGetenv& Getenv,
                             const std::string& ExeFolder);
std::string StartUpWordsFile(const TGameCommandLine& Line, const TGetenv& Getenv,
                             const std::string& ExeFolder);
