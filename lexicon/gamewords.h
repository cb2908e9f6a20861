// SPDX-License-Identifier: GPL-3.0-or-later
// A vocabulary's words made game words by the rules every list goes
// through (wordlist/): the same spelling, the same family rules, so that a
// category or a teacher's file never brings a word the game's own list in
// its language would drop.
#pragma once

#include <QString>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "letterfold.h"
#include "lexentry.h"

struct TGameWords {
  std::vector<std::string> Words;        // sorted, each once
  std::map<std::string, QString> Hints;  // the first non-empty hint given for a word
};

// Text as a player's list spells it: lower case, each letter written in a-z
// by Fold ("Crêpe" as "crepe"); as written, lower-cased, when some letter
// has no such spelling.
std::string GameSpelling(const QString& Text, const TLetterFold& Fold = TLetterFold::Common());

// Entries spelt by Language's letter fold and judged by its rules (its
// slurs, numerals, abbreviations and adult words, data/*-CODE.txt), where
// the game has lists for it; by the English rules otherwise. Language is a
// code as a locale or the catalogue gives it: "fr", "de_DE", "pt", "pt_BR".
// Names stay: a vocabulary's words were chosen for it (a category of
// capital cities, German nouns written with their capital).
TGameWords MakeGameWords(const TLexEntries& Entries, std::string_view Language);
