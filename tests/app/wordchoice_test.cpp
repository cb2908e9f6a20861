// SPDX-License-Identifier: GPL-3.0-or-later
// Which word list a run reads: --words first, then the player's own list in
// the data folder (by the XDG rules), then the game's beside the executable.
// Every folder is a private temporary one; the real home is never looked at.
#include "wordchoice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "commandline.h"
#include "testdir.h"
#include "unprivileged.h"

namespace {

namespace fs = std::filesystem;

// The places of a case, in a temporary folder: "home/", "data/" and so on.
struct TChoiceCase {
  const char* Name;
  std::vector<std::string> Args;           // after the program's path; @ is the folder
  std::map<std::string, std::string> Env;  // values: @ is the folder
  std::vector<std::string> Lists;          // files made, relative to the folder
  std::vector<std::string> Files;          // plain files made where a folder might be
  std::string Chosen;                      // relative to the folder; "game" for the game's
};

std::string Expand(std::string Text, const std::string& Folder) {
  if (const auto At = Text.find('@'); At != std::string::npos) Text.replace(At, 1, Folder);
  return Text;
}

class WordChoice : public ::testing::TestWithParam<TChoiceCase> {};

TEST_P(WordChoice, TakesTheFirstPlaceThatHoldsAList) {
  const TChoiceCase& Case = GetParam();
  const TTempDir Root;
  for (const std::string& List : Case.Lists) {
    fs::create_directories(fs::path(Root / List).parent_path());
    WriteBytes(Root / List, "cat dog\n");
  }
  for (const std::string& File : Case.Files) WriteBytes(Root / File, "not a folder\n");
  std::map<std::string, std::string> Env;
  for (const auto& [Name, Value] : Case.Env) Env[Name] = Expand(Value, Root.Path());
  const auto Getenv = [&](const char* Name) -> const char* {
    const auto Found = Env.find(Name);
    return Found == Env.end() ? nullptr : Found->second.c_str();
  };
  std::vector<std::string> Args{"hangman"};
  for (const std::string& Arg : Case.Args) Args.push_back(Expand(Arg, Root.Path()));
  const TGameCommandLine Line = ParseCommandLine(Args);
  ASSERT_EQ(Line.Action, TGameCommandLine::TAction::Play) << Line.Error;

  const std::string Game = Root / "game/HangmanWords.txt";
  EXPECT_EQ(StartUpWordsFile(Line, Getenv, Root / "game"),
            Case.Chosen == "game" ? Game : Root / Case.Chosen);
}

const std::string Own = "hangman/HangmanWords.txt";

INSTANTIATE_TEST_SUITE_P(
    Places, WordChoice,
    ::testing::Values(TChoiceCase{"NothingSet", {}, {}, {}, {}, "game"},
                      TChoiceCase{"HomeWithoutAList", {}, {{"HOME", "@/home"}}, {}, {}, "game"},
                      TChoiceCase{"HomeList",
                                  {},
                                  {{"HOME", "@/home"}},
                                  {"home/.local/share/" + Own},
                                  {},
                                  "home/.local/share/" + Own},
                      TChoiceCase{"DataHomeList",
                                  {},
                                  {{"HOME", "@/home"}, {"XDG_DATA_HOME", "@/data"}},
                                  {"home/.local/share/" + Own, "data/" + Own},
                                  {},
                                  "data/" + Own},
                      TChoiceCase{"DataHomeWithoutAListIsNotHome",
                                  {},
                                  {{"HOME", "@/home"}, {"XDG_DATA_HOME", "@/data"}},
                                  {"home/.local/share/" + Own},
                                  {},
                                  "game"},
                      TChoiceCase{"EmptyDataHomeIsUnset",
                                  {},
                                  {{"HOME", "@/home"}, {"XDG_DATA_HOME", ""}},
                                  {"home/.local/share/" + Own},
                                  {},
                                  "home/.local/share/" + Own},
                      TChoiceCase{"RelativeDataHomeIsIgnored",
                                  {},
                                  {{"HOME", "@/home"}, {"XDG_DATA_HOME", "data"}},
                                  {"home/.local/share/" + Own},
                                  {},
                                  "home/.local/share/" + Own},
                      TChoiceCase{"DataHomeIsAFile",
                                  {},
                                  {{"HOME", "@/home"}, {"XDG_DATA_HOME", "@/data"}},
                                  {},
                                  {"data"},
                                  "game"},
                      TChoiceCase{"ListIsAFolder",
                                  {},
                                  {{"XDG_DATA_HOME", "@/data"}},
                                  {"data/" + Own + "/inside.txt"},
                                  {},
                                  "data/" + Own},
                      TChoiceCase{"WordsFirst",
                                  {"--words", "@/class.txt"},
                                  {{"HOME", "@/home"}, {"XDG_DATA_HOME", "@/data"}},
                                  {"home/.local/share/" + Own, "data/" + Own},
                                  {},
                                  "class.txt"},
                      TChoiceCase{"WordsEvenIfMissing",
                                  {"--words", "@/missing.txt"},
                                  {{"XDG_DATA_HOME", "@/data"}},
                                  {"data/" + Own},
                                  {},
                                  "missing.txt"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A data folder that may not be searched still counts as holding the list,
// so the load names the file and says why it cannot be read. As a user
// without root's rights, for whom the folder really cannot be searched.
TEST(WordChoiceFolder, UnsearchableDataFolderIsTaken) {
  const TTempDir Root;
  fs::create_directories(fs::path(Root / "data/hangman"));
  WriteBytes(Root / "data/hangman/HangmanWords.txt", "cat\n");
  const std::string Data = Root / "data";
  const std::string Folder = Root / "data/hangman";
  const std::string List = Folder + "/HangmanWords.txt";
  const auto Getenv = [&](const char* Name) -> const char* {
    return std::string(Name) == "XDG_DATA_HOME" ? Data.c_str() : nullptr;
  };
  const std::string Found = AsUnprivileged(
      Root.Path(),
      [&]() -> std::string {
        if (::chmod(Folder.c_str(), 0) != 0) return "cannot take the folder's rights away";
        struct stat Status;
        const bool LookedUp = ::stat(List.c_str(), &Status) == 0;
        const std::string Chosen =
            StartUpWordsFile(ParseCommandLine({"hangman"}), Getenv, Root / "game");
        ::chmod(Folder.c_str(), 0700);
        if (LookedUp) return "the list could still be looked up";
        return Chosen == List ? "" : "chose " + Chosen;
      },
      20);
  EXPECT_EQ(Found, "");
}

TEST(WordChoiceFolder, NoHomeNoPlayerList) {
  const auto Getenv = [](const char*) -> const char* { return nullptr; };
  EXPECT_EQ(PlayerWordsFile(Getenv), "");
}

}  // namespace
