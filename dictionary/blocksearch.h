// SPDX-License-Identifier: GPL-3.0-or-later
// The search of a look-up through one letter's block of packed entries. It
// ends where unpacking the block word by word and stopping at the first word
// of the sought length that is not below the sought word would end, with the
// same words at hand, but it rebuilds words only where it has to: it keeps
// how many letters the current word shares with the word sought, and an
// entry that shares more than that with its predecessor is judged by its
// length alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "entrylist.h"

struct TBlockSearch {
  std::string_view Sought;  // letters, at least one
  std::uint8_t MinLen = 0;  // the lengths a word must have to be compared;
  std::uint8_t MaxLen = 0;  // a MaxLen of 255 also admits longer words
  char LastLetter = 'z';    // a word beginning after it ends the search
};

struct TSearchEnd {
  std::size_t Position = 0;    // the entry the search stopped at, or Stop
  std::size_t NextOffset = 0;  // byte offset in Words of entry Position + 1 (Stop when it ran out)
  bool Found = false;
  bool Unpacked = false;   // some entry was unpacked, the last one's head byte being Head
  unsigned char Head = 0;  // (its flags go to the caller)
};

// Searches entries First .. Stop - 1 of Words, the first of which is read
// after an empty word. CurWord and PrevWord receive the word of the entry
// the search stopped at (empty when it ran out) and the word before it
// (empty at First).
TSearchEnd SearchBlock(const TEntryList& Words, std::size_t First, std::size_t Stop,
                       const TBlockSearch& Search, std::string& CurWord, std::string& PrevWord);
