// SPDX-License-Identifier: GPL-3.0-or-later
#include "lengthdlg.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "accessibility.h"
#include "controls.h"
#include "guesswording.h"

TLengthDlg::TLengthDlg(QWidget* parent) : TFixedDialog(parent, 313, 110) {
  setObjectName(QStringLiteral("LengthDlg"));
  setWindowTitle(QStringLiteral("Hangman - Your secret word"));

  QuestionLbl = Make<QLabel>(this, "QuestionLbl", {16, 16, 200, 20});
  QuestionLbl->setText(Translated(LengthQuestion));

  LengthBox = Make<QSpinBox>(this, "LengthBox", {224, 14, 56, 24});
  LengthBox->setAccessibleName(Translated(LengthQuestion));
  QuestionLbl->setBuddy(LengthBox);

  OKBtn = Make<QPushButton>(this, "OKBtn", {72, 68, 75, 25});
  OKBtn->setText(QStringLiteral("OK"));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  CancelBtn = Make<QPushButton>(this, "CancelBtn", {166, 68, 75, 25});
  CancelBtn->setText(QStringLiteral("Cancel"));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TLengthDlg::SetRange(int Shortest, int Longest) { LengthBox->setRange(Shortest, Longest); }

int TLengthDlg::Length() const { return LengthBox->value(); }

void TLengthDlg::FormActivate() {
  LengthBox->setValue(LengthBox->maximum());
  LengthBox->selectAll();
  Announce(LengthBox, SpeakLengthQuestion(LengthBox->minimum(), LengthBox->maximum()));
  LengthBox->setFocus();
}
