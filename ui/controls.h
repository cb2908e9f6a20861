// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's windows make their controls: each a child of its
// parent, named for tests and screen readers, at the place its layout gives.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

// A new T owned by Parent, with Name as its object name, at Geometry.
template <class T>
T* Make(QWidget* Parent, const char* Name, QRect Geometry) {
  auto* Widget = new T(Parent);  // owned by Parent
  Widget->setObjectName(QString::fromLatin1(Name));
  Widget->setGeometry(Geometry);
  return Widget;
}

// Paints Role of Widget in Colour; a Window colour is filled in behind the
// widget, which otherwise shows its parent.
void SetBackground(QWidget* Widget, QPalette::ColorRole Role, const QColor& Colour);
