// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the program's auxiliary dialogs: a fixed border of a set client
// size in the dialog font, placed in the middle of the screen and begun
// afresh by FormActivate each time it is shown.
#pragma once

#include <QDialog>

class QShowEvent;

class TFixedDialog : public QDialog {
  Q_OBJECT

 public:
  // A fixed border around a client area of Width x Height, no resize grip.
  TFixedDialog(QWidget* parent, int Width, int Height);

  // What each showing starts with.
  virtual void FormActivate() = 0;

 protected:
  // Runs FormActivate, draws the dialog at the main window's zoom and
  // centres it on the primary screen's available area; a showing the window
  // system restores is left alone.
  void showEvent(QShowEvent* event) override;
};
