// SPDX-License-Identifier: GPL-3.0-or-later
#include "dicform.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>
#include <QPalette>

#include "qtdicui.h"
#include "typeface.h"
#include "udict.h"

TDicForm* DicForm = nullptr;

TDicForm::TDicForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  // A window of its own even with a parent, so it never shows inside it.
  setObjectName("DicForm");
  setWindowTitle("DicForm");
  setGeometry(326, 158, 435, 300);
  QPalette Palette = palette();
  Palette.setColor(QPalette::Window, Palette.color(QPalette::Button));
  setPalette(Palette);
  setAutoFillBackground(true);
  setFont(MsSansSerif(11));

  // The boxes centre on the window that owns this form, which is shown.
  DicUI = std::make_unique<TQtDicUI>(parent, [this] { return OpenDialog(); });
  PreviousUI = MainDic.UI;
  MainDic.UI = DicUI.get();
}

QFileDialog* TDicForm::OpenDialog() {
  if (!OpenDialog1) {
    OpenDialog1 = new QFileDialog(this, tr("Select a dictionary"));
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setDefaultSuffix("dic");
    OpenDialog1->setNameFilter(tr("Dictionaries (*.dic);;Text files (*.txt);;Any file (*)"));
  }
  return OpenDialog1;
}

TDicForm::~TDicForm() {
  if (MainDic.UI == DicUI.get()) MainDic.UI = PreviousUI;
  if (DicForm == this) DicForm = nullptr;
}

void TDicForm::FormCloseQuery(bool& CanClose) {
  CanClose = true;
  if (MainDic.Loaded && MainDic.Modified && MainDic.QuerySave() == TAnswer::Cancel)
    CanClose = false;
}

void TDicForm::closeEvent(QCloseEvent* Event) {
  bool CanClose = true;
  try {
    FormCloseQuery(CanClose);
  } catch (const EFileError& Error) {
    // The save failed: report it and stay open, so the changes are not lost.
    QMessageBox::critical(parentWidget(), windowTitle(), QString::fromStdString(Error.what()));
    CanClose = false;
  }
  if (CanClose)
    Event->accept();
  else
    Event->ignore();
}
