#include "dialogframe.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRect>
#include <QScreen>

#include "designfont.h"

namespace Dialogs {

void MakeFixedDialog(QDialog* Dialog, int Width, int Height) {
  Dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
  Dialog->setFixedSize(Width, Height);
  Dialog->setSizeGripEnabled(false);
  // The toolkit's default dialog font: MS Sans Serif of 11 pixels.
  Dialog->setFont(MsSansSerif(11));
  // The dialog face is the colour of a button face.
  Dialog->setBackgroundRole(QPalette::Button);
  Dialog->setAutoFillBackground(true);
}

void CentreOnScreen(QWidget* Window) {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  if (!Screen) return;
  // move() places the frame, so centre the frame, not only the client area.
  QRect Frame(QPoint(0, 0), Window->frameGeometry().size());
  Frame.moveCenter(Screen->availableGeometry().center());
  Window->move(Frame.topLeft());
}

void ShowMessage(QWidget* Parent, const QString& Text) {
  QMessageBox Box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), Text,
                  QMessageBox::Ok, Parent);
  Box.exec();
}

}  // namespace Dialogs
