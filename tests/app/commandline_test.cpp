// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: what each kind of argument asks for, which ones
// only print and exit, and the one-line refusals of what cannot be
// understood; and how the environment tells whether there is a display.
#include "commandline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "display.h"

namespace {

using TAction = TGameCommandLine::TAction;

struct TPlayCase {
  const char* Name;
  std::vector<std::string> Args;  // after the program's path
  bool HasWordsFile;
  std::string WordsFile;
  bool ChooseWords;
  std::string Platform;
};

class PlayingLine : public ::testing::TestWithParam<TPlayCase> {};

TEST_P(PlayingLine, ReadsWhatTheRunUses) {
  const TPlayCase& Case = GetParam();
  std::vector<std::string> Args{"/usr/games/hangman"};
  Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
  const TGameCommandLine Line = ParseCommandLine(Args);
  EXPECT_EQ(Line.Action, TAction::Play) << Line.Error;
  EXPECT_EQ(Line.Error, "");
  EXPECT_EQ(Line.Output, "");
  EXPECT_EQ(Line.HasWordsFile, Case.HasWordsFile);
  EXPECT_EQ(Line.WordsFile, Case.WordsFile);
  EXPECT_EQ(Line.ChooseWords, Case.ChooseWords);
  EXPECT_EQ(Line.Platform, Case.Platform);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayingLine,
    ::testing::Values(
        TPlayCase{"Nothing", {}, false, "", false, ""},
        TPlayCase{"Words", {"--words", "class.txt"}, true, "class.txt", false, ""},
        TPlayCase{"WordsWithEquals", {"--words=/tmp/a b.dic"}, true, "/tmp/a b.dic", false, ""},
        TPlayCase{
            "WordsNotUtf8", {"--words", "bad\xff\xfe.txt"}, true, "bad\xff\xfe.txt", false, ""},
        TPlayCase{"WordsNewLine", {"--words", "new\nline"}, true, "new\nline", false, ""},
        TPlayCase{"WordsLatin1Letters", {"--words", "caf\xc3\xa9"}, true, "caf\xc3\xa9", false, ""},
        TPlayCase{"WordsLooksLikeOption", {"--words", "-x"}, true, "-x", false, ""},
        TPlayCase{"LastWordsWins", {"--words", "a", "--words", "b"}, true, "b", false, ""},
        TPlayCase{"ChooseWords", {"--choose-words"}, false, "", true, ""},
        TPlayCase{"Both", {"--choose-words", "--words", "w"}, true, "w", true, ""},
        TPlayCase{"QtPlatform", {"-platform", "offscreen"}, false, "", false, "offscreen"},
        TPlayCase{"QtPlatformTwoDashes", {"--platform=xcb"}, false, "", false, "xcb"},
        TPlayCase{"QtStyle", {"-style", "fusion", "-reverse"}, false, "", false, ""},
        TPlayCase{"QtX11", {"-display", ":1", "-sync", "-name", "x"}, false, "", false, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TExitCase {
  const char* Name;
  std::vector<std::string> Args;
  int ExitCode;
  std::string OutputHas;  // "" for no output at all
  std::string ErrorHas;   // "" for no error at all
};

class ExitingLine : public ::testing::TestWithParam<TExitCase> {};

TEST_P(ExitingLine, PrintsAndExits) {
  const TExitCase& Case = GetParam();
  std::vector<std::string> Args{"/usr/games/tricky-hangman"};
  Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
  const TGameCommandLine Line = ParseCommandLine(Args);
  EXPECT_EQ(Line.Action, TAction::Exit);
  EXPECT_EQ(Line.ExitCode, Case.ExitCode);
  if (Case.OutputHas.empty())
    EXPECT_EQ(Line.Output, "");
  else
    EXPECT_NE(Line.Output.find(Case.OutputHas), std::string::npos) << Line.Output;
  if (Case.ErrorHas.empty()) {
    EXPECT_EQ(Line.Error, "");
  } else {
    EXPECT_NE(Line.Error.find(Case.ErrorHas), std::string::npos) << Line.Error;
    // One line, which names the program and points at the help.
    EXPECT_EQ(std::count(Line.Error.begin(), Line.Error.end(), '\n'), 1) << Line.Error;
    EXPECT_EQ(Line.Error.back(), '\n');
    EXPECT_EQ(Line.Error.rfind("tricky-hangman: ", 0), 0u) << Line.Error;
    EXPECT_NE(Line.Error.find("; try 'tricky-hangman --help' for more information\n"),
              std::string::npos)
        << Line.Error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitingLine,
    ::testing::Values(
        TExitCase{"Help", {"--help"}, 0, "Usage: tricky-hangman [options]", ""},
        TExitCase{"HelpShort", {"-h"}, 0, "--choose-words", ""},
        TExitCase{"HelpAll", {"--help-all"}, 0, "--words <FILE>", ""},
        // --help and --version stand alone, as in GNU's programs.
        TExitCase{"HelpWithWords",
                  {"--words", "x", "--help"},
                  UsageExitCode,
                  "",
                  "--help takes no other arguments"},
        TExitCase{"VersionWithOperand",
                  {"--version", "x"},
                  UsageExitCode,
                  "",
                  "--version takes no other arguments"},
        TExitCase{
            "Version", {"--version"}, 0, "tricky-hangman (Hangman) " HANGMAN_VERSION "\n", ""},
        TExitCase{"VersionShort", {"-V"}, 0, "(Hangman)", ""},
        TExitCase{"VersionNamesTheLicence",
                  {"--version"},
                  0,
                  "\nLicense GPLv3+: GNU GPL version 3 or later",
                  ""},
        // -v is hangman-dict's --verbose, as in gzip; it is no version here.
        TExitCase{"LowerVIsNoVersion", {"-v"}, UsageExitCode, "", "invalid option -- 'v'"},
        TExitCase{
            "UnknownOption", {"--bogus"}, UsageExitCode, "", ": unrecognized option '--bogus'; "},
        TExitCase{"UnknownOptionWithValue",
                  {"--bogus=1"},
                  UsageExitCode,
                  "",
                  "unrecognized option '--bogus=1'"},
        TExitCase{"UnknownShortOption", {"-q"}, UsageExitCode, "", "invalid option -- 'q'"},
        TExitCase{"UnknownNotUtf8",
                  {"--bo\xffgus"},
                  UsageExitCode,
                  "",
                  "unrecognized option '--bo\xffgus'"},
        TExitCase{
            "UnknownBeforeHelp", {"--bogus", "--help"}, UsageExitCode, "", "option '--bogus'"},
        TExitCase{"UnknownAfterWords",
                  {"--words", "-x", "-y"},
                  UsageExitCode,
                  "",
                  "invalid option -- 'y'"},
        TExitCase{"MissingWordsFile",
                  {"--words"},
                  UsageExitCode,
                  "",
                  "option '--words' requires an argument"},
        TExitCase{"EmptyWordsFile", {"--words", ""}, UsageExitCode, "", "'--words' needs a file"},
        TExitCase{
            "EmptyWordsFileEquals", {"--words="}, UsageExitCode, "", "'--words' needs a file"},
        TExitCase{"ValueOnFlag",
                  {"--choose-words=yes"},
                  UsageExitCode,
                  "",
                  "option '--choose-words' doesn't allow an argument"},
        TExitCase{"StrayArgument", {"words.txt"}, UsageExitCode, "", "extra operand 'words.txt'"},
        TExitCase{"HelpNamesTheGames", {"--help"}, 0, "--computer-guesses", ""},
        TExitCase{"BothGames",
                  {"--two-players", "--computer-guesses"},
                  UsageExitCode,
                  "",
                  "'--two-players' and '--computer-guesses' cannot be used together"},
        TExitCase{"BothGamesAfterWords",
                  {"--computer-guesses", "--words", "w", "--two-players"},
                  UsageExitCode,
                  "",
                  "cannot be used together"},
        TExitCase{"ValueOnGame", {"--two-players=yes"}, UsageExitCode, "", "two-players"},
        TExitCase{"HelpNamesTheCategories", {"--help"}, 0, "--category <NAME>", ""},
        TExitCase{"EmptyCategory", {"--category="}, UsageExitCode, "", "'category' needs a name"},
        TExitCase{"CategoryAndWords",
                  {"--category", "Animals", "--words", "w"},
                  UsageExitCode,
                  "",
                  "'category' cannot be used with 'words'"},
        TExitCase{"CategoryAndChosenWords",
                  {"--choose-words", "--category", "Animals"},
                  UsageExitCode,
                  "",
                  "'choose-words'"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CommandLine, ReadsTheCategoryAsGivenAndTheListingOfThem) {
  const TGameCommandLine Line =
      ParseCommandLine({"hangman", "--category", "Animals", "--category=World Capitals"});
  EXPECT_EQ(Line.Action, TAction::Play) << Line.Error;
  EXPECT_EQ(Line.Category, "World Capitals");
  EXPECT_FALSE(Line.ListCategories);
  EXPECT_EQ(ParseCommandLine({"hangman", "--category", "\xc3\x89t\xc3\xa9"}).Category,
            "\xc3\x89t\xc3\xa9");
  EXPECT_TRUE(ParseCommandLine({"hangman", "--list-categories"}).ListCategories);
  EXPECT_EQ(ParseCommandLine({"hangman"}).Category, "");
}

TEST(CommandLine, KeepsQtsDisplay) {
  EXPECT_EQ(ParseCommandLine({"hangman", "-display", ":1"}).Display, ":1");
  EXPECT_EQ(ParseCommandLine({"hangman", "--display=host:2"}).Display, "host:2");
  EXPECT_EQ(ParseCommandLine({"hangman"}).Display, "");
}

TEST(CommandLine, HelpNamesTheProgramAsItWasCalled) {
  const TGameCommandLine Line = ParseCommandLine({"./hangman", "--help"});
  EXPECT_EQ(Line.Output.rfind("Usage: hangman [options]\n", 0), 0u) << Line.Output;
  // Qt's own options are accepted, never offered.
  EXPECT_EQ(Line.Output.find("platform"), std::string::npos) << Line.Output;
}

struct TGameCase {
  const char* Name;
  std::vector<std::string> Args;
  bool TwoPlayers;
  bool ComputerGuesses;
};

class GameLine : public ::testing::TestWithParam<TGameCase> {};

TEST_P(GameLine, PicksTheWayOfPlaying) {
  const TGameCase& Case = GetParam();
  std::vector<std::string> Args{"hangman"};
  Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
  const TGameCommandLine Line = ParseCommandLine(Args);
  EXPECT_EQ(Line.Action, TAction::Play) << Line.Error;
  EXPECT_EQ(Line.TwoPlayers, Case.TwoPlayers);
  EXPECT_EQ(Line.ComputerGuesses, Case.ComputerGuesses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameLine,
    ::testing::Values(TGameCase{"ComputersWord", {}, false, false},
                      TGameCase{"TwoPlayers", {"--two-players"}, true, false},
                      TGameCase{"ComputerGuesses", {"--computer-guesses"}, false, true},
                      TGameCase{"GivenTwice", {"--two-players", "--two-players"}, true, false},
                      TGameCase{"WithWords", {"--words", "w", "--computer-guesses"}, false, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TDisplayCase {
  const char* Name;
  std::string Platform;  // -platform
  std::map<std::string, std::string> Env;
  bool HasDisplay;
};

class Display : public ::testing::TestWithParam<TDisplayCase> {};

TEST_P(Display, IsLookedForWhereQtWouldLook) {
  const TDisplayCase& Case = GetParam();
  const auto Getenv = [&](const char* Name) -> const char* {
    const auto Found = Case.Env.find(Name);
    return Found == Case.Env.end() ? nullptr : Found->second.c_str();
  };
  const std::string Reason = NoDisplayReason(Case.Platform, Getenv);
  EXPECT_EQ(Reason.empty(), Case.HasDisplay) << Reason;
  if (!Case.HasDisplay) {
    EXPECT_EQ(Reason.find('\n'), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Display,
    ::testing::Values(
        TDisplayCase{"Nothing", "", {}, false},
        TDisplayCase{"EmptyVariables", "", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        TDisplayCase{"X11", "", {{"DISPLAY", ":0"}}, true},
        TDisplayCase{"Wayland", "", {{"WAYLAND_DISPLAY", "wayland-1"}}, true},
        TDisplayCase{"WaylandSocket", "", {{"WAYLAND_SOCKET", "5"}}, true},
        TDisplayCase{"Offscreen", "", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        TDisplayCase{"EmptyPlatformIsUnset", "", {{"QT_QPA_PLATFORM", ""}}, false},
        TDisplayCase{"XcbWithoutDisplay", "", {{"QT_QPA_PLATFORM", "xcb"}}, false},
        TDisplayCase{"XcbWithWaylandOnly",
                     "",
                     {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                     false},
        TDisplayCase{
            "ListFallsBack", "", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true},
        TDisplayCase{"ListOfNone", "", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
        TDisplayCase{"PlatformOptions", "", {{"QT_QPA_PLATFORM", "xcb:nomitshm"}}, false},
        TDisplayCase{"CommandLineWins", "offscreen", {{"QT_QPA_PLATFORM", "xcb"}}, true},
        TDisplayCase{"CommandLineXcb", "xcb", {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        TDisplayCase{"OtherPlatform", "", {{"QT_QPA_PLATFORM", "vnc"}}, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
