// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the game's word list with data/make-words.cmake, the way the build
// does, from a small made-up source holding every kind of line the rules
// handle, and checks which words stay, which rule drops each of the others,
// and the counts the build's log gives. Also checks the project's own lists
// hold no entry that a rule would make pointless.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programrun.h"

namespace {

namespace fs = std::filesystem;

const fs::path DataDir = HANGMAN_DATA_DIR;

// The rules as the log names them.
const std::string Slurs = "Slurs and obscenities";
const std::string Numerals = "Roman numerals";
const std::string NoVowel = "No vowel";
const std::string Abbreviations = "Abbreviations, clipped forms and letter strings";
const std::vector<std::string> Rules{Slurs, Numerals, NoVowel, Abbreviations};

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& Path, const std::string& Bytes) {
  std::ofstream(Path, std::ios::binary) << Bytes;
}

std::vector<std::string> SplitWords(const std::string& Text) {
  std::istringstream In(Text);
  return {std::istream_iterator<std::string>(In), std::istream_iterator<std::string>()};
}

// The words of a list file: blank-separated, lines starting with # left out.
std::vector<std::string> ListedWords(const fs::path& Path) {
  std::istringstream In(ReadFile(Path));
  std::vector<std::string> Words;
  for (std::string Line; std::getline(In, Line);)
    if (Line.empty() || Line[0] != '#')
      for (std::string& Word : SplitWords(Line)) Words.push_back(std::move(Word));
  return Words;
}

struct TRun : TProgramRun {
  std::vector<std::string> Words;  // the list written, line by line
};

struct TLists {
  fs::path Excluded = DataDir / "excluded-words.txt";
  fs::path NumeralWords = DataDir / "numeral-words.txt";
  fs::path Abbreviations = DataDir / "abbreviations.txt";
};

// Runs the script in Dir on the source Dir/source.txt, writing
// Dir/HangmanWords.txt.
TRun MakeWords(const fs::path& Dir, const TLists& Lists = {}) {
  const fs::path Output = Dir / "HangmanWords.txt";
  fs::remove(Output);
  TRun Run{
      RunProgram({HANGMAN_CMAKE_COMMAND, "-DSOURCE=" + (Dir / "source.txt").string(),
                  "-DEXCLUDED=" + Lists.Excluded.string(),
                  "-DNUMERAL_WORDS=" + Lists.NumeralWords.string(),
                  "-DABBREVIATIONS=" + Lists.Abbreviations.string(), "-DOUTPUT=" + Output.string(),
                  "-P", (DataDir / "make-words.cmake").string()}),
      {}};
  std::istringstream Written(ReadFile(Output));
  for (std::string Word; std::getline(Written, Word);) Run.Words.push_back(Word);
  return Run;
}

// The text after "-- Prefix: " on the log line that starts so; "" if none.
std::string LogLine(const std::string& Log, const std::string& Prefix) {
  std::istringstream In(Log);
  const std::string Start = "-- " + Prefix + ": ";
  for (std::string Line; std::getline(In, Line);)
    if (Line.rfind(Start, 0) == 0) return Line.substr(Start.size());
  return "";
}

// The rule's line "<n> dropped: <words>": the words, after checking <n>.
std::vector<std::string> DroppedBy(const std::string& Log, const std::string& Rule) {
  const std::string Text = LogLine(Log, Rule);
  const std::size_t Colon = Text.find(" dropped:");
  EXPECT_NE(Colon, std::string::npos) << "no line for " << Rule << " in\n" << Log;
  if (Colon == std::string::npos) return {};
  std::vector<std::string> Words = SplitWords(Text.substr(Colon + 9));
  EXPECT_EQ(Text.substr(0, Colon), std::to_string(Words.size())) << Text;
  return Words;
}

// "<total> words (3: <n>, ..., 10: <n>)" for Words.
std::string DescribeLengths(const std::vector<std::string>& Words) {
  std::map<std::size_t, int> Count;
  for (const std::string& Word : Words) ++Count[Word.size()];
  std::string Text = std::to_string(Words.size()) + " words (";
  for (std::size_t Length = 3; Length <= 10; ++Length)
    Text +=
        (Length > 3 ? ", " : "") + std::to_string(Length) + ": " + std::to_string(Count[Length]);
  return Text + ")";
}

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Template = (fs::temp_directory_path() / "make-words-test.XXXXXX").string();
    ASSERT_NE(mkdtemp(Template.data()), nullptr);
    Dir = Template;
  }
  void TearDown() override { fs::remove_all(Dir); }
  fs::path Dir;
};

// A line of the made-up source and what becomes of it.
struct TLineCase {
  const char* Line;
  const char* Fate;  // "kept", "not a word" (no rule sees it), or the rule that drops it
};

void PrintTo(const TLineCase& Case, std::ostream* Os) { *Os << '"' << Case.Line << '"'; }

const std::string Kept = "kept";
const std::string NotAWord = "not a word";

