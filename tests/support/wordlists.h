// SPDX-License-Identifier: GPL-3.0-or-later
// Word lists written down compactly for tests: a word with its flags after
// it, "bee/40/10"; "cat" has none. Lists are in dictionary order.
#pragma once

#include <string>
#include <vector>

#include "udict.h"

using TWordList = std::vector<std::string>;

// One byte, for writing entries and file contents: Byte(0x80) + "cat".
inline std::string Byte(unsigned Value) { return std::string(1, static_cast<char>(Value)); }

// Replaces the entries of Dic by the words of List (in order) and builds the
// index, as a loaded file would leave it.
void Fill(TDic& Dic, const TWordList& List);
// The packed entries of List, each ended by CR LF, as a packed file holds them.
std::string PackedFile(const TWordList& List);
// The words of List without their flags, one a line, as a plain file holds them.
std::string PlainFile(const TWordList& List);
// Every word NextWord yields for Range a..z, lengths 0..255, with its flags.
TWordList AllWords(TDic& Dic);
// The words of the current range from the iteration's current position.
TWordList RemainingWords(TDic& Dic);
// The word of a TWordList item, without its flags.
std::string WordOf(const std::string& Item);
// The words of Items without their flags.
std::vector<std::string> WordsOf(const TWordList& Items);
// The flags of a TWordList item as the bits 0x40, 0x20, 0x10 of a head byte.
unsigned FlagsOf(const std::string& Item);
