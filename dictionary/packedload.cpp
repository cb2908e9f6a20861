// SPDX-License-Identifier: GPL-3.0-or-later
// A good file is recognised in two passes over its bytes. The first looks at
// 64 bytes at a time and sorts each into head, letter, CR, LF or other: the
// file's layout is good when every byte is one of the four, the first is a
// head and each follows the one before it as an entry's line allows (a head
// is followed by a letter; a letter by a letter, a line end or nothing; a CR
// by an LF, a head or nothing; an LF by a head or nothing). That pass also
// counts the line ends, so the entries' buffer is allocated once. The second
// pass takes the entries from head to head, checks each word against the
// one before it, copies it and notes it in the index. Only a bad file is
// read again, line by line, to name the line where it goes wrong.
#include "packedload.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "bytescan.h"
#include "packedformat.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using bytescan::BlockBytes;
constexpr std::size_t Wide = 16;    // bytes copied at once
constexpr std::size_t Stride = 64;  // entries between checkpoints (TEntryList::Stride)

// Whether the bytes of a file, which begin with a head byte, are laid out
// as entries and line ends; LineEnds receives the number of line-end bytes.
bool GoodLayout(std::string_view Bytes, std::size_t& LineEnds) {
  LineEnds = 0;
  // The class of the byte before the block, as the bit shifted into bit 0.
  bytescan::TByteClasses Before;
  const char* const End = Bytes.data() + Bytes.size();
  for (const char* p = Bytes.data(); p < End; p += BlockBytes) {
    char Block[BlockBytes];
    const bytescan::TByteClasses C = bytescan::Classify(bytescan::FullBlock(p, End, Block));
    const std::size_t Valid = std::min<std::size_t>(BlockBytes, static_cast<std::size_t>(End - p));
    const std::uint64_t Inside =
        Valid == BlockBytes ? ~std::uint64_t{0} : (std::uint64_t{1} << Valid) - 1;
    const auto After = [](std::uint64_t Mask, std::uint64_t Carry) {
      return Mask << 1 | Carry >> 63;
    };
    const std::uint64_t AfterHead = After(C.Heads, Before.Heads);
    const std::uint64_t AfterLetter = After(C.Letters, Before.Letters);
    const std::uint64_t AfterCr = After(C.Crs, Before.Crs);
    const std::uint64_t AfterLf = After(C.Lfs, Before.Lfs);
    const std::uint64_t Known = C.Heads | C.Letters | C.Crs | C.Lfs;
    const std::uint64_t Bad = ~Known | (AfterHead & ~C.Letters) | (AfterLetter & C.Heads) |
                              (AfterCr & (C.Letters | C.Crs)) | (AfterLf & ~C.Heads);
    if (Bad & Inside) return false;
    LineEnds += static_cast<std::size_t>(std::popcount((C.Crs | C.Lfs) & Inside));
    // Bit 63 of Before is the class of the block's last byte.
    const auto Last = [&](std::uint64_t Mask) { return Mask << (BlockBytes - Valid); };
    Before = {Last(C.Heads), Last(C.Letters), Last(C.Crs), Last(C.Lfs)};
  }
  // A head byte at the very end has no letters.
  return (Before.Heads >> 63) == 0;
}

// The bytes of the line end just before Next (a head or the end of the
// text), in a file whose layout is good: the byte before Next is a letter
// or ends a line, and a CR two bytes before can only start a CR LF.
std::size_t LineEndBefore(const char* Next) {
  return static_cast<std::size_t>(Next[-1] < 'a') + static_cast<std::size_t>(Next[-2] == '\r');
}

// What the check of a word needs of the word before it. A shared count is
// at most 15, so a word's first 16 letters are its kept letters and the
// start of its tail, and everything from its 17th letter on lies in its own
// tail in the file.
struct TPrevWord {
  alignas(Wide) unsigned char Head[Wide] = {};  // the first 16 letters, zeros after the end
  std::size_t Length = 0;
  const char* Rest = nullptr;  // the 17th letter on, in the file, when Length > 16
};

