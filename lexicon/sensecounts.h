// SPDX-License-Identifier: GPL-3.0-or-later
// WordNet's sense counts (cntlist.rev): how often each sense of each word
// was met in the sense-tagged texts WordNet was built with. They choose the
// words of the WordNet categories (a word whose most frequent noun sense is
// an animal, and was met) and the everyday words (those met most).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>
#include <vector>

struct TSenseCount {
  QByteArrayView Lemma;  // as in the sense key: lower case, _ for a blank
  int Part = 0;          // 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective satellite
  int LexFile = 0;       // the lexicographer file: 5 noun.animal, 13 noun.food, ...
  int Sense = 0;         // the sense's number for its word, 1 the most frequent
  int Count = 0;         // times met
};

// The file's lines "lemma%part:lexfile:lexid:head:headid sense count";
// malformed lines are passed over. The lemmas are views into CntList.
// With Wanted, only the lines of the lemmas it accepts.
std::vector<TSenseCount> ReadSenseCounts(QByteArrayView CntList,
                                         const std::function<bool(QByteArrayView)>& Wanted = {});

// The lemmas whose first sense as Part was met and is in LexFile, sorted.
// CntList is the whole file; the lemmas are views into it.
std::vector<QByteArrayView> FirstSenseLemmas(QByteArrayView CntList, int Part, int LexFile);

// The same for the words of Shortest to Longest letters a-z only, at most
// Limit of them, read straight from the file in one pass: what a start-up
// in "Everyday words" reads.
std::vector<QByteArrayView> MostMetWords(QByteArrayView CntList, qsizetype Shortest,
                                         qsizetype Longest, std::size_t Limit);

// Every lemma of letters a-z only that was met, most met first (all its senses added up),
// ties in alphabetical order.
std::vector<QByteArrayView> MostMetLemmas(const std::vector<TSenseCount>& Counts);
