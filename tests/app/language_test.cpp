// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run plays in: the desktop's locale read in gettext's
// order, --language over it, and a language the game lacks, which plays in
// English and says so in one line; the game started in each language
// plays that language's words.
#include "language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "commandline.h"
#include "programrun.h"
#include "testdir.h"
#include "wordchoice.h"

namespace {

// Checks the choice of language at three depths, each a table of cases run through one
// parameterized body. The first table feeds DesktopLanguage a made-up environment. The second
// sends a --language value through ParseCommandLine and hands the resulting program name and
// language to ChooseLanguage, checking both the code and the warning. The third starts the built
// game in a child process and compares the word count it prints with the lines of the expected
// list file. The first two read variables through a lambda, so the tester's own locale cannot
// change their result.
struct TLocaleCase {
  const char* Name;
  std::map<std::string, std::string> Env;
  std::string Language;
};

class DesktopLanguageOrder : public ::testing::TestWithParam<TLocaleCase> {};

TEST_P(DesktopLanguageOrder, FollowsGettext) {
  const TLocaleCase& Case = GetParam();
  // A name missing from the map gives nullptr, while one mapped to "" gives an empty string, so a
  // case can tell unset from set but empty. The pointer leads into the case's own strings, which
  // outlive the call.
  const TGetenv Getenv = [&Case](const char* Name) -> const char* {
    const auto Found = Case.Env.find(Name);
    return Found == Case.Env.end() ? nullptr : Found->second.c_str();
  };
  EXPECT_EQ(DesktopLanguage(Getenv), Case.Language);
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE goes before all three, but only
// when the locale they give is neither unset nor C or POSIX. From "ja:sv_SE:nl:fr", ja and sv_SE
// are passed over as languages the game lacks and nl is taken, though LANG names Swedish; with
// "ja:ko" nothing is left, and LANG=es_MX.UTF-8 gives es.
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
  // True when ChooseLanguage must fall back to English and say so.
  bool Warns;
};

class LanguageOption : public ::testing::TestWithParam<TRequestCase> {};

TEST_P(LanguageOption, OverridesTheDesktop) {
  const TRequestCase& Case = GetParam();
  // The program is given with its folder, yet the warning expected below starts with plain
  // tricky-hangman, so this also checks that the folder is dropped.
  const TGameCommandLine Line =
      ParseCommandLine({"/usr/games/tricky-hangman", "--language", Case.Requested});
  // A language the game lacks is no command-line mistake: even xx must parse as Play, with the
  // value kept as typed, and is judged only by ChooseLanguage.
  ASSERT_EQ(Line.Action, TGameCommandLine::TAction::Play) << Line.Error;
  EXPECT_EQ(Line.Language, Case.Requested);
  // Only LANG is answered; LANGUAGE, LC_ALL and LC_MESSAGES look unset, so Desktop alone stands
  // for the desktop's wish.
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

// A request is matched like a locale name: nl_BE.UTF-8 gives nl, and FR gives fr. An unknown one
// does not fall back to the desktop: xx under fr_FR.UTF-8 plays en, not fr.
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
  // An empty Language means that the option was not given.
  EXPECT_EQ(ParseCommandLine({"tricky-hangman"}).Language, "");
  EXPECT_EQ(ParseCommandLine({"tricky-hangman", "--language"}).Action,
            TGameCommandLine::TAction::Exit);
}

// The game started from a shell in a desktop's language plays that
// language's list, as its start-up stopwatch counts the words; the C locale
// and an English one play the English list.
struct TStartCase {
  const char* Name;
  std::vector<std::string> Env;
  std::vector<std::string> Args;
  const char* Language;  // whose list it plays
  const char* Warning;   // "" for none
};

class GameStarted : public ::testing::TestWithParam<TStartCase> {};

TEST_P(GameStarted, PlaysTheListOfItsLanguage) {
  const TStartCase& Case = GetParam();
  const std::string List =
      std::string(HANGMAN_GAME_FOLDER) + "/" + GameWordsFileName(Case.Language);
  std::ifstream File(List);
  // The lists are built from system word lists that a machine may lack, so a missing file skips
  // the case instead of failing it.
  if (!File) GTEST_SKIP() << List << " was not built: its system word list is missing";
  std::size_t Words = 0;
  // Counts lines, so the comparison below holds only while the list file keeps one word to a line.
  for (std::string Line; std::getline(File, Line);) ++Words;

  const TTempDir Home;
  // A bare name unsets the variable, and NAME=value sets it. The empty temporary folder as home
  // and data home keeps a player's own HangmanWords.txt from being read in place of the language's
  // list.
  std::vector<std::string> Env{"QT_QPA_PLATFORM=offscreen",
                               "HOME=" + Home.Path(),
                               "XDG_DATA_HOME=" + Home.Path(),
                               "XDG_RUNTIME_DIR=" + Home.Path(),
                               "HANGMAN_EXIT_WHEN_SHOWN=1",
                               "LANGUAGE",
                               "LC_ALL",
                               "LC_MESSAGES",
                               "LANG"};
  // Goes after the bare names, so that a case's LANG=fr_FR.UTF-8 stands over the LANG cleared
  // above.
  Env.insert(Env.end(), Case.Env.begin(), Case.Env.end());
  std::vector<std::string> Argv{HANGMAN_GAME};
  Argv.insert(Argv.end(), Case.Args.begin(), Case.Args.end());
  const TProgramRun Run = RunProgram(Argv, {.Env = Env, .Seconds = 30});
  EXPECT_EQ(Run.Exit, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "shown with " + std::to_string(Words) + " words\n");
  // Compares two truths: the phrase must appear exactly when the case expects a warning. Other
  // lines on standard error are let through.
  EXPECT_EQ(Run.Err.find("no translation") != std::string::npos, *Case.Warning != 0) << Run.Err;
  if (*Case.Warning) {
    EXPECT_NE(Run.Err.find(Case.Warning), std::string::npos) << Run.Err;
  }
}

// CLocale sets LANGUAGE=fr beside LANG=C and still expects the English list, the same rule as
// LanguageIgnoredInTheCLocale but seen in the running game.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStarted,
    ::testing::Values(
        TStartCase{"French", {"LANG=fr_FR.UTF-8"}, {}, "fr", ""},
        TStartCase{"German", {"LANG=de_DE.UTF-8"}, {}, "de", ""},
        TStartCase{"Spanish", {"LANG=es_ES.UTF-8"}, {}, "es", ""},
        TStartCase{"Italian", {"LANG=it_IT.UTF-8"}, {}, "it", ""},
        TStartCase{"Brazilian", {"LANG=pt_BR.UTF-8"}, {}, "pt_BR", ""},
        TStartCase{"Dutch", {"LANG=nl_NL.UTF-8"}, {}, "nl", ""},
        TStartCase{"AmericanEnglish", {"LANG=en_US.UTF-8"}, {}, "en", ""},
        TStartCase{"CLocale", {"LANG=C", "LANGUAGE=fr"}, {}, "en", ""},
        TStartCase{"OptionOverLocale", {"LANG=fr_FR.UTF-8"}, {"--language", "nl"}, "nl", ""},
        TStartCase{"UnknownOption",
                   {"LANG=fr_FR.UTF-8"},
                   {"--language", "xx"},
                   "en",
                   "tricky-hangman: no translation for the language 'xx'; playing in English\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
