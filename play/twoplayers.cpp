// SPDX-License-Identifier: GPL-3.0-or-later
#include "twoplayers.h"

#include <QLineEdit>

#include "form1.h"
#include "getworddlg.h"
#include "newgameroute.h"

TTwoPlayers::TTwoPlayers(TForm1& Form_, TGetWordDlg& Dialog_) : Form(Form_), Dialog(Dialog_) {
  RouteNewGame(Form, this, &TTwoPlayers::NewGameBtnClick);
  connect(&Dialog, &QDialog::finished, this, &TTwoPlayers::DialogFinished);
}

void TTwoPlayers::NewGameBtnClick() {
  Dialog.setWindowModality(Qt::ApplicationModal);
  Dialog.show();
}

void TTwoPlayers::DialogFinished(int Result) {
  if (Result != QDialog::Accepted) return;  // Cancel leaves the window as it was
  Form.activateWindow();
  Form.NewGameWithWord(Dialog.WordEdt->text().toStdString());
}
