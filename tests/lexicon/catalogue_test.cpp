// SPDX-License-Identifier: GPL-3.0-or-later
// The categories of each language on data written here (vocabulary files in
// three languages, a small WordNet with its sense counts), and on Debian's
// data where it is installed.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <filesystem>

#include "minidata.h"
#include "preparedlist.h"

namespace {

using TWords = std::vector<std::string>;

// French for two of the names a file may be given when its own title is
// left in English.
class TFrench : public QTranslator {
 public:
  QString translate(const char* Context, const char* Text, const char*, int) const override {
    if (QByteArrayView(Context) != "TCatalogue") return {};
    if (QByteArrayView(Text) == "Animals") return "Animaux";
    if (QByteArrayView(Text) == "Easy") return "Facile";
    if (QByteArrayView(Text) == "All words") return "Tous les mots";
    return {};
  }
  bool isEmpty() const override { return false; }
};

class Categories : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* Language : {"en", "fr", "nb", "it"})
      std::filesystem::create_directories(Dir / ("kvtml/" + std::string(Language)));
    Dir.Write("kvtml/en/animals.kvtml",
              KvtmlText("Animals", {{"bear", "Large heavy animal with thick fur"},
                                    {"Dolphin", "Sea mammal"},
                                    {"sea lion", "A seal"},
                                    {"bastard", "not for a child"},
                                    {"bear", "a second hint for the same word"}}));
    Dir.Write("kvtml/en/fruits.kvtml", KvtmlText("Fruits", {{"apple", "Red or green"}}));
    Dir.Write("kvtml/en/broken.kvtml", "<kvtml><entries><entry>");
    Dir.Write("kvtml/fr/animals.kvtml", KvtmlText("Animals", {{"chat", "Un animal"}}));
    Dir.Write("kvtml/fr/maison.kvtml",
              KvtmlText("Maison", {{"table", ""}, {"porte", ""}, {"Fenêtre", ""}}));
    Dir.Write("kvtml/it/animals.kvtml", KvtmlText("animals.kvtml", {{"gatto", "Un animale"}}));
    Dir.Write("kvtml/it/vacanze.kvtml", KvtmlText("vacanze", {{"mare", ""}}));
    Dir.Write("kvtml/nb/easy.kvtml",
              "<?xml version=\"1.0\"?>\n<kvtml><e><o>hage</o></e><e><o>elev</o></e></kvtml>");
    WriteMiniWordNet(Dir,
                     {{"noun", "dog", 5, "a domestic animal"},
                      {"noun", "cat", 5, "a small feline"},
                      {"noun", "goose", 5, "a web-footed bird"},
                      {"noun", "Alabama", 15, "a state"},
                      {"noun", "village", 15, "a small town"},
                      {"noun", "apple", 13, "a fruit"},
                      {"verb", "run", 38, "move fast"}},
                     {},
                     "dog%1:05:00:: 1 40\n"
                     "cat%1:05:00:: 2 3\n"    // a cat is first of all something else
                     "goose%1:05:00:: 1 0\n"  // never met
                     "alabama%1:15:00:: 1 5\n"
                     "village%1:15:00:: 1 7\n"
                     "apple%1:13:00:: 1 10\n"
                     "run%2:38:00:: 1 90\n"
                     "ice_cream%1:13:00:: 1 60\n"
                     "a malformed line\n");
    Paths.Kvtml = QString::fromStdString(Dir / "kvtml");
    Paths.WordNet = QString::fromStdString(Dir / "wordnet");
  }
  TWords WordsOf(const TCatalogue& Catalogue, const QString& Name) {
    const auto Category = Catalogue.Load(Name);
    return Category ? Category->Words.Words : TWords{"<none>"};
  }
  TTempDir Dir;
  TLexiconPaths Paths;
};

