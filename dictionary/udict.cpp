// SPDX-License-Identifier: GPL-3.0-or-later
// Packed entries, the letter index, range iteration, selection and look-up.
// The files are in udictfiles.cpp.
#include "udict.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iostream>

#include "asciicase.h"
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

// The cursor's fixed-size moves: a word of up to WordRoom letters is
// moved as WordRoom bytes, and its tail of under Wide letters as Wide.
constexpr std::size_t Wide = 16;
constexpr std::size_t WordRoom = 2 * Wide;

bool HasRoom(const std::string& S) { return S.capacity() >= WordRoom; }

// One step of NextWord for a word of up to WordRoom letters and a tail of
// under Wide, in fixed-size moves. A std::string's length is set by
// resize_and_overwrite without its bytes being written one by one, and
// inside it the string's whole room may be read and written. The old word
// goes to Prev; Cur and *Word (unless Word is null) receive its first Kept
// letters and the tail at Tail, Len letters. The WordRoom bytes from
// Tail - Kept lie in the entries.
inline void StepShortWord(std::string& Cur, std::string& Prev, std::string* Word, const char* Tail,
                          std::size_t Kept, std::size_t Len, TSpelling& Spelling) {
  // The caller has seen to the room: no string grows here.
  if (!HasRoom(Cur) || !HasRoom(Prev) || (Word && !HasRoom(*Word))) __builtin_unreachable();
  const std::size_t OldLen = Cur.size();
  // Every string's room is taken before any byte is written: a write
  // through a string's bytes may alias the strings themselves, so their
  // rooms would be looked up again after it.
  const auto Step = [&](char* C, char* P, char* W) {
#if defined(__SSE2__)
    // The new word is made in registers and written whole. A load across a
    // narrower store just made waits for that store to reach memory, and
    // every string's length is followed by a zero byte written alone; so
    // the word is read from Spelling, its copy written only whole, while
    // that copy is of these bytes of Cur at this length.
    const auto Load = [](const char* p) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    const auto Store = [](char* p, __m128i v) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    };
    const char* const From = Spelling.Of == C && Spelling.Size == OldLen ? Spelling.Bytes : C;
    const __m128i OldLow = Load(From), OldHigh = Load(From + Wide);
    const __m128i Keep = bytescan::PrefixMask(Kept);
    const __m128i NewLow =
        _mm_or_si128(_mm_and_si128(Keep, OldLow), _mm_andnot_si128(Keep, Load(Tail - Kept)));
    const __m128i NewHigh = Load(Tail - Kept + Wide);
    Store(P, OldLow);
    Store(P + Wide, OldHigh);
    Store(C, NewLow);
    Store(C + Wide, NewHigh);
    Store(Spelling.Bytes, NewLow);
    Store(Spelling.Bytes + Wide, NewHigh);
    if (W) {
      Store(W, NewLow);
      Store(W + Wide, NewHigh);
    }
#else
    std::memcpy(P, C, WordRoom);
    std::memcpy(C + Kept, Tail, Wide);
    std::memcpy(Spelling.Bytes, C, WordRoom);
    if (W) std::memcpy(W, C, WordRoom);
#endif
    Spelling.Of = C;
    Spelling.Size = Len;
  };
  Cur.resize_and_overwrite(WordRoom, [&](char* C, std::size_t) {
    Prev.resize_and_overwrite(WordRoom, [&](char* P, std::size_t) {
      if (Word)
        Word->resize_and_overwrite(WordRoom, [&](char* W, std::size_t) {
          Step(C, P, W);
          return Len;
        });
      else
        Step(C, P, nullptr);
      return OldLen;
    });
    return Len;
  });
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
  Spelling.Of = nullptr;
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
  // Position runs up to the end of the range and of the entries; a negative
  // one is past the end too, compared unsigned.
  const int Limit = std::max(
      0, std::min(LetterStart[ClampLetter(LastLetter) - 'a' + 1], static_cast<int>(Words.size())));
  for (;;) {
    ++Position;
    if (static_cast<unsigned>(Position) >= static_cast<unsigned>(Limit)) [[unlikely]] {
      std::swap(PrevWord, CurWord);
      CurWord.clear();
      Spelling.Of = nullptr;
      return false;
    }
    if (CursorIndex != Position) [[unlikely]]
      Cursor = Words.OffsetOf(static_cast<std::size_t>(Position));
    CursorIndex = Position + 1;
    const std::string_view Bytes = Words.Bytes();
    const char* const Entry = Bytes.data() + Cursor;
    // The word is the kept prefix of the one before and the entry's tail.
    const auto Head = static_cast<unsigned char>(*Entry);
    const std::size_t Kept = std::min<std::size_t>(Head & CountMask, CurWord.size());
    // The fixed-size moves read WordRoom bytes from the kept letters' place
    // before the tail, and a tail of under Wide letters ends at a head among
    // the Wide bytes after the head byte.
    unsigned Heads = 0;
    if (Cursor + 1 >= Kept && Bytes.data() + Bytes.size() - (Entry + 1 - Kept) >=
                                  static_cast<std::ptrdiff_t>(WordRoom)) [[likely]]
      Heads = bytescan::HeadMask16(Entry + 1);
    TStep Step;
    if (Heads != 0 && CurWord.size() <= WordRoom && HasRoom(CurWord) && HasRoom(PrevWord) &&
        HasRoom(Word) && &Word != &CurWord && &Word != &PrevWord) [[likely]] {
      const auto TailLength = static_cast<std::size_t>(std::countr_zero(Heads));
      Cursor += 1 + TailLength;
      const std::size_t Len = Kept + TailLength;
      Step = Judge(Len, Kept > 0 ? CurWord[0] : Entry[1]);
      StepShortWord(CurWord, PrevWord, Step == TStep::Given ? &Word : nullptr, Entry + 1, Kept, Len,
                    Spelling);
    } else {
      Step = StepAnyWord(Word, Entry, Kept);
    }
    ReadFlags(Head, Flag40, Flag20, Flag10);
    if (Step == TStep::Given) return true;
    if (Step == TStep::Past) return false;
  }
}

