// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels.h"

#include <QLabel>

#include "controls.h"
#include "typeface.h"

QLabel* MakeLabel(QWidget* Parent, const char* Name, QRect Geometry, const QString& Text,
                  int PixelSize, bool Bold, Qt::Alignment Alignment) {
  QLabel* Label = PlaceLabel(Parent, Name, Geometry, Text, PixelSize, Bold, Alignment);
  Label->adjustSize();
  return Label;
}

QLabel* PlaceLabel(QWidget* Parent, const char* Name, QRect Geometry, const QString& Text,
                   int PixelSize, bool Bold, Qt::Alignment Alignment) {
  auto* Label = Make<QLabel>(Parent, Name, Geometry);
  if (PixelSize) Label->setFont(MsSansSerif(PixelSize, Bold));
  Label->setAlignment(Alignment);
  Label->setMinimumSize(Geometry.size());
  Label->setText(Text);
  Label->setAccessibleName(Text);
  return Label;
}

void SetLabel(QLabel* Label, const QString& Text, const QString& Purpose) {
  Label->setText(Text);
  Label->setAccessibleName(Purpose.isEmpty() ? Text
                           : Text.isEmpty()  ? Purpose
                                             : Purpose + ": " + Text);
  Label->adjustSize();
}
