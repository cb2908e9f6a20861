// SPDX-License-Identifier: GPL-3.0-or-later
// The band's list of categories: the player's language's catalogue, the
// category the run plays shown. Choosing one puts its words into MainDic and
// its hints into the word help, so the next New Game draws from it, and
// names it in the window's title as --category does; "All words" brings back
// the list the run began with. The list holds only the playing category
// until the player first reaches for it, so that no vocabulary file is read
// to start the game.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "catalogue.h"
#include "udict.h"

class TForm1;
class TWordHelp;

class TCategoryChoice : public QObject {
 public:
  // Playing: the category the run began in, empty for all words. AllWordsFile:
  // the list "All words" loads when the run began in a category.
  TCategoryChoice(TForm1& Form, TWordHelp& Help, TCatalogue Catalogue, const QString& Playing,
                  std::string AllWordsFile);

  // The category whose words MainDic holds; empty for all words.
  const QString& Playing() const { return Current; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Puts every category of the catalogue into the list, once.
  void FillList();
  void Choose(int Index);
  void ShowPlaying();

  TForm1& Form;
  TWordHelp& Help;
  TCatalogue Catalogue;
  QString Current;
  std::string AllWordsFile;
  QString Title;  // the window's, without a category
  bool Filled = false;
  // While a category plays: the words and hints of "All words", kept as they
  // were (a list the player edited included).
  std::optional<TDic> AllWords;
  std::map<std::string, QString> AllHints;
};
