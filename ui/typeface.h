// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one typeface: "MS Sans Serif" at a pixel height. Linux rarely
// has it, so the fall-backs are fonts of like metrics (Liberation Sans takes
// Arial's widths), then the system's sans-serif.
#pragma once

#include <QFont>

QFont MsSansSerif(int Pixels, bool Bold = false);
