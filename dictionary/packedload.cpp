// The head bytes are found first, 64 bytes at a time, as a bit mask: in a
// good file each one starts a line, so the entries' starts come without
// parsing the entries before them, and the checks of one entry overlap with
// those of the next. An entry is good when its bytes up to the next head are
// its head, its letters and exactly one line end. The line a failure is
// reported at is the one a reader going line by line would stop at.
#include "packedload.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "bytescan.h"
#include "packedformat.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using PackedFormat::EndOfText;
constexpr std::size_t BlockBytes = 64;
constexpr std::size_t Wide = 16;  // bytes copied at once

// Bit i is set when p[i] is 0x80 or above.
std::uint64_t HeadMask(const char* p) {
#if defined(__SSE2__)
  std::uint64_t Mask = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    Mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(v))} << (16 * k);
  }
  return Mask;
#else
  std::uint64_t Mask = 0;
  for (std::size_t i = 0; i < BlockBytes; ++i)
    Mask |= std::uint64_t{PackedFormat::IsHead(p[i])} << i;
  return Mask;
#endif
}

// Length of the line end at the start of [p, End): CR LF, CR or LF; 0 for none.
std::size_t LineEndAt(const char* p, const char* End) {
  if (p == End) return 0;
  if (*p == '\n') return 1;
  if (*p != '\r') return 0;
  return p + 1 < End && p[1] == '\n' ? 2 : 1;
}

}  // namespace

std::size_t ReadPackedEntries(std::string_view Bytes, std::string& Entries) {
  Bytes = Bytes.substr(0, std::min(Bytes.find(EndOfText), Bytes.size()));
  if (Bytes.empty()) {
    Entries.clear();
    return 0;
  }
  if (!PackedFormat::IsHead(Bytes[0])) return 1;
  // A good file holds nothing but entries and line ends.
  std::size_t LineEnds = 0;
  for (const char c : Bytes) LineEnds += (c == '\r') + (c == '\n');
  Entries.assign(Bytes.size() - LineEnds, '\0');
  char* Out = Entries.data();
  char* const OutEnd = Out + Entries.size();

  // The previous word, in its first PrevLength bytes, with room for a
  // fixed-size copy past its end.
  std::string PrevBuffer(64, '\0');
  char* Prev = PrevBuffer.data();
  std::size_t PrevLength = 0;

  const char* const Text = Bytes.data();
  const char* const End = Text + Bytes.size();
  std::size_t Line = 0;
  // Checks the entry at p, which runs up to Stop (the next head, or End),
  // and copies it to Out; returns 0, or the line that fails.
  const auto Take = [&](const char* p, const char* Stop) -> std::size_t {
    ++Line;
    const auto Head = static_cast<unsigned char>(*p);
    const std::size_t Shared = Head & PackedFormat::CountMask;
    const char* const Letters = p + 1;
    // Stop is a head byte or End, so the letters end there at the latest.
    const char* const q = SkipLetters(Letters, End);
    const auto Length = static_cast<std::size_t>(q - Letters);
    // Exactly one line end up to Stop, or nothing at the end of the file.
    const auto Gap = static_cast<std::size_t>(Stop - q);
    const bool GoodEnd = Gap == 2   ? q[0] == '\r' && q[1] == '\n'
                         : Gap == 1 ? q[0] == '\r' || q[0] == '\n'
                                    : Gap == 0 && q == End;
    // Otherwise: without a line end this line fails; with more after it,
    // the next line does, which starts without a head byte.
    if (!GoodEnd && LineEndAt(q, Stop) == 0 && q != End) return Line;
    if (Shared > PrevLength || Length == 0) return Line;
    // Strictly after the previous word: decided by the first letter after
    // the shared ones, which a previous word that ends there lacks (0).
    // Without branching on that, since either is common.
    const auto First = static_cast<unsigned char>(*Letters);
    const unsigned char PrevFirst =
        Shared < PrevLength ? static_cast<unsigned char>(Prev[Shared]) : 0;
    if (First < PrevFirst) return Line;
    if (First == PrevFirst &&
        std::string_view(Letters, Length) <= std::string_view(Prev + Shared, PrevLength - Shared))
      return Line;
    if (!GoodEnd) return Line + 1;

    // A good entry's bytes all have their place in Out; the fixed-size copy
    // spills into room the next entries fill.
    const bool Short = Length <= Wide && End - Letters >= static_cast<std::ptrdiff_t>(Wide);
    *Out++ = static_cast<char>(Head);
    if (Short && OutEnd - Out >= static_cast<std::ptrdiff_t>(Wide))
      std::memcpy(Out, Letters, Wide);
    else
      std::memcpy(Out, Letters, Length);
    Out += Length;

    if (Shared + Length + Wide > PrevBuffer.size()) {
      PrevBuffer.resize(std::max(2 * PrevBuffer.size(), Shared + Length + Wide));
      Prev = PrevBuffer.data();
    }
    if (Short)
      std::memcpy(Prev + Shared, Letters, Wide);
    else
      std::memcpy(Prev + Shared, Letters, Length);
    PrevLength = Shared + Length;
    return 0;
  };

  // Each entry is taken once the next head is known.
  const char* Pending = Text;
  std::size_t Base = 0;
  char Tail[BlockBytes] = {};
  while (Base < Bytes.size()) {
    std::uint64_t Mask;
    if (Bytes.size() - Base >= BlockBytes) {
      Mask = HeadMask(Text + Base);
    } else {
      std::memcpy(Tail, Text + Base, Bytes.size() - Base);
      Mask = HeadMask(Tail);
    }
    if (Base == 0) Mask &= Mask - 1;  // the first head is Pending already
    for (; Mask; Mask &= Mask - 1) {
      const char* const Head = Text + Base + static_cast<std::size_t>(std::countr_zero(Mask));
      if (const std::size_t Failed = Take(Pending, Head)) return Failed;
      Pending = Head;
    }
    Base += BlockBytes;
  }
  return Take(Pending, End);
}
