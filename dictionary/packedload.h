// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the entries of a packed dictionary file, checking every one and
// building the letter index on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "letterindex.h"

// What the dictionary's letter index and entry list need, gathered while the
// entries are read: the same as rebuilding them from the entries afterwards.
struct TPackedIndex : TLetterIndex {
  std::vector<std::uint64_t> Checkpoints;  // byte offset of every 64th entry
  std::size_t Count = 0;                   // entries
};

// Puts the entries of a packed file's Bytes (up to the first 0x1A byte) into
// Entries, back to back without their line ends, and returns 0; or returns
// the number, from 1, of the first line that is not a good entry: a head byte
// of 0x80 or above, then letters 'a'..'z' up to a line end (CR LF, CR or LF)
// or the end of the file, a shared count no larger than the word before, and
// a word strictly after that word. Entries and Index are unspecified after a
// failure.
std::size_t ReadPackedEntries(std::string_view Bytes, std::string& Entries, TPackedIndex& Index);
std::size_t ReadPackedEntries(std::string_view Bytes, std::string& Entries);
