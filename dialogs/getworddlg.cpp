// SPDX-License-Identifier: GPL-3.0-or-later
#include "getworddlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QValidator>
#include <string>

#include "controls.h"
#include "dialogframe.h"
#include "form1.h"
#include "messagebox.h"
#include "playablewords.h"
#include "typeface.h"
#include "udict.h"

TGetWordDlg* GetWordDlg = nullptr;

namespace {

// Upper-cases the text as it is typed or pasted. One character stays one
// character (no "SS" for a sharp s), so the cursor keeps its place.
class TUpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& Input, int& /*Pos*/) const override {
    for (QChar& c : Input) c = c.toUpper();
    return Acceptable;
  }
};

// A password edit draws the style's bullet; the secret word is masked with
// '*' instead, shown at once rather than after a delay.
class TStarMaskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                QStyleHintReturn* Return) const override {
    if (Hint == SH_LineEdit_PasswordCharacter) return '*';
    if (Hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(Hint, Option, Widget, Return);
  }
};

}  // namespace

TGetWordDlg::TGetWordDlg(QWidget* parent) : TFixedDialog(parent, 518, 185) {
  setObjectName(QStringLiteral("GetWordDlg"));
  setWindowTitle(QStringLiteral("Hangman - Enter the secret word"));

  OKBtn = Make<QPushButton>(this, "OKBtn", {127, 148, 75, 25});
  OKBtn->setText(QStringLiteral("OK"));
  OKBtn->setAccessibleName(QStringLiteral("OK"));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &TGetWordDlg::OKBtnClick);

  // Escape reaches QDialog::reject() too: both close with Rejected.
  CancelBtn = Make<QPushButton>(this, "CancelBtn", {263, 148, 75, 25});
  CancelBtn->setText(QStringLiteral("Cancel"));
  CancelBtn->setAccessibleName(QStringLiteral("Cancel"));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  HangmanPanel = Make<QFrame>(this, "HangmanPanel", {16, 13, 489, 108});
  HangmanPanel->setAccessibleName(QStringLiteral("Secret word entry"));
  HangmanPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  HangmanPanel->setAutoFillBackground(true);

  HideBox = Make<QCheckBox>(HangmanPanel, "HideBox", {16, 24, 393, 17});
  HideBox->setText(QStringLiteral("The \"Convict\"  may be peeking,  do not show the secret word"));
  HideBox->setAccessibleName(QStringLiteral("Hide the secret word"));
  HideBox->setFont(MsSansSerif(13));
  HideBox->setChecked(true);
  // toggled, not clicked: the mask follows the box however it changes.
  connect(HideBox, &QCheckBox::toggled, this, &TGetWordDlg::HideBoxClick);

  WordEdt = Make<QLineEdit>(HangmanPanel, "WordEdt", {16, 56, 193, 21});
  WordEdt->setAccessibleName(QStringLiteral("Secret word"));
  WordEdt->setValidator(new TUpperCaseValidator(WordEdt));
  auto* Mask = new TStarMaskStyle;
  Mask->setParent(this);  // a widget does not own its style
  WordEdt->setStyle(Mask);
  HideBoxClick();
}

void TGetWordDlg::FormActivate() {
  WordEdt->clear();
  WordEdt->setFocus();
  if (Form1) MaxLen = Form1->MaxWordSize;
  setWindowTitle(QStringLiteral("Hangman - Enter a secret word up to %1 characters").arg(MaxLen));
}

void TGetWordDlg::HideBoxClick() {
  WordEdt->setEchoMode(HideBox->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void TGetWordDlg::OKBtnClick() {
  const QString Text = WordEdt->text();
  bool Accepted = false;
  if (Text.size() > MaxLen) {
    ShowMessage(this,
                QStringLiteral("Word may not exceed %1 at current level\nTry again").arg(MaxLen));
  } else {
    Accepted = IsPlayableWord(MainDic, Text.toStdString());
    if (!Accepted)
      ShowMessage(this, QStringLiteral("Sorry, that word is not recognized here, try again"));
  }
  if (Accepted) {
    accept();
  } else {
    WordEdt->clear();
    WordEdt->setFocus();  // ready for the next try
  }
}
