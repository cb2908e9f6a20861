// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the words of a plain list's text: every run of letters in order,
// lower-cased on the way, and how many leading letters a word shares with
// the one before. The sorting of the words and the one-pass packing of a
// list in order both read the text so.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "bytescan.h"

namespace wordscan {

// Calls Found(Offset, Length) for every run of letters of Text[0, Size) in
// order, lower-casing the text on the way, until Found returns false; returns
// false then, true when every run was found. The whole block holding the
// last run found is lower-cased.
template <class TFound>
bool ForEachWord(char* Text, std::size_t Size, TFound&& Found) {
  std::size_t Start = 0;
  std::uint64_t Carry = 0;  // the byte before the block is a letter
  // Past the end the bytes count as no letters: a word that runs to the end
  // of the text ends there, in a block of its own when the text fills its
  // last block. Found is called in one place only, so that it is inlined.
  for (std::size_t Base = 0; Base < Size || Carry; Base += bytescan::BlockBytes) {
    const std::uint64_t Letters = Base < Size ? bytescan::LowerBytes(Text + Base, Size - Base) : 0;
    // Starts and ends alternate; a word carried over from the block before
    // ends before any word starts in this one.
    const std::uint64_t Before = (Letters << 1) | Carry;
    std::uint64_t Starts = Letters & ~Before;
    std::uint64_t Ends = ~Letters & Before;
    bool Open = Carry != 0;
    Carry = Letters >> 63;
    while (Ends) {
      const int End = std::countr_zero(Ends);
      Ends &= Ends - 1;
      if (!Open) {
        Start = Base + static_cast<std::size_t>(std::countr_zero(Starts));
        Starts &= Starts - 1;
      }
      Open = false;
      if (!Found(Start, Base + static_cast<std::size_t>(End) - Start)) return false;
    }
    if (Starts) Start = Base + static_cast<std::size_t>(std::countr_zero(Starts));
  }
  return true;
}

// How many leading bytes Word shares with Prev, at most the shorter length.
// Both lie in a buffer that ends at TextEnd, Word after Prev, so where 16
// bytes from Word are in it so are 16 from Prev; they are compared 16 at a
// time, which costs no mispredicted loop exit for the few shared letters of
// neighbours in a list.
inline std::size_t CommonLength(std::string_view Prev, std::string_view Word, const char* TextEnd) {
  const std::size_t Limit = std::min(Prev.size(), Word.size());
  std::size_t n = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; n < Limit && TextEnd - (Word.data() + n) >= 16; n += 16) {
      std::uint64_t A[2], B[2];
      std::memcpy(A, Prev.data() + n, 16);
      std::memcpy(B, Word.data() + n, 16);
      if (const std::uint64_t Low = A[0] ^ B[0]; Low != 0)
        return std::min(Limit, n + static_cast<std::size_t>(std::countr_zero(Low)) / 8);
      if (const std::uint64_t High = A[1] ^ B[1]; High != 0)
        return std::min(Limit, n + 8 + static_cast<std::size_t>(std::countr_zero(High)) / 8);
    }
  }
  while (n < Limit && Prev[n] == Word[n]) ++n;
  return std::min(n, Limit);
}

}  // namespace wordscan
