// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's letter index: where each first letter's block of entries
// begins, and the longest word. The dictionary keeps it, and the loaders of
// plain and packed files gather it while they take the words in, the same as
// rebuilding it from the entries afterwards.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

struct TLetterIndex {
  std::array<int, 27> LetterStart{};  // slot c - 'a': the first word from c on; slot 26 the end
  int MaxWordLen = 0;                 // the longest word's length
};

// A count of entries or letters as the index holds it: beyond int's range it
// stays at int's largest value.
inline int IndexCount(std::size_t Count) {
  return static_cast<int>(std::min<std::size_t>(Count, std::numeric_limits<int>::max()));
}

// The blocks of the letters after Last up to UpTo ('z' + 1 for the end slot)
// begin at entry Slot, and Last becomes UpTo; nothing changes when UpTo is
// not after Last.
inline void FillLetterSlots(std::array<int, 27>& LetterStart, char& Last, char UpTo,
                            std::size_t Slot) {
  const int Start = IndexCount(Slot);
  while (Last < UpTo) LetterStart[++Last - 'a'] = Start;
}
