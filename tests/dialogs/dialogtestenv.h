// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tests share: the real main window as Form1 with its level
// set by its trackbar; and from the shared helpers, word lists to put into
// MainDic and a hand that answers the message boxes a dialog shows.
#pragma once

#include "boxanswerer.h"
#include "wordlists.h"

// Creates Form1 if needed; answers any message its start-up shows.
void MakeForm1();
void FreeForm1();
// Moves Form1's Levelbar to Level.
void SetLevel(int Level);
