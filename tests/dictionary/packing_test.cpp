// SPDX-License-Identifier: GPL-3.0-or-later
// Packed entries and CutWord.
#include <gtest/gtest.h>

#include "dictest.h"

namespace {

struct TPackCase {
  std::string Name;
  std::string PrevWord;
  std::string Word;
  bool Flag40, Flag20, Flag10;
  std::string Entry;
};

class PackEntryTest : public testing::TestWithParam<TPackCase> {};

TEST_P(PackEntryTest, PacksAndUnpacksBack) {
  const TPackCase& C = GetParam();
  const std::string Entry = PackEntry(C.PrevWord, C.Word, C.Flag40, C.Flag20, C.Flag10);
  EXPECT_EQ(Entry, C.Entry);

  bool Flag40 = !C.Flag40, Flag20 = !C.Flag20, Flag10 = !C.Flag10;
  EXPECT_EQ(UnpackEntry(C.PrevWord, Entry, Flag40, Flag20, Flag10), C.Word);
  EXPECT_EQ(Flag40, C.Flag40);
  EXPECT_EQ(Flag20, C.Flag20);
  EXPECT_EQ(Flag10, C.Flag10);
}

const std::string Long20 = "abcdefghijklmnopqrst";

INSTANTIATE_TEST_SUITE_P(
    Cases, PackEntryTest,
    testing::Values(
        TPackCase{"FirstWord", "", "can", false, false, false, Byte(0x80) + "can"},
        TPackCase{"CaneAfterCan", "can", "cane", false, false, false, Byte(0x83) + "e"},
        TPackCase{"CatAfterCane", "cane", "cat", false, false, false, Byte(0x82) + "t"},
        TPackCase{"NothingShared", "dog", "eel", false, false, false, Byte(0x80) + "eel"},
        TPackCase{"SharedCountStopsAt15", "electroencephalogram", "electroencephalograph", false,
                  false, false, Byte(0x8F) + "ograph"},
        TPackCase{"EqualWordIsHeadAlone", "cat", "cat", false, false, false, "\x83"},
        TPackCase{"PrefixOfPrevious", "cane", "can", false, false, false, "\x83"},
        // Why the loader cannot tell a repeat by the entry's length alone.
        TPackCase{"EqualLongWordKeepsTail", Long20, Long20, false, false, false,
                  Byte(0x8F) + "pqrst"},
        TPackCase{"Flag40", "can", "cat", true, false, false, Byte(0xC2) + "t"},
        TPackCase{"Flag20", "can", "cat", false, true, false, Byte(0xA2) + "t"},
        TPackCase{"Flag10", "can", "cat", false, false, true, Byte(0x92) + "t"},
        TPackCase{"AllFlags", "", "ox", true, true, true, Byte(0xF0) + "ox"},
        TPackCase{"AllFlagsAnd15", Long20, Long20 + "z", true, true, true, Byte(0xFF) + "pqrstz"}),
    CaseName<TPackCase>);

struct TUnpackCase {
  std::string Name;
  std::string PrevWord;
  std::string Entry;
  std::string Word;
  bool Flag40, Flag20, Flag10;
};

class UnpackEntryTest : public testing::TestWithParam<TUnpackCase> {};

TEST_P(UnpackEntryTest, GivesWordAndFlags) {
  const TUnpackCase& C = GetParam();
  bool Flag40 = !C.Flag40, Flag20 = !C.Flag20, Flag10 = !C.Flag10;
  EXPECT_EQ(UnpackEntry(C.PrevWord, C.Entry, Flag40, Flag20, Flag10), C.Word);
  EXPECT_EQ(Flag40, C.Flag40);
  EXPECT_EQ(Flag20, C.Flag20);
  EXPECT_EQ(Flag10, C.Flag10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnpackEntryTest,
    testing::Values(
        TUnpackCase{"SharesThree", "can", Byte(0x83) + "e", "cane", false, false, false},
        TUnpackCase{"SharesNothing", "can", Byte(0x80) + "dog", "dog", false, false, false},
        TUnpackCase{"Tail", "electroencephalogram", Byte(0x8F) + "ograph", "electroencephalograph",
                    false, false, false},
        TUnpackCase{"Flags40And10", "", Byte(0xD0) + "bee", "bee", true, false, true},
        TUnpackCase{"Flag20", "bee", Byte(0xA2) + "d", "bed", false, true, false},
        // Damaged input must not read past PrevWord.
        TUnpackCase{"SharedBeyondPrevious", "ab", Byte(0x85) + "c", "abc", false, false, false},
        TUnpackCase{"EmptyEntry", "cat", "", "", false, false, false}),
    CaseName<TUnpackCase>);

struct TCutCase {
  std::string Name;
  std::string Line;                // already lower-cased
  std::string FirstWord;           // what the first call takes
  std::string LineAfter;           // and leaves
  std::vector<std::string> Words;  // every non-empty word, calling until the line is empty
};

class CutWordTest : public testing::TestWithParam<TCutCase> {};

TEST_P(CutWordTest, TakesWordsOffTheFront) {
  const TCutCase& C = GetParam();
  std::string Line = C.Line, Word = "junk";
  CutWord(Line, Word);
  EXPECT_EQ(Word, C.FirstWord);
  EXPECT_EQ(Line, C.LineAfter);

  Line = C.Line;
  std::vector<std::string> Words;
  for (int Calls = 0; !Line.empty() && Calls < 100; ++Calls) {
    CutWord(Line, Word);
    if (!Word.empty()) Words.push_back(Word);
  }
  EXPECT_EQ(Words, C.Words);
  EXPECT_EQ(Line, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutWordTest,
    testing::Values(
        TCutCase{
            "DontStopGo", "don't stop -- go!", "don", "t stop -- go!,", {"don", "t", "stop", "go"}},
        TCutCase{"EmptyLine", "", "", "", {}}, TCutCase{"NoLetters", "42 -- !? 7", "", "", {}},
        TCutCase{"OnlyComma", ",", "", "", {}}, TCutCase{"OneLetter", "i", "i", "", {"i"}},
        TCutCase{"WordAndComma", "cat,", "cat", "", {"cat"}},
        TCutCase{"TrailingPunctuation", "cat!", "cat", ",", {"cat"}},
        TCutCase{"TrailingBlanks", "cat  ", "cat", " ,", {"cat"}},
        TCutCase{"LeadingNonLetters", "  --cat dog", "cat", "dog,", {"cat", "dog"}},
        TCutCase{"CommaInside", "cat,dog", "cat", "dog,", {"cat", "dog"}},
        // CutWord is given lower-cased lines: anything else separates.
        TCutCase{"UpperCaseSeparates", "cAt", "c", "t,", {"c", "t"}},
        TCutCase{"HighBytesSeparate", "caf\xE9s", "caf", "s,", {"caf", "s"}}),
    CaseName<TCutCase>);

}  // namespace
