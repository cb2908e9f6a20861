// SPDX-License-Identifier: GPL-3.0-or-later
#include "category.h"

#include "fileio.h"
#include "udict.h"

TCatalogue PlayerCatalogue(const std::string& Language) {
  return TCatalogue(TLexiconPaths::FromEnvironment(
                        QString::fromStdString(ExecutableFolder() + "/" + CategoryListsFolder)),
                    QString::fromStdString(Language));
}

void LoadCategoryWords(TDic& Dic, const std::vector<std::string>& Words) {
  Dic.Words.clear();
  std::string Previous;
  for (const std::string& Word : Words) {
    Dic.Words.push_back(PackEntry(Previous, Word, false, false, false));
    Previous = Word;
  }
  Dic.BuildIndex();
  Dic.Selection.clear();
  Dic.Loaded = true;
  Dic.Modified = false;
  Dic.FileName.clear();
}
