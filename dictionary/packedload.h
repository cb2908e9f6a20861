// Reading the entries of a packed dictionary file and checking every one on
// the way, in one pass over the file's bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Puts the entries of a packed file's Bytes (up to the first 0x1A byte) into
// Entries, back to back without their line ends, and returns 0; or returns
// the number, from 1, of the first line that is not a good entry: a head byte
// of 0x80 or above, then letters 'a'..'z' up to a line end (CR LF, CR or LF)
// or the end of the file, a shared count no larger than the word before, and
// a word strictly after that word. Entries is unspecified after a failure.
std::size_t ReadPackedEntries(std::string_view Bytes, std::string& Entries);
