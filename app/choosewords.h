// SPDX-License-Identifier: GPL-3.0-or-later
// --choose-words: once the windows exist, the dictionary form's open-file
// dialog ("Select a dictionary") asks for the list, as loading with no name
// does, before the main window shows; Cancel loads the list the run would
// have read without the option.
#pragma once

#include <string>

class TForm1;

void ChooseStartUpWords(TForm1& MainForm, const std::string& Otherwise);
