// SPDX-License-Identifier: GPL-3.0-or-later
// A game in a category: the category's words put into MainDic as the
// start-up puts them, then New Game clicked at every level; every secret
// word is one of the category's, of a length the level allows where the
// category has one. And a teacher's list with hints given as the word list:
// KVTML or word-tab-hint lines, good and bad, judged by the rules of the
// run's language, and the files that are neither, left to the dictionary's
// own load.
#include "category.h"

#include <sys/stat.h>

#include <QTest>
#include <set>
#include <string>

#include "gametest.h"
#include "minidata.h"
#include "teacherlist.h"

class TestCategoryGame : public QObject {
  Q_OBJECT

 private slots:
  void drawsOnlyTheCategorysWords_data();
  void drawsOnlyTheCategorysWords();
  void teacherList_data();
  void teacherList();
  void teacherListInItsLanguage_data();
  void teacherListInItsLanguage();
  void otherFilesAreLeftToTheDictionary();

 private:
  TTempDir Dir;
};

void TestCategoryGame::drawsOnlyTheCategorysWords_data() {
  QTest::addColumn<int>("Level");
  QTest::addColumn<QString>("Lengths");  // the secret word's lengths at this level
  for (int Level = 3; Level <= 9; ++Level)
    QTest::addRow("level %d", Level) << Level
                                     << (Level == 3   ? "3"
                                         : Level == 4 ? "3 4"
                                         : Level == 5 ? "3 4 5"
                                         : Level <= 7 ? "4 5"
                                                      : "5 8");
}

void TestCategoryGame::drawsOnlyTheCategorysWords() {
  QFETCH(int, Level);
  QFETCH(QString, Lengths);
  const std::vector<std::string> Animals{"bear", "elephant", "owl", "zebra"};
  TGameWindow Window;
  LoadCategoryWords(MainDic, Animals);
  QCOMPARE(MainDic.Words.size(), Animals.size());
  Window.SetLevel(Level);
  std::set<std::string> Seen;
  std::set<QString> SeenLengths;
  for (int i = 0; i < 80; ++i) {
    Window.NewGame();
    std::string Word = Window->SecretWord;
    for (char& c : Word) c = static_cast<char>(c - 'A' + 'a');
    QVERIFY2(std::ranges::find(Animals, Word) != Animals.end(), Word.c_str());
    Seen.insert(Word);
    SeenLengths.insert(QString::number(Word.size()));
  }
  const QStringList Expected = Lengths.split(' ');
  for (const QString& Length : SeenLengths) QVERIFY2(Expected.contains(Length), qPrintable(Length));
}

void TestCategoryGame::teacherList_data() {
  QTest::addColumn<QByteArray>("Bytes");
  QTest::addColumn<QStringList>("Words");  // as MainDic holds them
  QTest::addColumn<QString>("OwlHint");
  QTest::addColumn<QString>("Box");  // "" for none; %1 the file's name

  QTest::newRow("KVTML")
      << QByteArray::fromStdString(KvtmlText(
             "Night", {{"Owl", "It hunts at night"}, {"bat", ""}, {"sea lion", "A seal"}}))
      << QStringList{"bat", "owl"} << "It hunts at night"
      << "";
  QTest::newRow("word-tab-hint lines")
      << QByteArray("owl\tIt hunts at night\r\n\nbat\tIt hangs by its feet\n")
      << QStringList{"bat", "owl"} << "It hunts at night"
      << "";
  QTest::newRow("broken KVTML")
      << QByteArray("<?xml version=\"1.0\"?>\n<kvtml><entries><entry><translation><text>owl")
      << QStringList{} << ""
      << "Cannot play %1: not a readable KVTML file (line 2: Premature end of document.)";
  QTest::newRow("KVTML of phrases alone")
      << QByteArray::fromStdString(KvtmlText("Phrases", {{"sea lion", ""}, {"x", ""}}))
      << QStringList{} << ""
      << "Cannot play %1: it holds no word of 3 to 10 letters a-z";
}

void TestCategoryGame::teacherList() {
  QFETCH(QByteArray, Bytes);
  QFETCH(QStringList, Words);
  QFETCH(QString, OwlHint);
  QFETCH(QString, Box);
  const std::string File = Dir.Write("class-list", Bytes.toStdString());
  const std::optional<TTeacherList> List = ReadTeacherList(File, "en");
  QVERIFY(List);
  QCOMPARE(List->Words.Hints.contains("owl") ? List->Words.Hints.at("owl") : QString(), OwlHint);
  TGameWindow Window;
  QCOMPARE(LoadTeacherList(*List, File, &*Window), Box.isEmpty());
  QCOMPARE(MainDicWords(), Words);
  QCOMPARE(Window.Boxes.Texts,
           Box.isEmpty() ? QStringList{} : QStringList{Box.arg(QString::fromStdString(File))});
}

// merde is a French obscenity the English lists do not know; vol (a
// flight) is an English abbreviation, bastard an English and German insult,
// dix a Roman numeral that French counts as a word. German writes Bär as
// baer.
void TestCategoryGame::teacherListInItsLanguage_data() {
  QTest::addColumn<QString>("Language");
  QTest::addColumn<bool>("Kvtml");
  QTest::addColumn<QStringList>("Words");
  const QStringList English{"bar", "merde", "owl"};
  const QStringList French{"bar", "bastard", "dix", "owl", "vol"};
  QTest::newRow("English") << "en" << false << English;
  QTest::newRow("French KVTML") << "fr" << true << French;
  QTest::newRow("French word-tab-hint lines") << "fr" << false << French;
  QTest::newRow("German") << "de" << false << QStringList{"baer", "merde", "owl", "vol"};
  QTest::newRow("a language without lists") << "sv" << true << English;
}

void TestCategoryGame::teacherListInItsLanguage() {
  QFETCH(QString, Language);
  QFETCH(bool, Kvtml);
  QFETCH(QStringList, Words);
  const std::vector<std::pair<std::string, std::string>> Entries{
      {"owl", "It hunts at night"}, {"merde", "Un juron"}, {"vol", "Un avion en l'air"},
      {"dix", "Un nombre"},         {"Bär", "Ein Tier"},   {"bastard", "An insult"}};
  std::string Text;
  for (const auto& [Word, Hint] : Entries) Text += Word + "\t" + Hint + "\n";
  const std::string File = Dir.Write("language-list", Kvtml ? KvtmlText("Class", Entries) : Text);
  const std::optional<TTeacherList> List = ReadTeacherList(File, Language.toStdString());
  QVERIFY(List);
  QCOMPARE(List->Error, QString());
  QStringList Kept;
  for (const std::string& Word : List->Words.Words) Kept << QString::fromStdString(Word);
  QCOMPARE(Kept, Words);
}

void TestCategoryGame::otherFilesAreLeftToTheDictionary() {
  QVERIFY(!ReadTeacherList(Dir.Write("plain", "owl bat\ncat dog\n"), "en"));
  QVERIFY(!ReadTeacherList(Dir.Write("empty", ""), "en"));
  QVERIFY(!ReadTeacherList(Dir / "missing", "en"));
  QVERIFY(!ReadTeacherList(Dir.Path(), "en"));
  // A FIFO with no writer: never opened, so the start-up cannot hang on it.
  const std::string Fifo = Dir / "fifo";
  QCOMPARE(::mkfifo(Fifo.c_str(), 0600), 0);
  QVERIFY(!ReadTeacherList(Fifo, "en"));
}

QTEST_MAIN(TestCategoryGame)
#include "category_test.moc"
