// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-prepare-categories WORDNET_FOLDER OUT_FOLDER: run by the build,
// writes the word list of each English WordNet category (and "Everyday
// words") into OUT_FOLDER, installed beside the game, so that a start-up in
// one of them reads its list in place of working it out.
#include <cstdio>

#include "catalogue.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WORDNET_FOLDER OUT_FOLDER\n", argv[0]);
    return 2;
  }
  TLexiconPaths Paths;
  Paths.Kvtml.clear();
  Paths.WordNet = QString::fromLocal8Bit(argv[1]);
  const TCatalogue Catalogue(Paths, QStringLiteral("en"));
  if (!Catalogue.WritePreparedLists(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "%s: cannot write the lists into %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
