// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own word lists (data/excluded-words.txt, numeral-words.txt,
// abbreviations.txt, adult-stems.txt, adult-words.txt), built into the
// program as their text, so that the rules need no file beside the tool to
// make a list anywhere.
#pragma once

#include <string_view>

extern const std::string_view GameExcludedWords;
extern const std::string_view GameNumeralWords;
extern const std::string_view GameAbbreviations;
extern const std::string_view GameAdultStems;
extern const std::string_view GameAdultWords;
