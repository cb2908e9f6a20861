// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run plays in: the one --language names, else the
// desktop's, read from the environment in gettext's order. English is the
// game's own text; the others are translations, each with a word list.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "wordchoice.h"

// The code of the game's own texts, which need no translation.
inline constexpr char EnglishCode[] = "en";
// The languages the game is translated into, as their files are named
// (hangman_fr.qm, HangmanWords-fr.txt).
inline constexpr std::array<std::string_view, 6> TranslatedLanguages = {"fr", "de",    "es",
                                                                        "it", "pt_BR", "nl"};

// A locale name or a language code ("fr_FR.UTF-8", "de_AT@euro", "pt", "en")
// as one of the game's languages: "en", one of TranslatedLanguages, or ""
// when the game has none for it. A Portuguese locale of any country plays
// in Brazilian Portuguese, the one Portuguese the game has.
std::string MatchLanguage(std::string_view Name);

// The desktop's language: LANGUAGE's list in order, unless the locale is C
// or POSIX, then the locale itself (LC_ALL, else LC_MESSAGES, else LANG),
// the first the game has; English when none is.
std::string DesktopLanguage(const TGetenv& Getenv);

// The language a run plays in: Requested (from --language) when given,
// else the desktop's. A requested language the game lacks is English, and
// Warning then holds one line that says so.
struct TLanguageChoice {
  std::string Code;
  std::string Warning;
};
TLanguageChoice ChooseLanguage(const std::string& Program, const std::string& Requested,
                               const TGetenv& Getenv);
