// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordpack.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "packedformat.h"
#include "wordscan.h"

namespace {

using PackedFormat::HeadBit;
using PackedFormat::MaxShared;
constexpr std::size_t Wide = 16;  // bytes compared or copied at once

// How many leading letters, up to 15, Word shares with Prev, both lying in
// a buffer that ends at TextEnd. Compares 16 bytes at once where the buffer
// holds them, so that the count costs no mispredicted loop exit.
std::size_t SharedCount(std::string_view Prev, std::string_view Word, const char* TextEnd) {
  const std::size_t Limit = std::min({Prev.size(), Word.size(), MaxShared});
  if (Limit == 0) return 0;
  if constexpr (std::endian::native == std::endian::little) {
    if (TextEnd - Prev.data() >= 16 && TextEnd - Word.data() >= 16) {
      std::uint64_t A[2], B[2];
      std::memcpy(A, Prev.data(), 16);
      std::memcpy(B, Word.data(), 16);
      const std::uint64_t Low = A[0] ^ B[0];
      const std::uint64_t High = (A[1] ^ B[1]) | (std::uint64_t{1} << 63);
      const auto Same = static_cast<std::size_t>(Low ? std::countr_zero(Low) / 8
                                                     : 8 + std::countr_zero(High) / 8);
      return std::min(Same, Limit);
    }
  }
  std::size_t n = 0;
  while (n < Limit && Prev[n] == Word[n]) ++n;
  return n;
}

// Writes entries one after another into room that holds them all, noting
// the offset of every Stride-th entry and gathering the letter index.
class TEntryWriter {
 public:
  TEntryWriter(char* Start, char* End, std::vector<std::uint64_t>& Checkpoints)
      : Start(Start), Out(Start), End(End), Checkpoints(Checkpoints) {}

  // The entry of Word, which shares n letters with the word before and lies
  // in a buffer that ends at TextEnd.
  void Add(std::string_view Word, std::size_t n, const char* TextEnd) {
    if (Count % TEntryList::Stride == 0)
      Checkpoints.push_back(static_cast<std::uint64_t>(Out - Start));
    // A word that shares no letter with the one before may start a letter's
    // block: the letters from the last block's on up to its own start there.
    if (n == 0) FillLetterSlots(Index.LetterStart, Last, Word[0], Count);
    Longest = std::max(Longest, Word.size());
    ++Count;
    const std::size_t Rest = Word.size() - n;
    *Out++ = static_cast<char>(HeadBit | n);
    // A fixed-size copy where both buffers have room: the bytes past the
    // rest are overwritten by the entries that follow.
    if (Rest <= Wide && End - Out >= static_cast<std::ptrdiff_t>(Wide) &&
        TextEnd - (Word.data() + n) >= static_cast<std::ptrdiff_t>(Wide))
      std::memcpy(Out, Word.data() + n, Wide);
    else
      std::memcpy(Out, Word.data() + n, Rest);
    Out += Rest;
  }

  std::size_t Written() const { return static_cast<std::size_t>(Out - Start); }
  std::size_t Entries() const { return Count; }
  TLetterIndex Finish() {
    FillLetterSlots(Index.LetterStart, Last, 'z' + 1, Count);
    Index.MaxWordLen = IndexCount(Longest);
    return Index;
  }

 private:
  char* const Start;
  char* Out;
  char* const End;
  std::vector<std::uint64_t>& Checkpoints;
  TLetterIndex Index;
  char Last = 'a' - 1;
  std::size_t Longest = 0;
  std::size_t Count = 0;
};

}  // namespace

TLetterIndex PackWords(const TDistinctWords& Found, std::string_view Text, TEntryList& Words) {
  const char* const TextEnd = Text.data() + Text.size();
  // Words taken in the text's order were compared with their neighbours
  // already, which gave their shared counts; others are compared here.
  std::vector<std::uint8_t> Counted;
  const std::vector<std::uint8_t>* Shared = &Found.SharedCounts();
  std::size_t Total = Found.PackedSize();
  if (Shared->size() != Found.size()) {
    Counted.resize(Found.size());
    Total = 0;
    std::string_view Prev;
    std::size_t i = 0;
    for (const std::string_view Word : Found) {
      Counted[i] = static_cast<std::uint8_t>(SharedCount(Prev, Word, TextEnd));
      Total += 1 + Word.size() - Counted[i++];
      Prev = Word;
    }
    Shared = &Counted;
  }

  std::string Bytes(Total, '\0');  // exactly the room the entries take
  std::vector<std::uint64_t> Checkpoints;
  Checkpoints.reserve((Found.size() + TEntryList::Stride - 1) / TEntryList::Stride);
  TEntryWriter Writer(Bytes.data(), Bytes.data() + Bytes.size(), Checkpoints);
  std::size_t i = 0;
  for (const std::string_view Word : Found) Writer.Add(Word, (*Shared)[i++], TextEnd);
  const TLetterIndex Index = Writer.Finish();
  // The entry offsets were noted on the way: no scan of the entries for them.
  Words.Assign(std::move(Bytes), std::move(Checkpoints), Found.size());
  return Index;
}

bool PackWordsInOrder(std::string& Bytes, TEntryList& Words, TLetterIndex& Index) {
  const std::size_t End = std::min(Bytes.find(PackedFormat::EndOfText), Bytes.size());
  char* const Text = Bytes.data();
  const char* const TextEnd = Text + Bytes.size();
  // A word and the byte after it take two bytes at least. Reserved here, so
  // that nothing is allocated (and nothing can throw) while the entries are
  // written in place.
  std::vector<std::uint64_t> Checkpoints;
  Checkpoints.reserve((End / 2 + 1) / TEntryList::Stride + 1);
  TLetterIndex Found;
  std::size_t Count = 0;
  bool InOrder = false;
  std::string Packed;
  // An entry takes at most its word and a byte, and a byte that is no letter
  // follows every word but the last: End + 1 bytes hold them all. The room
  // is not cleared first; only what the entries take is kept.
  Packed.resize_and_overwrite(End + 1, [&](char* const Start, const std::size_t Room) {
    TEntryWriter Writer(Start, Start + Room, Checkpoints);
    std::string_view Prev;
    InOrder = wordscan::ForEachWord(Text, End, [&](std::size_t Offset, std::size_t Length) {
      const std::string_view Word(Text + Offset, Length);
      const std::size_t Same = wordscan::CommonLength(Prev, Word, TextEnd);
      const bool After =
          Same < std::min(Prev.size(), Length)
              ? static_cast<unsigned char>(Word[Same]) > static_cast<unsigned char>(Prev[Same])
              : Length > Prev.size();
      if (!After) return false;
      Writer.Add(Word, std::min(Same, MaxShared), TextEnd);
      Prev = Word;
      return true;
    });
    Found = Writer.Finish();
    Count = Writer.Entries();
    return InOrder ? Writer.Written() : 0;
  });
  if (!InOrder) return false;
  Packed.shrink_to_fit();
  Words.Assign(std::move(Packed), std::move(Checkpoints), Count);
  Index = Found;
  return true;
}
