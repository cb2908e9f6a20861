// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtdicui.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <string_view>
#include <utility>

#include "messagebox.h"

namespace {

// The dictionary words its questions in English around a file name; each is
// shown in the player's language, the name kept as it came.
QString ToQString(const std::string& Text) {
  struct TWording {
    std::string_view Before, After;
    const char* Format;
  };
  static const TWording Wordings[] = {
      {"Dictionary file ", " not found",
       QT_TRANSLATE_NOOP("TQtDicUI", "Dictionary file %1 not found")},
      {"Overwrite ", "?", QT_TRANSLATE_NOOP("TQtDicUI", "Overwrite %1?")},
      {"Save ", "?", QT_TRANSLATE_NOOP("TQtDicUI", "Save %1?")},
  };
  const std::string_view View(Text);
  for (const TWording& Wording : Wordings) {
    if (View.size() < Wording.Before.size() + Wording.After.size() ||
        !View.starts_with(Wording.Before) || !View.ends_with(Wording.After))
      continue;
    const std::string_view Name = View.substr(
        Wording.Before.size(), View.size() - Wording.Before.size() - Wording.After.size());
    return QCoreApplication::translate("TQtDicUI", Wording.Format)
        .arg(QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size())));
  }
  return QString::fromStdString(Text);
}

}  // namespace

TQtDicUI::TQtDicUI(QWidget* Parent_, std::function<QFileDialog*()> OpenDialog_)
    : Parent(Parent_), OpenDialog(std::move(OpenDialog_)) {}

void TQtDicUI::ShowMessage(const std::string& Text) {
  QMessageBox::information(Parent, BoxTitle(), ToQString(Text));
}

bool TQtDicUI::ConfirmYesNo(const std::string& Text) {
  // No is the default: an overwrite needs a deliberate Yes.
  return QMessageBox::question(Parent, BoxTitle(), ToQString(Text),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

TAnswer TQtDicUI::AskYesNoCancel(const std::string& Text) {
  // Closing the box any other way counts as Cancel, which loses nothing.
  switch (QMessageBox::question(Parent, BoxTitle(), ToQString(Text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return TAnswer::Yes;
    case QMessageBox::No:
      return TAnswer::No;
    default:
      return TAnswer::Cancel;
  }
}

std::string TQtDicUI::ChooseFile() {
  QFileDialog* Dialog = OpenDialog ? OpenDialog() : nullptr;
  if (!Dialog || Dialog->exec() != QDialog::Accepted) return {};
  const QStringList Files = Dialog->selectedFiles();
  if (Files.isEmpty()) return {};
  return QFile::encodeName(Files.first()).toStdString();
}
