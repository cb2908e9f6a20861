// SPDX-License-Identifier: GPL-3.0-or-later
// The walk keeps, for the current word, Matched (how many letters it shares
// with the word sought) and its order against that word (below, equal or
// above). An entry sharing Shared letters with its predecessor, where
// Shared > Matched, agrees with the predecessor up to and including the
// letter at Matched, so both stand the same against the word sought; only
// entries with Shared <= Matched are compared letter by letter. Such an entry
// is an anchor: its word is the sought word's first Shared letters and its
// own tail, so the words at the end are rebuilt from the last anchors.
#include "blocksearch.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "bytescan.h"
#include "packedformat.h"

namespace {

struct TAnchor {
  std::size_t Index = 0;
  std::size_t Offset = 0;  // byte offset of the entry
  std::size_t Shared = 0;  // letters its word takes from the sought word
};

// Unpacks entries From.Index .. To into Word (entry To) and Prev (the one
// before it, if it comes after From), as the step-by-step walk would.
void Rebuild(const TEntryList& Words, std::string_view Sought, const TAnchor& From, std::size_t To,
             std::string& Word, std::string& Prev) {
  std::string_view Entry = Words.EntryAt(From.Offset);
  Word.assign(Sought.data(), From.Shared);
  Word.append(Entry.data() + 1, Entry.size() - 1);
  std::size_t Offset = From.Offset + Entry.size();
  for (std::size_t i = From.Index + 1; i <= To; ++i) {
    Prev = Word;
    Entry = Words.EntryAt(Offset);
    Offset += Entry.size();
    const auto Head = static_cast<unsigned char>(Entry[0]);
    Word.resize(std::min<std::size_t>(Head & PackedFormat::CountMask, Word.size()));
    Word.append(Entry.data() + 1, Entry.size() - 1);
  }
}

// -1, 0 or 1 as Tail sorts below, equal to or above Rest; Common receives
// the letters they share.
int Compare(const char* Tail, std::size_t TailLength, std::string_view Rest, std::size_t& Common) {
  const std::size_t Limit = std::min(TailLength, Rest.size());
  std::size_t k = 0;
  while (k < Limit && Tail[k] == Rest[k]) ++k;
  Common = k;
  if (k < Limit)
    return static_cast<unsigned char>(Tail[k]) < static_cast<unsigned char>(Rest[k]) ? -1 : 1;
  return TailLength < Rest.size() ? -1 : TailLength > Rest.size() ? 1 : 0;
}

// Where a walk below the sought word may go on from: the first entry from
// From on, before StopAt, whose shared count is at most Matched (below 15).
struct TSkip {
  const char* Anchor = nullptr;    // that entry's head; null when there is none
  std::size_t Skipped = 0;         // entries before it from From on
  const char* LastHead = nullptr;  // without one, the last head before StopAt (or null)
};

TSkip SkipToAnchor(const char* From, const char* StopAt, const char* DataEnd, std::size_t Matched) {
  TSkip Skip;
  for (const char* b = From; b < StopAt; b += bytescan::BlockBytes) {
    char Block[bytescan::BlockBytes];
    std::uint64_t Heads, Low;
    bytescan::CountMasks(bytescan::FullBlock(b, DataEnd, Block), static_cast<unsigned>(Matched),
                         Heads, Low);
    if (StopAt - b < static_cast<std::ptrdiff_t>(bytescan::BlockBytes)) {
      const std::uint64_t Inside = (std::uint64_t{1} << (StopAt - b)) - 1;
      Heads &= Inside;
      Low &= Inside;
    }
    if (Low != 0) {
      const int At = std::countr_zero(Low);
      Skip.Anchor = b + At;
      Skip.Skipped +=
          static_cast<std::size_t>(std::popcount(Heads & ((std::uint64_t{1} << At) - 1)));
      return Skip;
    }
    if (Heads != 0) Skip.LastHead = b + 63 - std::countl_zero(Heads);
    Skip.Skipped += static_cast<std::size_t>(std::popcount(Heads));
  }
  return Skip;
}

}  // namespace

