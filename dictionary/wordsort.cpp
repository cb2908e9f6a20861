// SPDX-License-Identifier: GPL-3.0-or-later
// How the words are found and ordered. A list written by a program, one word
// a line, sorted and each word once, needs no ordering: the first pass takes
// the words as they come, checking each against the one before it, for as
// long as every word is strictly after the one before (compared once
// lower-cased, so capitals cost nothing unless they break the order). The
// words so taken are one sorted run; at the first word out of order the rest
// of the text (all of it, when the run is short) goes the general way, in
// linear passes over a piece of text (the text is cut into pieces of a few
// megabytes, whose results are merged, so that a file repeating a few words
// needs little memory):
//
// 1. Scan the piece 64 bytes at a time: lower-case it and make a bit mask of
//    its letters; the edges of the mask are where words start and end. Count
//    the words of each bucket, a bucket being the word's first two letters
//    (or its only letter), in dictionary order.
// 2. Scan again and place each word's offset and length in its bucket.
// 3. For each bucket in order: give each word a 60-bit key made of its next
//    12 letters (5 bits each, 'a'..'z' as 1..26, 0 past the end of the word,
//    so key order is word order), sort the keys with a radix sort that takes
//    one letter a pass, and emit each distinct word once. Equal keys are the
//    same word unless both words go on past the key; those rare ties are
//    settled by comparing the words. The distinct words are written over
//    the places of the buckets already done, so no other list is made.
#include "wordsort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "asciicase.h"
#include "bytescan.h"
#include "packedformat.h"
#include "wordscan.h"

