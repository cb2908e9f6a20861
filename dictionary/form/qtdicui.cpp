// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtdicui.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <utility>

#include "messagebox.h"

namespace {

QString ToQString(const std::string& Text) { return QString::fromStdString(Text); }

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
