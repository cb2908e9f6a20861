// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-dict meaning and categories run as a person would, on a small
// WordNet and vocabulary files of the test's own (HANGMAN_LEXICON_DATA).
#include <gtest/gtest.h>

#include <filesystem>

#include "minidata.h"
#include "programrun.h"

namespace {

class LexiconTool : public testing::Test {
 protected:
  void SetUp() override {
    WriteMiniWordNet(Data,
                     {{"noun", "dog", 5, "a domestic animal; \"the dog barked\""},
                      {"noun", "dog", 18, "informal term for a man"},
                      {"noun", "owl", 5, "a bird of the night"},
                      {"verb", "run", 38, "move fast"}},
                     {"verb.exc:ran run"},
                     "dog%1:05:00:: 1 40\nowl%1:05:00:: 1 2\nrun%2:38:00:: 1 90\n");
    std::filesystem::create_directories(Data / "kvtml/en");
    std::filesystem::create_directories(Data / "kvtml/fr");
    Data.Write("kvtml/en/animals.kvtml", KvtmlText("Animals", {{"bear", ""}, {"owl", "hoots"}}));
    Data.Write("kvtml/en/fruits.kvtml", KvtmlText("Fruits", {{"apple", ""}, {"plum", ""}}));
    Data.Write("kvtml/fr/maison.kvtml", KvtmlText("Maison", {{"porte", ""}}));
  }
  TProgramRun Run(const std::vector<std::string>& Args, const std::string& Language = "C") {
    std::vector<std::string> Argv{HANGMAN_DICT_TOOL};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    return RunProgram(Argv, {.Env = {"HANGMAN_LEXICON_DATA=" + Data.Path(), "LC_ALL=" + Language},
                             .Seconds = 20});
  }
  TTempDir Data;
};

TEST_F(LexiconTool, MeaningPrintsEveryDefinitionOfTheWordOrItsBaseForm) {
  const TProgramRun Dogs = Run({"meaning", "Dogs"});
  EXPECT_EQ(Dogs.Exit, 0) << Dogs.Err;
  EXPECT_EQ(Dogs.Out, "a domestic animal\ninformal term for a man\n");
  EXPECT_EQ(Run({"meaning", "ran"}).Out, "move fast\n");
}

TEST_F(LexiconTool, MeaningOfAWordWordNetLacksIsExitStatusOne) {
  const TProgramRun None = Run({"meaning", "xyzzy"});
  EXPECT_EQ(None.Exit, 1);
  EXPECT_EQ(None.Out, "");
  EXPECT_EQ(None.Err, "hangman-dict: xyzzy: no meaning known\n");
  EXPECT_EQ(Run({"meaning"}).Exit, 2);
  EXPECT_EQ(Run({"meaning", "a", "b"}).Exit, 2);
}

TEST_F(LexiconTool, CategoriesAreListedWithTheirWordCountsInEachLanguage) {
  const TProgramRun English = Run({"categories"}, "en_US.UTF-8");
  EXPECT_EQ(English.Exit, 0) << English.Err;
  EXPECT_EQ(English.Out.substr(0, English.Out.find("Body")),
            "Everyday words\t3\nAnimals\t3\n");  // bear, owl and WordNet's dog
  EXPECT_NE(English.Out.find("\nFruits\t2\n"), std::string::npos) << English.Out;
  EXPECT_NE(English.Out.find("\nMoving\t1\n"), std::string::npos) << English.Out;
  EXPECT_EQ(Run({"categories", "--language", "fr"}, "en_US.UTF-8").Out, "Maison\t1\n");
  EXPECT_EQ(Run({"categories", "--language=de"}).Out, "");
  EXPECT_EQ(Run({"categories", "--language"}).Exit, 2);
  EXPECT_EQ(Run({"categories", "extra"}).Exit, 2);
}

}  // namespace
