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

#include "cursortwins.h"
#include "fuzzsupport.h"
#include "udict.h"

namespace {

// The fast and the plain cursor must stand the same after every call.
class TTwins : public TCursorTwins {
 public:
  using TCursorTwins::TCursorTwins;

  bool NextWord() {
    const auto [A, B] = TCursorTwins::NextWord();
    FUZZ_CHECK(A == B);
    return A.Result;
  }
  void Lookup(const std::string& Word) {
    const auto [A, B] = TCursorTwins::Lookup(Word);
    FUZZ_CHECK(A == B);
  }
  TDic& Dic() { return FastDic(); }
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
