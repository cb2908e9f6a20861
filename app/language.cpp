// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <algorithm>

namespace {

// Settles the language to play in, from a requested name or, without one, from the locale
// variables read through Getenv. Both ways go through MatchLanguage, which cuts a locale name down
// to a code there are texts for, or gives an empty string. Its callers turn a final empty result
// into English.
bool IsCLocale(std::string_view Locale) {
  // "C.UTF-8" is the C locale with another character set.
  return Locale == "C" || Locale == "POSIX" || Locale.starts_with("C.");
}

std::string AsciiLower(std::string_view Text) {
  std::string Lower(Text);
  for (char& c : Lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Lower;
}

}  // namespace

std::string MatchLanguage(std::string_view Name) {
  // language[_territory][.codeset][@modifier]; the codeset and the modifier
  // do not change the language.
  Name = Name.substr(0, Name.find_first_of(".@"));
  const std::string_view::size_type Sep = Name.find_first_of("_-");
  const std::string Language = AsciiLower(Name.substr(0, Sep));
  if (Language.empty()) return {};
  if (Language == EnglishCode) return EnglishCode;
  // The territory is gone by now, so "pt_PT.UTF-8" and plain "pt" both end here.
  if (Language == "pt") return "pt_BR";
  const auto Found = std::find(TranslatedLanguages.begin(), TranslatedLanguages.end(), Language);
  return Found == TranslatedLanguages.end() ? std::string() : std::string(*Found);
}

std::string DesktopLanguage(const TGetenv& Getenv) {
  // An unset variable reads as an empty one, so either lets the next variable decide.
  const auto Value = [&Getenv](const char* Name) -> std::string_view {
    const char* Text = Getenv(Name);
    return Text ? std::string_view(Text) : std::string_view();
  };
  std::string_view Locale = Value("LC_ALL");
  if (Locale.empty()) Locale = Value("LC_MESSAGES");
  if (Locale.empty()) Locale = Value("LANG");
  // gettext reads LANGUAGE only where a locale other than C is set: in the C
  // locale every program speaks English.
  if (Locale.empty() || IsCLocale(Locale)) return EnglishCode;
  std::string_view List = Value("LANGUAGE");
  // The first entry that matches wins, and one that is empty or unknown is passed over: ":en_GB"
  // gives nothing on the first turn and EnglishCode on the second.
  while (!List.empty()) {
    const std::string_view::size_type Colon = List.find(':');
    if (std::string Code = MatchLanguage(List.substr(0, Colon)); !Code.empty()) return Code;
    List = Colon == std::string_view::npos ? std::string_view() : List.substr(Colon + 1);
  }
  const std::string Code = MatchLanguage(Locale);
  return Code.empty() ? std::string(EnglishCode) : Code;
}

TLanguageChoice ChooseLanguage(const std::string& Program, const std::string& Requested,
                               const TGetenv& Getenv) {
  if (Requested.empty()) return {DesktopLanguage(Getenv), {}};
  if (std::string Code = MatchLanguage(Requested); !Code.empty()) return {Code, {}};
  // A requested name that matches nothing does not fall back on the desktop's language.
  return {EnglishCode,
          Program + ": no translation for the language '" + Requested + "'; playing in English\n"};
}
