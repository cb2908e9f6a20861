// SPDX-License-Identifier: GPL-3.0-or-later
// The letter-placement dialog: the computer, playing the convict, guessed
// Letter; a person clicks the boxes where it belongs in their secret word.
// The caller sets Pattern and Letter, shows the dialog, and after Accepted
// reads Pattern back with the letter placed; Rejected means it is not there.
#pragma once

#include <string>
#include <vector>

#include "dialogframe.h"

class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class THumanScoreDlg : public TFixedDialog {
  Q_OBJECT

 public:
  explicit THumanScoreDlg(QWidget* parent = nullptr);

  // Rebuilds the boxes from Pattern; those of the previous showing are freed.
  void FormActivate() override;
  // Toggles the clicked box between "_" and Letter.
  void BoxClick(QLineEdit* Sender);
  // Accepted when at least one box is marked, Rejected otherwise.
  void OKBtnClick();

  QFrame* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* GuessLbl = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* OKBtn = nullptr;

  std::string Pattern;  // a placed letter or '_' per letter of the secret word
  char Letter = 'A';
  int MarkCount = 0;              // boxes marked in this showing, less boxes unmarked
  std::vector<QLineEdit*> Boxes;  // children of Panel1, one per character of Pattern

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

extern THumanScoreDlg* HumanScoreDlg;
