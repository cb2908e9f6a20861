// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the program's modal windows while a test runs, as a person would,
// and keeps what each one showed.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// While it lives, answers each modal window that opens, one after the other,
// with the next of Answers: "Yes", "No", "Cancel", "Ok" click that button;
// "Return" and "Escape" press the key; "Open:NAME" selects Folder/NAME in a
// file dialog and accepts it; "Reject" cancels a file dialog. A window beyond
// the answers is escaped, which closes a box that has only OK with OK.
class TBoxAnswerer : public QObject {
 public:
  explicit TBoxAnswerer(QStringList Answers = {}, QString Folder = {});

  QStringList Texts;               // the text of each message box
  QList<QMessageBox::Icon> Icons;  // and its icon
  // Each window as the record shows it: a box's text, then its buttons, the
  // default one starred, e.g. "Overwrite f.dic? [Yes No*]"; a file dialog
  // gives its title.
  QStringList Seen;
  QList<QWidget*> Parents;  // the parent of each window
  // Set, only message boxes and file dialogs are answered: the program's own
  // dialogs are left to the test that drives them.
  bool LeaveDialogs = false;

 private:
  void Answer();
  QStringList Answers;
  QString Folder;
  QTimer Timer;
};

// Runs Action and returns the texts of the message boxes it showed, each
// closed with OK.
QStringList AnswerMessages(const std::function<void()>& Action);
