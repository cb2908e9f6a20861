// SPDX-License-Identifier: GPL-3.0-or-later
// A small WordNet and a few vocabulary files written into a test's own
// folder, laid out as HANGMAN_LEXICON_DATA expects (DIR/wordnet,
// DIR/kvtml/LANGUAGE), so that the lexicon is tested on words it knows
// exactly, whatever the machine has installed.
#pragma once

#include <string>
#include <vector>

#include "testdir.h"

struct TMiniSynset {
  std::string Part;     // noun, verb, adj, adv
  std::string Written;  // the word as the synset writes it ("Alabama")
  int LexFile;
  std::string Gloss;
};

// Writes index.PART and data.PART for the synsets (an index line a lemma,
// senses in the order given), the exception lists and cntlist.rev given.
void WriteMiniWordNet(const TTempDir& Dir, const std::vector<TMiniSynset>& Synsets,
                      const std::vector<std::string>& Exceptions /* "noun.exc:geese goose" */,
                      const std::string& CntList);

// A KVTML 2 file: the title (none when empty), then word TAB hint pairs.
std::string KvtmlText(const std::string& Title,
                      const std::vector<std::pair<std::string, std::string>>& Entries);
