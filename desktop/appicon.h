// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon: the icon theme's "hangman" where it is installed, else
// the same picture built into the program.
#pragma once

#include <QIcon>

QIcon HangmanIcon();
