// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning packed entries and words eight or 64 bytes at a time: entries and
// words are a few bytes long, so a byte-by-byte search pays a mispredicted
// loop exit for nearly every one of them. Every scan of a 64-byte block into
// bit masks, of plain text and of packed files alike, is here.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "asciicase.h"

namespace bytescan {

constexpr std::uint64_t HighBits = 0x8080808080808080;

inline std::uint64_t Load8(const char* p) {
  std::uint64_t Bytes;
  std::memcpy(&Bytes, p, 8);
  return Bytes;
}

// The high bit of each byte of Bytes that is 'a'..'z'.
inline std::uint64_t LetterBits(std::uint64_t Bytes) {
  // With the high bits cleared no sum below carries into the next byte:
  // t + 0x1F reaches 0x80 from 'a' on, t + 0x05 from '{' on.
  const std::uint64_t t = Bytes & ~HighBits;
  return ~Bytes & (t + 0x1F1F1F1F1F1F1F1F) & ~(t + 0x0505050505050505) & HighBits;
}

// Bytes looked at together by the 64-bit masks below.
inline constexpr std::size_t BlockBytes = 64;

// Bit i is set when p[i] is 0x80 or above, for the 64 bytes from p.
inline std::uint64_t HighMask(const char* p) {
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
    Mask |= std::uint64_t{static_cast<unsigned char>(p[i]) >= 0x80} << i;
  return Mask;
#endif
}

// Lower-cases A..Z in the 64 bytes at p and returns their mask of 'a'..'z'.
inline std::uint64_t LowerBlock(char* p) {
#if defined(__SSE2__)
  std::uint64_t Mask = 0;
  for (int k = 0; k < 4; ++k) {
    auto* Chunk = reinterpret_cast<__m128i*>(p + 16 * k);
    __m128i v = _mm_loadu_si128(Chunk);
    // Signed compares: bytes of 0x80 and above are negative, never letters.
    const __m128i Upper = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('A' - 1)),
                                        _mm_cmplt_epi8(v, _mm_set1_epi8('Z' + 1)));
    v = _mm_or_si128(v, _mm_and_si128(Upper, _mm_set1_epi8(0x20)));
    _mm_storeu_si128(Chunk, v);
    const __m128i Lower = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)),
                                        _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
    Mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(Lower))} << (16 * k);
  }
  return Mask;
#else
  std::uint64_t Mask = 0;
  for (std::size_t i = 0; i < BlockBytes; ++i) {
    p[i] = ToLowerAscii(p[i]);
    Mask |= std::uint64_t{p[i] >= 'a' && p[i] <= 'z'} << i;
  }
  return Mask;
#endif
}

// The same for the Size bytes at p, up to 64: bytes past them count as no
// letters and are not touched.
inline std::uint64_t LowerBytes(char* p, std::size_t Size) {
  if (Size >= BlockBytes) return LowerBlock(p);
  char Tail[BlockBytes] = {};  // zero bytes are no letters
  std::memcpy(Tail, p, Size);
  const std::uint64_t Mask = LowerBlock(Tail) & ((std::uint64_t{1} << Size) - 1);
  std::memcpy(p, Tail, Size);
  return Mask;
}

// One bit a byte of a 64-byte block, for each class of byte a packed
// entry's line holds.
struct TByteClasses {
  std::uint64_t Heads = 0, Letters = 0, Crs = 0, Lfs = 0;
};

inline TByteClasses Classify(const char* p) {
  TByteClasses C;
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
    C.Heads |= std::uint64_t{static_cast<unsigned char>(c) >= 0x80} << i;
    C.Letters |= std::uint64_t{c >= 'a' && c <= 'z'} << i;
    C.Crs |= std::uint64_t{c == '\r'} << i;
    C.Lfs |= std::uint64_t{c == '\n'} << i;
  }
#endif
  return C;
}

