// SPDX-License-Identifier: GPL-3.0-or-later
// Meanings of English words from WordNet's database files (Debian's
// wordnet-base: index.POS, data.POS and POS.exc). Nothing is read up front:
// each file is mapped into memory the first time it is needed and searched
// where it lies (the index files are sorted), so the first meaning costs a
// few look-ups, not a load of the database. Inflected forms are found by
// WordNet's own rules (morphy.h).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "morphy.h"

inline constexpr char DebianWordNetFolder[] = "/usr/share/wordnet";

class TWordNet {
 public:
  explicit TWordNet(QString Folder = QString::fromLatin1(DebianWordNetFolder));
  ~TWordNet();
  TWordNet(const TWordNet&) = delete;
  TWordNet& operator=(const TWordNet&) = delete;

  // Whether the folder holds a WordNet database at all.
  bool Available() const;

  // Every definition of Word (any case; blanks stand for WordNet's
  // underscores), without the examples: nouns, then verbs, adjectives and
  // adverbs, each the word itself and its base forms, each sense most
  // frequent first; each definition once. Empty when WordNet has none.
  QStringList Definitions(const QString& Word) const;
  QString FirstDefinition(const QString& Word) const;

  // The lemmas Word is a form of as Part, Word itself first when it is one.
  std::vector<QByteArray> Lemmas(const QString& Word, TPartOfSpeech Part) const;

  // Whether Lemma's most frequent noun sense is written in lower case (a
  // common noun, not a name like "Alabama").
  bool IsCommonNoun(QByteArrayView Lemma) const;

  // The whole of one of the database's files, mapped; empty when missing.
  QByteArrayView File(const QString& Name) const;

 private:
  struct TMapped;
  struct TPartFiles {
    bool Mapped = false;
    QByteArrayView Index, Data, Exceptions;
  };
  const TPartFiles& Files(TPartOfSpeech Part) const;
  QByteArrayView IndexLine(QByteArrayView Lemma, TPartOfSpeech Part) const;
  QStringList DefinitionsOf(const QByteArray& Lemma, TPartOfSpeech Part) const;

  QString Folder;
  mutable std::vector<std::unique_ptr<TMapped>> Mapped;
  mutable std::array<TPartFiles, std::size(PartsOfSpeech)> Parts;
};
