// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's zoom, for every other window of the program: the
// dialogs' fixed layouts and the message boxes are drawn at the scale the
// main window is drawn at, so that beside a window at twice its size a box
// is not a small patch. At zoom 1 each is exactly as built.
#pragma once

#include <QRect>
#include <QtGlobal>

class QWidget;

// Set by the main window at each zoom it lays itself out at; from the first
// call on, every message box shown takes it.
void SetWindowZoom(qreal Zoom);
qreal WindowZoom();

// Lays Dialog, a fixed layout of placed controls, out at Zoom: its fixed
// size, every control's place and every font set on it multiplied by Zoom
// and rounded. What it was built with is kept, so that any zoom can follow.
void ZoomFixedLayout(QWidget* Dialog, qreal Zoom);
// Where Control stands at zoom 1 in a dialog laid out by ZoomFixedLayout:
// what a dialog computes from its controls' places is computed from these.
QRect ZoomOnePlace(const QWidget* Control);
// Dialog and its controls back at zoom 1, as they were built (or as they
// were at the last ZoomFixedLayout, for controls made since).
void UnzoomFixedLayout(QWidget* Dialog);
