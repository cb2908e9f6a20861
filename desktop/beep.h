// SPDX-License-Identifier: GPL-3.0-or-later
// The warning beep of the game. Every beep goes through WarningBeep, so that
// tests can count them: the desktop's warning sound, else its bell sound,
// else the window system's bell.
#pragma once

class TSoundLayer;

void WarningBeep();
int BeepCount();  // beeps since the program started

// Makes Layer the one every beep sounds through (nullptr: the desktop's own)
// and returns the one in use before.
TSoundLayer* UseSoundLayer(TSoundLayer* Layer);
