// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's windows make their labels.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A label named Name that keeps its place and grows, never shrinks, to fit
// its text: the size given is the one the text takes in MS Sans Serif. The
// text also names it for screen readers. PixelSize 0 keeps the parent's font.
QLabel* MakeLabel(QWidget* Parent, const char* Name, QRect Geometry, const QString& Text,
                  int PixelSize = 0, bool Bold = false,
                  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop);
// The same label at the size given, not yet grown to its text: for one that
// is measured later (which loads its font), when the panel it is in shows.
QLabel* PlaceLabel(QWidget* Parent, const char* Name, QRect Geometry, const QString& Text,
                   int PixelSize = 0, bool Bold = false,
                   Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop);

// Sets a label's text; a label whose text says nothing on its own is named
// for screen readers by what it shows (Purpose), followed by the text.
void SetLabel(QLabel* Label, const QString& Text, const QString& Purpose = {});
