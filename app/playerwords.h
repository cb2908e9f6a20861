// SPDX-License-Identifier: GPL-3.0-or-later
// A player's list at start-up (--words, the data folder, --choose-words):
// read by the player's list reader, played through MainDic, and worded for
// the player. A list that cannot play never opens an empty game: --words
// stops the program with one line on standard error (main), a list from
// the data folder or the chooser is named in a box and another list plays.
// What was skipped is reported once the window is up.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "playerlistfile.h"
#include "wordchoice.h"

class QWidget;
class TForm1;

class TPlayerWordsText {
  Q_DECLARE_TR_FUNCTIONS(TPlayerWordsText)

 public:
  // Why List cannot play: "not found", "no word of 3 to 10 letters"...
  static QString Failure(const TPlayerList& List, const std::string& FileName);
  // The box for a list that cannot play, naming the list that plays instead.
  static QString FallBack(const std::string& FileName, const TPlayerList& List,
                          const std::string& Instead);
  // How many words of FileName play, how many were skipped and why, the
  // first few of each named; "" when none was skipped.
  static QString SkippedReport(const std::string& FileName, const TPlayerList& List);
};

// The file name as a person reads it, on one line.
QString ShownFileName(const std::string& FileName);

// Puts List, read from FileName and able to play, into MainDic: its words,
// or a packed list through the dictionary's own loader.
void PlayPlayerList(TForm1& MainForm, const std::string& FileName, const TPlayerList& List);

// Shows Report in a box over Window once the event loop runs, so that it
// comes over the window shown; nothing for an empty report.
void ReportSkippedWords(QWidget& Window, const QString& Report);

// Loads the list Choice names: the game's own through the dictionary's
// loader; a player's through the reader (Given: already read), and when it
// cannot play, a box naming it and then GameList. Returns the report of the
// words skipped, "" for none, to show once the window is up.
QString LoadStartUpWords(TForm1& MainForm, const TWordsChoice& Choice, const std::string& GameList,
                         const TPlayerList* Given = nullptr);
