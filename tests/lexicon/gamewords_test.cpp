// SPDX-License-Identifier: GPL-3.0-or-later
// A vocabulary's words judged by the rules of its own language: every form
// of a language code a locale or the catalogue gives, a language without
// lists of its own, and a category of each kind loaded from files written
// here.
#include "gamewords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "catalogue.h"
#include "minidata.h"

namespace {

using TWords = std::vector<std::string>;

// merde is a French obscenity and merda a Portuguese one, neither known to
// the English lists; vol (a flight) is an English abbreviation, bastard an
// English and German insult, dix a Roman numeral that French counts as a
// word. German writes Bär as baer.
const std::vector<std::pair<std::string, std::string>> Vocabulary{{"owl", "It hunts at night"},
                                                                  {"merde", ""},
                                                                  {"merda", ""},
                                                                  {"vol", "En l'air"},
                                                                  {"dix", ""},
                                                                  {"Bär", ""},
                                                                  {"bastard", ""}};

const TWords English{"bar", "merda", "merde", "owl"};
const TWords French{"bar", "bastard", "dix", "merda", "owl", "vol"};
const TWords German{"baer", "merda", "merde", "owl", "vol"};
const TWords Portuguese{"bar", "bastard", "merde", "owl", "vol"};

struct TLanguageCase {
  const char* Language;
  const TWords* Kept;
};

class GameWordsOfALanguage : public testing::TestWithParam<TLanguageCase> {};

TEST_P(GameWordsOfALanguage, AreJudgedByItsOwnRules) {
  TLexEntries Entries;
  for (const auto& [Word, Hint] : Vocabulary)
    Entries.push_back({QString::fromStdString(Word), QString::fromStdString(Hint)});
  const TGameWords Words = MakeGameWords(Entries, GetParam().Language);
  EXPECT_EQ(Words.Words, *GetParam().Kept);
  // A hint follows its word, and goes with it when the word is dropped.
  EXPECT_EQ(Words.Hints.contains("owl") ? Words.Hints.at("owl") : QString(), "It hunts at night");
  EXPECT_EQ(Words.Hints.contains("vol"), std::ranges::count(*GetParam().Kept, "vol") == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GameWordsOfALanguage,
    testing::Values(TLanguageCase{"en", &English}, TLanguageCase{"en_GB", &English},
                    TLanguageCase{"fr", &French}, TLanguageCase{"fr_FR.UTF-8", &French},
                    TLanguageCase{"de", &German}, TLanguageCase{"de_DE", &German},
                    TLanguageCase{"de@euro", &German}, TLanguageCase{"pt_BR", &Portuguese},
                    TLanguageCase{"pt_BR.UTF-8", &Portuguese}, TLanguageCase{"pt", &Portuguese},
                    TLanguageCase{"pt_PT", &Portuguese},
                    // No lists of their own: the English rules.
                    TLanguageCase{"nb", &English}, TLanguageCase{"C", &English},
                    TLanguageCase{"", &English}),
    [](const testing::TestParamInfo<TLanguageCase>& Info) {
      std::string Name = *Info.param.Language ? Info.param.Language : "none";
      for (char& c : Name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return Name;
    });

// A category of each language's vocabulary files, as the catalogue loads it.
class CategoryWords : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* Language : {"en", "fr", "pt_BR", "nb"}) {
      std::filesystem::create_directories(Dir / ("kvtml/" + std::string(Language)));
      Dir.Write("kvtml/" + std::string(Language) + "/class.kvtml", KvtmlText("Classe", Vocabulary));
    }
    std::filesystem::create_directories(Dir / "wordnet");
    Paths.Kvtml = QString::fromStdString(Dir / "kvtml");
    Paths.WordNet = QString::fromStdString(Dir / "wordnet");
  }
  TWords WordsIn(const char* Language) const {
    const auto Category = TCatalogue(Paths, Language).Load("Classe");
    return Category ? Category->Words.Words : TWords{"<none>"};
  }
  TTempDir Dir;
  TLexiconPaths Paths;
};

TEST_F(CategoryWords, FollowTheRulesOfTheCataloguesLanguage) {
  EXPECT_EQ(WordsIn("en"), English);
  EXPECT_EQ(WordsIn("fr_FR.UTF-8"), French);
  // The catalogue names Brazilian Portuguese by its language alone.
  EXPECT_EQ(WordsIn("pt_BR"), Portuguese);
  EXPECT_EQ(WordsIn("nb"), English);
}

}  // namespace
