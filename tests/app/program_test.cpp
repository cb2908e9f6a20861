// SPDX-License-Identifier: GPL-3.0-or-later
// The game started as a person would start it from a shell: what it prints,
// how it exits, and that it opens no window when it was asked only to
// print, could not understand its command line, or has no display; and
// which list it reads, as its start-up stopwatch counts the words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "programrun.h"
#include "testdir.h"

namespace {

struct TRunCase {
  const char* Name;
  std::vector<std::string> Args;
  std::vector<std::string> Env;  // over a display-less environment
  int Exit;
  std::string OutHas;  // "" for nothing on standard output
  std::string ErrHas;  // "" for nothing on standard error; else one line
};

class Program : public ::testing::TestWithParam<TRunCase> {};

TEST_P(Program, ExitsWithoutAWindow) {
  const TRunCase& Case = GetParam();
  const TTempDir Home;
  std::vector<std::string> Env{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                               "HOME=" + Home.Path(), "XDG_DATA_HOME=" + Home.Path(),
                               "XDG_RUNTIME_DIR=" + Home.Path(),
                               // A window that opened after all would say so and quit.
                               "HANGMAN_EXIT_WHEN_SHOWN=1"};
  Env.insert(Env.end(), Case.Env.begin(), Case.Env.end());
  std::vector<std::string> Argv{HANGMAN_GAME};
  Argv.insert(Argv.end(), Case.Args.begin(), Case.Args.end());

  const TProgramRun Run = RunProgram(Argv, {.Env = Env, .Seconds = 20});
  EXPECT_EQ(Run.Signal, 0) << Run.Err;
  EXPECT_EQ(Run.Exit, Case.Exit) << Run.Err;
  EXPECT_EQ(Run.Out.find("shown with"), std::string::npos) << Run.Out;
  if (Case.OutHas.empty())
    EXPECT_EQ(Run.Out, "");
  else
    EXPECT_NE(Run.Out.find(Case.OutHas), std::string::npos) << Run.Out;
  if (Case.ErrHas.empty()) {
    EXPECT_EQ(Run.Err, "");
  } else {
    EXPECT_NE(Run.Err.find(Case.ErrHas), std::string::npos) << Run.Err;
    EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Run.Err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Program,
    ::testing::Values(
        TRunCase{"Help", {"--help"}, {}, 0, "--words <FILE>", ""},
        TRunCase{"Version", {"--version"}, {}, 0, "(Hangman)", ""},
        TRunCase{"UnknownOption",
                 {"--colour"},
                 {"QT_QPA_PLATFORM=offscreen"},
                 2,
                 "",
                 "unrecognized option '--colour'"},
        TRunCase{"MissingArgument", {"--words"}, {"QT_QPA_PLATFORM=offscreen"}, 2, "", "--help"},
        TRunCase{"TwoGamesAtOnce",
                 {"--two-players", "--computer-guesses"},
                 {"QT_QPA_PLATFORM=offscreen"},
                 2,
                 "",
                 "cannot be used together"},
        TRunCase{"NoDisplay", {}, {}, 1, "", "no display"},
        TRunCase{"NoDisplayWithWords", {"--words", "/nonexistent"}, {}, 1, "", "no display"},
        TRunCase{"DisplayOnTheCommandLine", {"-display", ":987654"}, {}, 1, "", "reached"},
        // The display the game was told to use, not the one in the environment.
        TRunCase{"DisplayOnTheCommandLineOverDisplay",
                 {"-display", ":987654"},
                 {"DISPLAY=:987653"},
                 1,
                 "",
                 "(DISPLAY=:987654)"},
        TRunCase{"UnreachableDisplay",
                 {},
                 {"QT_QPA_PLATFORM=xcb", "DISPLAY=:987654"},
                 1,
                 "",
                 "DISPLAY=:987654"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The list a run reads, as the start-up's stopwatch line counts it: a copy
// of the game with three words beside it, started from a folder of its own.
struct TListCase {
  const char* Name;
  std::vector<std::string> Args;                           // @ is the temporary folder
  std::vector<std::string> Env;                            // @ is the temporary folder
  std::vector<std::pair<std::string, std::string>> Files;  // name in the folder, contents
  int Words;
};

std::string Expand(std::string Text, const std::string& Folder) {
  if (const auto At = Text.find('@'); At != std::string::npos) Text.replace(At, 1, Folder);
  return Text;
}

class ListRead : public ::testing::TestWithParam<TListCase> {};

TEST_P(ListRead, IsCountedWhenShown) {
  namespace fs = std::filesystem;
  const TListCase& Case = GetParam();
  const TTempDir Root;
  fs::create_directories(Root / "game");
  fs::copy_file(HANGMAN_GAME, Root / "game/hangman");
  WriteBytes(Root / "game/HangmanWords.txt", "cat dog zoo\n");
  for (const auto& [Name, Bytes] : Case.Files) {
    fs::create_directories(fs::path(Root / Name).parent_path());
    WriteBytes(Root / Name, Bytes);
  }
  std::vector<std::string> Env{"QT_QPA_PLATFORM=offscreen", "HANGMAN_EXIT_WHEN_SHOWN=1",
                               "HOME=" + Root.Path(), "XDG_DATA_HOME",
                               "XDG_RUNTIME_DIR=" + Root.Path()};
  for (const std::string& Entry : Case.Env) Env.push_back(Expand(Entry, Root.Path()));
  std::vector<std::string> Argv{Root / "game/hangman"};
  for (const std::string& Arg : Case.Args) Argv.push_back(Expand(Arg, Root.Path()));

  // A message box would wait for a person: the alarm ends a stuck run.
  const TProgramRun Run = RunProgram(Argv, {.Folder = Root.Path(), .Env = Env, .Seconds = 20});
  ASSERT_EQ(Run.Signal, 0) << "a message box waited?\n" << Run.Err;
  EXPECT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "shown with " + std::to_string(Case.Words) + " words\n") << Run.Err;
}

const std::string Own = "hangman/HangmanWords.txt";
const std::string Class = "apple\nbanana\ncherry\ndamson\nelder\n";

INSTANTIATE_TEST_SUITE_P(
    Lists, ListRead,
    ::testing::Values(
        TListCase{"GameList", {}, {}, {}, 3},
        TListCase{"Words", {"--words", "@/class.txt"}, {}, {{"class.txt", Class}}, 5},
        TListCase{"WordsRelative", {"--words=class.txt"}, {}, {{"class.txt", Class}}, 5},
        TListCase{"WordsNotUtf8", {"--words", "@/caf\xe9.txt"}, {}, {{"caf\xe9.txt", Class}}, 5},
        TListCase{"WordsNewLine", {"--words", "@/new\nline"}, {}, {{"new\nline", Class}}, 5},
        TListCase{"HomeList", {}, {}, {{".local/share/" + Own, "lion tiger\n"}}, 2},
        // A teacher's list in any spelling plays its words, folded; the
        // box of skipped words waits for nobody when the window quits.
        TListCase{"WordsMarked",
                  {"--words", "@/l.txt"},
                  {},
                  {{"l.txt",
                    "\xef\xbb\xbf"
                    "cat\r\ndog\r\n"}},
                  2},
        TListCase{"WordsLatin1",
                  {"--words", "@/l.txt"},
                  {},
                  {{"l.txt", "\xe9l\xe9phant gar\xe7on ox\n"}},
                  2},
        TListCase{"WordsFrench",
                  {"--words", "@/l.txt"},
                  {},
                  {{"l.txt",
                    "\xc3\xa9l\xc3\xa9phant \xc3\xb1"
                    "and\xc3\xba aujourd'hui\n"}},
                  2},
        TListCase{"DataHomeList",
                  {},
                  {"XDG_DATA_HOME=@/data"},
                  {{"data/" + Own, "lion\n"}, {".local/share/" + Own, "lion tiger\n"}},
                  1},
        TListCase{"WordsBeforeDataHome",
                  {"--words", "@/class.txt"},
                  {"XDG_DATA_HOME=@/data"},
                  {{"data/" + Own, "lion\n"}, {"class.txt", Class}},
                  5},
        TListCase{"DataHomeIsAFile", {}, {"XDG_DATA_HOME=@/data"}, {{"data", "lion\n"}}, 3},
        TListCase{"TwoPlayers", {"--two-players"}, {}, {}, 3},
        TListCase{"ComputerGuesses",
                  {"--computer-guesses", "--words", "@/class.txt"},
                  {},
                  {{"class.txt", Class}},
                  5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Started where XDG_RUNTIME_DIR is unset, as root after su: Qt's runtime
// folder of its own (under TMPDIR, here the test's) is no news to a player.
TEST(Program, StartsQuietlyWithoutARuntimeFolder) {
  const TTempDir Home;
  const TProgramRun Run = RunProgram(
      {HANGMAN_GAME},
      {.Env = {"QT_QPA_PLATFORM=offscreen", "HANGMAN_EXIT_WHEN_SHOWN=1", "HOME=" + Home.Path(),
               "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR=" + Home.Path()},
       .Seconds = 20});
  EXPECT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Out.rfind("shown with ", 0), 0u) << Run.Out;
  EXPECT_EQ(Run.Err, "");
}

// A --words list that cannot play opens no window: one line on standard
// error naming the file and why, and exit status 2.
struct TBadWordsCase {
  const char* Name;
  const char* Kind;
  std::string Reason;
};

class BadWords : public ::testing::TestWithParam<TBadWordsCase> {};

TEST_P(BadWords, ExitTwoWithOneLine) {
  namespace fs = std::filesystem;
  const TBadWordsCase& Case = GetParam();
  const TTempDir Root;
  const std::string Kind = Case.Kind;
  std::string List = Root / "list.txt";
  if (Kind == "folder") fs::create_directory(List);
  if (Kind == "none-fits") WriteBytes(List, "ox a abcdefghijklmnop aujourd'hui 42\n");
  if (Kind == "cyrillic") WriteBytes(List, "\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe\n");
  if (Kind == "empty") WriteBytes(List, "");
  if (Kind == "damaged")
    WriteBytes(List,
               "\x80"
               "cat\r\n\x83s\r\n\x80\x01\r\n");
  if (Kind == "packed-short") WriteBytes(List, "\x80ox\r\n\x80pi\r\n");
  const TProgramRun Run =
      RunProgram({HANGMAN_GAME, "--words", List},
                 {.Env = {"QT_QPA_PLATFORM=offscreen", "HANGMAN_EXIT_WHEN_SHOWN=1",
                          "HOME=" + Root.Path(), "XDG_DATA_HOME", "XDG_RUNTIME_DIR=" + Root.Path()},
                  .Seconds = 20});
  EXPECT_EQ(Run.Signal, 0) << Run.Err;
  EXPECT_EQ(Run.Exit, 2) << Run.Err;
  EXPECT_EQ(Run.Out, "");
  const std::string Program = std::filesystem::path(HANGMAN_GAME).filename().string();
  EXPECT_EQ(Run.Err, Program + ": " + List + ": " + Case.Reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BadWords,
    ::testing::Values(
        TBadWordsCase{"Missing", "missing", "not found"},
        TBadWordsCase{"Folder", "folder", "cannot be read: Is a directory"},
        TBadWordsCase{"NoWordOf3To10Letters", "none-fits", "no word of 3 to 10 letters"},
        TBadWordsCase{"NoLetterThatPlays", "cyrillic", "no word of 3 to 10 letters"},
        TBadWordsCase{"Empty", "empty", "no word of 3 to 10 letters"},
        TBadWordsCase{"PackedDamaged", "damaged", "damaged at line 3"},
        TBadWordsCase{"PackedShortWords", "packed-short", "no word of 3 to 10 letters"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Every command of the menu entry, its actions' included, opens the window.
TEST(DesktopEntry, EveryCommandOpensTheWindow) {
  std::vector<std::vector<std::string>> Commands;
  std::string Line;
  for (std::istringstream Entry(ReadBytes(HANGMAN_DESKTOP_FILE)); std::getline(Entry, Line);) {
    if (!Line.starts_with("Exec=")) continue;
    std::istringstream Words(Line.substr(5));
    std::vector<std::string> Command;
    for (std::string Word; Words >> Word;) Command.push_back(Word);
    Commands.push_back(Command);
  }
  ASSERT_EQ(Commands.size(), 4u);  // the game, then its three actions
  const TTempDir Home;
  for (std::vector<std::string> Command : Commands) {
    // The command the game is built and installed as.
    ASSERT_EQ(Command.at(0), std::filesystem::path(HANGMAN_GAME).filename().string());
    // Its file dialog would wait for a person.
    if (Command.size() > 1 && Command[1] == "--choose-words") continue;
    Command[0] = HANGMAN_GAME;
    const TProgramRun Run = RunProgram(
        Command, {.Env = {"QT_QPA_PLATFORM=offscreen", "HANGMAN_EXIT_WHEN_SHOWN=1",
                          "HOME=" + Home.Path(), "XDG_DATA_HOME", "XDG_RUNTIME_DIR=" + Home.Path()},
                  .Seconds = 20});
    EXPECT_EQ(Run.Exit, 0) << Command.back() << '\n' << Run.Err;
    EXPECT_EQ(Run.Out.rfind("shown with ", 0), 0u) << Command.back() << '\n' << Run.Out;
  }
}

// Categories from a folder of the test's own: English and French files.
class Categories : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Data / "kvtml/en");
    std::filesystem::create_directories(Data / "kvtml/fr");
    Data.Write("kvtml/en/animals.kvtml", Kvtml("Animals", {"bear", "owl", "zebra"}));
    Data.Write("kvtml/en/phrases.kvtml", Kvtml("Phrases", {"sea lion", "x"}));
    Data.Write("kvtml/fr/animals.kvtml", Kvtml("Animaux", {"chat", "loup"}));
  }
  static std::string Kvtml(const std::string& Title, const std::vector<std::string>& Words) {
    std::string Text =
        "<kvtml version=\"2.0\"><information><title>" + Title + "</title></information><entries>";
    for (const std::string& Word : Words)
      Text += "<entry><translation id=\"0\"><text>" + Word + "</text></translation></entry>";
    return Text + "</entries></kvtml>";
  }
  TProgramRun Run(const std::vector<std::string>& Args, const std::string& Language) {
    std::vector<std::string> Argv{HANGMAN_GAME};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    return RunProgram(Argv,
                      {.Env = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen",
                               "HOME=" + Home.Path(), "XDG_DATA_HOME=" + Home.Path(),
                               "XDG_RUNTIME_DIR=" + Home.Path(), "LC_ALL=" + Language,
                               "HANGMAN_LEXICON_DATA=" + Data.Path(), "HANGMAN_EXIT_WHEN_SHOWN=1"},
                       .Seconds = 20});
  }
  TTempDir Data, Home;
};

TEST_F(Categories, AreListedInThePlayersLanguageWithoutADisplay) {
  for (const auto& [Language, Listed, Chosen] :
       {std::tuple{"en_US.UTF-8", "All words\nAnimals\nPhrases\n", ""},
        std::tuple{"fr_FR.UTF-8", "Tous les mots\nAnimaux\n", ""},
        std::tuple{"de_DE.UTF-8", "Alle W\u00f6rter\n", ""},
        // --language goes before the desktop's, for the categories too.
        std::tuple{"en_US.UTF-8", "Tous les mots\nAnimaux\n", "fr"}}) {
    std::vector<std::string> Argv{HANGMAN_GAME, "--list-categories"};
    if (*Chosen) Argv.insert(Argv.end(), {"--language", Chosen});
    const TProgramRun Listing = RunProgram(
        Argv, {.Env = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                       "LC_ALL=" + std::string(Language), "HANGMAN_LEXICON_DATA=" + Data.Path()},
               .Seconds = 20});
    EXPECT_EQ(Listing.Exit, 0) << Language << Listing.Err;
    EXPECT_EQ(Listing.Out, Listed) << Language;
    EXPECT_EQ(Listing.Err, "");
  }
}

TEST_F(Categories, AChosenCategoryIsTheListTheGameIsShownWith) {
  const TProgramRun Animals = Run({"--category", "ANIMALS"}, "en_GB.UTF-8");
  EXPECT_EQ(Animals.Exit, 0) << Animals.Err;
  EXPECT_EQ(Animals.Out, "shown with 3 words\n") << Animals.Err;
  const TProgramRun French = Run({"--category", "animaux"}, "fr_FR.UTF-8");
  EXPECT_EQ(French.Out, "shown with 2 words\n") << French.Err;
  // All words is the usual list: the one beside the executable.
  const TProgramRun All = Run({"--category", "All Words"}, "en_US.UTF-8");
  EXPECT_EQ(All.Exit, 0) << All.Err;
  EXPECT_NE(All.Out, "shown with 0 words\n");
  EXPECT_EQ(All.Out.rfind("shown with ", 0), 0u) << All.Out;
}

TEST_F(Categories, ATeachersListWithHintsIsPlayedAsAnyList) {
  const std::string Class = Data.Write("class.kvtml", Kvtml("Class", {"owl", "bat", "sea lion"}));
  EXPECT_EQ(Run({"--words", Class}, "en_US.UTF-8").Out, "shown with 2 words\n");
  const std::string Hints = Data.Write("hints.txt", "owl\tIt hunts at night\ncat\tA pet\n");
  EXPECT_EQ(Run({"--words", Hints}, "en_US.UTF-8").Out, "shown with 2 words\n");
  // The player's own list may be one too.
  std::filesystem::create_directories(Home / "hangman");
  Home.Write("hangman/HangmanWords.txt", "owl\tIt hunts at night\n");
  EXPECT_EQ(Run({}, "en_US.UTF-8").Out, "shown with 1 words\n");
}

// The run's language judges a teacher's list: French leaves out its
// obscenity merde and keeps vol (a flight) and dix, which the English rules
// leave out as an abbreviation and a Roman numeral.
TEST_F(Categories, ATeachersListIsJudgedByTheRulesOfTheRunsLanguage) {
  const std::string Hints = Data.Write(
      "mots.txt", "chat\tUn animal\nmerde\tUn juron\nvol\tUn avion en l'air\ndix\tUn nombre\n");
  EXPECT_EQ(Run({"--words", Hints}, "fr_FR.UTF-8").Out, "shown with 3 words\n");
  EXPECT_EQ(Run({"--words", Hints, "--language", "fr"}, "en_US.UTF-8").Out, "shown with 3 words\n");
  EXPECT_EQ(Run({"--words", Hints}, "en_US.UTF-8").Out, "shown with 2 words\n");
}

TEST_F(Categories, AnUnknownOrEmptyCategoryIsAMistakeNamedBeforeAnyWindow) {
  for (const auto& [Name, Why] :
       {std::pair{"Plants", "no category is called 'Plants'"},
        std::pair{"Phrases", "there are no words in the category 'Phrases'"}}) {
    const TProgramRun Wrong = Run({"--category", Name}, "en_US.UTF-8");
    EXPECT_EQ(Wrong.Exit, 2) << Name;
    EXPECT_EQ(Wrong.Out, "");
    EXPECT_NE(Wrong.Err.find(Why), std::string::npos) << Wrong.Err;
    EXPECT_NE(Wrong.Err.find("--list-categories"), std::string::npos) << Wrong.Err;
  }
}

}  // namespace