namespace {

using PackedFormat::EndOfText;
constexpr std::size_t PieceBytes = std::size_t{1} << 23;
using bytescan::BlockBytes;
using wordscan::CommonLength;
using wordscan::ForEachWord;

// Bucket of a word: 27 * first letter + second letter, letters as 1..26 and
// 0 for a word of one letter.
constexpr std::size_t Buckets = 27 * 27;
constexpr std::size_t BucketLetters = 2;
constexpr std::size_t KeyLetters = 12;
constexpr int LetterBits = 5;
constexpr int LastShift = LetterBits * (KeyLetters - 1);
// Words that share their bucket and key but may still differ.
constexpr std::size_t TieLength = BucketLetters + KeyLetters;
// A run of keys this short is sorted by insertion.
constexpr std::size_t ShortRun = 48;

using TPlace = TWordPlace;

struct TKeyed {
  std::uint64_t Key;
  TPlace Place;
};

unsigned Code(char Letter) { return static_cast<unsigned char>(Letter) - unsigned{'a' - 1}; }

std::size_t BucketOf(const char* Word, std::size_t Length) {
  return 27 * Code(Word[0]) + (Length > 1 ? Code(Word[1]) : 0);
}

// The letters after the bucket's, as a key. Letters sits at Word + 2 and
// may be followed by other bytes; at least 16 bytes can be read there.
std::uint64_t PackedKey(const char* Letters, std::size_t n) {
  std::uint64_t High, Low32;
  std::memcpy(&High, Letters, 8);
  std::uint32_t Low;
  std::memcpy(&Low, Letters + 8, 4);
  Low32 = Low;
  // Letters become 1..26. A borrow only runs towards later bytes, which lie
  // past the word and are masked off.
  High -= 0x6060606060606060;
  Low32 = (Low32 - 0x60606060) & 0xFFFFFFFF;
  High &= n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
  Low32 &= n >= 12 ? 0xFFFFFFFF : n <= 8 ? 0 : (std::uint64_t{1} << (8 * (n - 8))) - 1;
  // Pairs of 5-bit codes, then fours, then eights, the earlier letter higher.
  constexpr std::uint64_t Bytes2 = 0x00FF00FF00FF00FF, Words2 = 0x0000FFFF0000FFFF;
  High = ((High & Bytes2) << 5) | ((High >> 8) & Bytes2);
  High = ((High & Words2) << 10) | ((High >> 16) & Words2);
  High = ((High & 0xFFFFFFFF) << 20) | (High >> 32);
  Low32 = ((Low32 & 0x00FF00FF) << 5) | ((Low32 >> 8) & 0x00FF00FF);
  Low32 = ((Low32 & 0xFFFF) << 10) | (Low32 >> 16);
  return (High << 20) | Low32;
}

std::uint64_t KeyOf(const char* Word, std::size_t Length, const char* Limit) {
  const std::size_t n = Length > BucketLetters ? std::min(Length - BucketLetters, KeyLetters) : 0;
  if constexpr (std::endian::native == std::endian::little)
    if (Limit - Word >= static_cast<std::ptrdiff_t>(BucketLetters + 16))
      return PackedKey(Word + BucketLetters, n);
  std::uint64_t Key = 0;
  for (std::size_t i = 0; i < n; ++i) Key = (Key << LetterBits) | Code(Word[BucketLetters + i]);
  return Key << (LetterBits * (KeyLetters - n));
}

void InsertionSort(TKeyed* Items, std::size_t Count) {
  for (std::size_t i = 1; i < Count; ++i) {
    const TKeyed Item = Items[i];
    std::size_t j = i;
    for (; j > 0 && Items[j - 1].Key > Item.Key; --j) Items[j] = Items[j - 1];
    Items[j] = Item;
  }
}

using TLetterCounts = std::array<std::uint32_t, 32>;

std::uint64_t LetterAt(std::uint64_t Key, int Shift) { return (Key >> Shift) & 31; }

void SortKeys(TKeyed* Items, TKeyed* Spare, std::size_t Count, int Shift);

// Sorts Items by Key, given Sizes, how many keys have each value of the
// letter whose lowest bit is Shift, of which there are at least two: moves
// each key to its letter's place through Spare, scratch of the same size,
// then sorts each letter's keys by the next letter.
void Distribute(TKeyed* Items, TKeyed* Spare, std::size_t Count, int Shift,
                const TLetterCounts& Sizes) {
  TLetterCounts Start;
  std::uint32_t Sum = 0;
  for (std::size_t d = 0; d < Start.size(); ++d) {
    Start[d] = Sum;
    Sum += Sizes[d];
  }
  const TLetterCounts Begin = Start;
  for (std::size_t i = 0; i < Count; ++i) Spare[Start[LetterAt(Items[i].Key, Shift)]++] = Items[i];
  std::memcpy(static_cast<void*>(Items), Spare, Count * sizeof(TKeyed));
  if (Shift == 0) return;
  // Letter 0 is the end of the word: those keys are all equal.
  for (std::size_t d = 1; d < Sizes.size(); ++d)
    if (Sizes[d] > 1) SortKeys(Items + Begin[d], Spare + Begin[d], Sizes[d], Shift - LetterBits);
}

// Sorts Items by Key from the letter whose lowest bit is Shift on; the
// letters before it are the same in every key.
void SortKeys(TKeyed* Items, TKeyed* Spare, std::size_t Count, int Shift) {
  if (Count <= ShortRun) {
    InsertionSort(Items, Count);
    return;
  }
  for (;;) {
    TLetterCounts Sizes{};
    for (std::size_t i = 0; i < Count; ++i) ++Sizes[LetterAt(Items[i].Key, Shift)];
    const std::uint64_t First = LetterAt(Items[0].Key, Shift);
    if (Sizes[First] != Count) {
      Distribute(Items, Spare, Count, Shift, Sizes);
      return;
    }
    // One letter for all: the next one decides, unless this was the end of
    // every word or the last letter of the key.
    if (First == 0 || Shift == 0) return;
    Shift -= LetterBits;
  }
}

// Writes the distinct words of one sorted bucket to Out, returning the end.
TPlace* EmitBucket(const char* Text, const TKeyed* Items, std::size_t Count, TPlace* Out,
                   std::vector<TPlace>& Tied) {
  const auto ViewOf = [Text](TPlace p) { return std::string_view(Text + p.Offset, p.Length); };
  for (std::size_t i = 0; i < Count;) {
    std::size_t End = i + 1;
    while (End < Count && Items[End].Key == Items[i].Key) ++End;
    if (End - i == 1 || Items[i].Place.Length < TieLength) {
      *Out++ = Items[i].Place;
    } else {
      Tied.clear();
      for (std::size_t k = i; k < End; ++k) Tied.push_back(Items[k].Place);
      std::sort(Tied.begin(), Tied.end(),
                [&](TPlace a, TPlace b) { return ViewOf(a) < ViewOf(b); });
      Out = std::unique_copy(Tied.begin(), Tied.end(), Out,
                             [&](TPlace a, TPlace b) { return ViewOf(a) == ViewOf(b); });
    }
    i = End;
  }
  return Out;
}

// The distinct words of Text[Begin, End), which lies under 4 GiB from Text.
std::vector<TPlace> PieceWords(char* Text, std::size_t Begin, std::size_t End) {
  char* const Piece = Text + Begin;
  const std::size_t Size = End - Begin;
  std::array<std::uint32_t, Buckets> Start{};
  ForEachWord(Piece, Size, [&](std::size_t Offset, std::size_t Length) {
    ++Start[BucketOf(Piece + Offset, Length)];
    return true;
  });
  const std::array<std::uint32_t, Buckets> Sizes = Start;
  std::uint32_t Total = 0;
  for (std::uint32_t& s : Start) Total += std::exchange(s, Total);

  std::vector<TPlace> Places(Total);
  {
    std::array<std::uint32_t, Buckets> Next = Start;
    ForEachWord(Piece, Size, [&](std::size_t Offset, std::size_t Length) {
      Places[Next[BucketOf(Piece + Offset, Length)]++] = {
          static_cast<std::uint32_t>(Begin + Offset), static_cast<std::uint32_t>(Length)};
      return true;
    });
  }

  std::size_t Largest = 0;  // of the buckets to be sorted
  for (std::size_t b = 0; b < Buckets; ++b)
    if (b % 27 != 0) Largest = std::max<std::size_t>(Largest, Sizes[b]);
  std::vector<TKeyed> Items(Largest), Spare(Largest);
  std::vector<TPlace> Tied;
  TPlace* Out = Places.data();
  for (std::size_t b = 0; b < Buckets; ++b) {
    const std::size_t Count = Sizes[b];
    if (Count == 0) continue;
    const TPlace* Bucket = Places.data() + Start[b];
    if (b % 27 == 0) {  // words of one letter, all the same
      *Out++ = Bucket[0];
      continue;
    }
    TLetterCounts Sizes{};  // of the key's first letter, counted on the way
    for (std::size_t i = 0; i < Count; ++i) {
      Items[i] = {KeyOf(Text + Bucket[i].Offset, Bucket[i].Length, Text + End), Bucket[i]};
      ++Sizes[LetterAt(Items[i].Key, LastShift)];
    }
    if (Count > ShortRun && Sizes[LetterAt(Items[0].Key, LastShift)] != Count)
      Distribute(Items.data(), Spare.data(), Count, LastShift, Sizes);
    else
      SortKeys(Items.data(), Spare.data(), Count, LastShift);
    Out = EmitBucket(Text, Items.data(), Count, Out, Tied);
  }
  Places.resize(static_cast<std::size_t>(Out - Places.data()));
  return Places;
}

// The distinct words of a text of 4 GiB or more, piece by piece, as views.
std::vector<std::string_view> PieceViews(char* Text, std::size_t Begin, std::size_t End) {
  std::vector<std::string_view> Out;
  ForEachWord(Text + Begin, End - Begin, [&](std::size_t Offset, std::size_t Length) {
    Out.emplace_back(Text + Begin + Offset, Length);
    return true;
  });
  std::sort(Out.begin(), Out.end());
  Out.erase(std::unique(Out.begin(), Out.end()), Out.end());
  return Out;
}

// How many bytes of Text[0, Size) are LF.
std::size_t CountLineFeeds(const char* Text, std::size_t Size) {
  std::size_t Count = 0, i = 0;
#if defined(__SSE2__)
  // Each byte lane counts its matches (a match compares as -1) for at most
  // 255 rounds, then the lanes are summed.
  const __m128i LineFeed = _mm_set1_epi8('\n');
  while (Size - i >= 16) {
    __m128i Lanes = _mm_setzero_si128();
    for (int Round = 0; Round < 255 && Size - i >= 16; ++Round, i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + i));
      Lanes = _mm_sub_epi8(Lanes, _mm_cmpeq_epi8(v, LineFeed));
    }
    const __m128i Sums = _mm_sad_epu8(Lanes, _mm_setzero_si128());
    Count += static_cast<std::size_t>(_mm_cvtsi128_si32(Sums)) +
             static_cast<std::size_t>(_mm_extract_epi16(Sums, 4));
  }
