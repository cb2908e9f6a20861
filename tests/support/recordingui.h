// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's questions while a test runs: every message and question is
// recorded, none is shown, and each is answered as the test set.
#pragma once

#include <string>
#include <vector>

#include "udict.h"

enum class TOverwrite { No, Yes };

struct TRecordingUI : TDicUI {
  explicit TRecordingUI(TOverwrite Answer = TOverwrite::No)
      : ConfirmAnswer(Answer == TOverwrite::Yes) {}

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

  bool ConfirmAnswer;  // to "Overwrite ...?"
  TAnswer SaveAnswer = TAnswer::Cancel;
  std::string ChosenFile;  // "" as when the dialog is cancelled

  std::vector<std::string> Messages;
  std::vector<std::string> Confirms;
  std::vector<std::string> SaveQuestions;
  int FilesChosen = 0;
};
