// SPDX-License-Identifier: GPL-3.0-or-later
// The categories at start-up: the catalogue of the categories of the run's
// language (lexicon/), and a chosen category's words put into MainDic in
// place of a word list.
#pragma once

#include <QString>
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

// Dic holds exactly Words (sorted, each once, a-z), as if a list of them
// had been loaded.
void LoadCategoryWords(TDic& Dic, const std::vector<std::string>& Words);