// What the walk has noted of the entries so far.
struct TTally {
  std::size_t Count = 0, Longest = 0;
  char Last = 'a' - 1;  // the last letter whose block has begun
};
// Where the walk over the entries stands.
struct TWalk {
  const char* p;  // the head of the next entry
  char* Out;      // where it is copied to
  TPrevWord Prev;
  TTally Tallied;
};

// The letters from the 17th on of the word with Length letters whose tail
// starts at Tail after Shared kept letters.
const char* RestOf(const char* Tail, std::size_t Shared, std::size_t Length) {
  return Length > Wide ? Tail + Wide - Shared : Tail;
}

// When the first 16 letters tie (zeros after a word's end): whether the
// word is after Prev by its letters from the 17th on. An equal word, or one
// that is a prefix of Prev, is not.
bool RestComesAfter(const TPrevWord& Prev, const char* Rest, std::size_t Length) {
  const std::string_view Mine(Rest, Length > Wide ? Length - Wide : 0);
  const std::string_view Before(Prev.Rest, Prev.Length > Wide ? Prev.Length - Wide : 0);
  return Mine > Before;
}

// Notes in the index an entry whose word has Length letters and that goes
// to OutOffset in the output.
void Tally(TTally& T, TPackedIndex& Index, std::size_t OutOffset, std::size_t Shared, char First,
           std::size_t Length) {
  if (T.Count % Stride == 0) [[unlikely]]
    Index.Checkpoints.push_back(OutOffset);
  T.Longest = std::max(T.Longest, Length);
  if (Shared == 0 && First > T.Last) [[unlikely]]
    FillLetterSlots(Index.LetterStart, T.Last, First, T.Count);
  ++T.Count;
}

// Takes the entries from W.p on while their heads lie before Stop, a byte at
// a time: exact reads and writes, for the first and last bytes of a file and
// where the processor has no 16-byte vectors. False when a word does not
// come after the one before it.
bool TakeExactly(TWalk& W, const char* Stop, const char* End, TPackedIndex& Index,
                 const char* OutBase) {
  while (W.p < Stop) {
    const char* const p = W.p;
    const char* const Next = FindHeadByte(p + 1, End);
    const auto Head = static_cast<unsigned char>(*p);
    const std::size_t Shared = Head & PackedFormat::CountMask;
    const std::size_t TailLength = static_cast<std::size_t>(Next - p - 1) - LineEndBefore(Next);
    const std::size_t Length = Shared + TailLength;
    const char* const Tail = p + 1;
    if (Shared > W.Prev.Length) return false;
    unsigned char New[Wide];
    for (std::size_t i = 0; i < Wide; ++i)
      New[i] = i < Shared                ? W.Prev.Head[i]
               : i - Shared < TailLength ? static_cast<unsigned char>(Tail[i - Shared])
                                         : 0;
    const int Order = std::memcmp(New, W.Prev.Head, Wide);
    const char* const Rest = RestOf(Tail, Shared, Length);
    if (Order < 0 || (Order == 0 && !RestComesAfter(W.Prev, Rest, Length))) return false;
    Tally(W.Tallied, Index, static_cast<std::size_t>(W.Out - OutBase), Shared, Tail[0], Length);
    std::memcpy(W.Out, p, 1 + TailLength);
    W.Out += 1 + TailLength;
    std::memcpy(W.Prev.Head, New, Wide);
    W.Prev.Length = Length;
    W.Prev.Rest = Rest;
    W.p = Next;
  }
  return true;
}

#if defined(__SSE2__)
using bytescan::PrefixMask;

