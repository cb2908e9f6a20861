// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's questions answered for a command line: messages go to
// standard error, and an existing file is overwritten only with --force.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "udict.h"

// One line of standard error: "hangman-dict: " and Text.
std::string ToolMessage(std::string_view Text);
// The same for a message of the dictionary's, whose first word is put in
// lower case when it is a capitalised word ("Dictionary file ...", "Cannot
// read ..."), so that it reads like the tool's own. The tool's own messages
// may begin with a name the user gave, which keeps its case.
std::string DictionaryMessage(std::string_view Text);
// True, with a message on Err, when Name (not "-", standard output) is a
// folder, which no command writes over, even with --force.
bool IsFolderTarget(const std::string& Name, std::ostream& Err);

class TCliUI : public TDicUI {
 public:
  TCliUI(std::ostream& Err, bool Force) : Err(Err), Force(Force) {}

  // The dictionary only speaks up when a file is missing or damaged.
  void ShowMessage(const std::string& Text) override;
  bool ConfirmYesNo(const std::string& Text) override;
  TAnswer AskYesNoCancel(const std::string& Text) override;
  std::string ChooseFile() override { return {}; }

 private:
  std::ostream& Err;
  bool Force;
};
