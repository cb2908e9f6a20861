// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary's questions answered for a command line: messages go to
// standard error, and an existing file is overwritten only with --force.
// The commands read back what happened to tell success from failure.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "udict.h"

// One line of standard error: "hangman-dict: " and Text, whose first word
// is put in lower case when it is a capitalised word (the dictionary's
// "Dictionary file ...", "Cannot read ..."), so that every message of the
// tool reads alike.
std::string ToolMessage(std::string_view Text);

class TCliUI : public TDicUI {
 public:
  TCliUI(std::ostream& Err, bool Force) : Err(Err), Force(Force) {}

  // The dictionary only speaks up when a file is missing or damaged.
  void ShowMessage(const std::string& Text) override;
  bool ConfirmYesNo(const std::string& Text) override;
  TAnswer AskYesNoCancel(const std::string& Text) override;
  std::string ChooseFile() override { return {}; }

  bool MessageShown = false;
  bool OverwriteRefused = false;

 private:
  std::ostream& Err;
  bool Force;
};
