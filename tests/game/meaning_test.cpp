// SPDX-License-Identifier: GPL-3.0-or-later
// What the word meant, at the end of a lost game: a second paragraph under
// the game's own text in its box, from a small WordNet of the test's own or
// a list's own hints; nothing added where no meaning is known, or where the
// window was given none to tell.
#include <QLabel>
#include <QTest>
#include <memory>

#include "gametest.h"
#include "minidata.h"
#include "wordhelp.h"
#include "wordnet.h"

class TestMeaning : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void lossBox_data();
  void lossBox();

 private:
  TTempDir Data, Dir;
  std::unique_ptr<TWordNet> Net;
};

void TestMeaning::initTestCase() {
  WriteMiniWordNet(Data,
                   {{"noun", "cow", 5, "mature female of mammals; \"the cow mooed\""},
                    {"noun", "cow", 18, "a large unpleasant woman"},
                    {"verb", "cow", 37,
                     "subdue, restrain, or overcome by affecting with a "
                     "feeling of awe"}},
                   {}, "");
  Net = std::make_unique<TWordNet>(QString::fromStdString(Data / "wordnet"));
}

void TestMeaning::lossBox_data() {
  QTest::addColumn<QString>("Word");
  QTest::addColumn<bool>("English");  // WordNet is asked
  QTest::addColumn<QString>("Hint");  // the list's own, "" for none
  QTest::addColumn<QString>("Box");

  const QString Goodbye = "Oh, oh  Goodbye!\n(The word was %1)";
  QTest::newRow("WordNet's first definition")
      << "cow" << true << "" << Goodbye.arg("COW") + "\n\nCOW: Mature female of mammals.";
  QTest::newRow("WordNet over the list's hint")
      << "cow" << true << "it moos" << Goodbye.arg("COW") + "\n\nCOW: Mature female of mammals.";
  QTest::newRow("the list's hint where WordNet has none")
      << "gnu" << true << "an antelope" << Goodbye.arg("GNU") + "\n\nGNU: An antelope.";
  QTest::newRow("another language: never WordNet") << "cow" << false << "" << Goodbye.arg("COW");
  QTest::newRow("another language: its list's hint")
      << "chat" << false << "un animal" << Goodbye.arg("CHAT") + "\n\nCHAT: Un animal.";
  QTest::newRow("no meaning known") << "gnu" << true << "" << Goodbye.arg("GNU");
}

void TestMeaning::lossBox() {
  QFETCH(QString, Word);
  QFETCH(bool, English);
  QFETCH(QString, Hint);
  QFETCH(QString, Box);
  std::map<std::string, QString> Hints;
  if (!Hint.isEmpty()) Hints[Word.toStdString()] = Hint;
  const TWordHelp Help(English ? Net.get() : nullptr, Hints);
  TGameWindow Window;
  Window->WordHelp = &Help;
  Window.LoadWords(WritePlainWords(Dir, {Word}));
  Window.SetLevel(4);
  Window.NewGame();
  QCOMPARE(QString::fromStdString(Window->SecretWord), Word.toUpper());
  QString Misses;
  for (char c = 'a'; Misses.size() < 12; ++c)
    if (!Word.contains(QChar(c))) Misses += QChar(c);
  Window.Type(Misses);
  QCOMPARE(Window->DeadLbl->text(), QString("You're dead!"));
  QCOMPARE(Window.Boxes.Texts, QStringList{Box});
}

QTEST_MAIN(TestMeaning)
#include "meaning_test.moc"
