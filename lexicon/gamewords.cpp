// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamewords.h"

#include <QList>
#include <algorithm>

#include "languagewords.h"
#include "wordrules.h"

std::string GameSpelling(const QString& Text, const TLetterFold& Fold) {
  const QString Lower = Text.trimmed().normalized(QString::NormalizationForm_C).toLower();
  std::string Spelt;
  for (const char32_t Letter : Lower.toUcs4()) {
    const std::string_view Spelling = Fold.Spell(Letter);
    // A letter, or a blank or hyphen, with no spelling in a-z: the word is
    // kept as written, for the rules to leave out.
    if (Spelling.empty()) return Lower.toStdString();
    Spelt += Spelling;
  }
  return Spelt;
}

TGameWords MakeGameWords(const TLexEntries& Entries, std::string_view Language) {
  const TLanguageWords* Own = LanguageWordsFor(Language);
  const TLetterFold& Fold = LetterFoldFor(Own ? Own->Code : Language);
  const TWordRules& Rules = Own ? Own->Rules : TWordRules::Game();
  std::vector<std::string> Spelt;
  std::map<std::string, QString> Hints;
  for (const TLexEntry& Entry : Entries) {
    std::string Word = GameSpelling(Entry.Text, Fold);
    if (!Entry.Hint.isEmpty()) Hints.try_emplace(Word, Entry.Hint);
    Spelt.push_back(std::move(Word));
  }
  TGameWords Result;
  Result.Words = Rules.Apply(Spelt).Kept;
  for (const std::string& Word : Result.Words)
    if (const auto Hint = Hints.find(Word); Hint != Hints.end()) Result.Hints.insert(*Hint);
  return Result;
}