TEST_F(Categories, EnglishHasItsFilesAndWordNetsKindsWithOneCategoryForOneName) {
  const TCatalogue English(Paths, "en_US.UTF-8");
  const QStringList Names = English.Names();
  EXPECT_EQ(Names.mid(0, 3), QStringList({"All words", "Everyday words", "Animals"}));
  EXPECT_EQ(Names.count("Animals"), 1);
  EXPECT_EQ(TCatalogue(Paths, "C").Names(), Names);  // the C locale speaks English
  for (const char* Name : {"Broken", "Fruits", "Food", "Places", "Plants", "Moving"})
    EXPECT_TRUE(Names.contains(Name)) << Name;
  EXPECT_TRUE(std::is_sorted(Names.begin() + 2, Names.end(), [](auto& A, auto& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  }));
}

TEST_F(Categories, ACategoryHoldsTheWordsOfAllItsSourcesByTheGamesRules) {
  const TCatalogue English(Paths, "en");
  // The file's words lower-cased, less the phrase and the slur, and WordNet's
  // dog, whose first sense is an animal and was met; not the cat (its
  // first sense is not one) nor the goose (never met).
  EXPECT_EQ(WordsOf(English, "animals"), (TWords{"bear", "dog", "dolphin"}));
  EXPECT_EQ(WordsOf(English, "Places"), TWords{"village"});  // not the state's name
  EXPECT_EQ(WordsOf(English, "MOVING"), TWords{"run"});
  EXPECT_EQ(WordsOf(English, "Broken"), TWords{});
  EXPECT_EQ(WordsOf(English, "Vegetables"), TWords{"<none>"});
  const auto Animals = English.Load("Animals");
  ASSERT_TRUE(Animals);
  EXPECT_EQ(Animals->Name, "Animals");
  EXPECT_EQ(Animals->Words.Hints.at("bear"), "Large heavy animal with thick fur");
  EXPECT_EQ(Animals->Words.Hints.at("dolphin"), "Sea mammal");
  EXPECT_FALSE(Animals->Words.Hints.contains("dog"));  // WordNet's meaning is looked up
  EXPECT_TRUE(English.Load("all WORDS")->AllWords);
}

TEST_F(Categories, EverydayWordsAreTheWordsMetMostFirst) {
  const TCatalogue English(Paths, "en_GB");
  // Met: run 90, dog 40, apple 10, village 7, alabama 5, cat 3; the phrase
  // is no word, and the goose was never met.
  EXPECT_EQ(WordsOf(English, "Everyday words"),
            (TWords{"alabama", "apple", "cat", "dog", "run", "village"}));
}

// Every category of Catalogue loaded: its words and hints.
std::vector<std::pair<TWords, std::map<std::string, QString>>> LoadAll(
    const TCatalogue& Catalogue) {
  std::vector<std::pair<TWords, std::map<std::string, QString>>> All;
  for (const QString& Name : Catalogue.Names()) {
    const auto Category = Catalogue.Load(Name);
    All.emplace_back(Category->Words.Words, Category->Words.Hints);
  }
  return All;
}

TEST_F(Categories, PreparedListsGiveTheWordsTheCatalogueWorksOut) {
  const QString Prepared = QString::fromStdString(Dir / "prepared");
  ASSERT_TRUE(TCatalogue(Paths, "en").WritePreparedLists(Prepared));
  // Everyday words and the twelve kinds of WordNet, none for the files.
  EXPECT_EQ(QDir(Prepared).entryList(QDir::Files).size(), 13);
  const auto WorkedOut = LoadAll(TCatalogue(Paths, "en"));
  TLexiconPaths WithLists = Paths;
  WithLists.Prepared = Prepared;
  EXPECT_EQ(LoadAll(TCatalogue(WithLists, "en")), WorkedOut);
}

TEST_F(Categories, APreparedListIsReadOnlyWithTheWordNetItWasMadeFrom) {
  TLexiconPaths WithLists = Paths;
  WithLists.Prepared = QString::fromStdString(Dir / "prepared");
  ASSERT_TRUE(TCatalogue(Paths, "en").WritePreparedLists(WithLists.Prepared));
  // A list said to come from this WordNet is read as it stands ...
  const QString Stamp = WordNetStamp(Paths.WordNet);
  const QString Places = QDir(WithLists.Prepared).filePath("wordnet-1-15.txt");
  ASSERT_TRUE(ReadPreparedList(Places, Stamp));
  ASSERT_TRUE(WritePreparedList(Places, Stamp, {{"hamlet", {}}}));
  EXPECT_EQ(WordsOf(TCatalogue(WithLists, "en"), "Places"), TWords{"hamlet"});
  // ... one from another (WordNet upgraded since) is not, nor a missing one.
  Dir.Write("wordnet/cntlist.rev", "village%1:15:00:: 1 7\n");
  EXPECT_FALSE(ReadPreparedList(Places, WordNetStamp(Paths.WordNet)));
  EXPECT_EQ(WordsOf(TCatalogue(WithLists, "en"), "Places"), TWords{"village"});
  WithLists.Prepared = QString::fromStdString(Dir / "none");
  EXPECT_EQ(WordsOf(TCatalogue(WithLists, "en"), "Places"), TWords{"village"});
}