#endif
  return Count + static_cast<std::size_t>(std::count(Text + i, Text + Size, '\n'));
}

// The words of a text under 4 GiB taken in the text's order, while each is
// strictly after the one before.
struct TInOrder {
  std::vector<TPlace> Places;
  std::vector<std::uint8_t> Shared;  // letters shared with the word before, at most 15
  std::size_t Packed = 0;            // bytes of the words' entries
  bool Whole = false;                // every word of the text is in Places
  std::size_t Rest = 0;              // else where the first word out of order starts
};

TInOrder WordsInOrder(char* Text, std::size_t End, const char* TextEnd) {
  TInOrder Run;
  // Room for a word a line, which a list of one word a line fills exactly:
  // the lists are made once, and room never written costs no memory, where
  // growing them would copy them and take fresh memory every time.
  const std::size_t Lines = CountLineFeeds(Text, End);
  Run.Places.reserve(std::min(Lines, End / 2) + 1);
  Run.Shared.reserve(Run.Places.capacity());
  std::size_t Packed = 0;
  std::string_view Prev;
  Run.Whole = ForEachWord(Text, End, [&](std::size_t Offset, std::size_t Length) {
    const std::string_view Word(Text + Offset, Length);
    const std::size_t Same = CommonLength(Prev, Word, TextEnd);
    const bool After =
        Same < std::min(Prev.size(), Length)
            ? static_cast<unsigned char>(Word[Same]) > static_cast<unsigned char>(Prev[Same])
            : Length > Prev.size();
    if (!After) {
      Run.Rest = Offset;
      return false;
    }
    const std::size_t n = std::min(Same, PackedFormat::MaxShared);
    Run.Places.push_back({static_cast<std::uint32_t>(Offset), static_cast<std::uint32_t>(Length)});
    Run.Shared.push_back(static_cast<std::uint8_t>(n));
    Packed += 1 + Length - n;
    Prev = Word;
    return true;
  });
  Run.Packed = Packed;
  return Run;
}

