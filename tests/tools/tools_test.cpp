// SPDX-License-Identifier: GPL-3.0-or-later
// Runs hangman-dict on small files written into a temporary folder and
// checks standard output, standard error, the exit status and the files the
// tool leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "programrun.h"
#include "testdir.h"

namespace {

namespace fs = std::filesystem;

// Expected output: literal text, where "<n>" stands for a number and
// "<...>" for any text.
bool MatchesPattern(const std::string& Text, const std::string& Pattern) {
  static const std::regex RegexChars(R"([.^$|()\[\]{}*+?\\])");
  static const std::regex Token(R"(<n>|<\.\.\.>)");
  std::string Regex;
  auto Piece = std::sregex_iterator(Pattern.begin(), Pattern.end(), Token);
  std::size_t Last = 0;
  for (; Piece != std::sregex_iterator(); ++Piece) {
    Regex +=
        std::regex_replace(Pattern.substr(Last, Piece->position() - Last), RegexChars, R"(\$&)");
    Regex += Piece->str() == "<n>" ? "[0-9]+" : "[\\s\\S]*";
    Last = Piece->position() + Piece->length();
  }
  Regex += std::regex_replace(Pattern.substr(Last), RegexChars, R"(\$&)");
  return std::regex_match(Text, std::regex(Regex));
}

// Five words: can, cane, cat, dog and zoo.
const std::string PlainWords = "Cat can cane\r\nzoo, dog! CAT\n";
const std::string PackedWords =
    "\x80"
    "can\r\n\x83"
    "e\r\n\x82"
    "t\r\n\x80"
    "dog\r\n\x80"
    "zoo\r\n";
// The same words stored with a shared count below what they share, all
// three line ends, and zoo flagged 40 and 10.
const std::string OddPackedWords =
    "\x80"
    "can\r\n\x81"
    "ane\n\x82"
    "t\r\x80"
    "dog\r\n\xd0"
    "zoo";
const std::string ExpandedWords = "can\r\ncane\r\ncat\r\ndog\r\nzoo\r\n";

struct TCase {
  const char* Name;
  std::vector<std::string> Args;  // "@name": the file name in the test's folder
  int Exit;
  std::string Out;        // the whole of stdout, see MatchesPattern
  std::string Err;        // "": stderr is empty; else one line of stderr holding this
  std::string File = {};  // a file to check afterwards, if any
  std::optional<std::string> Content = {};  // its bytes; nullopt: it must not exist
};

// Failing rows are named, not dumped as bytes.
void PrintTo(const TCase& Case, std::ostream* Os) { *Os << Case.Name; }

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(Dir / "words.txt", PlainWords);
    WriteBytes(Dir / "words.dic", OddPackedWords);
    WriteBytes(Dir / "empty.txt", "");
    WriteBytes(Dir / "ties.txt", "zoo dogs cane cat\n");
    WriteBytes(Dir / "damaged.dic",
               "\x80"
               "cat\r\n\x80"
               "bad\r\n");
    WriteBytes(Dir / "existing.dic", "keep me\n");
    fs::create_directory(Dir / "folder");
  }

  std::string Expand(const std::string& Text) const {
    std::string Result;
    for (char c : Text) Result += c == '@' ? Dir.Path() + "/" : std::string(1, c);
    return Result;
  }

  // Runs the tool with Args, each "@" in them made the test's folder.
  TProgramRun Run(const std::vector<std::string>& Args) const {
    std::vector<std::string> Line{HANGMAN_DICT_TOOL};
    for (const std::string& Arg : Args) Line.push_back(Expand(Arg));
    return RunProgram(Line);
  }

  TTempDir Dir;
};

class ToolCaseTest : public ToolTest, public ::testing::WithParamInterface<TCase> {};