const std::vector<TLineCase> SourceLines{
    // Ordinary words, among them those spelt with numeral letters only.
    {"cat", "kept"},
    {"abandoning", "kept"},
    {"mix", "kept"},  // a numeral too, but listed as a word
    {"civil", "kept"},
    {"mild", "kept"},
    {"dim", "kept"},
    {"lid", "kept"},
    {"mid", "kept"},
    {"vim", "kept"},
    {"dill", "kept"},
    {"ill", "kept"},
    {"livid", "kept"},
    {"mimic", "kept"},
    // y counts as a vowel.
    {"gym", "kept"},
    {"shy", "kept"},
    {"rhythm", "kept"},
    // Clipped forms that are words of their own.
    {"doc", "kept"},
    {"gyms", "kept"},
    // Well-formed numerals, subtractive pairs included.
    {"iii", "Roman numerals"},
    {"xii", "Roman numerals"},
    {"lix", "Roman numerals"},
    {"civ", "Roman numerals"},
    {"clxvii", "Roman numerals"},
    {"xxxviii", "Roman numerals"},
    {"mcmxc", "Roman numerals"},
    {"mdcclxxvi", "Roman numerals"},
    {"mmm", "Roman numerals"},  // has no vowel either; the first rule counts it
    {"xxx", "Roman numerals"},
    // No vowel; four m are no numeral.
    {"lbs", "No vowel"},
    {"tsp", "No vowel"},
    {"psst", "No vowel"},
    {"bldg", "No vowel"},
    {"mmmm", "No vowel"},
    // Listed abbreviations, clipped forms and letter strings.
    {"adj", "Abbreviations, clipped forms and letter strings"},
    {"etc", "Abbreviations, clipped forms and letter strings"},
    {"hwy", "Abbreviations, clipped forms and letter strings"},
    {"approx", "Abbreviations, clipped forms and letter strings"},
    {"xterm", "Abbreviations, clipped forms and letter strings"},
    // Listed slurs and obscenities.
    {"piss", "Slurs and obscenities"},
    {"whores", "Slurs and obscenities"},
    // Lines that are not 3 to 10 letters a-z: no rule sees them.
    {"Paris", "not a word"},
    {"ADJ", "not a word"},
    {"cat's", "not a word"},
    {"x-ray", "not a word"},
    {"ox", "not a word"},
    {"comfortable", "not a word"},
    {"D\xc3\xbcsseldorf", "not a word"},
    {"caf\xc3\xa9", "not a word"},
    {"", "not a word"},
};

std::vector<std::string> WordsOfFate(const std::string& Fate) {
  std::vector<std::string> Words;
  for (const TLineCase& Case : SourceLines)
    if (Case.Fate == Fate) Words.push_back(Case.Line);
  return Words;
}

// One run of the script over the made-up source, shared by the cases.
class MadeUpSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string Template = (fs::temp_directory_path() / "make-words-test.XXXXXX").string();
    ASSERT_NE(mkdtemp(Template.data()), nullptr);
    Dir = new fs::path(Template);
    std::string Source;
    for (const TLineCase& Case : SourceLines) Source += std::string(Case.Line) + "\n";
    Source += "cat\nmix\nlbs\n";  // repeated lines count once
    WriteFile(*Dir / "source.txt", Source);
    Result = new TRun(MakeWords(*Dir));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*Dir);
    delete Dir;
    delete Result;
  }
  static fs::path* Dir;
  static TRun* Result;
};
fs::path* MadeUpSourceTest::Dir = nullptr;
TRun* MadeUpSourceTest::Result = nullptr;

class LineFateTest : public MadeUpSourceTest, public ::testing::WithParamInterface<TLineCase> {};

TEST_P(LineFateTest, KeptOrDroppedByItsRuleAlone) {
  ASSERT_EQ(Result->Exit, 0) << Result->Err;
  const std::string Line = GetParam().Line;
  const std::string Fate = GetParam().Fate;
  EXPECT_EQ(std::count(Result->Words.begin(), Result->Words.end(), Line), Fate == Kept ? 1 : 0);
  for (const std::string& Rule : Rules) {
    const std::vector<std::string> Dropped = DroppedBy(Result->Out, Rule);
    EXPECT_EQ(std::count(Dropped.begin(), Dropped.end(), Line), Fate == Rule ? 1 : 0)
        << Rule << ": " << LogLine(Result->Out, Rule);
  }
}

INSTANTIATE_TEST_SUITE_P(MadeUpSource, LineFateTest, ::testing::ValuesIn(SourceLines));

TEST_F(MadeUpSourceTest, LogCountsWordsPerLengthBeforeAndAfter) {
  ASSERT_EQ(Result->Exit, 0) << Result->Err;
  std::vector<std::string> Taken;
  for (const TLineCase& Case : SourceLines)
    if (Case.Fate != NotAWord) Taken.push_back(Case.Line);
  EXPECT_NE(Result->Out.find("to 10 letters a-z in " + (*Dir / "source.txt").string() + ": " +
                             DescribeLengths(Taken) + "\n"),
            std::string::npos)
      << Result->Out;
  EXPECT_EQ(LogLine(Result->Out, "HangmanWords.txt"), DescribeLengths(WordsOfFate(Kept)));
  EXPECT_EQ(std::set<std::string>(Result->Words.begin(), Result->Words.end()).size(),
            Result->Words.size());
  for (const std::string& Rule : Rules)
    EXPECT_EQ(DroppedBy(Result->Out, Rule).size(), WordsOfFate(Rule).size()) << Rule;
}

