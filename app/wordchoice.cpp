// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordchoice.h"

#include "commandline.h"
#include "fileio.h"

std::string PlayerWordsFile(const TGetenv& Getenv) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the rules say.
  const char* DataHome = Getenv("XDG_DATA_HOME");
  if (DataHome && DataHome[0] == '/') return std::string(DataHome) + "/hangman/" + WordsFileName;
  const char* Home = Getenv("HOME");
  if (Home && *Home) return std::string(Home) + "/.local/share/hangman/" + WordsFileName;
  return {};
}

TWordsChoice ChooseWordsFile(const TGameCommandLine& Line, const TGetenv& Getenv,
                             const std::string& ExeFolder) {
  if (Line.HasWordsFile) return {Line.WordsFile, TWordsSource::CommandLine};
  // A name that cannot be looked up (a folder on the way that may not be
  // searched) counts as there, so that the load says why it cannot be read
  // rather than the player's list being passed over without a word.
  if (const std::string Own = PlayerWordsFile(Getenv); !Own.empty() && FileExists(Own))
    return {Own, TWordsSource::DataFolder};
  return {ExeFolder + "/" + WordsFileName, TWordsSource::Game};
}

std::string StartUpWordsFile(const TGameCommandLine& Line, const TGetenv& Getenv,
                             const std::string& ExeFolder) {
  return ChooseWordsFile(Line, Getenv, ExeFolder).File;
}
