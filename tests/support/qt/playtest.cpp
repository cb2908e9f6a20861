// SPDX-License-Identifier: GPL-3.0-or-later
#include "playtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

TPlayWindows::TPlayWindows(TPlayMode Mode)
    : WordDialog(std::make_unique<TGetWordDlg>()), ScoreDialog(std::make_unique<THumanScoreDlg>()) {
  GetWordDlg = WordDialog.get();
  HumanScoreDlg = ScoreDialog.get();
  Window.Boxes.LeaveDialogs = true;
  Play = StartPlay(Mode, *Window, WordDialog.get(), ScoreDialog.get());
}

TPlayWindows::~TPlayWindows() {
  Play.reset();
  HumanScoreDlg = nullptr;
  GetWordDlg = nullptr;
}

TComputerGuesses* TPlayWindows::Computer() const {
  return qobject_cast<TComputerGuesses*>(Play.get());
}

bool TPlayWindows::TypeSecretWord(const QString& Word) {
  if (!WordDialog->isVisible()) return false;
  // Here no window manager gives the dialog back its focus after a message box.
  WordDialog->activateWindow();
  if (!QTest::qWaitForWindowActive(WordDialog.get())) return false;
  QTest::keyClicks(WordDialog->WordEdt, Word);
  QTest::keyClick(WordDialog->WordEdt, Qt::Key_Return);
  return true;
}

bool TPlayWindows::MarkFor(const std::string& Secret) {
  THumanScoreDlg& Dlg = *ScoreDialog;
  if (!Dlg.isVisible() || !QTest::qWaitForWindowActive(&Dlg)) return false;
  for (std::size_t i = 0; i < Dlg.Boxes.size(); ++i) {
    if (!Dlg.Boxes[i]->isEnabled()) continue;
    if (QApplication::focusWidget() != Dlg.Boxes[i]) return false;  // Tab reaches open boxes only
    if (i < Secret.size() && Secret[i] == Dlg.Letter) QTest::keyClick(Dlg.Boxes[i], Qt::Key_Space);
    QTest::keyClick(Dlg.Boxes[i], Qt::Key_Tab);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  return true;
}

std::string TPlayWindows::PlayOut(const std::string& Secret) {
  std::string Letters;
  while (Computer()->State() == TComputerGuesses::TState::Playing && Letters.size() <= 26) {
    Letters += ScoreDialog->Letter;
    if (!MarkFor(Secret)) break;
  }
  return Letters;
}
