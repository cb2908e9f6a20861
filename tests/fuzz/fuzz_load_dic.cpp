// SPDX-License-Identifier: GPL-3.0-or-later
// Loads arbitrary bytes as a dictionary file, once as they come and once with
// the first byte forced to 0x80 or above so that the packed reader sees them
// too, and compares the result with the reference model. The load replaces a
// dictionary that was part way through an iteration. After every successful
// load the dictionary must pass the invariant and service checks; after a
// refused one it must be empty and still answer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "referencemodel.h"
#include "udict.h"

namespace {

// The dictionary each input replaces.
const std::string& Previous() {
  static const std::string Path = [] {
    const std::string P = fuzz::ScratchFile("previous.txt");
    fuzz::WriteFile(P, "apple banana cherry date elder fig grape hangman kiwi lemon mango");
    return P;
  }();
  return Path;
}

void CheckLoad(const std::string& Bytes) {
  const std::string Path = fuzz::ScratchFile("words.dic");
  fuzz::WriteFile(Path, Bytes);
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Previous());
  // Leave an iteration of the old words part way through.
  const std::uint64_t Seed = fuzz::Hash(Bytes);
  Dic.SetRange(static_cast<char>('a' + Seed % 4), 0, 'z', 255);
  std::string Word;
  bool F40, F20, F10;
  for (std::uint64_t i = (Seed >> 8) % 6; i > 0; --i) Dic.NextWord(Word, F40, F20, F10);
  Dic.LoadDic(Path);

  std::vector<std::string> Words;
  std::vector<unsigned> Flags;
  if (reference::LooksPacked(Bytes)) {
    const reference::TPackedResult Expected = reference::PackedWords(Bytes);
    if (!Expected.Good) {
      FUZZ_CHECK(UI.Messages.size() == 1);
      FUZZ_CHECK(UI.Messages[0] == "Dictionary file " + Path + " is damaged at line " +
                                       std::to_string(Expected.BadLine));
      FUZZ_CHECK(Dic.FileName == Previous());
      FUZZ_CHECK(!Dic.NextWord(Word, F40, F20, F10));
      fuzz::CheckEmptyAndUsable(Dic);
      return;
    }
    Words = Expected.Words;
    Flags = Expected.Flags;
  } else {
    Words = reference::PlainWords(Bytes);
    Flags.assign(Words.size(), 0);
  }
  FUZZ_CHECK(UI.Messages.empty());
  FUZZ_CHECK(Dic.Loaded && !Dic.Modified && Dic.FileName == Path);

  // Whatever the iteration yields now is a word of the new dictionary.
  for (std::size_t Steps = 0; Dic.NextWord(Word, F40, F20, F10); ++Steps) {
    FUZZ_CHECK(Steps < Words.size());
    const auto At = std::lower_bound(Words.begin(), Words.end(), Word);
    FUZZ_CHECK(At != Words.end() && *At == Word);
    FUZZ_CHECK(fuzz::FlagBits(F40, F20, F10) ==
               Flags[static_cast<std::size_t>(At - Words.begin())]);
  }

  const fuzz::TListing All = fuzz::ListAll(Dic);
  FUZZ_CHECK(All.Words == Words);
  FUZZ_CHECK(All.Flags == Flags);
  fuzz::CheckInvariants(Dic, All);
  fuzz::CheckServices(Dic, All, Seed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  CheckLoad(Bytes);
  if (!Bytes.empty() && static_cast<unsigned char>(Bytes[0]) < 0x80) {
    Bytes[0] = static_cast<char>(Bytes[0] | 0x80);
    CheckLoad(Bytes);
  }
  return 0;
}
