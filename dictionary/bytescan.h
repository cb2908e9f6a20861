// Scanning packed entries and words eight bytes at a time: entries and words
// are a few bytes long, so a byte-by-byte search pays a mispredicted loop
// exit for nearly every one of them.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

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

}  // namespace bytescan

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
