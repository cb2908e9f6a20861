// SPDX-License-Identifier: GPL-3.0-or-later
// How a letter of a Latin alphabet is played: written in A-Z the way
// crosswords write it, accents dropped and ligatures spelled out (é as E,
// ç as C, ñ as N, æ as AE, œ as OE, ß as SS, ä ö ü as A O U). A letter with
// no such spelling (Cyrillic, Greek) cannot be played. The fold is a table
// keyed by the letter; a language's own rules (German writes ä as AE) are
// spellings laid over the common ones, and LetterFoldFor is where a
// language chooses its fold.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "lettertables.h"

class TLetterFold {
 public:
  // The spellings every language shares.
  static const TLetterFold& Common();
  // The common spellings with Own laid over them: an entry of Own replaces
  // the common spelling of its letter or adds one; an empty Spelling makes
  // the letter unplayable.
  explicit TLetterFold(std::span<const TLetterSpelling> Own = {});

  // How Letter is written, in its own case: itself for A-Z and a-z, "" when
  // it has no spelling in A-Z.
  std::string_view Spell(char32_t Letter) const;

 private:
  std::vector<TLetterSpelling> Spellings;  // by Letter
};

// The fold a list in Language is read with (a language code such as "de" or
// "fr"; "" for none given). Every language reads with the common fold until
// its own spellings are added here.
const TLetterFold& LetterFoldFor(std::string_view Language);

// The one letter that Base followed by the combining Mark is written as
// (e and U+0301 make é); 0 when they make none.
char32_t ComposeLetter(char32_t Base, char32_t Mark);
