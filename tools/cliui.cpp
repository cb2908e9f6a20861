// SPDX-License-Identifier: GPL-3.0-or-later
#include "cliui.h"

std::string ToolMessage(std::string_view Text) {
  std::string Line = "hangman-dict: ";
  Line += Text;
  const std::size_t First = 14;
  if (Text.size() >= 2 && Line[First] >= 'A' && Line[First] <= 'Z' && Line[First + 1] >= 'a' &&
      Line[First + 1] <= 'z')
    Line[First] = static_cast<char>(Line[First] - 'A' + 'a');
  Line += '\n';
  return Line;
}

void TCliUI::ShowMessage(const std::string& Text) {
  Err << ToolMessage(Text);
  MessageShown = true;
}

bool TCliUI::ConfirmYesNo(const std::string&) {
  if (!Force) OverwriteRefused = true;
  return Force;
}

// Only a modified dictionary asks this, and the commands save explicitly.
TAnswer TCliUI::AskYesNoCancel(const std::string&) { return TAnswer::Cancel; }
