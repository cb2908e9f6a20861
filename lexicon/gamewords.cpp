// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamewords.h"

#include <algorithm>

#include "wordrules.h"

std::string GameSpelling(const QString& Text) { return Text.trimmed().toLower().toStdString(); }

TGameWords MakeGameWords(const TLexEntries& Entries) {
  std::vector<std::string> Spelt;
  std::map<std::string, QString> Hints;
  for (const TLexEntry& Entry : Entries) {
    std::string Word = GameSpelling(Entry.Text);
    if (!Entry.Hint.isEmpty()) Hints.try_emplace(Word, Entry.Hint);
    Spelt.push_back(std::move(Word));
  }
  TGameWords Result;
  Result.Words = TWordRules::Game().Apply(Spelt).Kept;
  for (const std::string& Word : Result.Words)
    if (const auto Hint = Hints.find(Word); Hint != Hints.end()) Result.Hints.insert(*Hint);
  return Result;
}
