// SPDX-License-Identifier: GPL-3.0-or-later
// --choose-words: once the windows exist, the dictionary form's open-file
// dialog ("Select a dictionary") asks for the list before the main window
// shows, starting on its "Text files" filter, since a player's list is most
// often a text file; the form keeps its own default for other uses. The
// list chosen is read as a player's list; Cancel, or a list that cannot
// play (named in a box), loads the list the run would have read without
// the option.
#pragma once

#include <QString>
#include <map>
#include <string>

#include "wordchoice.h"

class TForm1;

// Returns the report of the words skipped, "" for none (playerwords.h). A
// KVTML file or a word-tab-hint list may be chosen too (the dialog offers
// "KVTML files" beside its own filters); its hints then go to Hints.
QString ChooseStartUpWords(TForm1& MainForm, const TWordsChoice& Otherwise,
                           const std::string& GameList,
                           std::map<std::string, QString>* Hints = nullptr);
