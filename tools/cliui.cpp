// SPDX-License-Identifier: GPL-3.0-or-later
#include "cliui.h"

void TCliUI::ShowMessage(const std::string& Text) {
  Err << "hangman-dict: " << Text << '\n';
  MessageShown = true;
}

bool TCliUI::ConfirmYesNo(const std::string&) {
  if (!Force) OverwriteRefused = true;
  return Force;
}

// Only a modified dictionary asks this, and the commands save explicitly.
TAnswer TCliUI::AskYesNoCancel(const std::string&) { return TAnswer::Cancel; }
