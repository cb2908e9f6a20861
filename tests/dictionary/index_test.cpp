// SPDX-License-Identifier: GPL-3.0-or-later
// The letter index, ranges of letters and lengths, iteration and selection.
#include <gtest/gtest.h>

#include <limits>

#include "dictest.h"

namespace {

struct TSlotRun {
  char From, To;  // letters, '{' for the end slot
  int Value;
};

struct TIndexCase {
  std::string Name;
  TWordList List;
  std::vector<TSlotRun> Slots;  // together they cover 'a' .. '{'
  int MaxWordLen;
};

class BuildIndexTest : public testing::TestWithParam<TIndexCase> {};

TEST_P(BuildIndexTest, SlotsPointAtEachLettersBlock) {
  const TIndexCase& C = GetParam();
  TDic Dic;
  Fill(Dic, C.List);
  std::array<int, 27> Expected{};
  Expected.fill(-99);
  for (const TSlotRun& Run : C.Slots)
    for (char c = Run.From; c <= Run.To; ++c)
      Expected[static_cast<std::size_t>(c - 'a')] = Run.Value;
  EXPECT_EQ(Dic.LetterStart, Expected);
  EXPECT_EQ(Dic.MaxWordLen, C.MaxWordLen);
  EXPECT_FALSE(Dic.IndexDirty);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildIndexTest,
    testing::Values(
        TIndexCase{"Empty", {}, {{'a', '{', 0}}, 0},
        TIndexCase{"FirstWordAtC",
                   {"cab", "cat", "dog"},
                   {{'a', 'c', 0}, {'d', 'd', 2}, {'e', '{', 3}},
                   3},
        TIndexCase{
            "NoZWords", {"apple", "axe", "yak"}, {{'a', 'a', 0}, {'b', 'y', 2}, {'z', '{', 3}}, 5},
        TIndexCase{"OnlyZ", {"zoo"}, {{'a', 'z', 0}, {'{', '{', 1}}, 3},
        TIndexCase{"GapsBetweenLetters",
                   {"an", "bee", "bees", "fig", "zebra"},
                   {{'a', 'a', 0}, {'b', 'b', 1}, {'c', 'f', 3}, {'g', 'z', 4}, {'{', '{', 5}},
                   5},
        // A block whose first word shares nothing is found even when the words
        // before it share 15 letters.
        TIndexCase{"AfterLongSharedRun",
                   {"electroencephalogram", "electroencephalograph", "fox"},
                   {{'a', 'e', 0}, {'f', 'f', 2}, {'g', '{', 3}},
                   21}),
    CaseName<TIndexCase>);

TEST(TDicTest, StartsEmptyWithZeroSlotsAndDirtyIndex) {
  TDic Dic;
  EXPECT_EQ(Dic.Words.size(), 0u);
  for (int Slot : Dic.LetterStart) EXPECT_EQ(Slot, 0);
  EXPECT_EQ(Dic.Position, -1);
  EXPECT_TRUE(Dic.IndexDirty);
  EXPECT_FALSE(Dic.Modified);
  EXPECT_FALSE(Dic.Loaded);
  EXPECT_EQ(Dic.MaxWordLen, 0);
  EXPECT_EQ(Dic.UI, nullptr);
}

TEST(TDicTest, SetRangeBuildsADirtyIndex) {
  TDic Dic;
  for (const std::string& Entry : {Byte(0x80) + "ant", Byte(0x80) + "bee", Byte(0x81) + "ug"})
    Dic.Words.push_back(Entry);
  Dic.SetRange('b', 1, 'b', 10);
  EXPECT_FALSE(Dic.IndexDirty);
  EXPECT_EQ(Dic.LetterStart[1], 1);
  EXPECT_EQ(Dic.MaxWordLen, 3);
  EXPECT_EQ(RemainingWords(Dic), (TWordList{"bee", "bug"}));
}

// The words used for ranges: every first letter but e..h, and a 300-letter word.
const std::string Q300 = "q" + std::string(299, 'u');
const TWordList RangeWords = {"a",   "an", "ant/40", "bee", "bees", "cat",    "cats/20",
                              "dog", "i",  "ill",    "q",   Q300,   "yak/10", "zebra"};

struct TRangeCase {
  std::string Name;
  char FirstLetter;
  std::uint8_t MinLen;
  char LastLetter;
  std::uint8_t MaxLen;
  TWordList Expected;
};

class RangeTest : public testing::TestWithParam<TRangeCase> {};

TEST_P(RangeTest, YieldsTheWordsOfTheRangeWithFlags) {
  const TRangeCase& C = GetParam();
  TDic Dic;
  Fill(Dic, RangeWords);
  Dic.SetRange(C.FirstLetter, C.MinLen, C.LastLetter, C.MaxLen);
  EXPECT_EQ(RemainingWords(Dic), C.Expected);
  // Exhausted: stays so, and leaves Word alone.
  std::string Word = "kept";
  bool Flag40, Flag20, Flag10;
  EXPECT_FALSE(Dic.NextWord(Word, Flag40, Flag20, Flag10));
  EXPECT_FALSE(Dic.NextWord(Word, Flag40, Flag20, Flag10));
  EXPECT_EQ(Word, "kept");
  // SetRange starts it again.
  Dic.SetRange(C.FirstLetter, C.MinLen, C.LastLetter, C.MaxLen);
  EXPECT_EQ(RemainingWords(Dic), C.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeTest,
    testing::Values(
        TRangeCase{"Everything", 'a', 1, 'z', 255, RangeWords},
        TRangeCase{"MinLenZero", 'a', 0, 'z', 255, RangeWords},
        TRangeCase{"LettersBToD", 'b', 1, 'd', 255, {"bee", "bees", "cat", "cats/20", "dog"}},
        TRangeCase{"OneLetter", 'c', 1, 'c', 255, {"cat", "cats/20"}},
        TRangeCase{"FirstLetterOnly", 'a', 1, 'a', 255, {"a", "an", "ant/40"}},
        TRangeCase{"LastLetterOnly", 'z', 1, 'z', 255, {"zebra"}},
        TRangeCase{"LengthThree", 'a', 3, 'z', 3, {"ant/40", "bee", "cat", "dog", "ill", "yak/10"}},
        TRangeCase{"LengthsOneToTwo", 'a', 1, 'z', 2, {"a", "an", "i", "q"}},
        TRangeCase{"LengthFourInBToC", 'b', 4, 'c', 4, {"bees", "cats/20"}},
        TRangeCase{"NoWordThatLong", 'a', 6, 'p', 254, {}},
        TRangeCase{"LettersWithoutWords", 'e', 1, 'h', 255, {}},
        TRangeCase{"FromLetterWithoutWords", 'e', 1, 'i', 255, {"i", "ill"}},
        TRangeCase{"LastBeforeFirst", 'd', 1, 'b', 255, {}},
        TRangeCase{"MinAboveMax", 'a', 4, 'z', 3, {}}, TRangeCase{"LengthZero", 'a', 0, 'z', 0, {}},
        // A bound of 255 stands for "any length" so that no word is out of reach.
        TRangeCase{"MaxLen255AdmitsLongerWords", 'q', 1, 'q', 255, {"q", Q300}},
        TRangeCase{"MinLen255", 'q', 255, 'q', 255, {Q300}},
        TRangeCase{"MaxLen254LeavesLongWordsOut", 'q', 1, 'q', 254, {"q"}}),
    CaseName<TRangeCase>);

TEST(RangeTest, ListWithoutZWordsYieldsEveryWord) {
  TDic Dic;
  const TWordList List = {"ant", "bee", "yak"};
  Fill(Dic, List);
  Dic.SetRange('a', 1, 'z', 255);
  EXPECT_EQ(RemainingWords(Dic), List);
}

TEST(RangeTest, EmptyDictionaryYieldsNothing) {
  TDic Dic;
  for (char c = 'a'; c <= 'z'; ++c) {
    Dic.SetRange(c, 0, 'z', 255);
    EXPECT_EQ(RemainingWords(Dic), TWordList{}) << c;
  }
  EXPECT_EQ(Dic.SelectRange(), 0);
  std::string Word = "junk";
  EXPECT_FALSE(Dic.GetSelected(0, Word));
  EXPECT_EQ(Word, "");
}

TEST(RangeTest, PopRangeRestoresTheRangeNotThePosition) {
  TDic Dic;
  Fill(Dic, RangeWords);
  Dic.SetRange('b', 3, 'd', 4);
  Dic.PushRange();
  Dic.SetRange('y', 1, 'z', 255);
  Dic.PopRange();
  EXPECT_EQ(Dic.FirstLetter, 'b');
  EXPECT_EQ(Dic.MinLen, 3);
  EXPECT_EQ(Dic.LastLetter, 'd');
  EXPECT_EQ(Dic.MaxLen, 4);
  // The position is still at the y block; the restored bounds apply from there.
  EXPECT_EQ(RemainingWords(Dic), TWordList{});
}

TEST(SelectionTest, GathersTheRestOfTheRangeFlagsIgnored) {
  TDic Dic;
  Fill(Dic, RangeWords);
  Dic.SetRange('a', 3, 'c', 4);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  ASSERT_TRUE(Dic.NextWord(Word, Flag40, Flag20, Flag10));
  EXPECT_EQ(Word, "ant");
  EXPECT_TRUE(Flag40);

  ASSERT_EQ(Dic.SelectRange(), 4);
  EXPECT_EQ(Dic.Selection, (std::vector<std::string>{"bee", "bees", "cat", "cats"}));
  EXPECT_FALSE(Dic.NextWord(Word, Flag40, Flag20, Flag10));
  EXPECT_EQ(Dic.SelectRange(), 0) << "the range is exhausted until SetRange";
  Dic.SetRange('a', 3, 'c', 4);
  EXPECT_EQ(Dic.SelectRange(), 5);
}

struct TSelectedCase {
  std::string Name;
  int Index;
  bool Found;
  std::string Word;
};

class GetSelectedTest : public testing::TestWithParam<TSelectedCase> {};

TEST_P(GetSelectedTest, ReadsBySelectionIndex) {
  const TSelectedCase& C = GetParam();
  TDic Dic;
  Fill(Dic, RangeWords);
  Dic.SetRange('b', 1, 'c', 255);
  ASSERT_EQ(Dic.SelectRange(), 4);
  std::string Word = "junk";
  EXPECT_EQ(Dic.GetSelected(C.Index, Word), C.Found);
  EXPECT_EQ(Word, C.Word);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetSelectedTest,
    testing::Values(TSelectedCase{"First", 0, true, "bee"}, TSelectedCase{"Last", 3, true, "cats"},
                    TSelectedCase{"PastEnd", 4, false, ""},
                    TSelectedCase{"FarPastEnd", 1000, false, ""},
                    TSelectedCase{"Negative", -1, false, ""},
                    TSelectedCase{"MostNegative", std::numeric_limits<int>::min(), false, ""}),
    CaseName<TSelectedCase>);

}  // namespace
