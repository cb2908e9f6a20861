// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one typeface: "MS Sans Serif" at a pixel height. Linux rarely
// has it, so the fall-backs are fonts of like metrics (Liberation Sans takes
// Arial's widths), then the system's sans-serif.
#pragma once

#include <QFont>
#include <QStringList>

// The families that may stand in for MS Sans Serif, best first.
QStringList StandInFamilies();
// The families of Wanted that Installed names (in any case), in Wanted's
// order; all of Wanted when it names none of them.
QStringList InstalledFamilies(const QStringList& Wanted, const QStringList& Installed);
// The families the program's fonts ask for: the stand-ins installed. The font
// matcher takes the first family of a list that it has, but each one it lacks
// first costs it a search of the system's fall-back fonts for that name (about
// the price of loading a font at start-up), so it is asked only for those it
// has. Fonts installed while the program runs are not seen.
const QStringList& MsSansSerifFamilies();

QFont MsSansSerif(int Pixels, bool Bold = false);
