// SPDX-License-Identifier: GPL-3.0-or-later
// Saves every dictionary that loads, packed and expanded, checks the bytes
// written, and loads each file back: the packed file gives the same words
// and flags, the expanded one the same words without flags.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "udict.h"

namespace {

fuzz::TListing LoadListing(const std::string& Path) {
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Path);
  FUZZ_CHECK(UI.Messages.empty() && Dic.Loaded);
  fuzz::TListing All = fuzz::ListAll(Dic);
  fuzz::CheckInvariants(Dic, All);
  return All;
}

void RoundTrip(const std::string& Bytes) {
  const std::string Source = fuzz::ScratchFile("source.txt");
  fuzz::WriteFile(Source, Bytes);
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Source);
  if (!Dic.Loaded) return;
  const fuzz::TListing All = fuzz::ListAll(Dic);

  const std::string Packed = fuzz::ScratchFile("saved.dic");
  std::string Expected;
  for (std::size_t i = 0; i < Dic.Words.size(); ++i) {
    Expected += Dic.Words[i];
    Expected += "\r\n";
  }
  Dic.SaveDic(Packed);
  FUZZ_CHECK(!Dic.Modified);
  FUZZ_CHECK(fuzz::ReadFile(Packed) == Expected);
  const fuzz::TListing FromPacked = LoadListing(Packed);
  FUZZ_CHECK(FromPacked.Words == All.Words && FromPacked.Flags == All.Flags);

  const std::string Expanded = fuzz::ScratchFile("saved.EXT");
  Expected.clear();
  for (const std::string& W : All.Words) Expected += W + "\r\n";
  Dic.SaveDic(Expanded);
  FUZZ_CHECK(fuzz::ReadFile(Expanded) == Expected);
  const fuzz::TListing FromExpanded = LoadListing(Expanded);
  FUZZ_CHECK(FromExpanded.Words == All.Words);
  FUZZ_CHECK(FromExpanded.Flags == std::vector<unsigned>(All.Words.size(), 0));
  FUZZ_CHECK(UI.Messages.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  RoundTrip(Bytes);
  if (!Bytes.empty() && static_cast<unsigned char>(Bytes[0]) < 0x80) {
    Bytes[0] = static_cast<char>(Bytes[0] | 0x80);
    RoundTrip(Bytes);
  }
  return 0;
}
