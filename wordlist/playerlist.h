// SPDX-License-Identifier: GPL-3.0-or-later
// A word list a player or a teacher made, read in whatever spelling it was
// saved. A byte-order mark (UTF-8, UTF-16) or text that is valid UTF-8 is
// read as such; a file whose first lines read as packed entries is a packed
// dictionary, left to the dictionary's own loader; anything else is Latin-1
// as Windows writes it (Windows-1252), where a UTF-8 sequence pasted in is
// still read as UTF-8. A word is a run of letters of any script between
// blanks, line ends and punctuation. A run joined by an apostrophe or a
// hyphen between letters ("aujourd'hui", "well-known"), or holding digits
// or control characters, is no single word and is skipped whole; so is one
// with a letter that has no spelling in A-Z (letterfold.h). A run of digits
// alone is no word and is not counted. The text ends at a 0x1A byte.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "letterfold.h"

enum class TListEncoding { Utf8, Utf8Marked, Utf16LE, Utf16BE, Latin1, Packed };

// How a list's bytes are to be read.
TListEncoding ListEncoding(std::string_view Bytes);

// One run of a text list.
struct TListRun {
  enum class TFault {
    None,        // Letters spells it
    NotAWord,    // joined by an apostrophe or hyphen, or holding digits or control characters
    Unplayable,  // a letter with no spelling in A-Z
  };
  std::string Written;  // as the list writes it, in UTF-8; control characters as U+FFFD
  std::string Letters;  // its letters in A-Z and a-z, each in its case; "" unless Fault is None
  TFault Fault = TFault::None;
};

// Calls Found for every run of a text list's Bytes read as Encoding (not
// Packed), in order.
void ForEachListRun(std::string_view Bytes, TListEncoding Encoding, const TLetterFold& Fold,
                    const std::function<void(const TListRun&)>& Found);

// Why a word of a player's list does not play.
enum class TSkipReason {
  TooShort,    // fewer than 3 letters
  TooLong,     // more than 10
  NotAWord,    // an apostrophe, a hyphen, a digit or a control character inside
  Unplayable,  // a letter that has no spelling in A-Z
};

struct TSkippedWord {
  std::string Written;  // as the list writes it, in UTF-8
  TSkipReason Reason;
};

struct TPlayerWords {
  TListEncoding Encoding = TListEncoding::Utf8;
  // The words that play: lower case a-z, 3 to 10 letters, sorted, each
  // once. Empty for a packed list, which the dictionary reads itself.
  std::vector<std::string> Words;
  std::vector<TSkippedWord> Skipped;  // each once, in the order the list has them
};

// The words of a player's list, folded to A-Z by Fold.
TPlayerWords ReadPlayerWords(std::string_view Bytes,
                             const TLetterFold& Fold = TLetterFold::Common());