TEST(LexiconPaths, ATestsOwnDataNeverReadsTheInstalledLists) {
  qunsetenv("HANGMAN_LEXICON_DATA");
  EXPECT_EQ(TLexiconPaths::FromEnvironment("/lists").Prepared, "/lists");
  qputenv("HANGMAN_LEXICON_DATA", "/data");
  const TLexiconPaths Own = TLexiconPaths::FromEnvironment("/lists");
  qunsetenv("HANGMAN_LEXICON_DATA");
  EXPECT_EQ(Own.WordNet, "/data/wordnet");
  EXPECT_EQ(Own.Prepared, "");
}

TEST(SenseCounts, RankTheWordsByAllTheirSensesMet) {
  const QByteArrayView CntList =
      "dog%1:05:00:: 1 40\ndog%2:38:00:: 1 30\nrun%2:38:00:: 1 60\nrun%1:04:00:: 2 5\n"
      "ant%1:05:00:: 1 65\nbee%1:05:00:: 1 65\nice_cream%1:13:00:: 1 99\nowl%1:05:00:: 1 0\n"
      "bad line\nyak%1:05:00:: one 3\nemu%1:05:00:: 1 7x\nelk%1:05:00:: 1 4";
  EXPECT_EQ(MostMetWords(CntList, 3, 10, 100),
            (std::vector<QByteArrayView>{"dog", "ant", "bee", "run", "elk"}));
  EXPECT_EQ(MostMetWords(CntList, 3, 10, 2), (std::vector<QByteArrayView>{"dog", "ant"}));
  EXPECT_EQ(MostMetWords("dog%1:05:00:: 1 4\nowl%1:05:00:: 1 5\ndog%2:38:00:: 1 3", 3, 10, 9),
            (std::vector<QByteArrayView>{"dog", "owl"}));
  EXPECT_EQ(MostMetWords(CntList, 4, 10, 100), std::vector<QByteArrayView>{});
  EXPECT_EQ(FirstSenseLemmas(CntList, 1, 5),
            (std::vector<QByteArrayView>{"ant", "bee", "dog", "elk"}));
  EXPECT_EQ(FirstSenseLemmas(CntList, 2, 38), (std::vector<QByteArrayView>{"dog", "run"}));
  EXPECT_EQ(FirstSenseLemmas(CntList, 1, 13), std::vector<QByteArrayView>{"ice_cream"});
  EXPECT_EQ(FirstSenseLemmas(CntList, 1, 20), std::vector<QByteArrayView>{});
}

TEST_F(Categories, AnotherLanguageHasItsOwnFilesNamedInItAndNoWordNet) {
  TFrench French;
  ASSERT_TRUE(QCoreApplication::installTranslator(&French));
  const TCatalogue Catalogue(Paths, "fr_FR.UTF-8");
  // The title left in English gives way to the file's name in French.
  EXPECT_EQ(Catalogue.Names(), QStringList({"Tous les mots", "Animaux", "Maison"}));
  EXPECT_EQ(WordsOf(Catalogue, "animaux"), TWords{"chat"});
  // Spelt as a player's list is: the accent folded away.
  EXPECT_EQ(WordsOf(Catalogue, "Maison"), (TWords{"fenetre", "porte", "table"}));
  EXPECT_FALSE(Catalogue.English());
  // A file without a title is named by its file's name.
  EXPECT_EQ(TCatalogue(Paths, "nb_NO").Names(), QStringList({"Tous les mots", "Facile"}));
  QCoreApplication::removeTranslator(&French);
  EXPECT_EQ(TCatalogue(Paths, "nb").Names(), QStringList({"All words", "Easy"}));
  EXPECT_EQ(WordsOf(TCatalogue(Paths, "nb"), "easy"), (TWords{"elev", "hage"}));
  // A title that is only the file's name is none.
  EXPECT_EQ(TCatalogue(Paths, "it").Names(), QStringList({"All words", "Animals", "Vacanze"}));
  EXPECT_EQ(WordsOf(TCatalogue(Paths, "it"), "animals"), TWords{"gatto"});
}

