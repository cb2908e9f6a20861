// The warning beep of the game. Every beep goes through WarningBeep, so that
// tests can count them.
#pragma once

void WarningBeep();
int BeepCount();  // beeps since the program started
