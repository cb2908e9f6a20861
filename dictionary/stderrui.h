// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's questions for a program with no one to ask: what a load
// says goes to the standard error, no file is chosen, every question is
// answered No or Cancel. The same as a dictionary without a UI, for callers
// (a window made by a helper program) that would otherwise put up boxes.
#pragma once

#include <iostream>
#include <string>

#include "udict.h"

struct TStderrUI : TDicUI {
  void ShowMessage(const std::string& Text) override { std::cerr << Text << '\n'; }
  bool ConfirmYesNo(const std::string&) override { return false; }
  TAnswer AskYesNoCancel(const std::string&) override { return TAnswer::Cancel; }
  std::string ChooseFile() override { return {}; }
};