// The same as TakeExactly with 16-byte moves: the previous word's first 16
// letters stay in a register, the new word's are its kept letters blended
// with the 16 bytes loaded from its tail, and one compare of the two finds
// the first letter that differs. Reads from 14 bytes before W.p up to 64
// after Stop, and writes up to 16 bytes from each entry's place in the
// output: the caller keeps Stop that far from the ends.
bool TakeWide(TWalk& Walk, const char* Stop, const char* End, TPackedIndex& Index,
              const char* OutBase) {
  // Everything the loop keeps is a local, and as few as can be: the stores
  // into the output may alias any memory, so a field would be reloaded
  // after every entry, and more values than registers spill to the stack.
  const char* p = Walk.p;
  char* Out = Walk.Out;
  std::size_t Count = Walk.Tallied.Count;
  std::size_t PrevLength = Walk.Prev.Length;
  const char* PrevRest = Walk.Prev.Rest;  // kept up to date only for words of 17 letters or more
  __m128i PrevHead = _mm_load_si128(reinterpret_cast<const __m128i*>(Walk.Prev.Head));
  // Zero where every word so far has no letter: the longest word of up to
  // 16 letters, read off once at the end. Longer ones are noted one by one.
  __m128i NoLetter = _mm_cmpeq_epi8(PrevHead, _mm_setzero_si128());
  std::size_t Longest = Walk.Tallied.Longest;
  THeadScanner Heads(p + 1, End);
  bool Good = true;
  while (p < Stop) {
    const char* const Next = Heads.Next();
    const std::size_t Shared = static_cast<unsigned char>(*p) & PackedFormat::CountMask;
    const std::size_t TailLength = static_cast<std::size_t>(Next - p - 1) - LineEndBefore(Next);
    const std::size_t Length = Shared + TailLength;
    const __m128i Kept = PrefixMask(Shared);
    const __m128i Loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1 - Shared));
    const __m128i NewHead =
        _mm_and_si128(_mm_or_si128(_mm_and_si128(Kept, PrevHead), _mm_andnot_si128(Kept, Loaded)),
                      PrefixMask(std::min(Length, Wide)));
    // Letters and zeros are below 0x80, so the signed compare orders them.
    const auto Differ =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(NewHead, PrevHead))) ^ 0xFFFFu;
    const auto Greater =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(NewHead, PrevHead)));
    if (Shared > PrevLength || (Greater & Differ & (0u - Differ)) == 0) [[unlikely]] {
      // A tie in the first 16 letters is decided by the rest; anything else
      // is a word not after the one before.
      const char* const Rest = p + 1 + Wide - Shared;
      if (Shared > PrevLength || Differ != 0 ||
          std::string_view(Rest, Length > Wide ? Length - Wide : 0) <=
              std::string_view(PrevRest, PrevLength > Wide ? PrevLength - Wide : 0)) {
        Good = false;
        break;
      }
    }
    if (Count % Stride == 0) [[unlikely]]
      Index.Checkpoints.push_back(static_cast<std::size_t>(Out - OutBase));
    if (Shared == 0 && p[1] > Walk.Tallied.Last) [[unlikely]]
      FillLetterSlots(Index.LetterStart, Walk.Tallied.Last, p[1], Count);
    ++Count;
    NoLetter = _mm_and_si128(NoLetter, _mm_cmpeq_epi8(NewHead, _mm_setzero_si128()));
    if (Length > Wide) [[unlikely]] {
      Longest = std::max(Longest, Length);
      PrevRest = p + 1 + Wide - Shared;
    }
    // The 16-byte copy may spill past the entry into bytes that the next
    // entries overwrite.
    if (TailLength < Wide) [[likely]]
      std::memcpy(Out, p, Wide);
    else
      std::memcpy(Out, p, 1 + TailLength);
    Out += 1 + TailLength;
    PrevHead = NewHead;
    PrevLength = Length;
    p = Next;
  }
  const auto Filled = static_cast<unsigned>(_mm_movemask_epi8(NoLetter)) | 0x10000u;
  Walk.p = p;
  Walk.Out = Out;
  Walk.Tallied.Count = Count;
  Walk.Tallied.Longest = std::max<std::size_t>(Longest, std::countr_zero(Filled));
  Walk.Prev.Length = PrevLength;
  Walk.Prev.Rest = PrevRest;
  _mm_store_si128(reinterpret_cast<__m128i*>(Walk.Prev.Head), PrevHead);
  return Good;
}
#endif