// Whether NextWord gives a word of Len letters that begins with First, goes
// on to the next entry, or stops, the word beginning past the range.
TDic::TStep TDic::Judge(std::size_t Len, char First) const {
  if (Len > 0 && First > LastLetter) return TStep::Past;
  return Len >= MinLen && (Len <= MaxLen || MaxLen == 255) ? TStep::Given : TStep::Skipped;
}

// The step of NextWord for any entry at Entry, which keeps Kept letters:
// the word of any length, found and copied the general way.
TDic::TStep TDic::StepAnyWord(std::string& Word, const char* Entry, std::size_t Kept) {
  const std::string_view Bytes = Words.Bytes();
  const char* const EntryEnd = FindHeadByte(Entry + 1, Bytes.data() + Bytes.size());
  Cursor = static_cast<std::size_t>(EntryEnd - Bytes.data());
  PrevWord = CurWord;
  Spelling.Of = nullptr;
  CurWord.replace(Kept, std::string::npos, Entry + 1,
                  static_cast<std::size_t>(EntryEnd - Entry - 1));
  const TStep Step = Judge(CurWord.size(), CurWord.empty() ? 0 : CurWord[0]);
  if (Step == TStep::Given) Word = CurWord;
  // Room for the fixed-size moves of the next steps.
  for (std::string* S : {&CurWord, &PrevWord, &Word}) S->reserve(WordRoom);
  return Step;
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
  LowerAsciiInPlace(Word);
  if (Word.empty() || Word.size() > static_cast<std::size_t>(MaxWordLen)) return false;
  return std::all_of(Word.begin(), Word.end(), IsLetter);
}

bool TDic::Lookup(const std::string& Word, bool& Flag40, bool& Flag20, bool& Flag10) {
  std::string W = ToLowerAscii(Word);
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
  Spelling.Of = nullptr;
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