TSearchEnd SearchBlock(const TEntryList& Words, std::size_t First, std::size_t Stop,
                       const TBlockSearch& Search, std::string& CurWord, std::string& PrevWord) {
  TSearchEnd End;
  CurWord.clear();
  PrevWord.clear();
  End.Position = First;
  End.NextOffset = Words.OffsetOf(First);
  if (First >= Stop) return End;

  const std::string_view Sought = Search.Sought;
  const char LastLetter = Search.LastLetter;
  // Admitted lengths are MinLen + 0 .. MinLen + Span; a length below MinLen
  // wraps around to above any Span.
  const std::size_t MinLen = Search.MinLen;
  const std::size_t Span = Search.MaxLen == 255      ? SIZE_MAX - MinLen
                           : Search.MaxLen >= MinLen ? Search.MaxLen - MinLen
                                                     : 0;
  const bool NoneAdmitted = Search.MaxLen != 255 && Search.MaxLen < MinLen;
  const std::string_view Bytes = Words.Bytes();
  const char* const Data = Bytes.data();
  const char* p = Data + End.NextOffset;
  const char* const DataEnd = Data + Bytes.size();
  const char* StopAt = nullptr;  // entry Stop's head, once needed
  THeadScanner Heads(p + 1, DataEnd);
  std::size_t PrevLength = 0;
  std::size_t Matched = 0;
  // Whether the current word is not below the sought one; it changes only at
  // an anchor, and only then can the word's first letter change.
  bool NotBelow = false;
  bool Equal = false;
  bool PastLetter = false;
  char FirstLetter = 0;
  unsigned char Head = 0;
  TAnchor Older, Latest;
  std::size_t i = First;
  const char* Next = p;
  for (; i < Stop; ++i, p = Next) {
    Next = Heads.Next();
    Head = static_cast<unsigned char>(*p);
    const std::size_t Shared = std::min<std::size_t>(Head & PackedFormat::CountMask, PrevLength);
    const std::size_t Length = Shared + static_cast<std::size_t>(Next - p - 1);
    PrevLength = Length;
    if (Shared <= Matched) {
      std::size_t Common = 0;
      const int Order = Compare(p + 1, Length - Shared, Sought.substr(Shared), Common);
      Matched = Shared + Common;
      NotBelow = Order >= 0;
      Equal = Order == 0;
      if (Shared == 0) FirstLetter = Length > 0 ? p[1] : 0;
      Older = Latest;
      Latest = {i, static_cast<std::size_t>(p - Data), Shared};
      // A word that shares a letter with its predecessor begins as that one
      // did, so only here can the first letter go past the range.
      PastLetter = Length > 0 && FirstLetter > LastLetter;
      if (PastLetter) break;
    }
    if (NotBelow) {
      if (Length - MinLen <= Span && !NoneAdmitted) break;
    } else if (Matched < PackedFormat::MaxShared && Length > Matched) {
      // Below the sought word, only the next anchor can change anything:
      // the entries before it, sharing more than Matched letters with a
      // word longer than that, are skipped by their head bytes alone.
      if (!StopAt) StopAt = Data + Words.OffsetOf(Stop);
      const TSkip Skip = SkipToAnchor(Next, StopAt, DataEnd, Matched);
      if (Skip.Anchor) {
        i += Skip.Skipped;
        Next = Skip.Anchor;
        Heads = THeadScanner(Next + 1, DataEnd);
        // What the anchor takes from it is its own count, under this.
        PrevLength = Matched + 1;
      } else {
        if (Skip.LastHead) Head = static_cast<unsigned char>(*Skip.LastHead);
        i = Stop - 1;
        Next = StopAt;
      }
    }
  }
  if (i < Stop) {
    End.Position = i;
    End.NextOffset = static_cast<std::size_t>(Next - Data);
    End.Found = !PastLetter && Equal;
    End.Unpacked = true;
    End.Head = Head;
    if (Latest.Index < i)
      Rebuild(Words, Sought, Latest, i, CurWord, PrevWord);
    else if (i > First)
      Rebuild(Words, Sought, Older, i, CurWord, PrevWord);
    else
      Rebuild(Words, Sought, Latest, i, CurWord, PrevWord);
    return End;
  }
  // Ran out: the last word unpacked is the one before Stop.
  End.Position = Stop;
  End.NextOffset = static_cast<std::size_t>(p - Data);
  End.Unpacked = true;
  End.Head = Head;
  Rebuild(Words, Sought, Latest, Stop - 1, PrevWord, CurWord);
  CurWord.clear();
  return End;
}
