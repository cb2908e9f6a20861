// SPDX-License-Identifier: GPL-3.0-or-later
// What makes the main window at home on a desktop: its icon, Return and
// Enter on the focused button, a trackbar that takes the focus by Tab but
// not from the letter box at a click, focus rings that show on the lime, and
// a minimum size that holds every control whole.
#pragma once

class TForm1;

// Once its controls are built.
void FitToDesktop(TForm1& Form);
