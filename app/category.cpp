// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include "fileio.h"
#include "udict.h"

// Opens a language's category catalogue, looks one category up by name, words the refusal of one
// that cannot be played, and loads a word list into a dictionary. A lookup carries its catalogue
// along, so the caller can go on using it.
TCatalogue PlayerCatalogue(const std::string& Language) {
  return TCatalogue(TLexiconPaths::FromEnvironment(
                        QString::fromStdString(ExecutableFolder() + "/" + CategoryListsFolder)),
                    QString::fromStdString(Language));
}

TCategoryLookup LookUpCategory(const std::string& Language, const QString& Name) {
  TCategoryLookup Lookup{PlayerCatalogue(Language), std::nullopt};
  Lookup.Category = Lookup.Catalogue.Load(Name);
  return Lookup;
}

const char* CategoryMistake(const TCategoryLookup& Lookup) {
  if (!Lookup.Category) return "no category is called";
  // With AllWords set, an empty list is no mistake.
  if (!Lookup.Category->AllWords && Lookup.Category->Words.Words.empty())
    return "there are no words in the category";
  return nullptr;
}

void LoadCategoryWords(TDic& Dic, const std::vector<std::string>& Words) {
  Dic.Words.clear();
  std::string Previous;
  for (const std::string& Word : Words) {
    // Each entry is packed against the word before it, so the order of Words matters.
    Dic.Words.push_back(PackEntry(Previous, Word, false, false, false));
    Previous = Word;
  }
  Dic.BuildIndex();
  Dic.Selection.clear();
  Dic.Loaded = true;
  Dic.Modified = false;
  Dic.FileName.clear();
}
