// SPDX-License-Identifier: GPL-3.0-or-later
// The word dictionary: a sorted list of lower-case words held front-coded in
// memory, with three flag bits per word, a per-letter index, range iteration,
// selection and exact look-up, and the plain, packed and expanded files.
//
// Representation. Each word is stored as one packed entry: a head byte
// (bit 7 always set; bits 6, 5, 4 the flags 40, 20, 10; bits 3-0 how many
// leading letters, 0 to 15, it shares with the word before it) followed by
// the rest of its letters. Since a head byte is 0x80 or above and every other
// byte is a letter, the entries are kept back to back in one buffer and
// delimit themselves (see TEntryList). A word can only be rebuilt from the
// one before it, so iteration runs entry by entry; it can start afresh at the
// first entry of any first letter, which shares nothing with its predecessor,
// and LetterStart records where each letter's block begins.
//
// The dictionary core is plain C++: questions for a person go through TDicUI.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entrylist.h"
#include "fileio.h"
#include "letterindex.h"

enum class TAnswer { Yes, No, Cancel };

// What a load came to. Every outcome but Loaded has been told to the person
// (the dictionary's message) or asked of them (Cancelled: the "Save ...?"
// question before it); a file that cannot be read throws EFileError.
enum class TLoadResult { Loaded, Cancelled, NotFound, Damaged };
// What a save came to: Declined when "Overwrite ...?" was answered No, and
// nothing was written; a failed write throws EFileError.
enum class TSaveResult { Saved, Declined };

struct TDicUI {  // the questions a dictionary may put to a person
  virtual ~TDicUI() = default;
  virtual void ShowMessage(const std::string& Text) = 0;
  virtual bool ConfirmYesNo(const std::string& Text) = 0;       // "Overwrite ...?"
  virtual TAnswer AskYesNoCancel(const std::string& Text) = 0;  // "Save ...?"
  virtual std::string ChooseFile() = 0;  // open-file dialog; "" when cancelled
};

// The packed entry of Word after PrevWord.
std::string PackEntry(const std::string& PrevWord, const std::string& Word, bool Flag40,
                      bool Flag20, bool Flag10);
// The word of Entry after PrevWord, and its flags. An empty Entry gives an
// empty word; a shared count beyond PrevWord's length takes all of PrevWord.
std::string UnpackEntry(const std::string& PrevWord, const std::string& Entry, bool& Flag40,
                        bool& Flag20, bool& Flag10);
// True when FileName's extension is ".ext", in any case: SaveDic writes such
// a file as an expanded word list, one word a line, rather than packed.
bool IsExpandedName(const std::string& FileName);
// Takes the next word (a run of 'a'..'z') off the front of a lower-cased
// Line; Word is empty and Line emptied when no letter is left.
void CutWord(std::string& Line, std::string& Word);

// The first 32 bytes of the cursor's CurWord as NextWord last wrote them,
// read back in place of CurWord's own while CurWord's bytes are at Of and
// Size long (see StepShortWord in udict.cpp). Whatever else of the
// dictionary writes CurWord sets Of to null.
struct TSpelling {
  alignas(16) char Bytes[32] = {};
  const char* Of = nullptr;
  std::size_t Size = 0;
};

// The letter index (LetterStart, MaxWordLen) is the dictionary's own fields.
class TDic : public TLetterIndex {
 public:
  TDic();

  void BuildIndex();
  // Letters in 'a'..'z'. A length bound of 255 also admits longer words.
  void SetRange(char FirstLetter, std::uint8_t MinLen, char LastLetter, std::uint8_t MaxLen);
  void PushRange();
  void PopRange();
  // The next word of the range; false once it is exhausted, until SetRange.
  bool NextWord(std::string& Word, bool& Flag40, bool& Flag20, bool& Flag10);
  int SelectRange();
  bool GetSelected(int Index, std::string& Word) const;
  bool IsValidWord(std::string& Word) const;
  // Restores the range but leaves the iteration where the search ended.
  bool Lookup(const std::string& Word, bool& Flag40, bool& Flag20, bool& Flag10);

  // Throw EFileError when a file that exists cannot be read or written.
  TLoadResult LoadDic(const std::string& FileName);
  // Replaces the entries with Words (lower-case words 'a'..'z', in any
  // order) as loading a plain file of them would, the save question first;
  // FileName becomes Name. For lists another reader has read.
  TLoadResult LoadWordList(const std::vector<std::string>& Words, const std::string& Name);
  TSaveResult SaveDic(const std::string& FileName);
  // What SaveDic writes: the packed entries, or with Expanded one word a
  // line; each line ends in CR LF. Expanded sets the range to every word.
  std::string SavedBytes(bool Expanded);
  TAnswer QuerySave();

  // Bytes held in memory for the entries and their index.
  std::size_t MemoryUsed() const { return Words.MemoryUsed(); }

  TEntryList Words;                    // the packed entries, in word order
  std::vector<std::string> Selection;  // words gathered by SelectRange
  char FirstLetter = 'a';
  char LastLetter = 'z';
  std::uint8_t MinLen = 0;
  std::uint8_t MaxLen = 0;
  std::array<std::uint8_t, 4> SavedRange{};  // FirstLetter, MinLen, LastLetter, MaxLen
  int Position = -1;                         // index in Words of the entry last unpacked
  std::string CurWord;
  std::string PrevWord;
  bool IndexDirty = true;
  bool Modified = false;
  bool Loaded = false;
  std::string FileName;
  TDicUI* UI = nullptr;  // null: messages to stderr, questions answered No/Cancel

 private:
  void Message(const std::string& Text);
  void TellKeptCopies(const std::string& Name);
  bool Confirm(const std::string& Text);
  TAnswer AskSave(const std::string& Text);
  bool LoadPacked(std::string_view Bytes, const std::string& Name);
  void LoadPlain(std::string& Bytes);
  void LeaveEmpty();
  TLoadResult TookWords(const std::string& Name);
  void TakeIndex(const TLetterIndex& Index);
  void RestartRange();
  enum class TStep { Given, Skipped, Past };
  TStep Judge(std::size_t Len, char First) const;
  [[gnu::noinline]] TStep StepAnyWord(std::string& Word, const char* Entry, std::size_t Kept);

  // Where the iteration reads next: byte offset in Words of entry CursorIndex.
  std::size_t Cursor = 0;
  int CursorIndex = 0;
  TSpelling Spelling;
};

extern TDic MainDic;
