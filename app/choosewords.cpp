// SPDX-License-Identifier: GPL-3.0-or-later
#include "choosewords.h"

#include <QFileDialog>

#include "dicform.h"
#include "form1.h"
#include "messagebox.h"
#include "playerwords.h"
#include "udict.h"

namespace {

// The file chosen in the dictionary form's dialog, shown on its text
// filter; "" when cancelled. The dialog goes back to its own filter after.
std::string ChooseTextFile() {
  QFileDialog* Dialog = DicForm ? DicForm->OpenDialog() : nullptr;
  if (!Dialog || !MainDic.UI) return {};
  const QString Before = Dialog->selectedNameFilter();
  Dialog->selectNameFilter("Text files (*.txt)");
  const std::string Chosen = MainDic.UI->ChooseFile();
  Dialog->selectNameFilter(Before);
  return Chosen;
}

}  // namespace

QString ChooseStartUpWords(TForm1& MainForm, const TWordsChoice& Otherwise,
                           const std::string& GameList) {
  // Nothing is loaded yet, so loading with no name would only ask for one.
  const std::string Chosen = ChooseTextFile();
  if (Chosen.empty()) return LoadStartUpWords(MainForm, Otherwise, GameList);
  const TPlayerList List = ReadPlayerList(Chosen);
  if (List.Failure != TListFailure::None) {
    ShowMessage(&MainForm, TPlayerWordsText::FallBack(Chosen, List, Otherwise.File));
    return LoadStartUpWords(MainForm, Otherwise, GameList);
  }
  PlayPlayerList(MainForm, Chosen, List);
  return TPlayerWordsText::SkippedReport(Chosen, List);
}
