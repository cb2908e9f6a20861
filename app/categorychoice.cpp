// SPDX-License-Identifier: GPL-3.0-or-later
#include "categorychoice.h"

#include <QComboBox>
#include <QEvent>
#include <algorithm>

#include "asciicase.h"
#include "category.h"
#include "form1.h"
#include "wordhelp.h"

TCategoryChoice::TCategoryChoice(TForm1& Form_, TWordHelp& Help_, TCatalogue Catalogue_,
                                 const QString& Playing, std::string AllWordsFile_)
    : Form(Form_),
      Help(Help_),
      Catalogue(std::move(Catalogue_)),
      Current(Playing),
      AllWordsFile(std::move(AllWordsFile_)),
      Title(Form_.windowTitle()) {
  if (Current.isEmpty()) AllHints = Help.OwnHints();
  QComboBox* Box = Form.CategoryBox;
  Box->addItem(Current.isEmpty() ? TCatalogue::AllWordsName() : Current);
  // Where no data is installed "All words" alone is no choice: the list
  // stays hidden.
  const bool MayChoose = Catalogue.MayHaveCategories();
  Box->setVisible(MayChoose);
  ShowPlaying();
  connect(Box, &QComboBox::activated, this, &TCategoryChoice::Choose);
  if (MayChoose) Box->installEventFilter(this);
}

bool TCategoryChoice::eventFilter(QObject* Watched, QEvent* Event) {
  // Whatever opens the list or moves through it: the focus (the keys come
  // after it), a click, the wheel.
  if (const QEvent::Type Type = Event->type(); Type == QEvent::FocusIn ||
                                               Type == QEvent::MouseButtonPress ||
                                               Type == QEvent::Wheel || Type == QEvent::KeyPress)
    FillList();
  return QObject::eventFilter(Watched, Event);
}

void TCategoryChoice::FillList() {
  if (Filled) return;
  Filled = true;
  QComboBox* Box = Form.CategoryBox;
  Box->removeEventFilter(this);
  Box->clear();
  Box->addItems(Catalogue.Names());
  Box->setVisible(Box->count() > 1);
  ShowPlaying();
}

void TCategoryChoice::Choose(int Index) {
  const QString Name = Form.CategoryBox->itemText(Index);
  const bool ToAllWords = Index == 0;
  if (ToAllWords ? Current.isEmpty() : Name == Current) return;
  // The hints of the word in play stay known to the end of its game.
  std::map<std::string, QString> Hints;
  if (ToAllWords) {
    Hints = AllHints;
    if (AllWords) {
      MainDic = std::move(*AllWords);
      AllWords.reset();
    } else {
      Form.LoadWords(AllWordsFile);
    }
  } else {
    std::optional<TCategory> Category = Catalogue.Load(Name);
    if (!Category || Category->Words.Words.empty()) {
      ShowPlaying();  // a category without words plays none
      return;
    }
    if (!AllWords && Current.isEmpty()) AllWords = MainDic;
    LoadCategoryWords(MainDic, Category->Words.Words);
    Hints = std::move(Category->Words.Hints);
  }
  // The game in play keeps its hint; the other hints of the list before go.
  if (const auto Playing = Help.OwnHints().find(ToLowerAscii(Form.SecretWord));
      Playing != Help.OwnHints().end())
    Hints.insert(*Playing);
  Help.SetHints(std::move(Hints));
  Current = ToAllWords ? QString() : Name;
  ShowPlaying();
}

void TCategoryChoice::ShowPlaying() {
  QComboBox* Box = Form.CategoryBox;
  const int Index = Current.isEmpty() ? 0 : Box->findText(Current);
  Box->setCurrentIndex(std::max(Index, 0));
  Form.setWindowTitle(Current.isEmpty() ? Title : Title + " - " + Current);
}
