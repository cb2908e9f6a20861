// SPDX-License-Identifier: GPL-3.0-or-later
// PackEntry and UnpackEntry on arbitrary word pairs and flags. The input is
// one byte of flags (bits 6, 5, 4) followed by PrevWord, an LF, and Word.
// Packing then unpacking must give the word and the flags back, the head
// byte must carry the longest shared prefix up to 15, and unpacking an
// arbitrary entry must stay within its inputs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "udict.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const unsigned Bits = Data[0];
  const std::string Rest(reinterpret_cast<const char*>(Data) + 1, Size - 1);
  const std::size_t Split = std::min(Rest.find('\n'), Rest.size());
  const std::string PrevWord = Rest.substr(0, Split);
  const std::string Word = Split < Rest.size() ? Rest.substr(Split + 1) : std::string();
  const bool In40 = Bits & 0x40, In20 = Bits & 0x20, In10 = Bits & 0x10;

  const std::string Entry = PackEntry(PrevWord, Word, In40, In20, In10);
  FUZZ_CHECK(!Entry.empty());
  const auto Head = static_cast<unsigned char>(Entry[0]);
  FUZZ_CHECK((Head & 0x80) != 0);
  FUZZ_CHECK((Head & 0x70) == (Bits & 0x70));
  const std::size_t Shared = Head & 0x0F;
  std::size_t Common = 0;
  while (Common < PrevWord.size() && Common < Word.size() && PrevWord[Common] == Word[Common])
    ++Common;
  FUZZ_CHECK(Shared == std::min<std::size_t>(Common, 15));
  FUZZ_CHECK(Entry.substr(1) == Word.substr(Shared));

  bool Out40 = !In40, Out20 = !In20, Out10 = !In10;
  FUZZ_CHECK(UnpackEntry(PrevWord, Entry, Out40, Out20, Out10) == Word);
  FUZZ_CHECK(Out40 == In40 && Out20 == In20 && Out10 == In10);

  // Word itself taken as an entry: the prefix of PrevWord its count allows,
  // then the rest.
  const std::string Unpacked = UnpackEntry(PrevWord, Word, Out40, Out20, Out10);
  if (Word.empty()) {
    FUZZ_CHECK(Unpacked.empty());
  } else {
    const std::size_t Take =
        std::min<std::size_t>(static_cast<unsigned char>(Word[0]) & 0x0F, PrevWord.size());
    FUZZ_CHECK(Unpacked == PrevWord.substr(0, Take) + Word.substr(1));
  }
  return 0;
}
