// SPDX-License-Identifier: GPL-3.0-or-later
// The words a game may be played on: those of one length that carry no
// flag, in upper case, as the computer's secret word and the player's word
// the computer guesses are both drawn from them.
#pragma once

#include <cstdint>
#include <string>

#include "asciicase.h"
#include "udict.h"

// A word the game may play: one with none of the three flags.
inline bool IsPlayable(bool Flag40, bool Flag20, bool Flag10) {
  return !Flag40 && !Flag20 && !Flag10;
}

// True when Dic holds Word (either case) and it is playable.
inline bool IsPlayableWord(TDic& Dic, const std::string& Word) {
  bool Flag40 = false, Flag20 = false, Flag10 = false;
  return Dic.Lookup(Word, Flag40, Flag20, Flag10) && IsPlayable(Flag40, Flag20, Flag10);
}

// Calls Found(Word) for each of Dic's flag-free words of Length letters, in
// word order, Word in upper case. Leaves Dic's range at that length.
template <class TFound>
void ForEachPlayableWord(TDic& Dic, int Length, TFound&& Found) {
  const auto Len = static_cast<std::uint8_t>(Length);
  Dic.SetRange('a', Len, 'z', Len);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10))
    if (IsPlayable(Flag40, Flag20, Flag10)) Found(ToUpperAscii(Word));
}
