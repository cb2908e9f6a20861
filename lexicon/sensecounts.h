// SPDX-License-Identifier: GPL-3.0-or-later
// WordNet's sense counts (cntlist.rev): how often each sense of each word
// was met in the sense-tagged texts WordNet was built with. They choose the
// words of the WordNet categories (a word whose most frequent noun sense is
// an animal, and was met) and the everyday words (those met most).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <vector>

// The lemmas whose first sense as Part (1 noun, 2 verb) was met and is in
// the lexicographer file LexFile (5 noun.animal, 13 noun.food...), sorted.
// CntList is the whole file; the lemmas are views into it.
std::vector<QByteArrayView> FirstSenseLemmas(QByteArrayView CntList, int Part, int LexFile);

// The words of Shortest to Longest letters a-z only that were met, most met
// first (all their senses added up), ties in alphabetical order, at most
// Limit of them; read in one pass, where they lie in CntList.
std::vector<QByteArrayView> MostMetWords(QByteArrayView CntList, qsizetype Shortest,
                                         qsizetype Longest, std::size_t Limit);
