// SPDX-License-Identifier: GPL-3.0-or-later
// The question that starts a game in which the computer guesses: how many
// letters the player's word has, from the level's shortest to its longest,
// the longest chosen; Return accepts it.
#pragma once

#include "dialogframe.h"

class QLabel;
class QPushButton;
class QSpinBox;

class TLengthDlg : public TFixedDialog {
  Q_OBJECT

 public:
  explicit TLengthDlg(QWidget* parent = nullptr);

  // The lengths offered by the next showing.
  void SetRange(int Shortest, int Longest);
  int Length() const;

  void FormActivate() override;

  QLabel* QuestionLbl = nullptr;
  QSpinBox* LengthBox = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};
