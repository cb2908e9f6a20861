// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes: modal, over their parent, and titled with the
// application's name, as every box of the program is.
#pragma once

#include <QString>

class QWidget;

QString BoxTitle();
// A box with the text alone and an OK button.
void ShowMessage(QWidget* Parent, const QString& Text);
// A box with the error icon, for a file that could not be read or written.
void ShowError(QWidget* Parent, const QString& Text);
