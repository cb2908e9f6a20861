// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkeys.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void AddWindowKeys(QWidget& Window) {
  // Each shortcut is owned by the window.
  auto* Quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &Window);
  // Every window closed as by its close button, so that the program ends
  // once the last has closed, as it does when the window is closed by hand.
  QObject::connect(Quit, &QShortcut::activated, &Window, [] { QApplication::closeAllWindows(); });
  auto* Close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &Window);
  QObject::connect(Close, &QShortcut::activated, &Window, &QWidget::close);
}
