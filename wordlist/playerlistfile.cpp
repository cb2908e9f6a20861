// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerlistfile.h"

#include "fileio.h"
#include "packedformat.h"
#include "packedload.h"
#include "wordrules.h"

namespace {

// Whether the packed entries, back to back, hold a word of 3 to 10 letters.
bool HoldsGameWord(std::string_view Entries) {
  std::size_t Previous = 0, Length = 0;
  // Runs one step past the last byte, because a word is judged only once the next head or the end
  // of the entries closes it.
  for (std::size_t At = 0; At <= Entries.size(); ++At) {
    if (At == Entries.size() || PackedFormat::IsHead(Entries[At])) {
      if (At > 0 && Length >= ShortestGameWord && Length <= LongestGameWord) return true;
      if (At == Entries.size()) break;
      Previous = Length;
      // The head's count says how many letters carry over from the word before, capped at that
      // word's length: after a 5-letter word, a count of 3 and two more bytes give 3 + 2 = 5.
      Length = std::min<std::size_t>(
          static_cast<unsigned char>(Entries[At]) & PackedFormat::CountMask, Previous);
    } else {
      ++Length;
    }
  }
  return false;
}

}  // namespace

TPlayerList ReadPlayerList(const std::string& FileName, const TLetterFold& Fold) {
  TPlayerList List;
  if (!FileExists(FileName)) {
    List.Failure = TListFailure::Missing;
    return List;
  }
  std::string Bytes;
  try {
    Bytes = ReadWholeFile(FileName);
  } catch (const EFileError& Error) {
    List.Failure = TListFailure::Unreadable;
    List.SystemMessage = Error.what();
    return List;
  }
  List.Read = ReadPlayerWords(Bytes, Fold);
  // Words is empty for a packed list even when it is playable, so this case must come before the
  // empty test below.
  if (List.Read.Encoding == TListEncoding::Packed) {
    std::string Entries;
    List.DamagedLine = ReadPackedEntries(Bytes, Entries);
    if (List.DamagedLine != 0)
      List.Failure = TListFailure::Damaged;
    else if (!HoldsGameWord(Entries))
      List.Failure = TListFailure::NoWordToPlay;
  } else if (List.Read.Words.empty()) {
    // Read.Skipped is still returned, with the reason for each word refused.
    List.Failure = TListFailure::NoWordToPlay;
  }
  return List;
}
