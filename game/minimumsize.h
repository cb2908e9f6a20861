// SPDX-License-Identifier: GPL-3.0-or-later
// The least size of the main window: every control whole, each label with the
// longest text it can show in the font it really has (a stand-in for MS Sans
// Serif is often wider), and the credit line along the bottom clear of them.
#pragma once

#include <QRect>
#include <QSize>

class TForm1;

// Room kept right of and below the controls, as on the left of the window.
inline constexpr int WindowMargin = 8;

// Where the window's controls reach, each label with its longest text; the
// credit line along the bottom not counted.
QRect ControlsExtent(const TForm1& Form);
// The window's least size for controls that reach Extent.
QSize MinimumWindowSize(const TForm1& Form, const QRect& Extent);
