// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, made in the start-up order: the main window (which
// loads the words), then the hidden secret-word dialog, dictionary form and
// letter-placement dialog. The globals point at each while it lives. Only
// the program's start-up, and tests of it, know all of these units.
//
// A run that plays the computer's word never shows the two dialogs of the
// other ways of playing; it may leave them until its window has been
// painted (MakeLaterDialogs), so that the window shows without waiting.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "dicform.h"
#include "fileio.h"
#include "form1.h"
#include "getworddlg.h"
#include "humanscoredlg.h"
#include "windowkeys.h"
#include "wordchoice.h"

struct TWindows {
  // The main window loads the game's own list beside the executable.
  TWindows() : TWindows(ExecutableFolder() + "/" + WordsFileName) {}
  enum class TDialogs { Now, Later };
  // The main window loads WordsFile; with none it loads nothing, and the
  // start-up loads a list once every window exists (ChooseStartUpWords).
  explicit TWindows(const std::optional<std::string>& WordsFile, TDialogs Dialogs = TDialogs::Now)
      : MainForm(Make(Form1, WordsFile, nullptr)) {
    if (Dialogs == TDialogs::Now) WordDialog = Make(GetWordDlg);
    DictionaryForm = Make(DicForm);
    if (Dialogs == TDialogs::Now) ScoreDialog = Make(HumanScoreDlg);
    AddWindowKeys(*MainForm);
  }

  // The secret-word and letter-placement dialogs, where they were left.
  void MakeLaterDialogs() {
    if (!WordDialog) WordDialog = Make(GetWordDlg);
    if (!ScoreDialog) ScoreDialog = Make(HumanScoreDlg);
  }

  // The globals must not outlive the windows, destroyed in reverse order.
  ~TWindows() {
    HumanScoreDlg = nullptr;
    DicForm = nullptr;
    GetWordDlg = nullptr;
    Form1 = nullptr;
  }

  TWindows(const TWindows&) = delete;
  TWindows& operator=(const TWindows&) = delete;

  std::unique_ptr<TForm1> MainForm;
  std::unique_ptr<TGetWordDlg> WordDialog;
  std::unique_ptr<TDicForm> DictionaryForm;
  std::unique_ptr<THumanScoreDlg> ScoreDialog;

 private:
  template <class TWindow, class... TArgs>
  static std::unique_ptr<TWindow> Make(TWindow*& Global, const TArgs&... Args) {
    auto Window = std::make_unique<TWindow>(Args...);
    Global = Window.get();
    return Window;
  }
};
