// SPDX-License-Identifier: GPL-3.0-or-later
// Packed entries, the letter index, range iteration, selection and look-up.
// The files are in udictfiles.cpp.
#include "udict.h"

#include <algorithm>
#include <iostream>

#include "blocksearch.h"
#include "bytescan.h"
#include "packedformat.h"

TDic MainDic;

namespace {

using PackedFormat::Bit10;
using PackedFormat::Bit20;
using PackedFormat::Bit40;
using PackedFormat::CountMask;
using PackedFormat::HeadBit;
using PackedFormat::MaxShared;

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

char ClampLetter(char c) { return std::clamp(c, 'a', 'z'); }

void ReadFlags(unsigned char Head, bool& Flag40, bool& Flag20, bool& Flag10) {
  Flag40 = (Head & Bit40) != 0;
  Flag20 = (Head & Bit20) != 0;
  Flag10 = (Head & Bit10) != 0;
}

// Rebuilds into Word the word of Entry after PrevWord, reusing Word's storage.
void UnpackInto(std::string_view PrevWord, std::string_view Entry, std::string& Word, bool& Flag40,
                bool& Flag20, bool& Flag10) {
  Word.clear();
  if (Entry.empty()) {
    Flag40 = Flag20 = Flag10 = false;
    return;
  }
  const auto Head = static_cast<unsigned char>(Entry[0]);
  const std::size_t Shared = std::min<std::size_t>(Head & CountMask, PrevWord.size());
  Word.append(PrevWord.data(), Shared);
  Word.append(Entry.data() + 1, Entry.size() - 1);
  ReadFlags(Head, Flag40, Flag20, Flag10);
}

}  // namespace

std::string PackEntry(const std::string& PrevWord, const std::string& Word, bool Flag40,
                      bool Flag20, bool Flag10) {
  std::size_t Shared = 0;
  const std::size_t Limit = std::min({PrevWord.size(), Word.size(), MaxShared});
  while (Shared < Limit && PrevWord[Shared] == Word[Shared]) ++Shared;
  unsigned char Head = HeadBit | static_cast<unsigned char>(Shared);
  if (Flag40) Head |= Bit40;
  if (Flag20) Head |= Bit20;
  if (Flag10) Head |= Bit10;
  std::string Entry(1, static_cast<char>(Head));
  Entry.append(Word, Shared);
  return Entry;
}

std::string UnpackEntry(const std::string& PrevWord, const std::string& Entry, bool& Flag40,
                        bool& Flag20, bool& Flag10) {
  std::string Word;
  UnpackInto(PrevWord, Entry, Word, Flag40, Flag20, Flag10);
  return Word;
}

void CutWord(std::string& Line, std::string& Word) {
  Word.clear();
  if (Line.empty()) return;
  if (Line.back() != ',') Line.push_back(',');
  std::size_t Start = 0;
  while (Start < Line.size() && !IsLetter(Line[Start])) ++Start;
  if (Start == Line.size()) {
    Line.clear();
    return;
  }
  std::size_t End = Start;
  while (IsLetter(Line[End])) ++End;  // the line ends in a comma, so this stops
  Word.assign(Line, Start, End - Start);
  Line.erase(0, End + 1);
}

TDic::TDic() = default;

void TDic::BuildIndex() {
  LetterStart.fill(-1);
  MaxWordLen = 0;
  char Last = 'a' - 1;
  char Cur = 'a';
  std::size_t Offset = 0;
  const int Count = static_cast<int>(Words.size());
  for (int i = 0; i < Count; ++i) {
    const std::string_view Entry = Words.EntryAt(Offset);
    Offset += Entry.size();
    const int Shared = static_cast<unsigned char>(Entry[0]) & CountMask;
    // Counted in size_t: a word of 2^31 letters or more must not wrap.
    const std::size_t Length = static_cast<std::size_t>(Shared) + Entry.size() - 1;
    MaxWordLen = std::max(MaxWordLen, IndexCount(Length));
    // Entries outside the letters (pushed by hand) leave the block as it is.
    if (Shared == 0 && Entry.size() > 1 && IsLetter(Entry[1])) Cur = Entry[1];
    FillLetterSlots(LetterStart, Last, Cur, static_cast<std::size_t>(i));
  }
  FillLetterSlots(LetterStart, Last, 'z' + 1, static_cast<std::size_t>(Count));
  IndexDirty = false;
}

void TDic::SetRange(char FirstLetter_, std::uint8_t MinLen_, char LastLetter_,
                    std::uint8_t MaxLen_) {
  FirstLetter = ClampLetter(FirstLetter_);
  MinLen = MinLen_;
  LastLetter = ClampLetter(LastLetter_);
  MaxLen = MaxLen_;
  if (IndexDirty) BuildIndex();
  Position = LetterStart[FirstLetter - 'a'] - 1;
  Cursor = Words.OffsetOf(static_cast<std::size_t>(Position + 1));
  CursorIndex = Position + 1;
  CurWord.clear();
  PrevWord.clear();
}

