// SPDX-License-Identifier: GPL-3.0-or-later
// IsValidWord and Lookup.
#include <gtest/gtest.h>

#include "dictest.h"

namespace {

const std::string B256 = std::string(256, 'b');
const std::string B300 = std::string(300, 'b');
const std::string B299C = std::string(299, 'b') + "c";
const TWordList LookupWords = {"a",   "an",   "ant", B256, B300,  B299C,   "bee/40/10",
                               "cat", "cats", "dog", "i",  "ill", "yak/20"};

struct TValidCase {
  std::string Name;
  std::string Word;
  bool Valid;
  std::string Lowered;
};

class IsValidWordTest : public testing::TestWithParam<TValidCase> {};

TEST_P(IsValidWordTest, LowerCasesInPlaceAndChecks) {
  const TValidCase& C = GetParam();
  TDic Dic;
  Fill(Dic, {"ant", "bee", "zebra"});  // MaxWordLen 5
  std::string Word = C.Word;
  EXPECT_EQ(Dic.IsValidWord(Word), C.Valid);
  EXPECT_EQ(Word, C.Lowered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidWordTest,
    testing::Values(TValidCase{"Lower", "cat", true, "cat"},
                    TValidCase{"Mixed", "CaT", true, "cat"},
                    TValidCase{"NotInListButValid", "QQQQQ", true, "qqqqq"},
                    TValidCase{"OneLetter", "I", true, "i"}, TValidCase{"Empty", "", false, ""},
                    TValidCase{"LongerThanLongestWord", "abcdef", false, "abcdef"},
                    TValidCase{"Digit", "c4t", false, "c4t"},
                    TValidCase{"Hyphen", "Ca-t", false, "ca-t"},
                    TValidCase{"Blank", "ca t", false, "ca t"},
                    TValidCase{"HighByte", "caf\xE9", false, "caf\xE9"}),
    CaseName<TValidCase>);

struct TLookupCase {
  std::string Name;
  std::string Word;
  bool Found;
  bool Flag40, Flag20, Flag10;
};

class LookupTest : public testing::TestWithParam<TLookupCase> {};

TEST_P(LookupTest, FindsExactlyTheWord) {
  const TLookupCase& C = GetParam();
  TDic Dic;
  Fill(Dic, LookupWords);
  bool Flag40 = false, Flag20 = false, Flag10 = false;
  EXPECT_EQ(Dic.Lookup(C.Word, Flag40, Flag20, Flag10), C.Found);
  if (C.Found) {
    EXPECT_EQ(Flag40, C.Flag40);
    EXPECT_EQ(Flag20, C.Flag20);
    EXPECT_EQ(Flag10, C.Flag10);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupTest,
    testing::Values(
        TLookupCase{"First", "a", true, false, false, false},
        TLookupCase{"Middle", "cat", true, false, false, false},
        TLookupCase{"UpperCase", "CAT", true, false, false, false},
        TLookupCase{"MixedCase", "cAtS", true, false, false, false},
        TLookupCase{"LastWordWithoutZBlock", "yak", true, false, true, false},
        TLookupCase{"Flags40And10", "Bee", true, true, false, true},
        TLookupCase{"OneLetterI", "I", true, false, false, false},
        TLookupCase{"PrefixOfAWord", "ca", false, false, false, false},
        TLookupCase{"LongerThanAWord", "dogs", false, false, false, false},
        TLookupCase{"BetweenWords", "cass", false, false, false, false},
        TLookupCase{"BeforeFirstOfItsLetter", "cab", false, false, false, false},
        TLookupCase{"AfterLastOfItsLetter", "dug", false, false, false, false},
        TLookupCase{"LetterWithoutWords", "egg", false, false, false, false},
        TLookupCase{"Empty", "", false, false, false, false},
        TLookupCase{"Digit", "c4t", false, false, false, false},
        TLookupCase{"Hyphen", "ca-t", false, false, false, false},
        TLookupCase{"HighByte", "caf\xE9", false, false, false, false},
        TLookupCase{"LongerThanLongestWord", std::string(301, 'b'), false, false, false, false},
        // Words beyond 255 letters are found too.
        TLookupCase{"Word256", B256, true, false, false, false},
        TLookupCase{"Word300", B300, true, false, false, false},
        TLookupCase{"Word300AfterAnother", B299C, true, false, false, false},
        TLookupCase{"Missing299", std::string(299, 'b'), false, false, false, false},
        TLookupCase{"Missing300", std::string(299, 'b') + "a", false, false, false, false}),
    CaseName<TLookupCase>);

TEST(LookupTest, RestoresTheRange) {
  TDic Dic;
  Fill(Dic, LookupWords);
  Dic.SetRange('b', 2, 'd', 4);
  bool Flag40, Flag20, Flag10;
  ASSERT_TRUE(Dic.Lookup("yak", Flag40, Flag20, Flag10));
  EXPECT_EQ(Dic.FirstLetter, 'b');
  EXPECT_EQ(Dic.MinLen, 2);
  EXPECT_EQ(Dic.LastLetter, 'd');
  EXPECT_EQ(Dic.MaxLen, 4);
  Dic.SetRange(Dic.FirstLetter, Dic.MinLen, Dic.LastLetter, Dic.MaxLen);
  EXPECT_EQ(RemainingWords(Dic), (TWordList{"bee/40/10", "cat", "cats", "dog"}));
}

TEST(LookupTest, InvalidWordLeavesRangeAndIterationAlone) {
  TDic Dic;
  Fill(Dic, LookupWords);
  Dic.SetRange('c', 1, 'd', 255);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  ASSERT_TRUE(Dic.NextWord(Word, Flag40, Flag20, Flag10));
  EXPECT_FALSE(Dic.Lookup("d-g", Flag40, Flag20, Flag10));
  EXPECT_EQ(RemainingWords(Dic), (TWordList{"cats", "dog"}));
}

TEST(LookupTest, RebuildsADirtyIndexFirst) {
  TDic Dic;
  for (const std::string& Entry : {Byte(0x80) + "cat", Byte(0xC0) + "dog"})
    Dic.Words.push_back(Entry);
  ASSERT_TRUE(Dic.IndexDirty);
  bool Flag40 = false, Flag20, Flag10;
  EXPECT_TRUE(Dic.Lookup("dog", Flag40, Flag20, Flag10));
  EXPECT_TRUE(Flag40);
  EXPECT_FALSE(Dic.IndexDirty);
}

TEST(LookupTest, EmptyDictionaryFindsNothing) {
  TDic Dic;
  bool Flag40, Flag20, Flag10;
  EXPECT_FALSE(Dic.Lookup("a", Flag40, Flag20, Flag10));
}

}  // namespace
