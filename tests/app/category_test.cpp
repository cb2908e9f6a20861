// SPDX-License-Identifier: GPL-3.0-or-later
// A game in a category: the category's words put into MainDic as the
// start-up puts them, then New Game clicked at every level; every secret
// word is one of the category's, of a length the level allows where the
// category has one.
#include "category.h"

#include <QTest>
#include <set>
#include <string>

#include "gametest.h"

class TestCategoryGame : public QObject {
  Q_OBJECT

 private slots:
  void drawsOnlyTheCategorysWords_data();
  void drawsOnlyTheCategorysWords();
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

QTEST_MAIN(TestCategoryGame)
#include "category_test.moc"
