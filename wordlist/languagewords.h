// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists of the game's other languages: each entry of a language's
// system list (UTF-8) folded to the letters a-z as that language's
// crosswords write it, its proper names left out, and the game's rules
// applied with that language's own reviewed lists (data/*-CODE.txt).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordrules.h"

inline constexpr char ProperNamesRule[] = "Proper names";

// One language's way with its list.
struct TLanguageWords {
  std::string_view Code;  // "fr", "pt_BR"
  // Its nouns are capitalised (German), so a capital marks no name; in the
  // other languages a capitalised entry is a name and is left out.
  bool NounsCapitalised;
  // The language's rules: its slurs and obscenities, the words among its
  // Roman numerals, its abbreviations, its sexual, scatological and drug
  // words.
  TWordRules Rules;
  // Reviewed names that its list holds in the case of a word.
  std::vector<std::string> ProperNames;  // sorted, a-z
};

// The languages that have lists; null for any other code.
const TLanguageWords* FindLanguageWords(std::string_view Code);

// The language with lists that words of Language are judged by, Language
// named as a locale or a catalogue names it ("fr", "de_DE", "fr_FR.UTF-8",
// "pt_BR"): the code itself, else its language alone, else the one list of
// that language (any Portuguese is Brazilian, as the game plays it). Null
// for a language without lists (English among them).
const TLanguageWords* LanguageWordsFor(std::string_view Language);

// Entry folded to lower-case a-z by Code's letter fold (letterfold.h):
// German writes Ä Ö Ü ß as AE OE UE SS, every language writes an accented
// letter without its accent (Spanish Ñ as N) and the ligatures Œ Æ as OE AE.
// Nothing when the entry holds anything else (a hyphen, an apostrophe, a
// digit, a letter of another alphabet) or is not UTF-8.
std::optional<std::string> FoldEntry(std::string_view Entry, std::string_view Code);

// Whether the entry begins with a capital letter, accented or not.
bool IsCapitalised(std::string_view Entry);

// What a language's list gives: the rules' result over its folded words,
// with the names left out counted by the first rule.
struct TLanguageResult {
  TRulesResult Rules;
  TRuleDrops Names{ProperNamesRule, {}};
};
TLanguageResult ApplyLanguage(const TLanguageWords& Language,
                              const std::vector<std::string>& Entries);
