// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

TBoxAnswerer::TBoxAnswerer() {
  // A box runs an event loop of its own, in which the timer still fires.
  connect(&Timer, &QTimer::timeout, this, &TBoxAnswerer::Answer);
  Timer.start(10);
}

void TBoxAnswerer::Answer() {
  for (QWidget* Widget : QApplication::topLevelWidgets()) {
    auto* Box = qobject_cast<QMessageBox*>(Widget);
    if (!Box || !Box->isVisible()) continue;
    Texts << Box->text();
    Icons << Box->icon();
    if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
      QTest::mouseClick(Ok, Qt::LeftButton);
    else
      Box->close();
  }
}

QStringList AnswerMessages(const std::function<void()>& Action) {
  TBoxAnswerer Answerer;
  Action();
  return Answerer.Texts;
}