// The second pass over a file of good layout: false when a word does not
// come after the one before it.
bool TakeEntries(std::string_view Bytes, std::string& Entries, TPackedIndex& Index) {
  const char* const Text = Bytes.data();
  const char* const End = Text + Bytes.size();
  TWalk W{Text, Entries.data(), {}, {}};
  Index.LetterStart.fill(-1);
  Index.Checkpoints.clear();
#if defined(__SSE2__)
  // The wide loop reads 15 bytes before an entry's head and 16 after it, and
  // writes 16 bytes where the entry goes. Every entry keeps at least half of
  // its bytes (its head and a letter against at most two line-end bytes), so
  // 64 bytes before the end of the file leave 32 in the output.
  if (Bytes.size() > 4 * BlockBytes) {
    if (!TakeExactly(W, Text + Wide, End, Index, Entries.data()) ||
        !TakeWide(W, End - BlockBytes, End, Index, Entries.data()))
      return false;
  }
#endif
  if (!TakeExactly(W, End, End, Index, Entries.data())) return false;
  TTally& T = W.Tallied;
  FillLetterSlots(Index.LetterStart, T.Last, 'z' + 1, T.Count);
  Index.MaxWordLen = IndexCount(T.Longest);
  Index.Count = T.Count;
  return true;
}

// The first bad line of Bytes (cut at 0x1A) read line by line, or 0: what
// ReadPackedEntries reports, found the slow way once a file is known bad.
std::size_t FirstBadPackedLine(std::string_view Bytes) {
  Bytes = Bytes.substr(0, std::min(Bytes.find(PackedFormat::EndOfText), Bytes.size()));
  std::string Prev, Word;
  std::size_t i = 0;
  for (std::size_t Line = 1; i < Bytes.size(); ++Line) {
    const auto Head = static_cast<unsigned char>(Bytes[i]);
    std::size_t j = i + 1;
    while (j < Bytes.size() && Bytes[j] >= 'a' && Bytes[j] <= 'z') ++j;
    const bool AtLineEnd = j == Bytes.size() || Bytes[j] == '\r' || Bytes[j] == '\n';
    const std::size_t Shared = Head & PackedFormat::CountMask;
    if (Head < PackedFormat::HeadBit || !AtLineEnd || Shared > Prev.size()) return Line;
    Word.assign(Prev, 0, Shared);
    Word.append(Bytes.substr(i + 1, j - i - 1));
    if (Word <= Prev) return Line;
    Prev.swap(Word);
    if (j < Bytes.size())
      j += Bytes[j] == '\r' && j + 1 < Bytes.size() && Bytes[j + 1] == '\n' ? 2 : 1;
    i = j;
  }
  return 0;
}

}  // namespace

std::size_t ReadPackedEntries(std::string_view Bytes, std::string& Entries, TPackedIndex& Index) {
  Bytes = Bytes.substr(0, std::min(Bytes.find(PackedFormat::EndOfText), Bytes.size()));
  Entries.clear();
  if (Bytes.empty()) {
    Index = {};
    return 0;
  }
  std::size_t LineEnds = 0;
  if (!PackedFormat::IsHead(Bytes[0]) || !GoodLayout(Bytes, LineEnds))
    return FirstBadPackedLine(Bytes);
  Entries.assign(Bytes.size() - LineEnds, '\0');
  if (!TakeEntries(Bytes, Entries, Index)) return FirstBadPackedLine(Bytes);
  return 0;
}

std::size_t ReadPackedEntries(std::string_view Bytes, std::string& Entries) {
  TPackedIndex Index;
  return ReadPackedEntries(Bytes, Entries, Index);
}
