// SPDX-License-Identifier: GPL-3.0-or-later
// Loading plain word lists and packed dictionary files.
#include <gtest/gtest.h>

#include <algorithm>

#include "dictest.h"

namespace {

struct TPlainCase {
  std::string Name;
  std::string Bytes;
  TWordList Expected;
};

class PlainLoadTest : public testing::TestWithParam<TPlainCase> {};

TEST_P(PlainLoadTest, TakesEveryRunOfLettersOnce) {
  const TPlainCase& C = GetParam();
  TTempDir Dir;
  const std::string Path = Dir.Write("words.txt", C.Bytes);
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Dic.LoadDic(Path);
  EXPECT_EQ(AllWords(Dic), C.Expected);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{});
  EXPECT_TRUE(Dic.Loaded);
  EXPECT_FALSE(Dic.Modified);
  EXPECT_FALSE(Dic.IndexDirty);
  EXPECT_EQ(Dic.FileName, Path);
  EXPECT_EQ(Dic.Words.size(), C.Expected.size());
}

const std::string Long20 = "abcdefghijklmnopqrst";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainLoadTest,
    testing::Values(
        TPlainCase{"LineFeeds", "dog\ncat\nant\n", {"ant", "cat", "dog"}},
        TPlainCase{"CarriageReturns", "dog\rcat\rant", {"ant", "cat", "dog"}},
        TPlainCase{"CrLf", "dog\r\ncat\r\nant\r\n", {"ant", "cat", "dog"}},
        TPlainCase{"LfCr", "dog\n\rcat\n\r", {"cat", "dog"}},
        TPlainCase{"NoLineEnd", "cat", {"cat"}},
        TPlainCase{"EndOfTextMark", "dog\r\ncat" + Byte(0x1A) + "ant\r\nbee", {"cat", "dog"}},
        TPlainCase{"EndOfTextInsideWord", "dog ca" + Byte(0x1A) + "t", {"ca", "dog"}},
        TPlainCase{"NonLetters",
                   "it's 42 o'clock -- well,done!",
                   {"clock", "done", "it", "o", "s", "well"}},
        TPlainCase{"Digits", "abc1def 2", {"abc", "def"}},
        TPlainCase{"HighBytesInTheMiddle", "caf\xE9s na\xC3\xAFve", {"caf", "na", "s", "ve"}},
        TPlainCase{"NulBytes", std::string("\0\0cat\0dog\0", 10), {"cat", "dog"}},
        TPlainCase{"Duplicates", "cat dog cat\r\ndog cat", {"cat", "dog"}},
        TPlainCase{"RepeatedWordOf20Letters", Long20 + " " + Long20 + "\n" + Long20, {Long20}},
        TPlainCase{"RepeatedLongWordAmongOthers",
                   "electroencephalograph electroencephalogram electroencephalograph",
                   {"electroencephalogram", "electroencephalograph"}},
        TPlainCase{"CaseFolds", "Cat cat CAT", {"cat"}},
        TPlainCase{"OneLetterWords", "a\r\nI\r\n", {"a", "i"}},
        TPlainCase{"SortedByByte", "zebra apple Apples b", {"apple", "apples", "b", "zebra"}},
        TPlainCase{"PrefixesKept", "cane can cat", {"can", "cane", "cat"}},
        TPlainCase{"EmptyFile", "", {}}, TPlainCase{"OnlyPunctuation", "-- 42 !?\r\n", {}},
        // No byte to test for the packed form: read as plain text.
        TPlainCase{"FirstLineEmpty", "\r\ncat\r\n", {"cat"}},
        TPlainCase{"FirstLineEmptyThenPackedLooking", "\r\n" + Byte(0x80) + "cat\r\n", {"cat"}},
        TPlainCase{"StartsWithEndOfText", Byte(0x1A) + "cat", {}}),
    CaseName<TPlainCase>);

TEST(PlainLoadTest, PacksWithoutFlagsAndSharesPrefixes) {
  TTempDir Dir;
  TDic Dic;
  Dic.LoadDic(Dir.Write("words.txt", "cat cane can electroencephalograph electroencephalogram"));
  ASSERT_EQ(Dic.Words.size(), 5u);
  EXPECT_EQ(Dic.Words[0], Byte(0x80) + "can");
  EXPECT_EQ(Dic.Words[1], Byte(0x83) + "e");
  EXPECT_EQ(Dic.Words[2], Byte(0x82) + "t");
  EXPECT_EQ(Dic.Words[3], Byte(0x80) + "electroencephalogram");
  EXPECT_EQ(Dic.Words[4], Byte(0x8F) + "ograph");
  EXPECT_EQ(Dic.MaxWordLen, 21);
}

