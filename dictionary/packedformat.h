// SPDX-License-Identifier: GPL-3.0-or-later
// The packed entry's layout, shared by the loaders, the entry list, the
// letter index and the command-line tool: a head byte (high bit set, three
// flag bits, the count of letters shared with the previous word) followed by
// the word's remaining letters.
#pragma once

#include <cstddef>

namespace PackedFormat {

inline constexpr unsigned char HeadBit = 0x80;
inline constexpr unsigned char Bit40 = 0x40;
inline constexpr unsigned char Bit20 = 0x20;
inline constexpr unsigned char Bit10 = 0x10;
inline constexpr unsigned char FlagBits = Bit40 | Bit20 | Bit10;
inline constexpr unsigned char CountMask = 0x0F;
// The most letters an entry can share with the previous word.
inline constexpr std::size_t MaxShared = CountMask;

// A byte that ends the text of a file, packed or plain, wherever it stands.
inline constexpr char EndOfText = 0x1A;

inline constexpr bool IsHead(char Byte) { return static_cast<unsigned char>(Byte) >= HeadBit; }

}  // namespace PackedFormat
