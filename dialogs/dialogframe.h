// What the program's auxiliary dialogs share: a fixed dialog border of a set
// client size, placement in the middle of the screen, and message boxes.
#pragma once

#include <QFont>
#include <QString>

class QDialog;
class QWidget;

namespace Dialogs {

// A fixed border around a client area of Width x Height, no resize grip.
void MakeFixedDialog(QDialog* Dialog, int Width, int Height);
// Centres Window on the primary screen's available area.
void CentreOnScreen(QWidget* Window);
// A modal message box with an OK button, owned by Parent.
void ShowMessage(QWidget* Parent, const QString& Text);

}  // namespace Dialogs
