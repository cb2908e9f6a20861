// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordrules.h"

#include <algorithm>

#include "gamelists.h"

namespace {

bool IsGameWord(std::string_view Entry) {
  return Entry.size() >= ShortestGameWord && Entry.size() <= LongestGameWord &&
         std::all_of(Entry.begin(), Entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::vector<std::string> ReadList(const TWordRules::TListText& List) {
  std::vector<std::string> Words;
  std::string_view Rest = List.Text;
  while (!Rest.empty()) {
    const std::size_t End = std::min(Rest.find('\n'), Rest.size());
    const std::string_view Line = Rest.substr(0, End);
    Rest.remove_prefix(std::min(End + 1, Rest.size()));
    const std::size_t First = Line.find_first_not_of(" \t\r");
    if (First == std::string_view::npos || Line[First] == '#') continue;
    std::vector<std::string> Entries;
    AddEntries(Line, Entries);
    for (std::string& Entry : Entries) {
      // A typing slip must stop the list's use, not silently keep a word in.
      if (!std::all_of(Entry.begin(), Entry.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        throw EWordListError(List.Name + ": \"" + Entry + "\" is not a word of letters a to z");
      Words.push_back(std::move(Entry));
    }
  }
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  return Words;
}

bool Listed(const std::vector<std::string>& List, const std::string& Word) {
  return std::binary_search(List.begin(), List.end(), Word);
}

// Takes up to Max of Letter off the front of Word.
void SkipRun(std::string_view& Word, char Letter, int Max) {
  for (int i = 0; i < Max && !Word.empty() && Word.front() == Letter; ++i) Word.remove_prefix(1);
}

// One decimal place of a numeral: the pair "one ten" (ix, xc, cm), the pair
// "one five" (iv, xl, cd), or an optional five and up to three ones.
void SkipPlace(std::string_view& Word, char One, char Five, char Ten) {
  if (Word.size() >= 2 && Word[0] == One && (Word[1] == Ten || Word[1] == Five)) {
    Word.remove_prefix(2);
    return;
  }
  SkipRun(Word, Five, 1);
  SkipRun(Word, One, 3);
}

}  // namespace

bool IsRomanNumeral(std::string_view Word) {
  if (Word.empty()) return false;
  SkipRun(Word, 'm', 3);
  SkipPlace(Word, 'c', 'd', 'm');
  SkipPlace(Word, 'x', 'l', 'c');
  SkipPlace(Word, 'i', 'v', 'x');
  return Word.empty();
}

void AddEntries(std::string_view Text, std::vector<std::string>& Entries) {
  std::size_t At = 0;
  while (At < Text.size()) {
    while (At < Text.size() && IsBlank(Text[At])) ++At;
    const std::size_t Start = At;
    while (At < Text.size() && !IsBlank(Text[At])) ++At;
    if (At > Start) Entries.emplace_back(Text.substr(Start, At - Start));
  }
}

bool BeginsWithStem(const std::vector<std::string>& Stems, std::string_view Word) {
  // A stem that begins Word sorts at or before it, and after every other
  // stem that sorts before Word; so the last stem not after Word is the one.
  auto After = std::upper_bound(Stems.begin(), Stems.end(), Word,
                                [](std::string_view W, const std::string& S) { return W < S; });
  while (After != Stems.begin()) {
    --After;
    if (Word.starts_with(*After)) return true;
    // A shorter stem that begins Word may sort before a longer one that
    // does not (bug < bugger < bugs): go on while the first letters agree.
    if (After->empty() || (*After)[0] != Word[0]) return false;
  }
  return false;
}

TWordRules::TWordRules(const TListText& Excluded_, const TListText& NumeralWords_,
                       const TListText& Abbreviations_, const TListText& AdultStems_,
                       const TListText& AdultWords_)
    : Excluded(ReadList(Excluded_)),
      NumeralWords(ReadList(NumeralWords_)),
      Abbreviations(ReadList(Abbreviations_)),
      AdultStems(ReadList(AdultStems_)),
      AdultWords(ReadList(AdultWords_)) {}

const TWordRules& TWordRules::Game() {
  static const TWordRules Rules(
      {"excluded-words.txt", GameExcludedWords}, {"numeral-words.txt", GameNumeralWords},
      {"abbreviations.txt", GameAbbreviations}, {"adult-stems.txt", GameAdultStems},
      {"adult-words.txt", GameAdultWords});
  return Rules;
}

TRulesResult TWordRules::Apply(const std::vector<std::string>& Entries) const {
  TRulesResult Result;
  for (const std::string& Entry : Entries)
    (IsGameWord(Entry) ? Result.Words : Result.NotWords).push_back(Entry);
  for (std::vector<std::string>* List : {&Result.Words, &Result.NotWords}) {
    std::sort(List->begin(), List->end());
    List->erase(std::unique(List->begin(), List->end()), List->end());
  }

  struct TRule {
    const char* Name;
    bool (*Drops)(const TWordRules&, const std::string&);
  };
  static constexpr TRule Rules[] = {
      {SlursRule, [](const TWordRules& R, const std::string& W) { return Listed(R.Excluded, W); }},
      {NumeralsRule,
       [](const TWordRules& R, const std::string& W) {
         return IsRomanNumeral(W) && !Listed(R.NumeralWords, W);
       }},
      {NoVowelRule,
       [](const TWordRules&, const std::string& W) {
         return W.find_first_of("aeiouy") == std::string::npos;
       }},
      {AbbreviationsRule,
       [](const TWordRules& R, const std::string& W) { return Listed(R.Abbreviations, W); }},
      {AdultRule,
       [](const TWordRules& R, const std::string& W) {
         return Listed(R.AdultWords, W) || BeginsWithStem(R.AdultStems, W);
       }},
  };
  for (const TRule& Rule : Rules) Result.Drops.push_back({Rule.Name, {}});
  for (const std::string& Word : Result.Words) {
    bool Dropped = false;
    for (std::size_t r = 0; r < std::size(Rules) && !Dropped; ++r) {
      if (Rules[r].Drops(*this, Word)) {
        Result.Drops[r].Words.push_back(Word);
        Dropped = true;
      }
    }
    if (!Dropped) Result.Kept.push_back(Word);
  }
  return Result;
}
