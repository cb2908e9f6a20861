// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the program's modal message boxes while a test runs, as a person
// pressing OK would, and keeps what each box said.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// While it lives, reads the text and icon of every message box that is shown
// and closes it with its OK button (or closes it, where it has none).
class TBoxAnswerer : public QObject {
 public:
  TBoxAnswerer();

  QStringList Texts;  // in the order the boxes appeared
  QList<QMessageBox::Icon> Icons;

 private:
  void Answer();
  QTimer Timer;
};

// Runs Action and returns the texts of the message boxes it showed.
QStringList AnswerMessages(const std::function<void()>& Action);
