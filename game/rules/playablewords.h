// SPDX-License-Identifier: GPL-3.0-or-later
// The words a game may be played on: those of one length that carry no
// flag, in upper case, as the computer's secret word and the player's word
// the computer guesses are both drawn from them.
#pragma once

#include <cstdint>
#include <string>

#include "asciicase.h"
#include "udict.h"

// Calls Found(Word) for each of Dic's flag-free words of Length letters, in
// word order, Word in upper case. Leaves Dic's range at that length.
template <class TFound>
void ForEachPlayableWord(TDic& Dic, int Length, TFound&& Found) {
  const auto Len = static_cast<std::uint8_t>(Length);
  Dic.SetRange('a', Len, 'z', Len);
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (Dic.NextWord(Word, Flag40, Flag20, Flag10))
    if (!Flag40 && !Flag20 && !Flag10) Found(ToUpperAscii(Word));
}
