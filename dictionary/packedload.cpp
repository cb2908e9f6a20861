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
#include <limits>

#include "bytescan.h"
#include "packedformat.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using bytescan::BlockBytes;
constexpr std::size_t Wide = 16;    // bytes copied at once
constexpr std::size_t Stride = 64;  // entries between checkpoints (TEntryList::Stride)

// One bit a byte of a 64-byte block, for each class of byte an entry's line holds.
struct TClasses {
  std::uint64_t Heads = 0, Letters = 0, Crs = 0, Lfs = 0;
};

TClasses Classify(const char* p) {
  TClasses C;
#if defined(__SSE2__)
  const __m128i BeforeA = _mm_set1_epi8('a' - 1);
  const __m128i AfterZ = _mm_set1_epi8('z' + 1);
  const __m128i Cr = _mm_set1_epi8('\r');
  const __m128i Lf = _mm_set1_epi8('\n');
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const auto Bits = [&](__m128i m) {
      return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(m))} << (16 * k);
    };
    // Signed compares: head bytes are negative, so never letters.
    C.Heads |= Bits(v);
    C.Letters |= Bits(_mm_and_si128(_mm_cmpgt_epi8(v, BeforeA), _mm_cmplt_epi8(v, AfterZ)));
    C.Crs |= Bits(_mm_cmpeq_epi8(v, Cr));
    C.Lfs |= Bits(_mm_cmpeq_epi8(v, Lf));
  }
#else
  for (std::size_t i = 0; i < BlockBytes; ++i) {
    const char c = p[i];
    C.Heads |= std::uint64_t{PackedFormat::IsHead(c)} << i;
    C.Letters |= std::uint64_t{c >= 'a' && c <= 'z'} << i;
    C.Crs |= std::uint64_t{c == '\r'} << i;
    C.Lfs |= std::uint64_t{c == '\n'} << i;
  }
#endif
  return C;
}

// Whether the bytes of a file, which begin with a head byte, are laid out
// as entries and line ends; LineEnds receives the number of line-end bytes.
bool GoodLayout(std::string_view Bytes, std::size_t& LineEnds) {
  LineEnds = 0;
  // The class of the byte before the block, as the bit shifted into bit 0.
  TClasses Before;
  const char* const End = Bytes.data() + Bytes.size();
  for (const char* p = Bytes.data(); p < End; p += BlockBytes) {
    char Block[BlockBytes];
    const TClasses C = Classify(bytescan::FullBlock(p, End, Block));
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

// Whether the word made of Prev's first Shared letters and Tail comes after
// Prev. The first letter after the shared ones decides, which a previous
// word that ends there lacks (0); the rest only when that one is equal.
bool ComesAfter(const char* Prev, std::size_t PrevLength, std::size_t Shared,
                std::string_view Tail) {
  const auto First = static_cast<unsigned char>(Tail[0]);
  const unsigned char Mine = Shared < PrevLength ? static_cast<unsigned char>(Prev[Shared]) : 0;
  if (First != Mine) return First > Mine;
  return Tail > std::string_view(Prev + Shared, PrevLength - Shared);
}

// The second pass over a file of good layout: false when a word does not
// come after the one before it. Everything the loop keeps is a local, since
// the stores into the entries' buffer may alias any memory.
bool TakeEntries(std::string_view Bytes, std::string& Entries, TPackedIndex& Index) {
  const char* const Text = Bytes.data();
  const char* const End = Text + Bytes.size();
  char* Out = Entries.data();
  // Far enough from the end for fixed-size copies out of the file and into
  // the entries: every entry keeps at least half of its bytes (its head and
  // a letter against at most two line-end bytes).
  const char* const SafeEnd = Bytes.size() > 4 * Wide ? End - 4 * Wide : Text;
  // The previous word, with room for a fixed-size copy past its end.
  std::string PrevBuffer(64, '\0');
  char* Prev = PrevBuffer.data();
  std::size_t PrevRoom = PrevBuffer.size();
  std::size_t PrevLength = 0;
  std::size_t Count = 0, Longest = 0;
  char Last = 'a' - 1;  // the last letter whose block has begun
  Index.LetterStart.fill(-1);
  Index.Checkpoints.clear();
  const auto Slot = [&] {
    return static_cast<int>(std::min<std::size_t>(Count, std::numeric_limits<int>::max()));
  };
  THeadScanner Heads(Text + 1, End);
  for (const char* p = Text; p < End;) {
    const char* const Next = Heads.Next();
    const auto Head = static_cast<unsigned char>(*p);
    const std::size_t Shared = Head & PackedFormat::CountMask;
    const std::string_view Tail(p + 1,
                                static_cast<std::size_t>(Next - p - 1) - LineEndBefore(Next));
    if (Shared > PrevLength || !ComesAfter(Prev, PrevLength, Shared, Tail)) return false;

    if (Count % Stride == 0)
      Index.Checkpoints.push_back(static_cast<std::size_t>(Out - Entries.data()));
    const std::size_t Length = Shared + Tail.size();
    Longest = std::max(Longest, Length);
    if (Shared == 0 && Tail[0] > Last) {
      for (char c = Last + 1; c <= Tail[0]; ++c) Index.LetterStart[c - 'a'] = Slot();
      Last = Tail[0];
    }
    ++Count;

    // The fixed-size copies may spill past the word into bytes that the
    // next entries overwrite.
    const bool Short = Tail.size() <= Wide && p < SafeEnd;
    *Out++ = static_cast<char>(Head);
    if (Short)
      std::memcpy(Out, Tail.data(), Wide);
    else
      std::memcpy(Out, Tail.data(), Tail.size());
    Out += Tail.size();
    if (Length + Wide > PrevRoom) {
      PrevBuffer.resize(std::max(2 * PrevRoom, Length + Wide));
      Prev = PrevBuffer.data();
      PrevRoom = PrevBuffer.size();
    }
    if (Short)
      std::memcpy(Prev + Shared, Tail.data(), Wide);
    else
      std::memcpy(Prev + Shared, Tail.data(), Tail.size());
    PrevLength = Length;
    p = Next;
  }
  for (char c = Last + 1; c <= 'z' + 1; ++c) Index.LetterStart[c - 'a'] = Slot();
  Index.MaxWordLen =
      static_cast<int>(std::min<std::size_t>(Longest, std::numeric_limits<int>::max()));
  Index.Count = Count;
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
