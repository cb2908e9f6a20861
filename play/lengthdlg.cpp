// SPDX-License-Identifier: GPL-3.0-or-later
#include "lengthdlg.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "accessibility.h"
#include "guesstexts.h"

TLengthDlg::TLengthDlg(QWidget* parent) : TFixedDialog(parent, 313, 110) {
  setObjectName(QStringLiteral("LengthDlg"));
  setWindowTitle(QStringLiteral("Hangman - Your secret word"));

  QuestionLbl = new QLabel(QString::fromLatin1(LengthQuestion), this);
  QuestionLbl->setObjectName(QStringLiteral("QuestionLbl"));
  QuestionLbl->setGeometry(16, 16, 200, 20);

  LengthBox = new QSpinBox(this);
  LengthBox->setObjectName(QStringLiteral("LengthBox"));
  LengthBox->setAccessibleName(QString::fromLatin1(LengthQuestion));
  LengthBox->setGeometry(224, 14, 56, 24);
  QuestionLbl->setBuddy(LengthBox);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(72, 68, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setGeometry(166, 68, 75, 25);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TLengthDlg::SetRange(int Shortest, int Longest) {
  LengthBox->setRange(Shortest, Longest);
  LengthBox->setValue(Longest);
}

int TLengthDlg::Length() const { return LengthBox->value(); }

void TLengthDlg::FormActivate() {
  LengthBox->setValue(LengthBox->maximum());
  LengthBox->selectAll();
  Announce(LengthBox,
           QString::fromStdString(SpeakLengthQuestion(LengthBox->minimum(), LengthBox->maximum())));
  LengthBox->setFocus();
}