// Where the piece that starts at Begin ends: at most PieceBytes on, between
// two words (a word longer than that makes a piece of its own).
std::size_t PieceEnd(const char* Text, std::size_t Begin, std::size_t End) {
  std::size_t Cut = std::min(End, Begin + PieceBytes);
  if (Cut == End) return End;
  std::size_t Back = Cut;
  while (Back > Begin && IsAsciiLetter(Text[Back - 1])) --Back;
  if (Back > Begin) return Back;
  while (Cut < End && IsAsciiLetter(Text[Cut])) ++Cut;
  return Cut;
}

// Merges sorted runs of distinct words into one. A new run is merged with the
// one below it while that one is at most twice its size, so the runs kept are
// ever smaller by half and each word takes part in a logarithmic number of
// merges: a file of many pieces stays n log n, where merging every piece into
// the words found so far would be quadratic.
template <class T, class TLess>
class TRunMerger {
 public:
  explicit TRunMerger(TLess Less_) : Less(Less_) {}

  void Add(std::vector<T>&& Run) {
    Runs.push_back(std::move(Run));
    while (Runs.size() >= 2 && Runs[Runs.size() - 2].size() <= 2 * Runs.back().size()) MergeTop();
  }

  std::vector<T> Finish() {
    while (Runs.size() >= 2) MergeTop();
    return Runs.empty() ? std::vector<T>() : std::move(Runs.back());
  }

 private:
  void MergeTop() {
    std::vector<T> Top = std::move(Runs.back());
    Runs.pop_back();
    std::vector<T>& Below = Runs.back();
    std::vector<T> Merged;
    Merged.reserve(Below.size() + Top.size());
    std::set_union(Below.begin(), Below.end(), Top.begin(), Top.end(), std::back_inserter(Merged),
                   Less);
    Below.swap(Merged);
  }

  TLess Less;
  std::vector<std::vector<T>> Runs;
};

}  // namespace

TDistinctWords DistinctWords(std::string& Bytes) {
  const std::size_t End = std::min(Bytes.find(EndOfText), Bytes.size());
  char* const Text = Bytes.data();
  TDistinctWords Result;
  if (End <= std::numeric_limits<std::uint32_t>::max()) {
    Result.Text = Text;
    const auto Less = [Text](TPlace a, TPlace b) {
      return std::string_view(Text + a.Offset, a.Length) <
             std::string_view(Text + b.Offset, b.Length);
    };
    TInOrder Run = WordsInOrder(Text, End, Text + Bytes.size());
    if (Run.Whole) {
      Result.Places = std::move(Run.Places);
      Result.Shared = std::move(Run.Shared);
      Result.Packed = Run.Packed;
      return Result;
    }
    TRunMerger<TPlace, decltype(Less)> Merger(Less);
    // Merging the words in order with the rest costs a pass over all the
    // words and a second list of them: worth it for a long run, while a
    // short one costs less to find again (lists that the case of their
    // letters puts out of order break off after a few words).
    std::size_t Begin = 0;
    if (Run.Rest >= End / 4) {
      Merger.Add(std::move(Run.Places));
      Begin = Run.Rest;
    }
    Run = TInOrder();  // its lists are done with
    for (std::size_t Cut; Begin < End; Begin = Cut) {
      Cut = PieceEnd(Text, Begin, End);
      Merger.Add(PieceWords(Text, Begin, Cut));
    }
    Result.Places = Merger.Finish();
  } else {
    TRunMerger<std::string_view, std::less<>> Merger{std::less<>()};
    for (std::size_t Begin = 0, Cut; Begin < End; Begin = Cut) {
      Cut = PieceEnd(Text, Begin, End);
      Merger.Add(PieceViews(Text, Begin, Cut));
    }
    Result.Views = Merger.Finish();
  }
  return Result;
}