// The project's lists fed back as a source: an entry that another rule
// drops first, or a word kept although it is no numeral, is a mistake in
// the list.
TEST_F(TempDirTest, ProjectListsHoldNoPointlessEntry) {
  const std::vector<std::string> Abbreviated = ListedWords(DataDir / "abbreviations.txt");
  const std::vector<std::string> NumeralWords = ListedWords(DataDir / "numeral-words.txt");
  ASSERT_FALSE(Abbreviated.empty());
  ASSERT_FALSE(NumeralWords.empty());
  EXPECT_EQ(std::set<std::string>(Abbreviated.begin(), Abbreviated.end()).size(),
            Abbreviated.size())
      << "a word listed twice";
  std::string Source = "cat\n";
  for (const std::string& Word : Abbreviated) Source += Word + "\n";
  WriteFile(Dir / "source.txt", Source);
  TRun Run = MakeWords(Dir);
  ASSERT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Words, std::vector<std::string>{"cat"});
  EXPECT_EQ(DroppedBy(Run.Out, Slurs).size(), 0u);
  EXPECT_EQ(DroppedBy(Run.Out, Numerals).size(), 0u);
  EXPECT_EQ(DroppedBy(Run.Out, NoVowel).size(), 0u);

  // Each numeral word stays, and is a numeral: else listing it does nothing.
  Source = "cat\n";
  for (const std::string& Word : NumeralWords) Source += Word + "\n";
  WriteFile(Dir / "source.txt", Source);
  Run = MakeWords(Dir);
  ASSERT_EQ(Run.Exit, 0) << Run.Err;
  std::vector<std::string> Expected{"cat"};
  Expected.insert(Expected.end(), NumeralWords.begin(), NumeralWords.end());
  EXPECT_EQ(Run.Words, Expected);
  WriteFile(Dir / "none.txt", "");
  TLists NoNumeralWords;
  NoNumeralWords.NumeralWords = Dir / "none.txt";
  Run = MakeWords(Dir, NoNumeralWords);
  ASSERT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Words, std::vector<std::string>{"cat"});
  EXPECT_EQ(DroppedBy(Run.Out, Numerals), NumeralWords);
}

// Each group of abbreviations opens with a comment line that says what it is.
TEST(AbbreviationList, EveryGroupHasItsComment) {
  std::istringstream In(ReadFile(DataDir / "abbreviations.txt"));
  bool Commented = false;
  int Line = 0;
  for (std::string Text; std::getline(In, Text);) {
    ++Line;
    if (Text.empty())
      Commented = false;
    else if (Text[0] == '#')
      Commented = true;
    else
      EXPECT_TRUE(Commented) << "abbreviations.txt:" << Line << " starts a group without a comment";
  }
}

// Mistakes the build stops at, each with a message naming the cause.
struct TFailCase {
  const char* Name;
  const char* Source;         // nullptr: the source file is missing
  const char* Abbreviations;  // nullptr: the project's list
  const char* Message;
};

void PrintTo(const TFailCase& Case, std::ostream* Os) { *Os << Case.Name; }

class FailureTest : public TempDirTest, public ::testing::WithParamInterface<TFailCase> {};

TEST_P(FailureTest, StopsWithoutWritingTheList) {
  const TFailCase& Case = GetParam();
  if (Case.Source) WriteFile(Dir / "source.txt", Case.Source);
  TLists Lists;
  if (Case.Abbreviations) {
    Lists.Abbreviations = Dir / "abbreviations.txt";
    WriteFile(Lists.Abbreviations, Case.Abbreviations);
  }
  const TRun Run = MakeWords(Dir, Lists);
  EXPECT_NE(Run.Exit, 0);
  // CMake wraps long messages; compare with blanks and line breaks as one.
  std::string Err;
  for (const std::string& Word : SplitWords(Run.Err)) Err += Word + " ";
  EXPECT_NE(Err.find(Case.Message), std::string::npos) << Run.Err;
  EXPECT_FALSE(fs::exists(Dir / "HangmanWords.txt"));
  EXPECT_FALSE(fs::exists(Dir / "HangmanWords.txt.tmp"));
}

std::string FailName(const ::testing::TestParamInfo<TFailCase>& Info) { return Info.param.Name; }

INSTANTIATE_TEST_SUITE_P(
    MakeWords, FailureTest,
    ::testing::Values(TFailCase{"MissingSource", nullptr, nullptr, "install the wamerican package"},
                      TFailCase{"NothingKept", "xii\nlbs\nadj\nOx\n", nullptr, "holds no word"},
                      TFailCase{"UpperCaseEntry", "cat\n", "# Abbreviations\nadj Etc\n",
                                "\"Etc\" is not a word of letters a to z"},
                      TFailCase{"DottedEntry", "cat\n", "# Abbreviations\netc.\n",
                                "\"etc.\" is not a word of letters a to z"}),
    FailName);

}  // namespace
