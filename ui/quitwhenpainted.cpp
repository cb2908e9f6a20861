// SPDX-License-Identifier: GPL-3.0-or-later
#include "quitwhenpainted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

TQuitWhenPainted::TQuitWhenPainted(std::function<void()> OnPainted)
    : OnPainted(std::move(OnPainted)) {}

bool TQuitWhenPainted::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Paint && !Quitting) {
    Quitting = true;
    if (OnPainted) OnPainted();
    // Once the paint has finished, not inside it.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
  return QObject::eventFilter(Watched, Event);
}
