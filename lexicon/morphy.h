// SPDX-License-Identifier: GPL-3.0-or-later
// WordNet's own rules for inflected forms (its morphy): the irregular forms
// of the exception lists first, then the regular endings of each part of
// speech ("dogs" to "dog", "boxes" to "box", "bigger" to "big" by the list,
// "running" to "run" by the list, "jumped" to "jump").
#pragma once

#include <QByteArray>
#include <QList>
#include <functional>
#include <vector>

enum class TPartOfSpeech { Noun, Verb, Adjective, Adverb };
inline constexpr TPartOfSpeech PartsOfSpeech[] = {TPartOfSpeech::Noun, TPartOfSpeech::Verb,
                                                  TPartOfSpeech::Adjective, TPartOfSpeech::Adverb};

// The candidate base forms that the regular endings of Part give for Word,
// in WordNet's order (the first one the index holds is the one taken).
std::vector<QByteArray> RegularBaseForms(const QByteArray& Word, TPartOfSpeech Part);

// The lemmas of Word as Part: Word itself when Defined, the forms its
// exception line lists (ExceptionLine: the line of the part's exception file
// for Word, or empty), else the first regular base form that is Defined.
// Each once, in that order.
std::vector<QByteArray> BaseForms(const QByteArray& Word, TPartOfSpeech Part,
                                  QByteArrayView ExceptionLine,
                                  const std::function<bool(const QByteArray&)>& Defined);
