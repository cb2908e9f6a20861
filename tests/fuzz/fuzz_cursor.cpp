// SPDX-License-Identifier: GPL-3.0-or-later
// Takes arbitrary bytes as a dictionary's entries, pushed one by one (each
// head byte, 0x80 or above, starts an entry; a first byte below 0x80 is the
// seed for the calls), and drives two copies of it: one with Lookup and
// NextWord, the other with the same walk written out step by step. After
// every call both must stand the same: result, word, flags, range, saved
// range, Position, CurWord and PrevWord.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "plaincursor.h"
#include "udict.h"

namespace {

class TTwins {
 public:
  explicit TTwins(const TDic& Dic) : Fast(Dic), Plain(Dic) {}

  void SetRange(char First, std::uint8_t MinLen, char Last, std::uint8_t MaxLen) {
    Fast.SetRange(First, MinLen, Last, MaxLen);
    Plain.SetRange(First, MinLen, Last, MaxLen);
  }
  bool NextWord() {
    std::string A = "x", B = "x";
    bool a40 = true, a20 = false, a10 = true, b40 = true, b20 = false, b10 = true;
    const bool Ra = Fast.NextWord(A, a40, a20, a10);
    const bool Rb = plain::NextWord(Plain, B, b40, b20, b10);
    FUZZ_CHECK(CursorState(Fast, Ra, A, a40, a20, a10) == CursorState(Plain, Rb, B, b40, b20, b10));
    return Ra;
  }
  void Lookup(const std::string& Word) {
    bool a40 = false, a20 = true, a10 = false, b40 = false, b20 = true, b10 = false;
    const bool Ra = Fast.Lookup(Word, a40, a20, a10);
    const bool Rb = plain::Lookup(Plain, Word, b40, b20, b10);
    FUZZ_CHECK(CursorState(Fast, Ra, "", a40, a20, a10) ==
               CursorState(Plain, Rb, "", b40, b20, b10));
  }
  TDic& Dic() { return Fast; }

 private:
  TDic Fast;
  TDic Plain;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  std::uint64_t Seed = fuzz::Hash(Bytes);
  TDic Dic;
  std::size_t i = 0;
  while (i < Bytes.size() && static_cast<unsigned char>(Bytes[i]) < 0x80) ++i;
  while (i < Bytes.size()) {
    std::size_t j = i + 1;
    while (j < Bytes.size() && static_cast<unsigned char>(Bytes[j]) < 0x80) ++j;
    Dic.Words.push_back(Bytes.substr(i, j - i));
    i = j;
    // Now and then an entry arrives after the index was built.
    if (Dic.Words.size() == 3 && Seed % 5 == 0) Dic.BuildIndex();
  }
  if (Dic.IndexDirty) Dic.BuildIndex();

  TTwins Twins(Dic);
  // Every word and its neighbours, found by a plain walk of the whole list.
  std::vector<std::string> Probes = {"", "a", "z", std::string(300, 'b')};
  Twins.SetRange('a', 0, 'z', 255);
  std::string W;
  bool F40, F20, F10;
  for (int Steps = 0; Steps < 200 && Twins.Dic().NextWord(W, F40, F20, F10); ++Steps) {
    if (W.empty()) continue;
    Probes.push_back(W);
    Probes.push_back(W + "a");
    Probes.push_back(W.substr(0, W.size() - 1));
    std::string Changed = W;
    Changed.back() = static_cast<char>(Changed.back() == 'z' ? 'a' : Changed.back() + 1);
    Probes.push_back(Changed);
  }
  for (const std::string& Probe : Probes) {
    Twins.SetRange(static_cast<char>('a' + Seed % 26), static_cast<std::uint8_t>(Seed >> 5 & 3),
                   'z', (Seed >> 7) % 3 ? 255 : static_cast<std::uint8_t>(Seed >> 9 & 15));
    for (std::uint64_t Steps = Seed >> 13 & 3; Steps > 0; --Steps) Twins.NextWord();
    Twins.Lookup(Probe);
    Twins.NextWord();
    Twins.NextWord();
    Seed = Seed * 6364136223846793005u + 1442695040888963407u;
  }
  // Walks over ranges of letters and lengths, to the end and past it.
  for (int Range = 0; Range < 8; ++Range) {
    Seed = Seed * 6364136223846793005u + 1442695040888963407u;
    Twins.SetRange(static_cast<char>('a' + (Seed >> 20) % 26),
                   static_cast<std::uint8_t>(Seed >> 30 & 7),
                   static_cast<char>('a' + (Seed >> 40) % 26),
                   (Seed >> 50) % 4 ? static_cast<std::uint8_t>(Seed >> 52 & 15) : 255);
    for (std::size_t Step = 0; Step <= Dic.Words.size() + 1; ++Step)
      if (!Twins.NextWord() && Step % 2) break;
  }
  return 0;
}
