// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-dict meaning and categories: WordNet's definitions of a word, and
// the categories the game offers in a language with their sizes.
#pragma once

#include <ostream>

#include "cmdline.h"

int PrintMeaning(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err);
int PrintCategories(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err);
