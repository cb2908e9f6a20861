// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the main window and of the gallows picture.
#pragma once

#include <QColor>

inline const QColor Lime(0x00, 0xFF, 0x00);  // the window's background
inline const QColor Aqua(0x00, 0xFF, 0xFF);
inline const QColor Yellow(0xFF, 0xFF, 0x00);
inline const QColor Blue(0x00, 0x00, 0xFF);
inline const QColor Red(0xFF, 0x00, 0x00);  // the pieces drawn by a miss
