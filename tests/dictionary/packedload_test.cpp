// SPDX-License-Identifier: GPL-3.0-or-later
// ReadPackedEntries against a reader that goes line by line, on good packed
// files and on the same files damaged in every way a byte can: the same
// entries when good, the same first bad line when not.
#include "packedload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "udict.h"

namespace {

// Text, then Count copies of Letter. Built by appending: for "literal" +
// std::string(...), GCC 12 at -O3 warns, wrongly, of an overlapping copy.
std::string Repeated(std::string Text, std::size_t Count, char Letter) {
  return Text.append(Count, Letter);
}

struct TRead {
  std::size_t BadLine = 0;
  std::string Entries;
  bool operator==(const TRead&) const = default;
};

void PrintTo(const TRead& Read, std::ostream* Out) {
  *Out << "bad line " << Read.BadLine << ", " << Read.Entries.size() << " bytes of entries";
}

// Line by line: a head byte, letters, a line end or the end of the file; a
// shared count within the previous word; the word strictly after it.
TRead ReadLineByLine(std::string_view Bytes) {
  Bytes = Bytes.substr(0, std::min(Bytes.find('\x1A'), Bytes.size()));
  TRead Read;
  std::string Prev;
  std::size_t i = 0;
  for (std::size_t Line = 1; i < Bytes.size(); ++Line) {
    const auto Head = static_cast<unsigned char>(Bytes[i]);
    std::size_t j = i + 1;
    while (j < Bytes.size() && Bytes[j] >= 'a' && Bytes[j] <= 'z') ++j;
    const std::string Rest(Bytes.substr(i + 1, j - i - 1));
    const std::size_t Shared = Head & 0x0F;
    const bool AtLineEnd = j == Bytes.size() || Bytes[j] == '\r' || Bytes[j] == '\n';
    if (Head < 0x80 || !AtLineEnd || Shared > Prev.size() ||
        Prev.substr(0, Shared) + Rest <= Prev) {
      Read.BadLine = Line;
      Read.Entries.clear();
      return Read;
    }
    Read.Entries += Bytes.substr(i, j - i);
    Prev = Prev.substr(0, Shared) + Rest;
    if (j < Bytes.size())
      j += Bytes[j] == '\r' && j + 1 < Bytes.size() && Bytes[j + 1] == '\n' ? 2 : 1;
    i = j;
  }
  return Read;
}

TRead ReadFast(const std::string& Bytes) {
  TRead Read;
  Read.BadLine = ReadPackedEntries(Bytes, Read.Entries);
  if (Read.BadLine) Read.Entries.clear();
  return Read;
}

// A good packed file of Count random words, with line ends drawn from Ends.
std::string GoodFile(std::mt19937& Random, std::size_t Count, std::size_t MaxLength,
                     const std::vector<std::string>& Ends, unsigned Letters = 6) {
  std::vector<std::string> Words;
  for (std::size_t i = 0; i < Count; ++i) {
    std::string Word(1 + Random() % MaxLength, 'a');
    for (char& c : Word) c = static_cast<char>('a' + Random() % Letters);
    Words.push_back(Word);
  }
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  std::string File, Prev;
  for (const std::string& Word : Words) {
    File += PackEntry(Prev, Word, Random() % 7 == 0, Random() % 9 == 0, false);
    File += Ends[Random() % Ends.size()];
    Prev = Word;
  }
  return File;
}

struct TFileCase {
  std::string Name;
  std::size_t Count;
  std::size_t MaxLength;
  std::vector<std::string> Ends;
  unsigned Letters = 6;  // words are made of the first Letters letters
};

class PackedReadTest : public testing::TestWithParam<TFileCase> {
 protected:
  std::string File(unsigned Seed) {
    std::mt19937 Random(Seed);
    const TFileCase& C = GetParam();
    return GoodFile(Random, C.Count, C.MaxLength, C.Ends, C.Letters);
  }
};

TEST_P(PackedReadTest, GoodFileGivesItsEntries) {
  const std::string Bytes = File(1);
  const TRead Expected = ReadLineByLine(Bytes);
  ASSERT_EQ(Expected.BadLine, 0u);
  EXPECT_EQ(ReadFast(Bytes), Expected);
  // Also without the last line end, and with a 0x1A and junk after it.
  const std::string Cut = Bytes.substr(0, Bytes.find_last_not_of("\r\n") + 1);
  EXPECT_EQ(ReadFast(Cut), ReadLineByLine(Cut));
  EXPECT_EQ(ReadFast(Bytes + "\x1A"
                             "junk\r\n"),
            Expected);
}

// Every kind of damage at many places: a byte changed to a letter, a
// capital, a digit, a line end or a head byte; a byte removed; a line end
// doubled; two lines swapped.
TEST_P(PackedReadTest, DamagedFileFailsAtTheSameLine) {
  const std::string Good = File(2);
  std::mt19937 Random(3);
  static const std::string Replacements = std::string("az{`A5\r\n\x80\x8F\x9F\xFF ") + '\0';
  for (int Trial = 0; Trial < 400; ++Trial) {
    std::string Bytes = Good;
    const std::size_t At = Random() % Bytes.size();
    switch (Trial % 4) {
      case 0:
        Bytes[At] = Replacements[Random() % Replacements.size()];
        break;
      case 1:
        Bytes.erase(At, 1);
        break;
      case 2:
        Bytes.insert(At, Random() % 2 ? "\r\n" : "\n");
        break;
      case 3: {
        const std::size_t Line = Bytes.find('\n', At);
        const std::size_t Next = Line == std::string::npos ? Line : Bytes.find('\n', Line + 1);
        if (Next != std::string::npos) {
          const std::string First = Bytes.substr(At, Line + 1 - At);
          Bytes.erase(At, First.size());
          Bytes.insert(Next - First.size() + 1, First);
        }
        break;
      }
    }
    ASSERT_EQ(ReadFast(Bytes), ReadLineByLine(Bytes)) << "trial " << Trial << " at " << At;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PackedReadTest,
    testing::Values(TFileCase{"CrLf", 3000, 12, {"\r\n"}}, TFileCase{"Lf", 3000, 12, {"\n"}},
                    TFileCase{"Cr", 3000, 12, {"\r"}},
                    TFileCase{"MixedLineEnds", 3000, 12, {"\r\n", "\n", "\r"}},
                    TFileCase{"LongWords", 500, 60, {"\r\n"}},
                    TFileCase{"FewShortWords", 5, 2, {"\r\n", "\n"}},
                    // Two letters: words that agree in their first 16
                    // letters and differ only later.
                    TFileCase{"TiesInTheFirstSixteen", 3000, 40, {"\r\n", "\n"}, 2},
                    TFileCase{"WordsOfSixteen", 3000, 16, {"\n"}, 3}),
    [](const testing::TestParamInfo<TFileCase>& Info) { return Info.param.Name; });

// Files of every size from a few bytes to a few hundred, good and with their
// last word out of order: the first and last bytes of a file are read apart
// from the middle.
TEST(PackedReadSizes, EverySizeAgreesWithTheLineByLineReader) {
  for (std::size_t Count = 1; Count <= 120; ++Count) {
    std::mt19937 Random(static_cast<unsigned>(Count));
    const std::string Good = GoodFile(Random, Count, 24, {"\r\n", "\n"}, 3);
    ASSERT_EQ(ReadFast(Good), ReadLineByLine(Good)) << Count << " words";
    const std::string Bad = Good + "\x80" + "a\r\n";
    ASSERT_EQ(ReadFast(Bad), ReadLineByLine(Bad)) << Count << " words, then a";
    const std::string Long =
        Good + Repeated("\x80", 40, 'z') + "\r\n\x8F" + std::string(25, 'z') + "\r\n";
    ASSERT_EQ(ReadFast(Long), ReadLineByLine(Long)) << Count << " words, then z";
  }
}

struct TBytesCase {
  std::string Name;
  std::string Bytes;
};

class PackedEdgeTest : public testing::TestWithParam<TBytesCase> {};

TEST_P(PackedEdgeTest, AgreesWithTheLineByLineReader) {
  EXPECT_EQ(ReadFast(GetParam().Bytes), ReadLineByLine(GetParam().Bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PackedEdgeTest,
    testing::Values(TBytesCase{"Empty", ""}, TBytesCase{"OnlyEndOfText", "\x1A"},
                    TBytesCase{"HeadAlone", "\x80"}, TBytesCase{"HeadAndLineEnd", "\x80\r\n"},
                    TBytesCase{"EmptyLineBetween",
                               "\x80"
                               "a\r\n\r\n\x81"
                               "b\r\n"},
                    TBytesCase{"LfCrIsTwoLineEnds",
                               "\x80"
                               "a\n\r\x81"
                               "b"},
                    TBytesCase{"TwoEntriesOnALine",
                               "\x80"
                               "a\x81"
                               "b\r\n"},
                    TBytesCase{"RepeatedWord",
                               "\x80"
                               "cat\r\n\x83\r\n"},
                    TBytesCase{"SharedBeyondPrevious",
                               "\x80"
                               "ca\r\n\x83"
                               "t\r\n"},
                    TBytesCase{"OutOfOrder",
                               "\x80"
                               "cat\r\n\x80"
                               "can\r\n"},
                    TBytesCase{"PrefixAfterWord",
                               "\x80"
                               "cats\r\n\x80"
                               "cat\r\n"},
                    TBytesCase{"SharedBelowCommonPrefix",
                               "\x80"
                               "cat\r\n\x81"
                               "ow\r\n\x80"
                               "cowl\n"},
                    TBytesCase{"SharedFifteen",
                               "\x80"
                               "electroencephalogram\r\n\x8F"
                               "ograph\r\n"},
                    TBytesCase{"SharedFifteenOutOfOrder",
                               "\x80"
                               "electroencephalograph\r\n\x8F"
                               "ogram\r\n"},
                    // Shared counts below what the words share, so that their
                    // first 16 letters tie and the rest decides.
                    TBytesCase{"TieThenAfter", Repeated("\x80", 19, 'a') + "b\r\n\x85" +
                                                   std::string(14, 'a') + "c\r\n"},
                    TBytesCase{"TieThenBefore", Repeated("\x80", 19, 'a') + "b\r\n\x85" +
                                                    std::string(15, 'a') + "\r\n"},
                    TBytesCase{"TieAndEqual", Repeated("\x80", 20, 'a') + "\r\n\x83" +
                                                  std::string(17, 'a') + "\r\n"},
                    TBytesCase{"TieAndPrefix", Repeated("\x80", 20, 'a') + "\r\n\x83" +
                                                   std::string(15, 'a') + "\r\n"},
                    TBytesCase{"TieAndLonger", Repeated("\x80", 20, 'a') + "\r\n\x83" +
                                                   std::string(18, 'a') + "\r\n"},
                    TBytesCase{"JunkAfterLastLineEnd",
                               "\x80"
                               "a\r\nx"},
                    TBytesCase{"CapitalInWord",
                               "\x80"
                               "cAt\r\n"},
                    TBytesCase{"EndOfTextInsideLine",
                               "\x80"
                               "ca\x1At\r\n"},
                    TBytesCase{"MillionLetters", Repeated("\x80", 1000000, 'm') + "\r\n\x80zz"}),
    [](const testing::TestParamInfo<TBytesCase>& Info) { return Info.param.Name; });

}  // namespace