void TDic::PushRange() {
  SavedRange = {static_cast<std::uint8_t>(FirstLetter), MinLen,
                static_cast<std::uint8_t>(LastLetter), MaxLen};
}

void TDic::PopRange() {
  FirstLetter = static_cast<char>(SavedRange[0]);
  MinLen = SavedRange[1];
  LastLetter = static_cast<char>(SavedRange[2]);
  MaxLen = SavedRange[3];
}

bool TDic::NextWord(std::string& Word, bool& Flag40, bool& Flag20, bool& Flag10) {
  const int End = LetterStart[ClampLetter(LastLetter) - 'a' + 1];
  const int Count = static_cast<int>(Words.size());
  for (;;) {
    ++Position;
    if (Position >= End || Position >= Count || Position < 0) {
      std::swap(PrevWord, CurWord);
      CurWord.clear();
      return false;
    }
    if (CursorIndex != Position) Cursor = Words.OffsetOf(static_cast<std::size_t>(Position));
    const std::string_view Bytes = Words.Bytes();
    const char* const Entry = Bytes.data() + Cursor;
    const char* const EntryEnd = FindHeadByte(Entry + 1, Bytes.data() + Bytes.size());
    Cursor = static_cast<std::size_t>(EntryEnd - Bytes.data());
    CursorIndex = Position + 1;
    // The word is the kept prefix of the one before and the entry's tail.
    const auto Head = static_cast<unsigned char>(*Entry);
    PrevWord = CurWord;
    CurWord.replace(std::min<std::size_t>(Head & CountMask, CurWord.size()), std::string::npos,
                    Entry + 1, static_cast<std::size_t>(EntryEnd - Entry - 1));
    ReadFlags(Head, Flag40, Flag20, Flag10);
    if (!CurWord.empty() && CurWord[0] > LastLetter) return false;
    const std::size_t Len = CurWord.size();
    if (Len >= MinLen && (Len <= MaxLen || MaxLen == 255)) {
      Word = CurWord;
      return true;
    }
  }
}

int TDic::SelectRange() {
  Selection.clear();
  std::string Word;
  bool Flag40, Flag20, Flag10;
  while (NextWord(Word, Flag40, Flag20, Flag10)) Selection.push_back(Word);
  return static_cast<int>(Selection.size());
}

bool TDic::GetSelected(int Index, std::string& Word) const {
  if (Index >= 0 && static_cast<std::size_t>(Index) < Selection.size()) {
    Word = Selection[static_cast<std::size_t>(Index)];
    return true;
  }
  Word.clear();
  return false;
}

bool TDic::IsValidWord(std::string& Word) const {
  for (char& c : Word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (Word.empty() || Word.size() > static_cast<std::size_t>(MaxWordLen)) return false;
  return std::all_of(Word.begin(), Word.end(), IsLetter);
}

bool TDic::Lookup(const std::string& Word, bool& Flag40, bool& Flag20, bool& Flag10) {
  std::string W = Word;
  for (char& c : W)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (W.empty()) return false;
  if (IndexDirty) BuildIndex();  // MaxWordLen must be current for IsValidWord
  if (!IsValidWord(W)) return false;
  const auto Len = static_cast<std::uint8_t>(std::min<std::size_t>(W.size(), 255));
  PushRange();
  SetRange(W[0], Len, W[0], Len);
  // Where NextWord, called until it gives a word not below W, would leave
  // the iteration.
  const auto First = static_cast<std::size_t>(Position + 1);
  const auto Stop = static_cast<std::size_t>(
      std::min<int>(LetterStart[LastLetter - 'a' + 1], static_cast<int>(Words.size())));
  const TSearchEnd End =
      SearchBlock(Words, First, Stop, {W, MinLen, MaxLen, LastLetter}, CurWord, PrevWord);
  Position = static_cast<int>(End.Position);
  Cursor = End.NextOffset;
  CursorIndex = Position + 1;
  if (End.Position >= Stop) CursorIndex = Position;
  if (End.Unpacked) ReadFlags(End.Head, Flag40, Flag20, Flag10);
  PopRange();
  return End.Found;
}

void TDic::Message(const std::string& Text) {
  if (UI)
    UI->ShowMessage(Text);
  else
    std::cerr << Text << '\n';
}

bool TDic::Confirm(const std::string& Text) { return UI && UI->ConfirmYesNo(Text); }

TAnswer TDic::AskSave(const std::string& Text) {
  return UI ? UI->AskYesNoCancel(Text) : TAnswer::Cancel;
}
