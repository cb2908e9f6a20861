// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run plays in: the desktop's locale read in gettext's
// order, --language over it, and a language the game lacks, which plays in
// English and says so in one line.
#include "language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "commandline.h"

namespace {

struct TLocaleCase {
  const char* Name;
  std::map<std::string, std::string> Env;
  std::string Language;
};

class DesktopLanguageOrder : public ::testing::TestWithParam<TLocaleCase> {};

TEST_P(DesktopLanguageOrder, FollowsGettext) {
  const TLocaleCase& Case = GetParam();
  const TGetenv Getenv = [&Case](const char* Name) -> const char* {
    const auto Found = Case.Env.find(Name);
    return Found == Case.Env.end() ? nullptr : Found->second.c_str();
  };
  EXPECT_EQ(DesktopLanguage(Getenv), Case.Language);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLanguageOrder,
    ::testing::Values(
        TLocaleCase{"Nothing", {}, "en"},
        TLocaleCase{"LangFrench", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
        TLocaleCase{"LangC", {{"LANG", "C"}}, "en"},
        TLocaleCase{"LangCUtf8", {{"LANG", "C.UTF-8"}}, "en"},
        TLocaleCase{"LangEnglish", {{"LANG", "en_US.UTF-8"}}, "en"},
        TLocaleCase{"LangUnknown", {{"LANG", "ja_JP.UTF-8"}}, "en"},
        TLocaleCase{"Modifier", {{"LANG", "de_AT.ISO-8859-15@euro"}}, "de"},
        TLocaleCase{"PortugalPlaysBrazilian", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        TLocaleCase{"Brazil", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        TLocaleCase{
            "LcMessagesOverLang", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "nl_NL.UTF-8"}}, "nl"},
        TLocaleCase{"LcAllOverLcMessages",
                    {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "nl_NL.UTF-8"}, {"LC_ALL", "it_IT"}},
                    "it"},
        TLocaleCase{"EmptyLcAllIsUnset", {{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
        TLocaleCase{"LanguageOverLcAll", {{"LANGUAGE", "de"}, {"LC_ALL", "fr_FR.UTF-8"}}, "de"},
        TLocaleCase{"LanguageListTakesTheFirstTheGameHas",
                    {{"LANGUAGE", "ja:sv_SE:nl:fr"}, {"LANG", "sv_SE.UTF-8"}},
                    "nl"},
        TLocaleCase{"LanguageEnglishFirst", {{"LANGUAGE", "en:fr"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        TLocaleCase{"LanguageListWithNoneFallsToTheLocale",
                    {{"LANGUAGE", "ja:ko"}, {"LANG", "es_MX.UTF-8"}},
                    "es"},
        TLocaleCase{"LanguageIgnoredInTheCLocale", {{"LANGUAGE", "fr"}, {"LANG", "C"}}, "en"},
        TLocaleCase{"LanguageIgnoredWithoutALocale", {{"LANGUAGE", "fr"}}, "en"},
        TLocaleCase{"LanguageIgnoredWhenLcAllIsC",
                    {{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}},
                    "en"},
        TLocaleCase{"EmptyLanguageEntries", {{"LANGUAGE", "::it"}, {"LANG", "fr_FR.UTF-8"}}, "it"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TRequestCase {
  const char* Name;
  const char* Requested;
  const char* Desktop;  // LANG
  std::string Language;
  bool Warns;
};

class LanguageOption : public ::testing::TestWithParam<TRequestCase> {};

TEST_P(LanguageOption, OverridesTheDesktop) {
  const TRequestCase& Case = GetParam();
  const TCommandLine Line =
      ParseCommandLine({"/usr/games/tricky-hangman", "--language", Case.Requested});
  ASSERT_EQ(Line.Action, TCommandLine::TAction::Play) << Line.Error;
  EXPECT_EQ(Line.Language, Case.Requested);
  const TGetenv Getenv = [&Case](const char* Name) -> const char* {
    return std::string(Name) == "LANG" ? Case.Desktop : nullptr;
  };
  const TLanguageChoice Choice = ChooseLanguage(Line.Program, Line.Language, Getenv);
  EXPECT_EQ(Choice.Code, Case.Language);
  if (Case.Warns) {
    EXPECT_EQ(Choice.Warning, std::string("tricky-hangman: no translation for the language '") +
                                  Case.Requested + "'; playing in English\n");
  } else {
    EXPECT_EQ(Choice.Warning, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOption,
    ::testing::Values(TRequestCase{"Code", "de", "fr_FR.UTF-8", "de", false},
                      TRequestCase{"EnglishOverFrench", "en", "fr_FR.UTF-8", "en", false},
                      TRequestCase{"LocaleName", "nl_BE.UTF-8", "C", "nl", false},
                      TRequestCase{"UpperCase", "FR", "C", "fr", false},
                      TRequestCase{"Brazilian", "pt_BR", "de_DE.UTF-8", "pt_BR", false},
                      TRequestCase{"UnknownPlaysEnglish", "xx", "fr_FR.UTF-8", "en", true},
                      TRequestCase{"KnownLocaleOfNoLanguageOfOurs", "ja_JP", "de_DE", "en", true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(LanguageOption, LastOneWinsAndNoneLeavesTheDesktop) {
  EXPECT_EQ(ParseCommandLine({"tricky-hangman", "--language=fr", "--language", "it"}).Language,
            "it");
  EXPECT_EQ(ParseCommandLine({"tricky-hangman"}).Language, "");
  EXPECT_EQ(ParseCommandLine({"tricky-hangman", "--language"}).Action, TCommandLine::TAction::Exit);
}

}  // namespace
