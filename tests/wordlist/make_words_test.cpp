// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the game's word list with hangman-dict words, the way the build
// does, from a small made-up source holding every kind of line the rules
// handle, and checks which words stay, which rule drops each of the others,
// and the counts the log gives; that the build's own list is the tool's,
// and that its log names no dropped word. Also checks the project's own
// lists hold no entry that a rule would make pointless, and that the rules
// refuse a list with a slip in it.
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
#include "wordrules.h"

namespace {

namespace fs = std::filesystem;

const fs::path DataDir = HANGMAN_DATA_DIR;

// The rules as the log names them.
const std::string Slurs = SlursRule;
const std::string Numerals = NumeralsRule;
const std::string NoVowel = NoVowelRule;
const std::string Abbreviations = AbbreviationsRule;
const std::string Adult = AdultRule;
const std::vector<std::string> Rules{Slurs, Numerals, NoVowel, Abbreviations, Adult};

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

// Runs the tool in Dir on the sources (Dir/source.txt unless named), writing
// Dir/HangmanWords.txt; with Verbose the log names the dropped words.
TRun MakeWords(const fs::path& Dir, bool Verbose = true, std::vector<std::string> Sources = {}) {
  const fs::path Output = Dir / "HangmanWords.txt";
  fs::remove(Output);
  if (Sources.empty()) Sources.push_back((Dir / "source.txt").string());
  std::vector<std::string> Argv{HANGMAN_DICT_TOOL, "words"};
  if (Verbose) Argv.push_back("--verbose");
  Argv.insert(Argv.end(), Sources.begin(), Sources.end());
  Argv.push_back(Output.string());
  TRun Run{RunProgram(Argv), {}};
  std::istringstream Written(ReadFile(Output));
  for (std::string Word; std::getline(Written, Word);) Run.Words.push_back(Word);
  return Run;
}

// The text after "Prefix: " on the log line that starts so; "" if none.
std::string LogLine(const std::string& Log, const std::string& Prefix) {
  std::istringstream In(Log);
  const std::string Start = Prefix + ": ";
  for (std::string Line; std::getline(In, Line);)
    if (Line.rfind(Start, 0) == 0) return Line.substr(Start.size());
  return "";
}

// The rule's line "<n> dropped" and the words named after it, one a line
// behind two blanks: the words, after checking <n>.
std::vector<std::string> DroppedBy(const std::string& Log, const std::string& Rule) {
  std::istringstream In(Log);
  std::string Line;
  while (std::getline(In, Line) && Line.rfind(Rule + ": ", 0) != 0) {
  }
  EXPECT_TRUE(Line.ends_with(" dropped")) << "no line for " << Rule << " in\n" << Log;
  std::vector<std::string> Words;
  for (std::string Named; std::getline(In, Named) && Named.rfind("  ", 0) == 0;)
    Words.push_back(Named.substr(2));
  EXPECT_EQ(Line, Rule + ": " + std::to_string(Words.size()) + " dropped") << Log;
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
    // Listed slurs and obscenities, and words a child may meet as insults.
    {"piss", "Slurs and obscenities"},
    {"whores", "Slurs and obscenities"},
    {"retard", "Slurs and obscenities"},
    {"spastics", "Slurs and obscenities"},
    {"gringo", "Slurs and obscenities"},
    {"dick", "Slurs and obscenities"},
    {"hookers", "Slurs and obscenities"},
    // Sexual, scatological and drug words: listed, or by a stem.
    {"lustfully", "Sexual, scatological and drug words"},
    {"fetishes", "Sexual, scatological and drug words"},
    {"marijuana", "Sexual, scatological and drug words"},
    // Lines that are not 3 to 10 letters a-z: no rule sees them.
    {"Paris", "not a word"},
    {"ADJ", "not a word"},
    {"cat's", "not a word"},
    {"x-ray", "not a word"},
    {"ox", "not a word"},
    {"comfortable", "not a word"},
    {"D\xc3\xbcsseldorf", "not a word"},
    {"\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe", "not a word"},  // Cyrillic: no spelling in a-z
    {"\xce\xbb\xce\xad\xce\xbe\xce\xb7", "not a word"},          // Greek, never "a-z" fragments
    {"\xff\xfe\x01junk", "not a word"},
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
  // Each line that is no word counts once, the empty one aside.
  const std::string NotWords = LogLine(Result->Out, NotAWordRule);
  EXPECT_EQ(NotWords.substr(0, NotWords.find(" dropped")),
            std::to_string(WordsOfFate(NotAWord).size() - 1))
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
  std::sort(Expected.begin(), Expected.end());
  EXPECT_EQ(Run.Words, Expected);
  std::vector<std::string> Entries{"cat"};
  Entries.insert(Entries.end(), NumeralWords.begin(), NumeralWords.end());
  const TWordRules NoNumeralWords({"excluded", ""}, {"numerals", ""}, {"abbreviations", ""});
  const TRulesResult Result = NoNumeralWords.Apply(Entries);
  EXPECT_EQ(Result.Kept, std::vector<std::string>{"cat"});
  std::vector<std::string> Sorted = NumeralWords;
  std::sort(Sorted.begin(), Sorted.end());
  EXPECT_EQ(Result.Drops[1].Rule, Numerals);
  EXPECT_EQ(Result.Drops[1].Words, Sorted);
}

// Each whole adult word is one only that list drops: not a slur already,
// nor caught by a stem, nor dropped by a rule before it; and listed once.
TEST(AdultLists, HoldNoPointlessEntry) {
  const std::vector<std::string> Words = ListedWords(DataDir / "adult-words.txt");
  const std::vector<std::string> Stems = ListedWords(DataDir / "adult-stems.txt");
  ASSERT_FALSE(Words.empty());
  EXPECT_EQ(std::set<std::string>(Words.begin(), Words.end()).size(), Words.size());
  EXPECT_EQ(std::set<std::string>(Stems.begin(), Stems.end()).size(), Stems.size());
  std::vector<std::string> Sorted = Stems;
  std::sort(Sorted.begin(), Sorted.end());
  for (const std::string& Word : Words) EXPECT_FALSE(BeginsWithStem(Sorted, Word)) << Word;
  const TRulesResult Result = TWordRules::Game().Apply(Words);
  for (const TRuleDrops& Drops : Result.Drops) {
    if (Drops.Rule != Adult) {
      EXPECT_EQ(Drops.Words, std::vector<std::string>{}) << Drops.Rule;
    }
  }
  EXPECT_EQ(Result.Kept, std::vector<std::string>{});
}

// The exclusions hold the words a child may meet as insults.
TEST(ExcludedList, HoldsTheInsultsAChildMayMeet) {
  const std::vector<std::string> Excluded = ListedWords(DataDir / "excluded-words.txt");
  for (const char* Word :
       {"retard", "retards", "spastic", "spastics", "chink", "chinks", "coolie", "coolies",
        "gringo", "gringos", "bastard", "bastards", "dick", "dicks", "hooker", "hookers"})
    EXPECT_EQ(std::count(Excluded.begin(), Excluded.end(), Word), 1) << Word;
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

// Mistakes the tool stops at, each with a message naming the cause.
struct TFailCase {
  const char* Name;
  const char* Source;  // nullptr: the source file is missing
  const char* Message;
};

void PrintTo(const TFailCase& Case, std::ostream* Os) { *Os << Case.Name; }

class FailureTest : public TempDirTest, public ::testing::WithParamInterface<TFailCase> {};

TEST_P(FailureTest, StopsWithoutWritingTheList) {
  const TFailCase& Case = GetParam();
  if (Case.Source) WriteFile(Dir / "source.txt", Case.Source);
  const TRun Run = MakeWords(Dir);
  EXPECT_EQ(Run.Exit, 2);
  EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
  EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Run.Err;
  EXPECT_FALSE(fs::exists(Dir / "HangmanWords.txt"));
  for (const auto& Entry : fs::directory_iterator(Dir))
    EXPECT_EQ(Entry.path().filename(), "source.txt") << "left behind";
}

std::string FailName(const ::testing::TestParamInfo<TFailCase>& Info) { return Info.param.Name; }

INSTANTIATE_TEST_SUITE_P(
    MakeWords, FailureTest,
    ::testing::Values(TFailCase{"MissingSource", nullptr, "source.txt: No such file"},
                      TFailCase{"NothingKept", "xii\nlbs\nadj\nOx\n", "holds no word"},
                      TFailCase{"NothingAtAll", "", "holds no word"},
                      TFailCase{"OnlyLongWords", "abcdefghijklmnopqrstuvwxyz\n", "holds no word"},
                      TFailCase{"DamagedPacked", "\x80goat\r\n\x82ose\r\n\x81\r\n",
                                "source.txt is damaged at line 3"}),
    FailName);

// A slip in one of the lists stops the rules, naming the list and the entry.
struct TListSlip {
  const char* Name;
  const char* Excluded;
  const char* Abbreviations;
  const char* Message;
};

class ListSlipTest : public ::testing::TestWithParam<TListSlip> {};

TEST_P(ListSlipTest, IsRefused) {
  const TListSlip& Case = GetParam();
  try {
    const TWordRules Rules({"excluded-words.txt", Case.Excluded}, {"numeral-words.txt", "mix\n"},
                           {"abbreviations.txt", Case.Abbreviations});
    FAIL() << "accepted";
  } catch (const EWordListError& Error) {
    EXPECT_EQ(std::string(Error.what()), Case.Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListSlipTest,
    ::testing::Values(TListSlip{"UpperCaseEntry", "", "# Abbreviations\nadj Etc\n",
                                "abbreviations.txt: \"Etc\" is not a word of letters a to z"},
                      TListSlip{"DottedEntry", "", "# Abbreviations\netc.\n",
                                "abbreviations.txt: \"etc.\" is not a word of letters a to z"},
                      TListSlip{
                          "AccentedExclusion", "caf\xc3\xa9\n", "",
                          "excluded-words.txt: \"caf\xc3\xa9\" is not a word of letters a to z"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The build's log gives counts only: a newcomer's first build shows no slur.
TEST_F(TempDirTest, QuietLogNamesNoDroppedWord) {
  WriteFile(Dir / "source.txt", "cat\nshit\nxii\nlbs\nadj\nParis\nporn\n");
  const TRun Run = MakeWords(Dir, false);
  ASSERT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Words, std::vector<std::string>{"cat"});
  for (const char* Word : {"shit", "xii", "lbs", "adj", "Paris", "porn"})
    EXPECT_EQ(Run.Out.find(Word), std::string::npos) << Word << " in\n" << Run.Out;
  for (const std::string& Rule : Rules) EXPECT_EQ(LogLine(Run.Out, Rule), "1 dropped") << Rule;
  EXPECT_EQ(LogLine(Run.Out, NotAWordRule), "1 dropped");
}

// Several sources make one list; entries on one line are taken apart at
// blanks, and repeated ones count once.
TEST_F(TempDirTest, SourcesAreMergedAndEntriesSplitAtBlanks) {
  WriteFile(Dir / "a.txt", "lion tiger\tbear\r\nlion\n");
  WriteFile(Dir / "b.txt", "  zebra   Lion naïve\n\nbear");
  const TRun Run = MakeWords(Dir, true, {(Dir / "a.txt").string(), (Dir / "b.txt").string()});
  ASSERT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Words, (std::vector<std::string>{"bear", "lion", "naive", "tiger", "zebra"}));
  EXPECT_EQ(DroppedBy(Run.Out, NotAWordRule), std::vector<std::string>{"Lion"});
}

// A source is read as a player's list is: its accented letters folded as
// crosswords write them, in any encoding; a name stays a name, and a word
// with a letter of another script, an apostrophe or a hyphen is dropped
// whole. A packed source gives its words.
TEST_F(TempDirTest, SourcesAreReadInAnySpelling) {
  WriteFile(Dir / "utf8.txt",
            "caf\xc3\xa9 \xc3\xa9"
            "clair D\xc3\xbcsseldorf \xd0\xb4\xd0\xbe\xd0\xbc cat's\n");
  WriteFile(Dir / "latin1.txt", "\xe9tude na\xefve \xc9lodie x-ray\n");
  WriteFile(Dir / "packed.dic", "\x80goat\r\n\x82ose\r\n");
  const TRun Run = MakeWords(
      Dir, true,
      {(Dir / "utf8.txt").string(), (Dir / "latin1.txt").string(), (Dir / "packed.dic").string()});
  ASSERT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Words,
            (std::vector<std::string>{"cafe", "eclair", "etude", "goat", "goose", "naive"}));
  EXPECT_EQ(DroppedBy(Run.Out, NotAWordRule),
            (std::vector<std::string>{"Dusseldorf", "Elodie", "cat's", "x-ray",
                                      "\xd0\xb4\xd0\xbe\xd0\xbc"}));
}

// An existing list is replaced only when asked.
TEST_F(TempDirTest, KeepsAnExistingListWithoutForce) {
  WriteFile(Dir / "source.txt", "cat\n");
  const std::string Out = (Dir / "out.txt").string();
  WriteFile(Out, "old\n");
  TProgramRun Run = RunProgram({HANGMAN_DICT_TOOL, "words", (Dir / "source.txt").string(), Out});
  EXPECT_EQ(Run.Exit, 2);
  EXPECT_NE(Run.Err.find("use --force"), std::string::npos) << Run.Err;
  EXPECT_EQ(ReadFile(Out), "old\n");
  Run = RunProgram({HANGMAN_DICT_TOOL, "words", "--force", (Dir / "source.txt").string(), Out});
  EXPECT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(ReadFile(Out), "cat\n");
}

// "-" is standard output: the words alone, no log. A folder is refused,
// whatever --force says.
TEST_F(TempDirTest, DashIsStandardOutputAndAFolderIsRefused) {
  WriteFile(Dir / "source.txt", "dog cat\n");
  const std::string Source = (Dir / "source.txt").string();
  TProgramRun Run = RunProgram({HANGMAN_DICT_TOOL, "words", Source, "-"});
  EXPECT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "cat\ndog\n");
  EXPECT_EQ(Run.Err, "");
  fs::create_directory(Dir / "folder");
  Run = RunProgram({HANGMAN_DICT_TOOL, "words", "--force", Source, (Dir / "folder").string()});
  EXPECT_EQ(Run.Exit, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err,
            "hangman-dict: cannot write " + (Dir / "folder").string() + ": Is a directory\n");
  EXPECT_TRUE(fs::is_empty(Dir / "folder"));
}

// The build made its list with the same command: the two are the same.
TEST_F(TempDirTest, BuildListIsTheToolsList) {
  if (!fs::exists(HANGMAN_SYSTEM_WORDS) || !fs::exists(HANGMAN_BUILD_WORDS))
    GTEST_SKIP() << "no system word list, or no game built";
  const TRun Run = MakeWords(Dir, false, {HANGMAN_SYSTEM_WORDS});
  ASSERT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(ReadFile(Dir / "HangmanWords.txt"), ReadFile(HANGMAN_BUILD_WORDS));
}

// The numeral rule against the standard form.
struct TNumeralCase {
  const char* Word;
  bool Numeral;
};

class NumeralTest : public ::testing::TestWithParam<TNumeralCase> {};

TEST_P(NumeralTest, MatchesTheStandardForm) {
  EXPECT_EQ(IsRomanNumeral(GetParam().Word), GetParam().Numeral) << GetParam().Word;
}

INSTANTIATE_TEST_SUITE_P(
    Words, NumeralTest,
    ::testing::Values(TNumeralCase{"i", true}, TNumeralCase{"iv", true}, TNumeralCase{"ix", true},
                      TNumeralCase{"xl", true}, TNumeralCase{"xc", true}, TNumeralCase{"cd", true},
                      TNumeralCase{"cm", true}, TNumeralCase{"mmmcmxcix", true},
                      TNumeralCase{"mcdxliv", true}, TNumeralCase{"lxxx", true},
                      TNumeralCase{"", false}, TNumeralCase{"iiii", false},
                      TNumeralCase{"vv", false}, TNumeralCase{"il", false},
                      TNumeralCase{"ic", false}, TNumeralCase{"xm", false},
                      TNumeralCase{"vx", false}, TNumeralCase{"mmmm", false},
                      TNumeralCase{"ixi", false}, TNumeralCase{"cat", false}),
    [](const auto& Info) {
      const std::string Word = Info.param.Word;
      return Word.empty() ? std::string("Empty") : Word;
    });

}  // namespace

namespace {

// The family rules of the game's own lists: each word either dropped by
// them or kept, the innocent look-alikes of the dropped words above all.
struct TFamilyCase {
  const char* Word;
  bool Dropped;
};

class FamilyRulesTest : public ::testing::TestWithParam<TFamilyCase> {};

TEST_P(FamilyRulesTest, DropsAdultWordsAndKeepsTheirLookAlikes) {
  const TRulesResult Result = TWordRules::Game().Apply({GetParam().Word});
  const std::vector<std::string> Words{GetParam().Word};
  EXPECT_EQ(Result.Kept.empty(), GetParam().Dropped) << GetParam().Word;
  if (GetParam().Dropped) {
    std::vector<std::string> DroppedBy;
    for (const TRuleDrops& Drops : Result.Drops)
      if (Drops.Words == Words) DroppedBy.push_back(Drops.Rule);
    EXPECT_TRUE(DroppedBy == std::vector<std::string>{Adult} ||
                DroppedBy == std::vector<std::string>{Slurs})
        << GetParam().Word;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, FamilyRulesTest,
    ::testing::Values(
        // Sexual words and their kin, by stem and by whole word.
        TFamilyCase{"lustfully", true}, TFamilyCase{"lust", true}, TFamilyCase{"lusty", true},
        TFamilyCase{"fetish", true}, TFamilyCase{"fetishist", true}, TFamilyCase{"orgasm", true},
        TFamilyCase{"orgasmic", true}, TFamilyCase{"porn", true}, TFamilyCase{"porno", true},
        TFamilyCase{"incest", true}, TFamilyCase{"incestuous", true}, TFamilyCase{"sex", true},
        TFamilyCase{"sexy", true}, TFamilyCase{"sexually", true}, TFamilyCase{"erotic", true},
        TFamilyCase{"lewdness", true}, TFamilyCase{"masturbate", true},
        TFamilyCase{"copulating", true}, TFamilyCase{"rapist", true},
        TFamilyCase{"pederasty", true}, TFamilyCase{"bugger", true},
        TFamilyCase{"prostitute", true}, TFamilyCase{"brothels", true},
        TFamilyCase{"adultery", true}, TFamilyCase{"striptease", true},
        // Sexual anatomy.
        TFamilyCase{"penis", true}, TFamilyCase{"vagina", true}, TFamilyCase{"semen", true},
        TFamilyCase{"sperm", true}, TFamilyCase{"testicles", true}, TFamilyCase{"clitoris", true},
        TFamilyCase{"scrotum", true}, TFamilyCase{"genitals", true}, TFamilyCase{"phallic", true},
        TFamilyCase{"foreskin", true}, TFamilyCase{"nipples", true}, TFamilyCase{"anus", true},
        // Scatology.
        TFamilyCase{"feces", true}, TFamilyCase{"fecal", true}, TFamilyCase{"excrement", true},
        TFamilyCase{"turd", true}, TFamilyCase{"farting", true}, TFamilyCase{"crappy", true},
        TFamilyCase{"poop", true}, TFamilyCase{"defecate", true}, TFamilyCase{"pissing", true},
        // Drug slang and street drugs.
        TFamilyCase{"marijuana", true}, TFamilyCase{"cocaine", true}, TFamilyCase{"heroin", true},
        TFamilyCase{"junkie", true}, TFamilyCase{"reefer", true}, TFamilyCase{"stoners", true},
        // Innocent look-alikes stay.
        TFamilyCase{"therapist", false}, TFamilyCase{"grape", false},
        TFamilyCase{"cocktail", false}, TFamilyCase{"analysis", false}, TFamilyCase{"class", false},
        TFamilyCase{"assess", false}, TFamilyCase{"peacock", false}, TFamilyCase{"sextant", false},
        TFamilyCase{"sexton", false}, TFamilyCase{"sextet", false}, TFamilyCase{"luster", false},
        TFamilyCase{"lustrous", false}, TFamilyCase{"wanderlust", false},
        TFamilyCase{"heroine", false}, TFamilyCase{"pimple", false}, TFamilyCase{"farther", false},
        TFamilyCase{"farthing", false}, TFamilyCase{"turducken", false},
        TFamilyCase{"nincompoop", false}, TFamilyCase{"scrap", false}, TFamilyCase{"drape", false},
        TFamilyCase{"asexual", false}, TFamilyCase{"congenital", false},
        TFamilyCase{"debugger", false}, TFamilyCase{"adulterate", false},
        TFamilyCase{"spermaceti", false}, TFamilyCase{"condominia", false},
        TFamilyCase{"crotchet", false}, TFamilyCase{"vibrate", false},
        TFamilyCase{"vibratory", false}, TFamilyCase{"smutch", false}, TFamilyCase{"stoned", false},
        TFamilyCase{"junky", false}, TFamilyCase{"weed", false}, TFamilyCase{"naked", false},
        TFamilyCase{"breast", false}, TFamilyCase{"hymeneal", false},
        TFamilyCase{"rapeseed", false}, TFamilyCase{"analogy", false}, TFamilyCase{"canal", false},
        TFamilyCase{"titmouse", false}),
    [](const auto& Info) { return std::string(Info.param.Word); });

// A stem is a stem only where nothing innocent begins with it: every word
// of the built list that begins with a stem is one the rules drop, so the
// list holds none. And the built list holds no word the issue named.
TEST(FamilyRules, BuiltListHoldsNoAdultWord) {
  if (!fs::exists(HANGMAN_BUILD_WORDS)) GTEST_SKIP() << "no game built";
  const std::vector<std::string> Built = SplitWords(ReadFile(HANGMAN_BUILD_WORDS));
  const std::set<std::string> Listed(Built.begin(), Built.end());
  for (const char* Word : {"lustfully", "fetish", "feces", "semen", "orgasm", "penis", "porn",
                           "incest", "sex", "marijuana"})
    EXPECT_EQ(Listed.count(Word), 0u) << Word;
  for (const char* Word :
       {"therapist", "grape", "cocktail", "analysis", "class", "assess", "peacock", "sextant"})
    EXPECT_EQ(Listed.count(Word), 1u) << Word;
  const std::vector<std::string> Stems = ListedWords(DataDir / "adult-stems.txt");
  ASSERT_FALSE(Stems.empty());
  for (const std::string& Word : Built)
    for (const std::string& Stem : Stems) EXPECT_FALSE(Word.starts_with(Stem)) << Word;
}

// The stem search finds a short stem behind longer ones that sort between
// it and the word.
TEST(FamilyRules, ShortStemBehindLongerOnes) {
  const std::vector<std::string> Stems{"bug", "bugger", "bugs"};
  EXPECT_TRUE(BeginsWithStem(Stems, "bugle"));
  EXPECT_TRUE(BeginsWithStem(Stems, "buggery"));
  EXPECT_TRUE(BeginsWithStem(Stems, "bugsy"));
  EXPECT_FALSE(BeginsWithStem(Stems, "bun"));
  EXPECT_FALSE(BeginsWithStem(Stems, "bu"));
  EXPECT_FALSE(BeginsWithStem({}, "bug"));
}

}  // namespace
