// SPDX-License-Identifier: GPL-3.0-or-later
// TEntryList: the entries back to back in one buffer, and what it holds.
#include "entrylist.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "dictest.h"

namespace {

// Entry i: a head byte and a rest of i % 7 letters, so lengths vary.
std::string EntryNumber(std::size_t i) {
  std::string Entry(1, static_cast<char>(0x80 | (i % 16)));
  for (std::size_t k = 0; k < i % 7; ++k) Entry += static_cast<char>('a' + (i + k) % 26);
  return Entry;
}

TEST(EntryListTest, IndexesAcrossTheStrideBoundaries) {
  constexpr std::size_t S = TEntryList::Stride;
  TEntryList List;
  const std::size_t Count = 3 * S + 5;
  std::string All;
  for (std::size_t i = 0; i < Count; ++i) {
    List.push_back(EntryNumber(i));
    All += EntryNumber(i);
  }
  ASSERT_EQ(List.size(), Count);
  EXPECT_EQ(List.Bytes(), All);
  for (std::size_t i : {std::size_t{0}, S - 1, S, S + 1, 2 * S - 1, 2 * S, 3 * S, Count - 1})
    EXPECT_EQ(List[i], EntryNumber(i)) << "entry " << i;
  for (std::size_t i = 0; i < Count; ++i) ASSERT_EQ(List[i], EntryNumber(i)) << "entry " << i;
  // Walking by offsets gives the same entries.
  std::size_t Offset = List.OffsetOf(S - 1);
  for (std::size_t i = S - 1; i < Count; ++i) {
    ASSERT_EQ(List.EntryAt(Offset), EntryNumber(i)) << "entry " << i;
    Offset += List.EntryAt(Offset).size();
  }
  EXPECT_EQ(List.OffsetOf(Count), All.size());
  EXPECT_EQ(List.EntryAt(All.size()), "");
}

TEST(EntryListTest, ExactMultipleOfStride) {
  TEntryList List;
  for (std::size_t i = 0; i < TEntryList::Stride; ++i) List.push_back(EntryNumber(i));
  EXPECT_EQ(List[TEntryList::Stride - 1], EntryNumber(TEntryList::Stride - 1));
  List.push_back(Byte(0x80) + "zz");
  EXPECT_EQ(List[TEntryList::Stride], Byte(0x80) + "zz");
}

TEST(EntryListTest, HeadByteOnlyEntries) {
  TEntryList List;
  for (const std::string& Entry : {Byte(0x83), Byte(0x80), Byte(0xFF), Byte(0x81) + "b"})
    List.push_back(Entry);
  EXPECT_EQ(List[0], "\x83");
  EXPECT_EQ(List[1], "\x80");
  EXPECT_EQ(List[2], "\xFF");
  EXPECT_EQ(List[3], Byte(0x81) + "b");
}

struct TBadEntryCase {
  std::string Name;
  std::string Entry;
};

class BadEntryTest : public testing::TestWithParam<TBadEntryCase> {};

TEST_P(BadEntryTest, IsRefusedAndChangesNothing) {
  TEntryList List;
  List.push_back(Byte(0x80) + "cat");
  EXPECT_THROW(List.push_back(GetParam().Entry), std::invalid_argument);
  EXPECT_EQ(List.size(), 1u);
  EXPECT_EQ(List.Bytes(), Byte(0x80) + "cat");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadEntryTest,
                         testing::Values(TBadEntryCase{"Empty", ""}, TBadEntryCase{"NoHead", "cat"},
                                         TBadEntryCase{"SecondHead",
                                                       Byte(0x80) + "ca" + Byte(0x81) + "t"},
                                         TBadEntryCase{"HighByteInRest", Byte(0x80) + "caf\xE9"}),
                         CaseName<TBadEntryCase>);

TEST(EntryListTest, ClearEmptiesIt) {
  TEntryList List;
  for (std::size_t i = 0; i < 100; ++i) List.push_back(EntryNumber(i));
  List.clear();
  EXPECT_TRUE(List.empty());
  EXPECT_EQ(List.Bytes(), "");
  List.push_back(Byte(0x80) + "a");
  EXPECT_EQ(List[0], Byte(0x80) + "a");
}

// A few thousand distinct words in order, of varied lengths.
TWordList GeneratedWords() {
  TWordList List;
  const char* Tails[] = {"", "s", "ed", "ing", "ation", "ously", "nesses"};
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; b += 2)
      for (char c = 'a'; c <= 'z'; c += 5)
        for (const char* Tail : Tails) List.push_back(std::string{a, b, c} + "or" + Tail);
  std::sort(List.begin(), List.end());
  List.erase(std::unique(List.begin(), List.end()), List.end());
  return List;
}

std::size_t LineEnds(const std::string& Bytes) {
  return static_cast<std::size_t>(std::count(Bytes.begin(), Bytes.end(), '\r') +
                                  std::count(Bytes.begin(), Bytes.end(), '\n'));
}

// The memory held for the entries is close to the packed file's size, whichever
// way the list came in.
class MemoryUsedTest : public testing::TestWithParam<std::string> {};

TEST_P(MemoryUsedTest, WithinTenPercentOfThePackedEntries) {
  const TWordList List = GeneratedWords();
  ASSERT_GT(List.size(), 2000u);
  const std::string Packed = PackedFile(List);
  const double EntryBytes = static_cast<double>(Packed.size() - LineEnds(Packed));

  TTempDir Dir;
  std::string Source;
  if (GetParam() == "Packed") {
    Source = Dir.Write("words.dic", Packed);
  } else {
    std::string Plain;
    for (auto It = List.rbegin(); It != List.rend(); ++It) Plain += *It + " " + *It + "\n";
    Source = Dir.Write("words.txt", Plain);
  }
  TDic Dic;
  Dic.LoadDic(Source);
  ASSERT_EQ(Dic.Words.size(), List.size());
  EXPECT_EQ(Dic.Words.Bytes().size(), Packed.size() - LineEnds(Packed));
  const double Used = static_cast<double>(Dic.MemoryUsed());
  EXPECT_GE(Used, EntryBytes);
  EXPECT_LE(Used, 1.10 * EntryBytes)
      << Used / static_cast<double>(List.size()) << " bytes a word held";
}

INSTANTIATE_TEST_SUITE_P(Sources, MemoryUsedTest, testing::Values("Packed", "Plain"),
                         [](const testing::TestParamInfo<std::string>& Info) {
                           return Info.param;
                         });

}  // namespace
