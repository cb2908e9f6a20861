// SPDX-License-Identifier: GPL-3.0-or-later
// NextWord and Lookup written out step by step on the dictionary's public
// fields: one entry unpacked after another with UnpackEntry, the look-up
// calling that walk until it gives a word not below the one sought. The fast
// ones are checked against these by the tests and the fuzz targets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "udict.h"

// What one call leaves behind: its result, the caller's word and flags, and
// the cursor (Position, CurWord, PrevWord, the range and the saved range).
struct TCursorState {
  bool Result = false;
  std::string Word;
  bool Flag40 = false, Flag20 = false, Flag10 = false;
  int Position = 0;
  std::string CurWord, PrevWord;
  char FirstLetter = 0, LastLetter = 0;
  std::uint8_t MinLen = 0, MaxLen = 0;
  std::array<std::uint8_t, 4> SavedRange{};
  bool operator==(const TCursorState&) const = default;
};

inline TCursorState CursorState(const TDic& Dic, bool Result, const std::string& Word, bool F40,
                                bool F20, bool F10) {
  return {Result,
          Word,
          F40,
          F20,
          F10,
          Dic.Position,
          Dic.CurWord,
          Dic.PrevWord,
          Dic.FirstLetter,
          Dic.LastLetter,
          Dic.MinLen,
          Dic.MaxLen,
          Dic.SavedRange};
}

namespace plain {

inline bool NextWord(TDic& Dic, std::string& Word, bool& Flag40, bool& Flag20, bool& Flag10) {
  const char Last = std::clamp(Dic.LastLetter, 'a', 'z');
  const int End = Dic.LetterStart[static_cast<std::size_t>(Last - 'a' + 1)];
  const int Count = static_cast<int>(Dic.Words.size());
  for (;;) {
    Dic.PrevWord = Dic.CurWord;
    Dic.CurWord.clear();
    ++Dic.Position;
    if (Dic.Position >= End || Dic.Position >= Count || Dic.Position < 0) return false;
    const std::string Entry(Dic.Words[static_cast<std::size_t>(Dic.Position)]);
    Dic.CurWord = UnpackEntry(Dic.PrevWord, Entry, Flag40, Flag20, Flag10);
    if (!Dic.CurWord.empty() && Dic.CurWord[0] > Dic.LastLetter) return false;
    const std::size_t Len = Dic.CurWord.size();
    if (Len >= Dic.MinLen && (Len <= Dic.MaxLen || Dic.MaxLen == 255)) {
      Word = Dic.CurWord;
      return true;
    }
  }
}

inline bool Lookup(TDic& Dic, const std::string& Word, bool& Flag40, bool& Flag20, bool& Flag10) {
  std::string W = Word;
  for (char& c : W)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (W.empty()) return false;
  if (Dic.IndexDirty) Dic.BuildIndex();
  if (!Dic.IsValidWord(W)) return false;
  const auto Len = static_cast<std::uint8_t>(std::min<std::size_t>(W.size(), 255));
  Dic.PushRange();
  Dic.SetRange(W[0], Len, W[0], Len);
  std::string T;
  while (plain::NextWord(Dic, T, Flag40, Flag20, Flag10) && T < W) {
  }
  Dic.PopRange();
  return T == W;
}

}  // namespace plain
