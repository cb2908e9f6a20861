// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-dict words IN... OUT: a game list made from any word lists with
// the game's own rules (wordrules.h), one word a line. Each list is read as
// the game reads a player's list (playerlist.h): any spelling, accented
// letters folded to A-Z. The log gives the words per length and, per rule,
// how many it dropped; only --verbose names the dropped words, one a line,
// so a build's log never shows a slur.
#pragma once

#include <ostream>

#include "cmdline.h"

int MakeWords(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err);