TEST_F(Categories, WithoutDataThereIsOnlyTheGamesOwnList) {
  TTempDir Empty;
  const TLexiconPaths None{QString::fromStdString(Empty / "kvtml"),
                           QString::fromStdString(Empty / "wordnet")};
  for (const char* Language : {"en", "fr", "de", ""})
    EXPECT_EQ(TCatalogue(None, Language).Names(), QStringList{"All words"}) << Language;
  EXPECT_EQ(TCatalogue(Paths, "de_DE").Names(), QStringList{"All words"});
}

TEST(LanguageFolder, TakesTheLocaleThenItsLanguage) {
  TTempDir Dir;
  for (const char* Name : {"en", "en_GB", "sr@latin", "pt"})
    std::filesystem::create_directories(Dir / Name);
  const QString Root = QString::fromStdString(Dir.Path());
  EXPECT_EQ(LanguageFolder(Root, "en_GB.UTF-8"), Root + "/en_GB");
  EXPECT_EQ(LanguageFolder(Root, "en_US.UTF-8"), Root + "/en");
  EXPECT_EQ(LanguageFolder(Root, "sr@latin"), Root + "/sr@latin");
  EXPECT_EQ(LanguageFolder(Root, "pt_BR"), Root + "/pt");
  EXPECT_EQ(LanguageFolder(Root, "de"), "");
  EXPECT_EQ(LanguageFolder(Root, ""), "");
}

class DebianCategories : public testing::Test {
 protected:
  void SetUp() override {
    if (!QDir(DebianKvtmlFolder).exists("en") || !QDir(DebianWordNetFolder).exists("cntlist.rev"))
      GTEST_SKIP() << "kdeedu-kvtml-data or wordnet-base is not installed "
                      "(scripts/deps.sh test installs them)";
  }
};

TEST_F(DebianCategories, EnglishHasAtLeastADozenAndFrenchItsOwn) {
  const QStringList English = TCatalogue({}, "en_US").Names();
  EXPECT_GE(English.size(), 13);
  for (const char* Name : {"All words", "Everyday words", "Animals", "Food", "Plants"})
    EXPECT_TRUE(English.contains(Name)) << Name;
  const QStringList French = TCatalogue({}, "fr_FR").Names();
  EXPECT_TRUE(French.contains("Animaux"));
  EXPECT_FALSE(French.contains("Everyday words"));
  const auto Everyday = TCatalogue({}, "en").Load("Everyday words");
  ASSERT_TRUE(Everyday);
  EXPECT_EQ(Everyday->Words.Words.size(), EverydayWordCount);
}

// The lists this build made beside the game (app/categories) are read on
// Debian's WordNet and give every category exactly its worked-out words.
TEST_F(DebianCategories, TheBuildsPreparedListsGiveTheWorkedOutWords) {
  const QDir Built(QStringLiteral(HANGMAN_BUILT_CATEGORY_LISTS));
  if (!Built.exists()) GTEST_SKIP() << "this build made no lists (WordNet was not installed)";
  const QStringList Files = Built.entryList(QDir::Files);
  EXPECT_EQ(Files.size(), 13);
  for (const QString& File : Files)
    EXPECT_TRUE(ReadPreparedList(Built.filePath(File), WordNetStamp(DebianWordNetFolder)))
        << File.toStdString() << " was made from another WordNet";
  TLexiconPaths WithLists;
  WithLists.Prepared = Built.path();
  EXPECT_EQ(LoadAll(TCatalogue(WithLists, "en")), LoadAll(TCatalogue({}, "en")));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication App(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
