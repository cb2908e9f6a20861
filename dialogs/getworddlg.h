// SPDX-License-Identifier: GPL-3.0-or-later
// The secret-word dialog: a person types a word for the convict to guess.
// OK accepts it only when it fits the current level and the dictionary holds
// it with no flag set; the accepted word is then WordEdt's text, upper case.
#pragma once

#include "dialogframe.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

class TGetWordDlg : public TFixedDialog {
  Q_OBJECT

 public:
  explicit TGetWordDlg(QWidget* parent = nullptr);

  // Each showing starts with an empty box and the current level's limit.
  void FormActivate() override;
  void HideBoxClick();
  // Closes with Accepted for a good word; otherwise says why and empties the box.
  void OKBtnClick();

  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFrame* HangmanPanel = nullptr;
  QCheckBox* HideBox = nullptr;
  QLineEdit* WordEdt = nullptr;

  int MaxLen = 0;  // longest word accepted, from Form1's MaxWordSize
};

extern TGetWordDlg* GetWordDlg;
