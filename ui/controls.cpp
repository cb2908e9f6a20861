// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

void SetBackground(QWidget* Widget, QPalette::ColorRole Role, const QColor& Colour) {
  QPalette Palette = Widget->palette();
  Palette.setColor(Role, Colour);
  Widget->setPalette(Palette);
  Widget->setAutoFillBackground(Role == QPalette::Window);
}
