// Helpers shared by the dictionary tests: a scratch folder for fixture files,
// a TDicUI that records the questions put to it, and a compact way to write
// down a word list with flags ("bee/40/10") and to read one back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "udict.h"

// A fresh folder, removed with everything in it when the object goes.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return Dir; }
  std::string File(const std::string& Name) const { return Dir + "/" + Name; }
  // Writes Bytes to Name in the folder and returns the file's full path.
  std::string Write(const std::string& Name, const std::string& Bytes) const;
  // The names in the folder, sorted (hidden ones too).
  std::vector<std::string> Names() const;

 private:
  std::string Dir;
};

std::string ReadBytes(const std::string& Path);

// Answers as told and records every question and message.
struct TFakeUI : TDicUI {
  void ShowMessage(const std::string& Text) override { Messages.push_back(Text); }
  bool ConfirmYesNo(const std::string& Text) override {
    Confirms.push_back(Text);
    return ConfirmAnswer;
  }
  TAnswer AskYesNoCancel(const std::string& Text) override {
    SaveQuestions.push_back(Text);
    return SaveAnswer;
  }
  std::string ChooseFile() override {
    ++FilesChosen;
    return ChosenFile;
  }

  bool ConfirmAnswer = false;
  TAnswer SaveAnswer = TAnswer::Cancel;
  std::string ChosenFile;

  std::vector<std::string> Messages;
  std::vector<std::string> Confirms;
  std::vector<std::string> SaveQuestions;
  int FilesChosen = 0;
};

// One byte, for writing entries and file contents: Byte(0x80) + "cat".
inline std::string Byte(unsigned Value) { return std::string(1, static_cast<char>(Value)); }

// A word with its flags written after it, e.g. "bee/40/10"; "cat" has none.
using TWordList = std::vector<std::string>;

// Replaces the entries of Dic by the words of List (in order) and builds the
// index, as a loaded file would leave it.
void Fill(TDic& Dic, const TWordList& List);
// The packed entries of List, each ended by CR LF, as a packed file holds them.
std::string PackedFile(const TWordList& List);
// Every word NextWord yields for Range a..z, lengths 0..255, with its flags.
TWordList AllWords(TDic& Dic);
// The words of the current range from the iteration's current position.
TWordList RemainingWords(TDic& Dic);
// The word of a TWordList item, without its flags.
std::string WordOf(const std::string& Item);

// For test names built from a case's name.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
  return Info.param.Name;
}