TEST_P(ToolCaseTest, OutputStatusAndFiles) {
  const TCase& Case = GetParam();
  const TProgramRun Result = Run(Case.Args);
  EXPECT_EQ(Result.Exit, Case.Exit);
  EXPECT_TRUE(MatchesPattern(Result.Out, Case.Out)) << "stdout:\n" << Result.Out;
  if (Case.Err.empty()) {
    EXPECT_EQ(Result.Err, "");
  } else {
    EXPECT_NE(Result.Err.find(Expand(Case.Err)), std::string::npos) << Result.Err;
    EXPECT_EQ(std::count(Result.Err.begin(), Result.Err.end(), '\n'), 1) << Result.Err;
    EXPECT_EQ(Result.Err.back(), '\n');
  }
  if (!Case.File.empty()) {
    const fs::path Path = Expand(Case.File);
    if (Case.Content) {
      EXPECT_EQ(ReadBytes(Path), *Case.Content);
    } else {
      EXPECT_FALSE(fs::exists(Path));
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<TCase>& Info) { return Info.param.Name; }

INSTANTIATE_TEST_SUITE_P(
    Convert, ToolCaseTest,
    ::testing::Values(
        TCase{"PlainToPacked",
              {"convert", "@words.txt", "@out.dic"},
              0,
              "",
              "",
              "@out.dic",
              PackedWords},
        TCase{"PackedKeepsEntriesAndFlags",
              {"convert", "@words.dic", "@out.dic"},
              0,
              "",
              "",
              "@out.dic",
              "\x80"
              "can\r\n\x81"
              "ane\r\n\x82"
              "t\r\n\x80"
              "dog\r\n\xd0"
              "zoo\r\n"},
        TCase{"ExtInAnyCaseExpands",
              {"convert", "@words.dic", "@out.EXT"},
              0,
              "",
              "",
              "@out.EXT",
              ExpandedWords},
        TCase{"ExistingOutRefused",
              {"convert", "@words.txt", "@existing.dic"},
              2,
              "",
              "@existing.dic",
              "@existing.dic",
              "keep me\n"},
        TCase{"ForceOverwrites",
              {"convert", "--force", "@words.txt", "@existing.dic"},
              0,
              "",
              "",
              "@existing.dic",
              PackedWords},
        TCase{"MissingIn",
              {"convert", "@missing.txt", "@out.dic"},
              2,
              "",
              "hangman-dict: dictionary file @missing.txt not found",
              "@out.dic",
              std::nullopt},
        TCase{"DamagedIn",
              {"convert", "@damaged.dic", "@out.dic"},
              2,
              "",
              "hangman-dict: dictionary file @damaged.dic is damaged at line 2",
              "@out.dic",
              std::nullopt},
        TCase{"UnreadableIn",
              {"convert", "@folder", "@out.dic"},
              2,
              "",
              "hangman-dict: cannot read @folder: Is a directory",
              "@out.dic",
              std::nullopt},
        TCase{"UnwritableOut",
              {"convert", "@words.txt", "@nowhere/out.dic"},
              2,
              "",
              "@nowhere/out.dic"},
        TCase{"OneOperand", {"convert", "@words.txt"}, 2, "", "wrong number of arguments"},
        // "-" is standard output, as for Unix tools, and needs no --force.
        TCase{"DashIsStandardOutput", {"convert", "@words.txt", "-"}, 0, PackedWords, ""},
        TCase{"DashAfterDashDashToo", {"convert", "--", "@words.txt", "-"}, 0, PackedWords, ""},
        // A folder is never replaced, and the refusal says why, not "exists".
        TCase{"FolderOutRefused",
              {"convert", "@words.txt", "@folder"},
              2,
              "",
              "hangman-dict: cannot write @folder: Is a directory",
              "@folder/words.txt",
              std::nullopt},
        TCase{"FolderOutRefusedWithForce",
              {"convert", "@words.txt", "@folder", "--force"},
              2,
              "",
              "hangman-dict: cannot write @folder: Is a directory"},
        TCase{"FolderWithSlashRefused",
              {"convert", "@words.txt", "@folder/", "--force"},
              2,
              "",
              "hangman-dict: cannot write @folder/: Is a directory"},
        TCase{"UnknownOption",
              {"convert", "@words.txt", "@out.dic", "--forse"},
              2,
              "",
              "--forse",
              "@out.dic",
              std::nullopt}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Lookup, ToolCaseTest,
    ::testing::Values(
        TCase{"FoundWithFlags",
              {"lookup", "@words.dic", "cat", "ZOO"},
              0,
              "cat: found\nZOO: found, flags 40 10\n",
              ""},
        TCase{"OneMissMakesStatusOne",
              {"lookup", "@words.txt", "cow", "dog", "ca"},
              1,
              "cow: not found\ndog: found\nca: not found\n",
              ""},
        TCase{"InvalidWordsMiss",
              {"lookup", "@words.txt", "ca-t", "cat1", "canes"},
              1,
              "ca-t: not found\ncat1: not found\ncanes: not found\n",
              ""},
        TCase{"EmptyDictionary", {"lookup", "@empty.txt", "a"}, 1, "a: not found\n", ""},
        TCase{"MissingFile", {"lookup", "@missing.dic", "cat"}, 2, "", "@missing.dic not found"},
        TCase{"DamagedFile",
              {"lookup", "@damaged.dic", "cat"},
              2,
              "",
              "@damaged.dic is damaged at line 2"},
        TCase{"NoWord", {"lookup", "@words.dic"}, 2, "", "wrong number of arguments"}),
    CaseName);

const std::string LengthsTaken = "--lengths takes lengths 1 to 255, as in 3-8";

INSTANTIATE_TEST_SUITE_P(
    List, ToolCaseTest,
    ::testing::Values(
        TCase{"Everything", {"list", "@words.txt"}, 0, "can\ncane\ncat\ndog\nzoo\n", ""},
        TCase{
            "Letters", {"list", "@words.dic", "--letters", "c-d"}, 0, "can\ncane\ncat\ndog\n", ""},
        TCase{"Lengths", {"list", "@words.dic", "--lengths", "4-255"}, 0, "cane\n", ""},
        TCase{"BothAsOneLetterAndLength",
              {"list", "--letters=d-z", "@words.dic", "--lengths=3"},
              0,
              "dog\nzoo\n",
              ""},
        TCase{"UpperCaseLetters", {"list", "@words.dic", "--letters", "Z-Z"}, 0, "zoo\n", ""},
        TCase{"EmptyRange", {"list", "@words.dic", "--letters", "e-y"}, 0, "", ""},
        TCase{"LettersReversed", {"list", "@words.dic", "--letters", "z-a"}, 2, "", "--letters"},
        TCase{"LettersNotLetters", {"list", "@words.dic", "--letters", "1-9"}, 2, "", "--letters"},
        TCase{"LengthZero", {"list", "@words.dic", "--lengths", "0-3"}, 2, "", "--lengths"},
        TCase{"LengthTooLong", {"list", "@words.dic", "--lengths", "3-256"}, 2, "", "--lengths"},
        TCase{"LengthsReversed", {"list", "@words.dic", "--lengths", "5-4"}, 2, "", "--lengths"},
        // The bounds themselves, with the message that names them: a length
        // past 255 must not wrap round to a small one.
        TCase{"LengthZeroAlone", {"list", "@words.dic", "--lengths", "0"}, 2, "", LengthsTaken},
        TCase{"Length256Alone", {"list", "@words.dic", "--lengths", "256"}, 2, "", LengthsTaken},
        TCase{"LengthsUpTo256", {"list", "@words.dic", "--lengths", "1-256"}, 2, "", LengthsTaken},
        TCase{"LengthsWithoutValue",
              {"list", "@words.dic", "--lengths"},
              2,
              "",
              "option '--lengths' requires an argument"},
        TCase{"MissingFile", {"list", "@missing.dic"}, 2, "", "@missing.dic not found"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Flag, ToolCaseTest,
    ::testing::Values(
        // Every entry is packed again: cane's shared count becomes 3.
        TCase{"SetRepacks",
              {"flag", "@words.dic", "@out.dic", "--set", "20", "CANE"},
              0,
              "",
              "",
              "@out.dic",
              "\x80"
              "can\r\n\xa3"
              "e\r\n\x82"
              "t\r\n\x80"
              "dog\r\n\xd0"
              "zoo\r\n"},
        TCase{"ClearAndSetSeveral",
              {"flag", "@words.dic", "@out.dic", "--clear", "40", "--set", "20", "zoo", "can"},
              0,
              "",
              "",
              "@out.dic",
              "\xa0"
              "can\r\n\x83"
              "e\r\n\x82"
              "t\r\n\x80"
              "dog\r\n\xb0"
              "zoo\r\n"},
        TCase{"WordNotInIn",
              {"flag", "@words.dic", "@out.dic", "--set", "40", "cat", "cow"},
              2,
              "",
              "cow",
              "@out.dic",
              std::nullopt},
        TCase{"ExistingOutRefused",
              {"flag", "@words.dic", "@existing.dic", "--set", "40", "cat"},
              2,
              "",
              "@existing.dic",
              "@existing.dic",
              "keep me\n"},
        TCase{"ForceOverwrites",
              {"flag", "@words.txt", "@existing.dic", "--force", "--set", "10", "dog"},
              0,
              "",
              "",
              "@existing.dic",
              "\x80"
              "can\r\n\x83"
              "e\r\n\x82"
              "t\r\n\x90"
              "dog\r\n\x80"
              "zoo\r\n"},
        TCase{"DashIsStandardOutput",
              {"flag", "@words.txt", "-", "--set", "10", "dog"},
              0,
              "\x80"
              "can\r\n\x83"
              "e\r\n\x82"
              "t\r\n\x90"
              "dog\r\n\x80"
              "zoo\r\n",
              ""},
        TCase{"FolderOutRefusedWithForce",
              {"flag", "@words.txt", "@folder", "--force", "--set", "10", "dog"},
              2,
              "",
              "hangman-dict: cannot write @folder: Is a directory"},
        TCase{"ExpandedOutRefused",
              {"flag", "@words.dic", "@out.ext", "--set", "40", "cat"},
              2,
              "",
              "@out.ext",
              "@out.ext",
              std::nullopt},
        TCase{"NothingToChange",
              {"flag", "@words.dic", "@out.dic", "cat"},
              2,
              "",
              "--set or --clear"},
        TCase{"SetAndClearOneFlag",
              {"flag", "@words.dic", "@out.dic", "--set", "40", "--clear", "40", "cat"},
              2,
              "",
              "both set and cleared"},
        TCase{"NotAFlag",
              {"flag", "@words.dic", "@out.dic", "--set", "30", "cat"},
              2,
              "",
              "40, 20 or 10"},
        TCase{"DamagedIn",
              {"flag", "@damaged.dic", "@out.dic", "--set", "40", "cat"},
              2,
              "",
              "@damaged.dic is damaged",
              "@out.dic",
              std::nullopt}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Stats, ToolCaseTest,
    ::testing::Values(
        TCase{"Counts",
              {"stats", "@words.dic"},
              0,
              "words: 5\nlongest word: cane (4 letters)\nbytes held in memory: <n>\n"
              "words per first letter:\n  c: 3\n  d: 1\n  z: 1\n",
              ""},
        // Two words of the longest length: the first in the dictionary's order.
        TCase{"FirstOfTheLongest",
              {"stats", "@ties.txt"},
              0,
              "words: 4\nlongest word: cane (4 letters)\nbytes held in memory: <n>\n"
              "words per first letter:\n  c: 2\n  d: 1\n  z: 1\n",
              ""},
        TCase{"EmptyDictionary",
              {"stats", "@empty.txt"},
              0,
              "words: 0\nlongest word: none\nbytes held in memory: <n>\nwords per first letter:\n",
              ""},
        TCase{"MissingFile", {"stats", "@missing.dic"}, 2, "", "@missing.dic not found"},
        TCase{"DamagedFile", {"stats", "@damaged.dic"}, 2, "", "@damaged.dic is damaged"},
        TCase{
            "TwoFiles", {"stats", "@words.dic", "@words.txt"}, 2, "", "wrong number of arguments"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Usage, ToolCaseTest,
    ::testing::Values(
        TCase{"Help", {"--help"}, 0, "Usage: hangman-dict<...>", ""},
        TCase{"HelpAfterCommand", {"flag", "-h"}, 0, "Usage: hangman-dict<...>", ""},
        TCase{"NoCommand", {}, 2, "", "no command"},
        TCase{"UnknownCommand", {"merge", "@words.dic"}, 2, "", "merge"},
        TCase{
            "OptionOfAnotherCommand", {"lookup", "@words.dic", "--force", "cat"}, 2, "", "--force"},
        TCase{"ValueOnAFlagOption",
              {"convert", "@words.txt", "@out.dic", "--force=yes"},
              2,
              "",
              "--force"}),
    CaseName);

// The words are can, cane, cat, dog and zoo; zoo carries flags in words.dic.
INSTANTIATE_TEST_SUITE_P(
    Guess, ToolCaseTest,
    ::testing::Values(
        TCase{"HeldByMostWords", {"guess", "@words.txt", "c__"}, 0, "a\n", ""},
        TCase{"MissedLetters", {"guess", "@words.txt", "ca_", "--missed", "n"}, 0, "t\n", ""},
        TCase{"UpperCase", {"guess", "@words.txt", "CA_", "--missed=N"}, 0, "t\n", ""},
        TCase{"MissedGivenTwice",
              {"guess", "@words.txt", "___", "--missed", "ao", "--missed", "t"},
              1,
              "",
              "no word of @words.txt fits ___ without aot"},
        // O is placed in the middle only: zoo does not fit.
        TCase{"PlacedNowhereElse", {"guess", "@words.txt", "zo_"}, 1, "", "fits zo_"},
        TCase{"FlaggedWordsLeftOut",
              {"guess", "@words.dic", "z__"},
              1,
              "",
              "no word of @words.dic fits z__"},
        TCase{"UnflaggedInPlainText", {"guess", "@words.txt", "z__"}, 0, "o\n", ""},
        TCase{"NoWordFits",
              {"guess", "@words.txt", "c__", "--missed", "at"},
              1,
              "",
              "no word of @words.txt fits c__ without at"},
        TCase{"PlacedAndMissed",
              {"guess", "@words.txt", "ca_", "--missed", "a"},
              1,
              "",
              "fits ca_ without a"},
        TCase{"NoLengthFits", {"guess", "@words.txt", "______"}, 1, "", "fits ______"},
        // A missed Z rules out zoo; named twice, it is named once.
        TCase{"MissedZ", {"guess", "@words.txt", "_oo", "--missed", "z"}, 1, "", "_oo without z\n"},
        TCase{"MissedTwiceNamedOnce",
              {"guess", "@words.txt", "_oo", "--missed", "zz"},
              1,
              "",
              "_oo without z\n"},
        // One mistake allowed: o wins dog and zoo; a or c, held by more
        // words, win only one of can and cat.
        TCase{"OneMistakeAllowed", {"guess", "@words.txt", "___", "--mistakes", "1"}, 0, "o\n", ""},
        TCase{"MistakesBadValue",
              {"guess", "@words.txt", "c__", "--mistakes", "0"},
              2,
              "",
              "--mistakes takes a number 1 to 26"},
        TCase{"PatternNotLetters", {"guess", "@words.txt", "c-t"}, 2, "", "the pattern"},
        TCase{"PatternEmpty", {"guess", "@words.txt", ""}, 2, "", "the pattern"},
        TCase{"PatternComplete", {"guess", "@words.txt", "cat"}, 2, "", "no open letter"},
        TCase{"MissedNotLetters",
              {"guess", "@words.txt", "c__", "--missed", "a1"},
              2,
              "",
              "--missed takes letters"},
        TCase{"SeedNotANumber",
              {"guess", "@words.txt", "c__", "--seed", "x"},
              2,
              "",
              "--seed takes a number"},
        TCase{"SeedTooLarge",
              {"guess", "@words.txt", "c__", "--seed", "4294967296"},
              2,
              "",
              "--seed takes a number"},
        TCase{"NoPattern", {"guess", "@words.txt"}, 2, "", "wrong number of arguments"},
        TCase{"MissingFile", {"guess", "@missing.dic", "c__"}, 2, "", "@missing.dic not found"},
        TCase{"DamagedFile", {"guess", "@damaged.dic", "c__"}, 2, "", "@damaged.dic is damaged"}),
    CaseName);

// can, cat, dog and zoo: with 8 mistakes every word is won; with one, the
// best play wins two (a first: can and cat, then one of them).
INSTANTIATE_TEST_SUITE_P(
    Solve, ToolCaseTest,
    ::testing::Values(
        TCase{"EveryWordWon",
              {"solve", "@words.txt", "3", "--seed", "1"},
              0,
              "words of 3 letters: 4\nmistakes allowed: 8\ncomputer wins: 4 (100.0%)\n"
              "best play wins: 4 (100.0%), 1 states searched\n",
              ""},
        TCase{"OneMistake",
              {"solve", "@words.txt", "3", "--mistakes", "1"},
              0,
              "words of 3 letters: 4\nmistakes allowed: 1\ncomputer wins: 2 (50.0%)\n"
              "best play wins: 2 (50.0%), 2 states searched\n",
              ""},
        TCase{"NoWordOfThatLength", {"solve", "@words.txt", "6"}, 1, "words of 6 letters: 0\n", ""},
        TCase{"LengthNotANumber", {"solve", "@words.txt", "x"}, 2, "", "the length is a number"},
        TCase{"LengthTooLong", {"solve", "@words.txt", "65"}, 2, "", "the length is a number"},
        TCase{"NoLength", {"solve", "@words.txt"}, 2, "", "wrong number of arguments"}),
    CaseName);

// An existing OUT is refused before the work, with no report after the
// refusal; the report comes once the list is saved.
INSTANTIATE_TEST_SUITE_P(
    Words, ToolCaseTest,
    ::testing::Values(TCase{"OutExists",
                            {"words", "@words.txt", "@existing.dic"},
                            2,
                            "",
                            "hangman-dict: @existing.dic exists; use --force to overwrite it",
                            "@existing.dic",
                            "keep me\n"},
                      TCase{"OutExistsWithForce",
                            {"words", "@words.txt", "@existing.dic", "--force"},
                            0,
                            "Words of 3 to 10 letters a-z in <...>existing.dic: <...>",
                            ""}),
    CaseName);

// A tie (n and t after ca_) goes either way by the seed, and one seed always
// the same way.
// Names given on the command line keep their case in the tool's messages;
// only the dictionary's own messages begin in lower case like the tool's.
TEST_F(ToolTest, NamesKeepTheirCase) {
  WriteBytes(Dir / "English.dic", "keep me\n");
  WriteBytes(Dir / "Words.txt", "keep me too\n");
  const auto RunHere = [this](std::vector<std::string> Args) {
    Args.insert(Args.begin(), HANGMAN_DICT_TOOL);
    return RunProgram(Args, {.Folder = Dir.Path()});
  };
  EXPECT_EQ(RunHere({"convert", "words.txt", "English.dic"}).Err,
            "hangman-dict: English.dic exists; use --force to overwrite it\n");
  EXPECT_EQ(RunHere({"words", "words.txt", "Words.txt"}).Err,
            "hangman-dict: Words.txt exists; use --force to overwrite it\n");
  EXPECT_EQ(RunHere({"list", "Missing.dic"}).Err,
            "hangman-dict: dictionary file Missing.dic not found\n");
}

TEST_F(ToolTest, GuessTiesFollowTheSeed) {
  std::vector<std::string> Seen;
  for (int Seed = 0; Seed < 32; ++Seed) {
    const std::string Out = Run({"guess", "@words.txt", "ca_", "--seed", std::to_string(Seed)}).Out;
    EXPECT_EQ(Run({"guess", "@words.txt", "ca_", "--seed", std::to_string(Seed)}).Out, Out);
    if (std::find(Seen.begin(), Seen.end(), Out) == Seen.end()) Seen.push_back(Out);
  }
  std::sort(Seen.begin(), Seen.end());
  EXPECT_EQ(Seen, (std::vector<std::string>{"n\n", "t\n"}));
}

// Flags written by one run are read back by the next.
TEST_F(ToolTest, FlagRoundTrip) {
  ASSERT_EQ(Run({"flag", "@words.txt", "@f.dic", "--set", "40", "--set", "10", "cat"}).Exit, 0);
  EXPECT_EQ(Run({"lookup", "@f.dic", "cat", "can"}).Out, "cat: found, flags 40 10\ncan: found\n");

  ASSERT_EQ(Run({"flag", "@f.dic", "@f.dic", "--force", "--clear", "40", "cat"}).Exit, 0);
  EXPECT_EQ(Run({"lookup", "@f.dic", "cat"}).Out, "cat: found, flags 10\n");

  // The expanded list drops the flags and keeps the words.
  ASSERT_EQ(Run({"convert", "@f.dic", "@f.ext"}).Exit, 0);
  EXPECT_EQ(ReadBytes(Dir / "f.ext"), ExpandedWords);
  EXPECT_EQ(Run({"lookup", "@f.ext", "cat"}).Out, "cat: found\n");
}

}  // namespace
