// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogframe.h"

#include <QDialog>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QShowEvent>

#include "typeface.h"
#include "windowzoom.h"

TFixedDialog::TFixedDialog(QWidget* parent, int Width, int Height) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Width, Height);
  setSizeGripEnabled(false);
  // The dialogs' own font, smaller than the main window's: MS Sans Serif of
  // 11 pixels.
  setFont(MsSansSerif(11));
  // The dialog face is the colour of a button face.
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
}

void TFixedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // restored by the window system, not shown anew
  // Each showing begins at zoom 1, as built, and is then drawn at the main
  // window's zoom; centred once it has its size.
  UnzoomFixedLayout(this);
  FormActivate();
  ZoomFixedLayout(this, WindowZoom());
  if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
    // move() places the frame, so centre the frame, not only the client area.
    QRect Frame(QPoint(0, 0), frameGeometry().size());
    Frame.moveCenter(Screen->availableGeometry().center());
    move(Frame.topLeft());
  }
}
