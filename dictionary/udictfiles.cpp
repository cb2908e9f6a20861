// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a dictionary: plain word lists, packed dictionary files
// and expanded lists.
//
// A plain file is taken whole: letters are lower-cased, every maximal run of
// 'a'..'z' before the first 0x1A byte is a word, and the words are sorted and
// packed. That is the result of cutting each line with CutWord, but in one
// pass: an LF-only file is a single line, which CutWord would cut in
// quadratic time.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>

#include "asciicase.h"
#include "fileio.h"
#include "packedformat.h"
#include "packedload.h"
#include "udict.h"
#include "wordpack.h"

// A file's extension is the part of its name from the last dot on, where
// that dot lies in the last part of the path: "a.b/words" has none.
bool IsExpandedName(const std::string& FileName) {
  const auto Slash = FileName.rfind('/');
  const auto Dot = FileName.rfind('.');
  if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)) return false;
  return ToLowerAscii(FileName.substr(Dot)) == ".ext";
}

// The iteration restarts at the beginning of the current range: its old
// position and words belong to entries that are gone.
void TDic::RestartRange() { SetRange(FirstLetter, MinLen, LastLetter, MaxLen); }

void TDic::LeaveEmpty() {
  Words.clear();
  BuildIndex();
  RestartRange();
}

TLoadResult TDic::LoadDic(const std::string& FileName_) {
  if (Loaded && Modified && QuerySave() == TAnswer::Cancel) return TLoadResult::Cancelled;
  Words.clear();
  std::string Name = FileName_;
  if (Name.empty() && UI) Name = UI->ChooseFile();
  if (!FileExists(Name)) {
    LeaveEmpty();
    Message("Dictionary file " + ShownName(Name) + " not found");
    return TLoadResult::NotFound;
  }
  std::string Bytes;
  try {
    Bytes = ReadWholeFile(Name);
  } catch (...) {
    LeaveEmpty();
    throw;
  }
  TellKeptCopies(Name);
  try {
    if (!Bytes.empty() && PackedFormat::IsHead(Bytes[0])) {
      if (!LoadPacked(Bytes, Name)) return TLoadResult::Damaged;
    } else {
      LoadPlain(Bytes);
    }
  } catch (const EFileNoRoom&) {
    LeaveEmpty();
    throw;
  } catch (const std::bad_alloc&) {  // no half-built dictionary, and the file named
    LeaveEmpty();
    throw EFileNoRoom("Cannot read " + ShownName(Name) + ": " + std::strerror(ENOMEM));
  } catch (...) {
    LeaveEmpty();
    throw;
  }
  return TookWords(Name);
}

// The entries just read are the dictionary's, as the file Name.
TLoadResult TDic::TookWords(const std::string& Name) {
  RestartRange();
  Loaded = true;
  Modified = false;
  FileName = Name;
  return TLoadResult::Loaded;
}

TLoadResult TDic::LoadWordList(const std::vector<std::string>& List, const std::string& Name) {
  if (Loaded && Modified && QuerySave() == TAnswer::Cancel) return TLoadResult::Cancelled;
  Words.clear();
  std::string Bytes;
  for (const std::string& Word : List) {
    Bytes += Word;
    Bytes += '\n';
  }
  try {
    LoadPlain(Bytes);
  } catch (...) {  // out of memory: no half-built dictionary
    LeaveEmpty();
    throw;
  }
  return TookWords(Name);
}

// Takes the file's lines as entries, checking each one; a damaged file is
// refused whole and leaves the dictionary empty.
bool TDic::LoadPacked(std::string_view Bytes, const std::string& Name) {
  std::string Entries;
  TPackedIndex Index;
  if (const std::size_t Line = ReadPackedEntries(Bytes, Entries, Index); Line != 0) {
    LeaveEmpty();
    Message("Dictionary file " + ShownName(Name) + " is damaged at line " + std::to_string(Line));
    return false;
  }
  // The index was built on the way, as BuildIndex would build it.
  Words.Assign(std::move(Entries), std::move(Index.Checkpoints), Index.Count);
  TakeIndex(Index);
  return true;
}

// The index is gathered while the words are packed, as BuildIndex would
// build it from the entries. A list a program wrote, sorted and each word
// once, is packed in the pass that reads its words; any other is sorted
// first, read again from the start.
void TDic::LoadPlain(std::string& Bytes) {
  TLetterIndex Index;
  if (!PackWordsInOrder(Bytes, Words, Index)) Index = PackWords(DistinctWords(Bytes), Bytes, Words);
  TakeIndex(Index);
}

// An index gathered by a loader, which built it as BuildIndex would.
void TDic::TakeIndex(const TLetterIndex& Index) {
  static_cast<TLetterIndex&>(*this) = Index;
  IndexDirty = false;
}

std::string TDic::SavedBytes(bool Expanded) {
  std::string Out;
  if (Expanded) {
    if (IndexDirty) BuildIndex();
    // A bound of 255 admits longer words too, so every word is written.
    SetRange('a', 1, 'z', static_cast<std::uint8_t>(std::min(MaxWordLen, 255)));
    std::string Word;
    bool Flag40, Flag20, Flag10;
    while (NextWord(Word, Flag40, Flag20, Flag10)) {
      Out += Word;
      Out += "\r\n";
    }
  } else {
    Out.reserve(Words.Bytes().size() + 2 * Words.size());
    std::size_t Offset = 0;
    for (std::size_t i = 0; i < Words.size(); ++i) {
      const std::string_view Entry = Words.EntryAt(Offset);
      Offset += Entry.size();
      Out += Entry;
      Out += "\r\n";
    }
  }
  return Out;
}

TSaveResult TDic::SaveDic(const std::string& Name) {
  const bool Exists = FileExists(Name);
  if (Exists && !Confirm("Overwrite " + ShownName(Name) + "?")) return TSaveResult::Declined;
  const std::string Out = SavedBytes(IsExpandedName(Name));
  // Nobody agreed to replace a file that took the name since the question.
  if (!ReplaceFile(Name, Out, Exists ? TSaveOver::Replace : TSaveOver::KeepExisting)) {
    if (!Confirm("Overwrite " + ShownName(Name) + "?")) return TSaveResult::Declined;
    ReplaceFile(Name, Out);
  }
  Modified = false;
  TellKeptCopies(Name);
  return TSaveResult::Saved;
}

// Old words that a save of the file which did not finish kept are named
// each time the file is loaded or saved, until the person removes them.
void TDic::TellKeptCopies(const std::string& Name) {
  for (const std::string& Copy : KeptCopiesOf(Name)) Message(KeptCopyNotice(Name, Copy));
}

TAnswer TDic::QuerySave() {
  const TAnswer Answer = AskSave("Save " + ShownName(FileName) + "?");
  if (Answer != TAnswer::Yes) return Answer;
  // Yes, then No to overwriting: nothing was saved, so whoever asked must not
  // go on to drop the changes.
  return SaveDic(FileName) == TSaveResult::Saved ? TAnswer::Yes : TAnswer::Cancel;
}
