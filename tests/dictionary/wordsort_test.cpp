// SPDX-License-Identifier: GPL-3.0-or-later
// DistinctWords and PackWords against the obvious way: lower-case the text
// up to the first 0x1A, collect every run of 'a'..'z', std::sort and
// std::unique; then pack each word after the one before it. Sorted lists,
// which are taken in their own order, come with variants that break the
// order once, so that the change to the general way is tried at every point.
#include "wordsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "asciicase.h"
#include "entrylist.h"
#include "udict.h"
#include "wordpack.h"

namespace {

std::string LowerBeforeEndOfText(std::string Text) {
  const std::size_t End = std::min(Text.find('\x1A'), Text.size());
  for (std::size_t i = 0; i < End; ++i)
    if (Text[i] >= 'A' && Text[i] <= 'Z') Text[i] = static_cast<char>(Text[i] - 'A' + 'a');
  return Text;
}

std::vector<std::string> ReferenceWords(const std::string& Text) {
  const std::string Lower = LowerBeforeEndOfText(Text);
  const std::size_t End = std::min(Lower.find('\x1A'), Lower.size());
  std::vector<std::string> Words;
  std::string Run;
  for (std::size_t i = 0; i <= End; ++i) {
    if (i < End && Lower[i] >= 'a' && Lower[i] <= 'z') {
      Run += Lower[i];
    } else if (!Run.empty()) {
      Words.push_back(Run);
      Run.clear();
    }
  }
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  return Words;
}

using TGenerator = std::function<std::string(std::mt19937&)>;

// Whether the words come strictly ascending, so that they are taken in the
// text's order with their shared counts.
enum class TOrder { Any, InOrder, OutOfOrder };

struct TCase {
  std::string Name;
  TGenerator Make;
  TOrder Order = TOrder::Any;
};

std::string RandomWord(std::mt19937& Random, std::size_t MaxLength, char Last = 'z') {
  const std::size_t Length = 1 + Random() % MaxLength;
  std::string Word;
  for (std::size_t i = 0; i < Length; ++i)
    Word += static_cast<char>('a' + Random() % static_cast<unsigned>(Last - 'a' + 1));
  return Word;
}

// Words joined by separators drawn from Separators.
std::string Join(std::mt19937& Random, const std::vector<std::string>& Words,
                 const std::string& Separators) {
  std::string Text;
  for (const std::string& Word : Words) {
    Text += Word;
    Text += Separators[Random() % Separators.size()];
  }
  return Text;
}

std::string ShortWords(std::mt19937& Random, std::size_t Count, std::size_t MaxLength, char Last) {
  std::vector<std::string> Words;
  for (std::size_t i = 0; i < Count; ++i) Words.push_back(RandomWord(Random, MaxLength, Last));
  return Join(Random, Words, "\n");
}

// Many words that agree on their first 14 letters or more, so that they tie
// on the sort key and must be told apart by comparison.
std::string LongSharedPrefixes(std::mt19937& Random) {
  std::vector<std::string> Stems;
  for (int i = 0; i < 20; ++i) Stems.push_back(std::string(14 + Random() % 4, 'a' + i % 3));
  std::vector<std::string> Words;
  for (int i = 0; i < 5000; ++i) {
    std::string Word = Stems[Random() % Stems.size()];
    Word += RandomWord(Random, 4, 'c').substr(0, Random() % 4);
    Words.push_back(Word);
  }
  return Join(Random, Words, " \r\n");
}

// Any bytes at all: digits, punctuation, capitals, bytes above 0x7F, NULs.
std::string AnyBytes(std::mt19937& Random, std::size_t Size) {
  static const std::string Alphabet =
      std::string("aAbBcCzZyY09 -'\r\n\t\x80\xC3\xA9\xFF") + std::string(1, '\0') + "{`@[";
  std::string Text;
  for (std::size_t i = 0; i < Size; ++i) Text += Alphabet[Random() % Alphabet.size()];
  return Text;
}

// A natural-looking list: mostly sorted, capitalised names, possessives.
std::string WordListLike(std::mt19937& Random) {
  std::vector<std::string> Words;
  for (int i = 0; i < 20000; ++i) {
    std::string Word = RandomWord(Random, 12);
    if (Random() % 5 == 0) Word[0] = static_cast<char>(Word[0] - 'a' + 'A');
    if (Random() % 7 == 0) Word += "'s";
    Words.push_back(Word);
  }
  std::sort(Words.begin(), Words.end());
  return Join(Random, Words, "\n");
}

// More than one piece of text (the text is cut every 8 MiB or so): sparse
// words, dense around the cut, so that words run across it.
std::string SeveralPieces(std::mt19937& Random) {
  constexpr std::size_t Cut = std::size_t{8} << 20;
  std::string Text;
  while (Text.size() < Cut + (std::size_t{1} << 20)) {
    Text += RandomWord(Random, 9, 'f');
    const bool NearCut = Text.size() + 65536 > Cut && Text.size() < Cut + 65536;
    Text += NearCut ? std::string(1 + Random() % 2, ' ') : std::string(100 + Random() % 200, '\n');
  }
  return Text;
}

// Many pieces whose words repeat from piece to piece, so that the pieces'
// sorted words are merged several levels deep and repeats across them drop.
std::string ManyPieces(std::mt19937& Random) {
  std::vector<std::string> Pool;
  for (int i = 0; i < 3000; ++i) Pool.push_back(RandomWord(Random, 8));
  constexpr std::size_t Size = std::size_t{5} * (std::size_t{8} << 20) + 4096;
  std::string Text;
  Text.reserve(Size + 1024);
  while (Text.size() < Size) {
    Text += Pool[Random() % Pool.size()];
    if (Random() % 8 == 0) Text += RandomWord(Random, 10);  // a word of this piece only
    Text.append(400 + Random() % 400, '\n');
  }
  return Text;
}

// One word longer than a piece, with other words around it.
std::string HugeWord(std::mt19937& Random) {
  std::string Text = ShortWords(Random, 100, 5, 'z') + " ";
  Text += std::string(std::size_t{9} << 20, 'q');
  Text += '\n';
  Text += ShortWords(Random, 100, 5, 'z');
  return Text;
}

std::vector<std::string> SortedDistinct(std::mt19937& Random, std::size_t Count,
                                        std::size_t MaxLength) {
  std::vector<std::string> Words;
  for (std::size_t i = 0; i < Count; ++i) Words.push_back(RandomWord(Random, MaxLength));
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  return Words;
}

std::string SortedList(std::mt19937& Random) {
  return Join(Random, SortedDistinct(Random, 20000, 12), "\n");
}

// A sorted list with two neighbours swapped, at Where (0 the start, 1 the end).
std::string OneOutOfPlace(std::mt19937& Random, double Where) {
  std::vector<std::string> Words = SortedDistinct(Random, 5000, 10);
  const auto i = static_cast<std::size_t>(Where * static_cast<double>(Words.size() - 2));
  std::swap(Words[i], Words[i + 1]);
  return Join(Random, Words, "\n");
}

// A sorted list whose words come once, twice or three times in a row.
std::string SortedWithRepeats(std::mt19937& Random) {
  std::vector<std::string> Words;
  for (const std::string& Word : SortedDistinct(Random, 5000, 10))
    Words.insert(Words.end(), 1 + Random() % 3, Word);
  return Join(Random, Words, "\r\n");
}

// A sorted list with capitals here and there: still in order once lower-cased.
std::string SortedWithUpperCase(std::mt19937& Random) {
  std::vector<std::string> Words = SortedDistinct(Random, 5000, 10);
  for (std::string& Word : Words) {
    if (Random() % 4 == 0) Word[0] = ToUpperAscii(Word[0]);
    if (Random() % 9 == 0) Word = ToUpperAscii(Word);
  }
  return Join(Random, Words, "\n");
}

// The same word in two cases, in order by their bytes but not once lower-cased.
std::string SortedThenSameInCapitals(std::mt19937& Random) {
  std::vector<std::string> Words = SortedDistinct(Random, 3000, 10);
  Words.insert(Words.begin() + static_cast<std::ptrdiff_t>(Words.size() / 2),
               ToUpperAscii(Words[Words.size() / 2]));
  return Join(Random, Words, " ");
}

std::string SortedThenUnsorted(std::mt19937& Random) {
  std::vector<std::string> Words = SortedDistinct(Random, 10000, 10);
  for (int i = 0; i < 10000; ++i) Words.push_back(RandomWord(Random, 10));
  return Join(Random, Words, "\n");
}

// Neighbours sharing up to 40 letters, and words that are prefixes of the next.
std::string SortedLongSharedPrefixes(std::mt19937& Random) {
  std::vector<std::string> Words;
  for (int i = 0; i < 3000; ++i) {
    std::string Word(1 + Random() % 40, 'm');
    Word += RandomWord(Random, 3, 'c').substr(0, Random() % 3);
    Words.push_back(Word);
  }
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  return Join(Random, Words, "\n");
}

// A sorted list whose last word ends the text, at the end of a 64-byte block.
std::string SortedToTheLastByte(std::mt19937& Random) {
  std::string Text = Join(Random, SortedDistinct(Random, 2000, 8), "\n");
  Text.pop_back();
  return std::string(63 - (Text.size() + 63) % 64, ' ') + Text;
}

// Words of six letters counted up in steps: ascending by construction.
std::string CountedWords(std::size_t Count, std::size_t Step) {
  std::string Text;
  for (std::size_t i = 0; i < Count; ++i) {
    std::size_t n = i * Step;
    char Word[6];
    for (int k = 5; k >= 0; --k, n /= 26) Word[k] = static_cast<char>('a' + n % 26);
    Text.append(Word, 6);
    Text += '\n';
  }
  return Text;
}

// A sorted part longer than a piece, then a part in no order that is cut
// into pieces from where the order breaks.
std::string SortedAcrossPieces(std::mt19937& Random) {
  constexpr std::size_t Cut = std::size_t{8} << 20;
  std::string Text = CountedWords(Cut / 7 + 1000, 100);
  while (Text.size() < 2 * Cut + 4096) {
    Text += RandomWord(Random, 9);
    Text.append(1 + Random() % 30, '\n');
  }
  return Text;
}

class DistinctWordsTest : public testing::TestWithParam<TCase> {};

TEST_P(DistinctWordsTest, EqualsSortAndUniqueOfTheRuns) {
  for (unsigned Seed = 1; Seed <= 3; ++Seed) {
    std::mt19937 Random(Seed);
    const std::string Text = GetParam().Make(Random);
    std::string Bytes = Text;
    const TDistinctWords Found = DistinctWords(Bytes);
    const std::vector<std::string> Got(Found.begin(), Found.end());
    EXPECT_EQ(Got.size(), Found.size());
    EXPECT_EQ(Got, ReferenceWords(Text)) << "seed " << Seed;
    EXPECT_EQ(Bytes, LowerBeforeEndOfText(Text)) << "seed " << Seed;
    if (GetParam().Order != TOrder::Any) {
      EXPECT_EQ(Found.SharedCounts().size() == Found.size(), GetParam().Order == TOrder::InOrder)
          << "seed " << Seed;
    }
  }
}

// The entries PackWords makes are those PackEntry makes, word after word,
// and the letter index it returns is the one the words call for.
TEST_P(DistinctWordsTest, PacksEveryWordAfterTheOneBefore) {
  std::mt19937 Random(7);
  const std::string Text = GetParam().Make(Random);
  std::string Bytes = Text;
  TEntryList Words;
  Words.push_back("\x80old");  // replaced
  const TLetterIndex Index = PackWords(DistinctWords(Bytes), Bytes, Words);
  const std::vector<std::string> Expected = ReferenceWords(Text);
  // Each letter's block starts at the first word from that letter on.
  for (char c = 'a'; c <= 'z' + 1; ++c) {
    const auto From = std::lower_bound(Expected.begin(), Expected.end(), std::string(1, c));
    EXPECT_EQ(Index.LetterStart[c - 'a'], From - Expected.begin()) << "letter " << c;
  }
  std::size_t Longest = 0;
  for (const std::string& Word : Expected) Longest = std::max(Longest, Word.size());
  EXPECT_EQ(static_cast<std::size_t>(Index.MaxWordLen), Longest);
  // The same as indexing the entries afterwards, entry offsets included.
  TDic Indexed;
  Indexed.Words.Assign(std::string(Words.Bytes()));
  Indexed.BuildIndex();
  EXPECT_EQ(Index.LetterStart, Indexed.LetterStart);
  EXPECT_EQ(Index.MaxWordLen, Indexed.MaxWordLen);
  for (std::size_t i = 0; i < Words.size(); i += 61)
    ASSERT_EQ(Words.OffsetOf(i), Indexed.Words.OffsetOf(i)) << "entry " << i;
  ASSERT_EQ(Words.OffsetOf(Words.size()), Words.Bytes().size());
  ASSERT_EQ(Words.size(), Expected.size());
  std::string Packed, Prev;
  for (const std::string& Word : Expected) {
    Packed += PackEntry(Prev, Word, false, false, false);
    Prev = Word;
  }
  EXPECT_EQ(Words.Bytes(), Packed);
  // Held in the room the entries need (a short string's own buffer aside).
  const std::size_t Offsets = (Expected.size() + TEntryList::Stride - 1) / TEntryList::Stride;
  EXPECT_LE(Words.MemoryUsed(),
            std::max<std::size_t>(Words.Bytes().size(), 15) + Offsets * sizeof(std::uint64_t));
  for (std::size_t i = 0; i < Expected.size(); i += 997)
    EXPECT_EQ(Words[i], PackEntry(i ? Expected[i - 1] : "", Expected[i], false, false, false));
}

// A text whose words come in order is packed in one pass exactly as sorting
// and packing pack it; any other is refused with the entries untouched and
// then read the general way as if never tried.
TEST_P(DistinctWordsTest, PacksInOnePassExactlyWhenInOrder) {
  for (unsigned Seed = 1; Seed <= 3; ++Seed) {
    std::mt19937 Random(Seed);
    const std::string Text = GetParam().Make(Random);
    std::string Sorted = Text;
    TEntryList Expected;
    const TLetterIndex ExpectedIndex = PackWords(DistinctWords(Sorted), Sorted, Expected);
    std::string Copy = Text;
    const TDistinctWords Found = DistinctWords(Copy);
    const bool InOrder = Found.SharedCounts().size() == Found.size();

    std::string Bytes = Text;
    TEntryList Words;
    Words.push_back("\x80old");
    TLetterIndex Index;
    Index.MaxWordLen = -1;
    ASSERT_EQ(PackWordsInOrder(Bytes, Words, Index), InOrder) << "seed " << Seed;
    if (GetParam().Order != TOrder::Any) {
      EXPECT_EQ(InOrder, GetParam().Order == TOrder::InOrder) << "seed " << Seed;
    }
    if (InOrder) {
      EXPECT_EQ(Words.Bytes(), Expected.Bytes()) << "seed " << Seed;
      ASSERT_EQ(Words.size(), Expected.size());
      for (std::size_t i = 0; i <= Words.size(); ++i)
        ASSERT_EQ(Words.OffsetOf(i), Expected.OffsetOf(i)) << "entry " << i;
      EXPECT_EQ(Index.LetterStart, ExpectedIndex.LetterStart);
      EXPECT_EQ(Index.MaxWordLen, ExpectedIndex.MaxWordLen);
      EXPECT_EQ(Bytes, LowerBeforeEndOfText(Text));
      EXPECT_LE(Words.MemoryUsed(), Expected.MemoryUsed());
    } else {
      ASSERT_EQ(Words.size(), 1U);
      EXPECT_EQ(Words[0], "\x80old");
      EXPECT_EQ(Index.MaxWordLen, -1);
      const TDistinctWords Again = DistinctWords(Bytes);
      EXPECT_EQ(std::vector<std::string>(Again.begin(), Again.end()), ReferenceWords(Text));
      EXPECT_EQ(Bytes, LowerBeforeEndOfText(Text));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DistinctWordsTest,
    testing::Values(
        TCase{"Empty", [](std::mt19937&) { return std::string(); }},
        TCase{"OnlySeparators", [](std::mt19937&) { return std::string(300, ' ') + "1,2;3\r\n"; }},
        TCase{"OneLetterWords", [](std::mt19937& R) { return ShortWords(R, 3000, 1, 'z'); }},
        TCase{"TwoLetterAlphabet", [](std::mt19937& R) { return ShortWords(R, 20000, 20, 'b'); }},
        TCase{"ShortWordsManyRepeats",
              [](std::mt19937& R) { return ShortWords(R, 50000, 3, 'e'); }},
        TCase{"LongWords", [](std::mt19937& R) { return ShortWords(R, 3000, 40, 'z'); }},
        TCase{"LongSharedPrefixes", LongSharedPrefixes},
        TCase{"AnyBytes", [](std::mt19937& R) { return AnyBytes(R, 100000); }},
        TCase{"MixedCaseRepeats",
              [](std::mt19937&) {
                return std::string(
                    "Cat cat CAT cAt\r\ndog DOG\x1A"
                    "zebra");
              }},
        TCase{"EndOfTextFirst",
              [](std::mt19937&) {
                return std::string(
                    "\x1A"
                    "cat dog");
              }},
        TCase{"NoLineEndAtTheEnd", [](std::mt19937&) { return std::string("b a c"); }},
        TCase{"WordListLike", WordListLike}, TCase{"SeveralPieces", SeveralPieces},
        TCase{"ManyPieces", ManyPieces}, TCase{"HugeWord", HugeWord},
        TCase{"Sorted", SortedList, TOrder::InOrder},
        TCase{"SortedSwappedAtTheStart", [](std::mt19937& R) { return OneOutOfPlace(R, 0); },
              TOrder::OutOfOrder},
        TCase{"SortedSwappedInTheMiddle", [](std::mt19937& R) { return OneOutOfPlace(R, 0.5); },
              TOrder::OutOfOrder},
        TCase{"SortedSwappedAtTheEnd", [](std::mt19937& R) { return OneOutOfPlace(R, 1); },
              TOrder::OutOfOrder},
        TCase{"SortedWithRepeats", SortedWithRepeats, TOrder::OutOfOrder},
        TCase{"SortedWithUpperCase", SortedWithUpperCase, TOrder::InOrder},
        TCase{"SortedThenSameInCapitals", SortedThenSameInCapitals, TOrder::OutOfOrder},
        TCase{"SortedThenUnsorted", SortedThenUnsorted, TOrder::OutOfOrder},
        TCase{"SortedLongSharedPrefixes", SortedLongSharedPrefixes, TOrder::InOrder},
        TCase{"SortedToTheLastByte", SortedToTheLastByte, TOrder::InOrder},
        TCase{"SortedAcrossPieces", SortedAcrossPieces, TOrder::OutOfOrder},
        TCase{"SortedLongerThanAPiece",
              [](std::mt19937&) { return CountedWords((std::size_t{9} << 20) / 7, 37); },
              TOrder::InOrder},
        TCase{"PrefixBeforeLonger",
              [](std::mt19937&) { return std::string("a ab abc abd b ba bab"); }, TOrder::InOrder},
        TCase{"LongerBeforePrefix", [](std::mt19937&) { return std::string("ab cats cat dog"); },
              TOrder::OutOfOrder},
        TCase{"SortedThenEndOfText",
              [](std::mt19937&) {
                return std::string(
                    "ant bee cat\x1A"
                    "aardvark");
              },
              TOrder::InOrder}),
    [](const testing::TestParamInfo<TCase>& Info) { return Info.param.Name; });

}  // namespace
