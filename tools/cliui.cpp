// SPDX-License-Identifier: GPL-3.0-or-later
#include "cliui.h"

#include <filesystem>
#include <system_error>

#include "asciicase.h"

std::string ToolMessage(std::string_view Text) {
  std::string Line = "hangman-dict: ";
  Line += Text;
  Line += '\n';
  return Line;
}

std::string DictionaryMessage(std::string_view Text) {
  std::string Lowered(Text);
  // A sentence's capital, not one of a word in capitals.
  if (Lowered.size() >= 2 && IsAsciiLetter(Lowered[1]) && ToLowerAscii(Lowered[1]) == Lowered[1])
    Lowered[0] = ToLowerAscii(Lowered[0]);
  return ToolMessage(Lowered);
}

bool IsFolderTarget(const std::string& Name, std::ostream& Err) {
  std::error_code Error;
  if (Name == "-" || !std::filesystem::is_directory(Name, Error)) return false;
  Err << ToolMessage("cannot write " + ShownName(Name) + ": Is a directory");
  return true;
}

void TCliUI::ShowMessage(const std::string& Text) { Err << DictionaryMessage(Text); }

bool TCliUI::ConfirmYesNo(const std::string&) { return Force; }

// Only a modified dictionary asks this, and the commands save explicitly.
TAnswer TCliUI::AskYesNoCancel(const std::string&) { return TAnswer::Cancel; }
