// SPDX-License-Identifier: GPL-3.0-or-later
// The tables the letter fold is made of (lettertables.cpp, written by
// make-letter-tables.py): each Latin letter's spelling in A-Z, and each
// letter made of a base letter and a combining mark. Both sorted.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

// A letter and how a crossword writes it: letters A-Z, in the letter's case.
struct TLetterSpelling {
  char32_t Letter;
  std::string_view Spelling;
};

struct TComposition {
  char32_t Base;
  char32_t Mark;
  char32_t Letter;
};

namespace lettertables {

extern const TLetterSpelling CommonSpellings[];  // by Letter
extern const std::size_t CommonSpellingCount;
extern const TComposition Compositions[];  // by Base, then Mark
extern const std::size_t CompositionCount;

}  // namespace lettertables
