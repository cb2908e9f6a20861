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
#include <cstring>

#include "fileio.h"
#include "packedload.h"
#include "udict.h"
#include "wordpack.h"

namespace {

// Delphi-style extension test: the part from the last dot of the file's name.
bool IsExpandedName(const std::string& FileName) {
  const auto Slash = FileName.rfind('/');
  const auto Dot = FileName.rfind('.');
  if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)) return false;
  std::string Ext = FileName.substr(Dot);
  for (char& c : Ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Ext == ".ext";
}

}  // namespace

// The iteration restarts at the beginning of the current range: its old
// position and words belong to entries that are gone.
void TDic::RestartRange() { SetRange(FirstLetter, MinLen, LastLetter, MaxLen); }

void TDic::LeaveEmpty() {
  Words.clear();
  BuildIndex();
  RestartRange();
}

void TDic::LoadDic(const std::string& FileName_) {
  if (Loaded && Modified && QuerySave() == TAnswer::Cancel) return;
  Words.clear();
  std::string Name = FileName_;
  if (Name.empty() && UI) Name = UI->ChooseFile();
  if (!FileExists(Name)) {
    LeaveEmpty();
    Message("Dictionary file " + Name + " not found");
    return;
  }
  std::string Bytes;
  try {
    Bytes = ReadWholeFile(Name);
  } catch (...) {
    LeaveEmpty();
    throw;
  }
  if (!Bytes.empty() && static_cast<unsigned char>(Bytes[0]) >= 0x80) {
    if (!LoadPacked(Bytes, Name)) return;
  } else {
    LoadPlain(Bytes);
    BuildIndex();
  }
  RestartRange();
  Loaded = true;
  Modified = false;
  FileName = Name;
}

// Takes the file's lines as entries, checking each one; a damaged file is
// refused whole and leaves the dictionary empty.
bool TDic::LoadPacked(std::string_view Bytes, const std::string& Name) {
  std::string Entries;
  TPackedIndex Index;
  if (const std::size_t Line = ReadPackedEntries(Bytes, Entries, Index); Line != 0) {
    LeaveEmpty();
    Message("Dictionary file " + Name + " is damaged at line " + std::to_string(Line));
    return false;
  }
  // The index was built on the way, as BuildIndex would build it.
  Words.Assign(std::move(Entries), std::move(Index.Checkpoints), Index.Count);
  LetterStart = Index.LetterStart;
  MaxWordLen = Index.MaxWordLen;
  IndexDirty = false;
  return true;
}

void TDic::LoadPlain(std::string& Bytes) { PackWords(DistinctWords(Bytes), Bytes, Words); }

void TDic::SaveDic(const std::string& Name) {
  if (FileExists(Name) && !Confirm("Overwrite " + Name + "?")) return;
  std::string Out;
  if (IsExpandedName(Name)) {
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
  ReplaceFile(Name, Out);
  Modified = false;
}

TAnswer TDic::QuerySave() {
  const TAnswer Answer = AskSave("Save " + FileName + "?");
  if (Answer != TAnswer::Yes) return Answer;
  SaveDic(FileName);
  // Yes, then No to overwriting: nothing was saved, so whoever asked must not
  // go on to drop the changes.
  return Modified ? TAnswer::Cancel : TAnswer::Yes;
}
