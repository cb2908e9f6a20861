// SPDX-License-Identifier: GPL-3.0-or-later
#include "choosewords.h"

#include "form1.h"
#include "udict.h"

void ChooseStartUpWords(TForm1& MainForm, const std::string& Otherwise) {
  // Nothing is loaded yet, so loading with no name would only ask for one.
  const std::string Chosen = MainDic.UI ? MainDic.UI->ChooseFile() : std::string();
  MainForm.LoadWords(Chosen.empty() ? Otherwise : Chosen);
}
