// SPDX-License-Identifier: GPL-3.0-or-later
// A player's list of any bytes, through the loader the game reads it with:
// the file read back by ReadPlayerList, its encoding told (byte-order mark
// included), its letters folded by the common fold and by one with a
// language's own spellings laid over it, and the words loaded into a
// dictionary. What plays must be words of 3 to 10 letters a-z, sorted and
// each once, loaded exactly; what is skipped each once and valid UTF-8; a
// packed list left to the dictionary whole; a byte-order mark in front of
// UTF-8 text changing nothing; and the file's result the same as the
// bytes'.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "playerlist.h"
#include "playerlistfile.h"
#include "udict.h"

namespace {

bool IsUtf8Text(const std::string& Text) {
  // Re-read as a list of its own, valid UTF-8 is taken for UTF-8.
  return ListEncoding(Text) == TListEncoding::Utf8 || Text.empty();
}

void CheckRead(const std::string& Bytes, const TLetterFold& Fold, const TPlayerWords& Read) {
  for (std::size_t i = 0; i < Read.Words.size(); ++i) {
    const std::string& W = Read.Words[i];
    FUZZ_CHECK(W.size() >= 3 && W.size() <= 10);
    FUZZ_CHECK(std::all_of(W.begin(), W.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    FUZZ_CHECK(i == 0 || Read.Words[i - 1] < W);
  }
  std::set<std::string> Seen;
  for (const TSkippedWord& Word : Read.Skipped) {
    FUZZ_CHECK(!Word.Written.empty());
    FUZZ_CHECK(Seen.insert(Word.Written).second);
    FUZZ_CHECK(Word.Written.find('\x1A') == std::string::npos);
    FUZZ_CHECK(IsUtf8Text(Word.Written));
  }
  if (Read.Encoding == TListEncoding::Packed) {
    FUZZ_CHECK(!Bytes.empty() && PackedFormat::IsHead(Bytes[0]));
    FUZZ_CHECK(Read.Words.empty() && Read.Skipped.empty());
    return;
  }
  // Every run: its letters in A-Z when it plays, nothing otherwise.
  ForEachListRun(Bytes, Read.Encoding, Fold, [](const TListRun& Run) {
    FUZZ_CHECK(!Run.Written.empty());
    FUZZ_CHECK((Run.Fault == TListRun::TFault::None) == !Run.Letters.empty());
    for (const char c : Run.Letters) FUZZ_CHECK((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);

  const TPlayerWords Read = ReadPlayerWords(Bytes);
  CheckRead(Bytes, TLetterFold::Common(), Read);
  static const TLetterSpelling Own[] = {
      {U'\u00e4', "ae"}, {U'\u00f6', "oe"}, {U'\u00fc', "ue"}, {U'\u00e9', ""}};
  static const TLetterFold OwnFold(Own);
  const TPlayerWords ReadOwn = ReadPlayerWords(Bytes, OwnFold);
  CheckRead(Bytes, OwnFold, ReadOwn);
  FUZZ_CHECK(ReadOwn.Encoding == Read.Encoding);

  if (Read.Encoding == TListEncoding::Utf8) {
    const TPlayerWords Marked = ReadPlayerWords("\xEF\xBB\xBF" + Bytes);
    FUZZ_CHECK(Marked.Encoding == TListEncoding::Utf8Marked);
    FUZZ_CHECK(Marked.Words == Read.Words);
  }

  // The words play as read.
  TDic Dic;
  Dic.LoadWordList(Read.Words, "list");
  const fuzz::TListing All = fuzz::ListAll(Dic);
  fuzz::CheckInvariants(Dic, All);
  FUZZ_CHECK(All.Words == Read.Words);

  // The file gives what its bytes give.
  const std::string Path = fuzz::ScratchFile("player-list.txt");
  fuzz::WriteFile(Path, Bytes);
  const TPlayerList List = ReadPlayerList(Path);
  FUZZ_CHECK(List.Read.Words == Read.Words);
  FUZZ_CHECK(List.Read.Encoding == Read.Encoding);
  if (Read.Encoding != TListEncoding::Packed)
    FUZZ_CHECK((List.Failure == TListFailure::NoWordToPlay) == Read.Words.empty());
  else
    FUZZ_CHECK(List.Failure != TListFailure::Missing && List.Failure != TListFailure::Unreadable);
  return 0;
}