// Enough words for the loader's fast sort: shuffled, repeated, many sharing
// their first 12 letters or more.
TEST(PlainLoadTest, ManyWordsComeOutSortedOnce) {
  TWordList Expected;
  for (const char* Stem : {"electroencephalogra", "counterrevolutionar", "ab", "zz"})
    for (char a = 'a'; a <= 'z'; ++a)
      for (char b = 'a'; b <= 'z'; b += 3) Expected.push_back(std::string(Stem) + a + b);
  for (char a = 'a'; a <= 'z'; ++a) Expected.push_back(std::string(1, a));
  for (std::size_t n = 1; n <= 40; ++n) Expected.push_back(std::string(n, 'q'));
  std::sort(Expected.begin(), Expected.end());
  Expected.erase(std::unique(Expected.begin(), Expected.end()), Expected.end());
  ASSERT_GT(Expected.size(), 1000u);

  std::string Plain;
  for (int Round = 0; Round < 3; ++Round)
    for (std::size_t i = 0; i < Expected.size(); ++i) {
      std::string Word = Expected[(i * 7919 + static_cast<std::size_t>(Round)) % Expected.size()];
      if (Round == 1) Word[0] = static_cast<char>(Word[0] - 'a' + 'A');
      Plain += Word + (i % 5 == 0 ? "\r\n" : ", ");
    }
  TTempDir Dir;
  TDic Dic;
  Dic.LoadDic(Dir.Write("words.txt", Plain));
  EXPECT_EQ(AllWords(Dic), Expected);
}

// The same entries with each kind of line end.
const TWordList PackedWords = {
    "can", "cane/40", "cat/20/10", "dog", "electroencephalogram", "electroencephalograph/10"};

// PackedWords' entries, the line ends taken in turn from Ends; the last
// entry has one only when Last is set.
std::string PackedWith(const std::vector<std::string>& Ends, bool Last) {
  std::string Bytes = PackedFile(PackedWords), Out;
  std::size_t Line = 0;
  for (std::size_t At; (At = Bytes.find("\r\n")) != std::string::npos; Bytes.erase(0, At + 2))
    Out += Bytes.substr(0, At) + Ends[Line++ % Ends.size()];
  if (!Last) Out.resize(Out.size() - Ends[(Line - 1) % Ends.size()].size());
  return Out;
}

struct TPackedCase {
  std::string Name;
  std::string Bytes;
};

class PackedLoadTest : public testing::TestWithParam<TPackedCase> {};

TEST_P(PackedLoadTest, TakesEntriesLineByLine) {
  TTempDir Dir;
  const std::string Path = Dir.Write("words.dic", GetParam().Bytes);
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Dic.LoadDic(Path);
  EXPECT_EQ(AllWords(Dic), PackedWords);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{});
  EXPECT_TRUE(Dic.Loaded);
  EXPECT_EQ(Dic.FileName, Path);
  EXPECT_EQ(Dic.MaxWordLen, 21);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackedLoadTest,
    testing::Values(
        TPackedCase{"CrLf", PackedWith({"\r\n"}, true)},
        TPackedCase{"Cr", PackedWith({"\r"}, true)}, TPackedCase{"Lf", PackedWith({"\n"}, true)},
        TPackedCase{"CrLfNoLastLineEnd", PackedWith({"\r\n"}, false)},
        TPackedCase{"CrNoLastLineEnd", PackedWith({"\r"}, false)},
        TPackedCase{"LfNoLastLineEnd", PackedWith({"\n"}, false)},
        TPackedCase{"MixedLineEnds", PackedWith({"\r\n", "\n", "\r"}, true)},
        TPackedCase{"EndOfTextMark", PackedWith({"\r\n"}, true) + Byte(0x1A) + "garbage\r\n"},
        TPackedCase{"EndOfTextRightAfterEntry", PackedWith({"\r\n"}, false) + "\x1A\r\n"}),
    CaseName<TPackedCase>);

TEST(PackedLoadTest, KeepsEntriesExactlyAsStored) {
  TTempDir Dir;
  TDic Dic;
  // A shared count below the longest common prefix is still a good entry.
  Dic.LoadDic(Dir.Write("words.dic",
                        Byte(0x80) + "cat\r\n" + Byte(0x81) + "ow\r\n" + Byte(0x80) + "cowl\n"));
  ASSERT_EQ(Dic.Words.size(), 3u);
  EXPECT_EQ(Dic.Words[1], Byte(0x81) + "ow");
  EXPECT_EQ(Dic.Words[2], Byte(0x80) + "cowl");
  EXPECT_EQ(AllWords(Dic), (TWordList{"cat", "cow", "cowl"}));
}

struct TDamagedCase {
  std::string Name;
  std::string Bytes;
  int Line;
};

