// SPDX-License-Identifier: GPL-3.0-or-later
// What the game can tell about a word: a hint while it is guessed, and what
// it means once the game is over. A category or a teacher's file gives its
// own hint per word; an English word is also looked up in WordNet. A word
// of another language never gets an English definition.
#pragma once

#include <QString>
#include <map>
#include <string>

class TWordNet;

class TWordHelp {
 public:
  // WordNet: null, or English meanings (it must outlive this object).
  // Hints: the list's own, by lower-case word.
  TWordHelp(const TWordNet* WordNet, std::map<std::string, QString> Hints = {});

  // Word in either case. The hint never spells the word out: where a
  // definition holds it, "…" stands in its place. Empty when none is known.
  QString Hint(const std::string& Word) const;
  // WordNet's first definition of an English word, else the list's hint;
  // empty when none is known.
  QString Meaning(const std::string& Word) const;
  // The list's hints, once the list is known.
  void SetHints(std::map<std::string, QString> Own) { Hints = std::move(Own); }
  const std::map<std::string, QString>& OwnHints() const { return Hints; }

 private:
  const TWordNet* Net;
  std::map<std::string, QString> Hints;
};

// Text with every whole-word occurrence of Word (and of words that begin
// with it: "running" for "run") replaced by "…", any case.
QString MaskedWord(const QString& Text, const QString& Word);
