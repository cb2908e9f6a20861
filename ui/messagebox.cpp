// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include <QGuiApplication>
#include <QMessageBox>

QString BoxTitle() { return QGuiApplication::applicationDisplayName(); }

void ShowMessage(QWidget* Parent, const QString& Text) {
  QMessageBox Box(QMessageBox::NoIcon, BoxTitle(), Text, QMessageBox::Ok, Parent);
  Box.exec();
}

void ShowError(QWidget* Parent, const QString& Text) {
  QMessageBox::critical(Parent, BoxTitle(), Text);
}
