// SPDX-License-Identifier: GPL-3.0-or-later
#include "choosewords.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <algorithm>

#include "dicform.h"
#include "form1.h"
#include "messagebox.h"
#include "playerwords.h"
#include "teacherlist.h"
#include "udict.h"

namespace {

// A teacher's vocabulary file, offered beside the dialog's own filters.
QString KvtmlFilter() {
  return QCoreApplication::translate("TChooseWords", "KVTML files (*.kvtml)");
}

// The file chosen in the dictionary form's dialog, shown on its text
// filter; "" when cancelled. The dialog goes back to its own filters after.
std::string ChooseTextFile() {
  QFileDialog* Dialog = DicForm ? DicForm->OpenDialog() : nullptr;
  if (!Dialog || !MainDic.UI) return {};
  const QString Before = Dialog->selectedNameFilter();
  const QStringList Filters = Dialog->nameFilters();
  QStringList WithKvtml = Filters;
  WithKvtml.insert(std::max<qsizetype>(0, WithKvtml.size() - 1), KvtmlFilter());
  Dialog->setNameFilters(WithKvtml);
  // The text files' filter, in whatever language the dialog names it.
  if (const auto Text = std::ranges::find_if(
          Filters, [](const QString& Filter) { return Filter.endsWith(QLatin1String("(*.txt)")); });
      Text != Filters.end())
    Dialog->selectNameFilter(*Text);
  const std::string Chosen = MainDic.UI->ChooseFile();
  Dialog->setNameFilters(Filters);
  Dialog->selectNameFilter(Before);
  return Chosen;
}

}  // namespace

QString ChooseStartUpWords(TForm1& MainForm, const TWordsChoice& Otherwise,
                           const std::string& GameList, std::map<std::string, QString>* Hints) {
  // Nothing is loaded yet, so loading with no name would only ask for one.
  const std::string Chosen = ChooseTextFile();
  if (Chosen.empty()) return LoadStartUpWords(MainForm, Otherwise, GameList);
  if (const std::optional<TTeacherList> Teacher = ReadTeacherList(Chosen, Otherwise.Language)) {
    if (!LoadTeacherList(*Teacher, Chosen, &MainForm))
      return LoadStartUpWords(MainForm, Otherwise, GameList);
    if (Hints) *Hints = Teacher->Words.Hints;
    return {};
  }
  const TPlayerList List = ReadPlayerList(Chosen, LetterFoldFor(Otherwise.Language));
  if (List.Failure != TListFailure::None) {
    ShowMessage(&MainForm, TPlayerWordsText::FallBack(Chosen, List, Otherwise.File));
    return LoadStartUpWords(MainForm, Otherwise, GameList);
  }
  PlayPlayerList(MainForm, Chosen, List);
  return TPlayerWordsText::SkippedReport(Chosen, List);
}
