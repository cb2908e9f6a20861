// SPDX-License-Identifier: GPL-3.0-or-later
// Packing a sorted list of distinct words into entries, as loading a plain
// word list does: each word front-coded against the one before it, with no
// flags set.
#pragma once

#include <string>
#include <string_view>

#include "entrylist.h"
#include "letterindex.h"
#include "wordsort.h"

// Replaces the entries of Words with those of Found, which lie in Text, held
// in exactly the room they need, and returns their letter index, as
// rebuilding it from the entries would give it. Text is the
// whole buffer the words lie in: comparing and copying words may read ahead
// inside it.
TLetterIndex PackWords(const TDistinctWords& Found, std::string_view Text, TEntryList& Words);

// The same for the words of a plain list's whole text Bytes, read in one
// pass, when every word comes strictly after the one before (as in a list a
// program wrote, sorted and each word once): then Words and Index take them
// and the result is true. At the first word out of order it stops and
// returns false, Words and Index untouched, the text lower-cased part of the
// way, as DistinctWords does it.
bool PackWordsInOrder(std::string& Bytes, TEntryList& Words, TLetterIndex& Index);