class DamagedPackedTest : public testing::TestWithParam<TDamagedCase> {};

TEST_P(DamagedPackedTest, IsRefusedAndLeavesTheDictionaryEmpty) {
  const TDamagedCase& C = GetParam();
  TTempDir Dir;
  const std::string Good = Dir.Write("good.txt", "ant bee");
  const std::string Path = Dir.Write("words.dic", C.Bytes);
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Dic.LoadDic(Good);
  Dic.LoadDic(Path);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{"Dictionary file " + Path +
                                                  " is damaged at line " + std::to_string(C.Line)});
  EXPECT_EQ(Dic.Words.size(), 0u);
  EXPECT_EQ(AllWords(Dic), TWordList{});
  for (int Slot : Dic.LetterStart) EXPECT_EQ(Slot, 0);
  EXPECT_EQ(Dic.MaxWordLen, 0);
  bool Flag40, Flag20, Flag10;
  EXPECT_FALSE(Dic.Lookup("ant", Flag40, Flag20, Flag10));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPackedTest,
    testing::Values(
        // A plain file that happens to start with a high byte is taken as packed.
        TDamagedCase{"Latin1Accent", "\xE9t\xE9\r\nabc\r\n", 1},
        TDamagedCase{"Utf8ByteOrderMark", std::string("\xEF\xBB\xBF") + "cat\r\ndog\r\n", 1},
        TDamagedCase{"BadHead", Byte(0x80) + "cat\r\ndog\r\n", 2},
        TDamagedCase{"BadHeadLaterLine",
                     Byte(0x80) + "a\r\n" + Byte(0x80) + "b\n" + Byte(0x80) + "c\rd\r\n", 4},
        TDamagedCase{"SharedOnFirstEntry", Byte(0x81) + "at\r\n", 1},
        TDamagedCase{"SharedCountTooLarge", Byte(0x80) + "cat\r\n" + Byte(0x84) + "s\r\n", 2},
        TDamagedCase{"SharedCountLargeAfterShortWord",
                     Byte(0x80) + "a\r\n" + Byte(0x80) + "b\r\n" + Byte(0x8F) + "c\r\n", 3},
        TDamagedCase{"NonLetter", Byte(0x80) + "cat\r\n" + Byte(0x80) + "do9\r\n", 2},
        TDamagedCase{"UpperCase", Byte(0x80) + "Cat\r\n", 1},
        TDamagedCase{"Blank", Byte(0x80) + "ca t\r\n", 1},
        TDamagedCase{"NulInEntry", Byte(0x80) + std::string("ca\0t\r\n", 6), 1},
        TDamagedCase{"TwoHeadsOnOneLine", Byte(0x80) + "cat" + Byte(0x80) + "dog\r\n", 1},
        TDamagedCase{"EmptyWord", Byte(0x80) + "cat\r\n\x80\r\n", 2},
        TDamagedCase{"EmptyFirstWord", "\x80\r\n" + Byte(0x80) + "cat\r\n", 1},
        TDamagedCase{"OutOfOrder", Byte(0x80) + "dog\r\n" + Byte(0x80) + "cat\r\n", 2},
        TDamagedCase{"OutOfOrderWithinBlock", Byte(0x80) + "cat\r\n" + Byte(0x81) + "ab\r\n", 2},
        TDamagedCase{"PrefixAfterLongerWord", Byte(0x80) + "cats\r\n\x83\r\n", 2},
        TDamagedCase{"EqualWord", Byte(0x80) + "cat\r\n\x83\r\n", 2},
        TDamagedCase{"EqualWordSpelledOut", Byte(0x80) + "cat\r\n" + Byte(0x80) + "cat\r\n", 2},
        TDamagedCase{"EqualLongWord",
                     Byte(0x80) + "abcdefghijklmnopqrst\r\n" + Byte(0x8F) + "pqrst\r\n", 2},
        TDamagedCase{"EmptyLineCrLf", Byte(0x80) + "cat\r\n\r\n" + Byte(0x80) + "dog\r\n", 2},
        TDamagedCase{"EmptyLineLf", Byte(0x80) + "cat\n\n" + Byte(0x80) + "dog\n", 2},
        TDamagedCase{"EmptyLineCr", Byte(0x80) + "cat\r\r" + Byte(0x80) + "dog\r", 2},
        TDamagedCase{"TrailingEmptyLine", Byte(0x80) + "cat\r\n" + Byte(0x80) + "dog\r\n\r\n", 3},
        TDamagedCase{"LfCrLineEnd", Byte(0x80) + "cat\n\r" + Byte(0x80) + "dog", 2}),
    CaseName<TDamagedCase>);

}  // namespace
