// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of one dictionary driven call for call: one through TDic's own
// NextWord and Lookup, the other through the plain walk (plaincursor.h).
// Each call returns both states; the cursor test compares them with
// GoogleTest, the fuzz target with its own check.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "plaincursor.h"
#include "udict.h"

class TCursorTwins {
 public:
  using TStates = std::pair<TCursorState, TCursorState>;  // fast, plain

  explicit TCursorTwins(const TDic& Dic) : Fast(Dic), Plain(Dic) {}

  void SetRange(char First, std::uint8_t MinLen, char Last, std::uint8_t MaxLen) {
    Fast.SetRange(First, MinLen, Last, MaxLen);
    Plain.SetRange(First, MinLen, Last, MaxLen);
  }

  // The caller's word and flags start set otherwise than a call leaves them.
  // Every other call takes a fresh word, the others the word the caller
  // kept from the call before, as a caller's loop does (a string with room
  // already, which NextWord fills by fixed-size moves).
  TStates NextWord() {
    std::string A = "x", B = "x";
    Fresh = !Fresh;
    std::string& WordA = Fresh ? A : KeptA;
    std::string& WordB = Fresh ? B : KeptB;
    bool a40 = true, a20 = false, a10 = true, b40 = true, b20 = false, b10 = true;
    const bool Ra = Fast.NextWord(WordA, a40, a20, a10);
    const bool Rb = plain::NextWord(Plain, WordB, b40, b20, b10);
    return {CursorState(Fast, Ra, WordA, a40, a20, a10),
            CursorState(Plain, Rb, WordB, b40, b20, b10)};
  }

  TStates Lookup(const std::string& Word) {
    bool a40 = false, a20 = true, a10 = false, b40 = false, b20 = true, b10 = false;
    const bool Ra = Fast.Lookup(Word, a40, a20, a10);
    const bool Rb = plain::Lookup(Plain, Word, b40, b20, b10);
    return {CursorState(Fast, Ra, "", a40, a20, a10), CursorState(Plain, Rb, "", b40, b20, b10)};
  }

  TDic& FastDic() { return Fast; }

 private:
  TDic Fast;
  TDic Plain;
  std::string KeptA = "x", KeptB = "x";
  bool Fresh = false;
};
