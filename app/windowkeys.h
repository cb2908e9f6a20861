// SPDX-License-Identifier: GPL-3.0-or-later
// The keys every Linux desktop gives a program's window: Ctrl+Q quits the
// program, Ctrl+W closes the window (which, for the game's only window,
// ends the program too). Wherever the focus is in the window, the letter box
// included; neither is taken for a letter. Escape is left alone.
#pragma once

class QWidget;

void AddWindowKeys(QWidget& Window);
