// SPDX-License-Identifier: GPL-3.0-or-later
// The categories at start-up: the catalogue of the categories of the run's
// language (lexicon/), and a chosen category's words put into MainDic in
// place of a word list.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"

class TDic;

// The folder beside the executable of the WordNet categories' lists, made
// at build time (tools/preparecategories.cpp).
inline constexpr char CategoryListsFolder[] = "categories";

// The catalogue of Language ("fr", "pt_BR"; as the run plays), on Debian's
// data (with the lists beside the executable) or the folder
// HANGMAN_LEXICON_DATA names.
TCatalogue PlayerCatalogue(const std::string& Language);

// A category the command line chose, looked up in the catalogue of the
// run's language. The translations are installed first; it may run on a
// thread of its own.
struct TCategoryLookup {
  TCatalogue Catalogue;
  std::optional<TCategory> Category;  // none: no category has that name
};
TCategoryLookup LookUpCategory(const std::string& Language, const QString& Name);
// What makes it no category to play, for the command line ("no category is
// called"), or null.
const char* CategoryMistake(const TCategoryLookup& Lookup);

// Dic holds exactly Words (sorted, each once, a-z), as if a list of them
// had been loaded.
void LoadCategoryWords(TDic& Dic, const std::vector<std::string>& Words);