// For the 64 bytes from p: in Heads the bit of each byte of 0x80 or above,
// in Low those of them whose shared count (the low four bits) is at most
// MaxCount.
inline void CountMasks(const char* p, unsigned MaxCount, std::uint64_t& Heads, std::uint64_t& Low) {
  Heads = Low = 0;
#if defined(__SSE2__)
  // Masked to 0x8F a head byte reads, signed, -128 plus its count; any
  // other byte reads 0 to 15.
  const __m128i Keep = _mm_set1_epi8(static_cast<char>(0x8F));
  const __m128i Above = _mm_set1_epi8(static_cast<char>(-128 + static_cast<int>(MaxCount) + 1));
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const auto Bits = [k](__m128i m) {
      return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(m))} << (16 * k);
    };
    Heads |= Bits(v);
    Low |= Bits(_mm_cmplt_epi8(_mm_and_si128(v, Keep), Above));
  }
#else
  for (std::size_t i = 0; i < BlockBytes; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    Heads |= std::uint64_t{c >= 0x80} << i;
    Low |= std::uint64_t{c >= 0x80 && (c & 0x0F) <= MaxCount} << i;
  }
#endif
}

// Bit i is set when p[i] is 0x80 or above, for the 16 bytes from p.
inline unsigned HeadMask16(const char* p) {
#if defined(__SSE2__)
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
#else
  unsigned Mask = 0;
  for (unsigned i = 0; i < 16; ++i) Mask |= unsigned{static_cast<unsigned char>(p[i]) >= 0x80} << i;
  return Mask;
#endif
}

#if defined(__SSE2__)
// Byte i of row n is 0xFF when i < n.
inline constexpr auto PrefixMasks = [] {
  std::array<std::array<unsigned char, 16>, 17> Masks{};
  for (std::size_t n = 0; n <= 16; ++n)
    for (std::size_t i = 0; i < n; ++i) Masks[n][i] = 0xFF;
  return Masks;
}();

// All ones in the first n bytes, n up to 16: a blend of the first n bytes
// of one vector with the rest of another.
inline __m128i PrefixMask(std::size_t n) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(PrefixMasks[n].data()));
}
#endif

// The 64 bytes from p, or the bytes up to End followed by zeros, into Block.
inline const char* FullBlock(const char* p, const char* End, char (&Block)[BlockBytes]) {
  if (End - p >= static_cast<std::ptrdiff_t>(BlockBytes)) return p;
  std::memset(Block, 0, BlockBytes);
  std::memcpy(Block, p, static_cast<std::size_t>(End - p));
  return Block;
}

}  // namespace bytescan

// The head bytes (0x80 or above) of [Begin, End) one after another, found 64
// bytes at a time: entries are a few bytes long, so one mask serves many.
class THeadScanner {
 public:
  THeadScanner(const char* Begin, const char* End)
      : Base(Begin), End(End), Mask(MaskAt(Begin, End)) {}

  // The next head byte, or End when there is none left.
  const char* Next() {
    while (Mask == 0) {
      Base += bytescan::BlockBytes;
      if (Base >= End) return End;
      Mask = MaskAt(Base, End);
    }
    const char* const Head = Base + std::countr_zero(Mask);
    Mask &= Mask - 1;
    return Head;
  }

 private:
  // Takes no object, so that the scanner's fields can stay in registers.
  static std::uint64_t MaskAt(const char* p, const char* End) {
    if (p >= End) return 0;
    if (End - p >= static_cast<std::ptrdiff_t>(bytescan::BlockBytes)) return bytescan::HighMask(p);
    char Block[bytescan::BlockBytes];
    return bytescan::HighMask(bytescan::FullBlock(p, End, Block));
  }

  const char* Base;
  const char* End;
  std::uint64_t Mask;
};

// The first byte of [p, End) that is 0x80 or above, or End.
inline const char* FindHeadByte(const char* p, const char* End) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; End - p >= 8; p += 8)
      if (const std::uint64_t High = bytescan::Load8(p) & bytescan::HighBits; High != 0)
        return p + std::countr_zero(High) / 8;
  }
  while (p < End && static_cast<unsigned char>(*p) < 0x80) ++p;
  return p;
}

// The first byte of [p, End) that is not 'a'..'z', or End.
inline const char* SkipLetters(const char* p, const char* End) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; End - p >= 8; p += 8)
      if (const std::uint64_t Other =
              ~bytescan::LetterBits(bytescan::Load8(p)) & bytescan::HighBits;
          Other != 0)
        return p + std::countr_zero(Other) / 8;
  }
  while (p < End && *p >= 'a' && *p <= 'z') ++p;
  return p;
}
