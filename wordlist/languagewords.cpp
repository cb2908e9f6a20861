// SPDX-License-Identifier: GPL-3.0-or-later
#include "languagewords.h"

#include <algorithm>

#include "gamelists.h"
#include "letterfold.h"

namespace {

// The next character of Text as UTF-8, or U+FFFD for a malformed one.
char32_t NextCharacter(std::string_view& Text) {
  const auto Byte = [&Text](std::size_t i) { return static_cast<unsigned char>(Text[i]); };
  const unsigned char Lead = Byte(0);
  std::size_t Length = Lead < 0x80 ? 1 : (Lead >> 5) == 6 ? 2 : (Lead >> 4) == 14 ? 3 : 0;
  if (Length == 0 || Length > Text.size()) {
    Text.remove_prefix(1);
    return U'\uFFFD';
  }
  char32_t Code = Length == 1 ? Lead : Length == 2 ? (Lead & 0x1F) : (Lead & 0x0F);
  for (std::size_t i = 1; i < Length; ++i) {
    if ((Byte(i) >> 6) != 2) {
      Text.remove_prefix(1);
      return U'\uFFFD';
    }
    Code = (Code << 6) | (Byte(i) & 0x3F);
  }
  Text.remove_prefix(Length);
  return Code;
}

// A list's text: words between blanks, lines starting with # left out.
std::vector<std::string> SortedNames(std::string_view Name, std::string_view Text) {
  std::vector<std::string> Names;
  while (!Text.empty()) {
    const std::size_t End = std::min(Text.find('\n'), Text.size());
    const std::string_view Line = Text.substr(0, End);
    Text.remove_prefix(std::min(End + 1, Text.size()));
    if (Line.find_first_not_of(" \t\r") == std::string_view::npos ||
        Line[Line.find_first_not_of(" \t\r")] == '#')
      continue;
    AddEntries(Line, Names);
  }
  for (const std::string& Entry : Names)
    if (!std::all_of(Entry.begin(), Entry.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      throw EWordListError(std::string(Name) + ": \"" + Entry +
                           "\" is not a word of letters a to z");
  std::sort(Names.begin(), Names.end());
  Names.erase(std::unique(Names.begin(), Names.end()), Names.end());
  return Names;
}

}  // namespace

std::optional<std::string> FoldEntry(std::string_view Entry, std::string_view Code) {
  const TLetterFold& Fold = LetterFoldFor(Code);
  std::string Folded;
  while (!Entry.empty()) {
    const char32_t Letter = NextCharacter(Entry);
    if (Letter >= U'a' && Letter <= U'z') {
      Folded += static_cast<char>(Letter);
    } else if (Letter >= U'A' && Letter <= U'Z') {
      Folded += static_cast<char>(Letter - U'A' + U'a');
    } else if (const std::string_view AZ = Fold.Spell(Letter); !AZ.empty()) {
      for (const char c : AZ) Folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    } else {
      return std::nullopt;
    }
  }
  return Folded;
}

bool IsCapitalised(std::string_view Entry) {
  if (Entry.empty()) return false;
  const char32_t First = NextCharacter(Entry);
  // The capitals of Latin-1 and Latin Extended-A come before their small
  // letters; × is no letter.
  return (First >= U'A' && First <= U'Z') || (First >= U'À' && First <= U'Þ' && First != U'×') ||
         First == U'Œ' || First == U'Ÿ';
}

const TLanguageWords* FindLanguageWords(std::string_view Code) {
  static const std::vector<TLanguageWords> Languages = [] {
    std::vector<TLanguageWords> Made;
    for (const TLanguageListTexts& Lists : LanguageLists) {
      const std::string Suffix = "-" + std::string(Lists.Code) + ".txt";
      Made.push_back({Lists.Code, Lists.Code == "de",
                      TWordRules({"excluded-words" + Suffix, Lists.Excluded},
                                 {"numeral-words" + Suffix, Lists.NumeralWords},
                                 {"abbreviations" + Suffix, Lists.Abbreviations}, {},
                                 {"adult-words" + Suffix, Lists.AdultWords}),
                      SortedNames("proper-names" + Suffix, Lists.ProperNames)});
    }
    return Made;
  }();
  for (const TLanguageWords& Language : Languages)
    if (Language.Code == Code) return &Language;
  return nullptr;
}

const TLanguageWords* LanguageWordsFor(std::string_view Language) {
  if (const TLanguageWords* Exact = FindLanguageWords(Language)) return Exact;
  const std::string_view Alone = Language.substr(0, Language.find_first_of("_.@"));
  if (const TLanguageWords* Same = FindLanguageWords(Alone)) return Same;
  for (const TLanguageListTexts& Lists : LanguageLists)
    if (Lists.Code.substr(0, Lists.Code.find('_')) == Alone) return FindLanguageWords(Lists.Code);
  return nullptr;
}

TLanguageResult ApplyLanguage(const TLanguageWords& Language,
                              const std::vector<std::string>& Entries) {
  TLanguageResult Result;
  std::vector<std::string> Folded;
  std::vector<std::string> NotWords;
  for (const std::string& Entry : Entries) {
    if (!Language.NounsCapitalised && IsCapitalised(Entry)) {
      Result.Names.Words.push_back(Entry);
      continue;
    }
    std::optional<std::string> Word = FoldEntry(Entry, Language.Code);
    if (!Word) {
      NotWords.push_back(Entry);
    } else if (std::binary_search(Language.ProperNames.begin(), Language.ProperNames.end(),
                                  *Word)) {
      Result.Names.Words.push_back(*Word);
    } else {
      Folded.push_back(std::move(*Word));
    }
  }
  std::sort(Result.Names.Words.begin(), Result.Names.Words.end());
  Result.Names.Words.erase(std::unique(Result.Names.Words.begin(), Result.Names.Words.end()),
                           Result.Names.Words.end());
  Result.Rules = Language.Rules.Apply(Folded);
  // What could not be folded joins what the rules found not to be a word.
  Result.Rules.NotWords.insert(Result.Rules.NotWords.end(), NotWords.begin(), NotWords.end());
  std::sort(Result.Rules.NotWords.begin(), Result.Rules.NotWords.end());
  Result.Rules.NotWords.erase(
      std::unique(Result.Rules.NotWords.begin(), Result.Rules.NotWords.end()),
      Result.Rules.NotWords.end());
  return Result;
}
