// SPDX-License-Identifier: GPL-3.0-or-later
// The band's list of categories, on vocabulary files the test writes: chosen
// by mouse or by keyboard, the next New Game draws only the category's
// words, its hints are the Hint key's and the title names it; "All words"
// brings back the list the run began with, or the game's own list for a run
// begun in a category.
#include "categorychoice.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <set>

#include "category.h"
#include "gametest.h"
#include "letterband.h"
#include "minidata.h"
#include "wordhelp.h"

class TestCategoryChoice : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void choosing_data();
  void choosing();
  void beganInACategory();
  void noDataNoList();

 private:
  // The secret words of many games.
  static std::set<std::string> Drawn(TGameWindow& Window);
  static void Choose(TGameWindow& Window, const QString& Name, bool ByKeyboard);

  TTempDir Data, Dir;
  TLexiconPaths Paths;
};

void TestCategoryChoice::initTestCase() {
  std::filesystem::create_directories(Data / "kvtml/en");
  Data.Write("kvtml/en/animals.kvtml",
             KvtmlText("Animals", {{"bear", "Large heavy animal"}, {"owl", "It hoots"}}));
  Data.Write("kvtml/en/fruits.kvtml", KvtmlText("Fruits", {{"pear", "Green or yellow"}}));
  Paths = {QString::fromStdString(Data / "kvtml"), QString::fromStdString(Data / "wordnet")};
}

std::set<std::string> TestCategoryChoice::Drawn(TGameWindow& Window) {
  std::set<std::string> Words;
  for (int Game = 0; Game < 40; ++Game) {
    Window.NewGame();
    Words.insert(Window->SecretWord);
  }
  return Words;
}

void TestCategoryChoice::Choose(TGameWindow& Window, const QString& Name, bool ByKeyboard) {
  QComboBox* Box = Window->CategoryBox;
  if (ByKeyboard) {
    // Tab reaches it; the arrows choose, as they do in any combo box.
    Box->setFocus(Qt::TabFocusReason);
    const int Index = Box->findText(Name);
    QTest::keyClick(Box, Qt::Key_Home);
    for (int Step = 0; Step < Index; ++Step) QTest::keyClick(Box, Qt::Key_Down);
    return;
  }
  QTest::mouseClick(Box, Qt::LeftButton);
  QAbstractItemView* List = Box->view();
  if (!QTest::qWaitForWindowExposed(List->window())) qWarning("the list did not open");
  const int Index = Box->findText(Name);
  const QRect Item = List->visualRect(List->model()->index(Index, 0));
  // An open list takes no release until a double-click's time has passed.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseMove(List->viewport(), Item.center());
  QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, Item.center());
}

void TestCategoryChoice::choosing_data() {
  QTest::addColumn<bool>("ByKeyboard");
  QTest::newRow("mouse") << false;
  QTest::newRow("keyboard") << true;
}

void TestCategoryChoice::choosing() {
  QFETCH(bool, ByKeyboard);
  TGameWindow Window;
  TWordHelp Help(nullptr, {{"cat", "It purrs"}});
  Window->WordHelp = &Help;
  Window->resize(800, 700);
  Window.LoadWords(WritePlainWords(Dir, {"cat", "dog", "cow"}));
  Window.SetLevel(4);
  const QString Title = Window->windowTitle();
  const TCategoryChoice Choice(*Window, Help, TCatalogue(Paths, "en_US"), {}, {});
  QComboBox* Box = Window->CategoryBox;
  QVERIFY(Box->isVisible());
  QCOMPARE(Box->currentText(), QString("All words"));
  // No vocabulary file is read to start: the list is filled when the
  // player first reaches for it.
  QCOMPARE(Box->count(), 1);

  Window.NewGame();  // a game of the list, before the choice
  const std::string Before = Window->SecretWord;
  Choose(Window, "Animals", ByKeyboard);
  QCOMPARE(Box->count(), 3);  // All words, Animals, Fruits
  QCOMPARE(Box->currentText(), QString("Animals"));
  QCOMPARE(Choice.Playing(), QString("Animals"));
  QCOMPARE(Window->windowTitle(), Title + " - Animals");
  // The game in play goes on with its word and its hint.
  QCOMPARE(Window->SecretWord, Before);
  QVERIFY(Window->InPlay());
  if (Before == "CAT") {
    QTest::mouseClick(Window->HintBtn, Qt::LeftButton);
    QCOMPARE(Window->HintLbl->text(), QString("Hint: It purrs"));
  }
  QCOMPARE(Drawn(Window), (std::set<std::string>{"BEAR", "OWL"}));
  // The category's hints are the Hint key's.
  while (Window->SecretWord != "OWL") Window.NewGame();
  QTest::mouseClick(Window->HintBtn, Qt::LeftButton);
  QCOMPARE(Window->HintLbl->text(), QString("Hint: It hoots"));

  Choose(Window, "Fruits", ByKeyboard);
  QCOMPARE(Drawn(Window), (std::set<std::string>{"PEAR"}));
  QCOMPARE(Window->windowTitle(), Title + " - Fruits");

  // Back to the list the run began with.
  Choose(Window, "All words", ByKeyboard);
  QCOMPARE(Window->windowTitle(), Title);
  QCOMPARE(Drawn(Window), (std::set<std::string>{"CAT", "DOG", "COW"}));
  // Choosing by keys never guessed a letter.
  QCOMPARE(Window->Guesses, std::string());
}

void TestCategoryChoice::beganInACategory() {
  TGameWindow Window;
  TWordHelp Help(nullptr);
  Window->WordHelp = &Help;
  Window->resize(800, 700);
  const std::optional<TCategory> Animals = TCatalogue(Paths, "en_US").Load("animals");
  QVERIFY(Animals);
  LoadCategoryWords(MainDic, Animals->Words.Words);
  Help.SetHints(Animals->Words.Hints);
  Window.SetLevel(4);
  const QString Title = Window->windowTitle();
  const std::string GameList = WritePlainWords(Dir, {"gnu", "yak"}).toStdString();
  const TCategoryChoice Choice(*Window, Help, TCatalogue(Paths, "en_US"), "Animals", GameList);
  QCOMPARE(Window->CategoryBox->currentText(), QString("Animals"));
  QCOMPARE(Window->windowTitle(), Title + " - Animals");
  Choose(Window, "All words", true);
  QCOMPARE(Drawn(Window), (std::set<std::string>{"GNU", "YAK"}));
  QCOMPARE(Window->windowTitle(), Title);
}

void TestCategoryChoice::noDataNoList() {
  TGameWindow Window;
  TWordHelp Help(nullptr);
  Window->resize(800, 700);
  const TLexiconPaths None{QString::fromStdString(Dir / "none"),
                           QString::fromStdString(Dir / "none")};
  const TCategoryChoice Choice(*Window, Help, TCatalogue(None, "en_US"), {}, {});
  QVERIFY(!Window->CategoryBox->isVisible());
  QVERIFY(Window->Band->isVisible());
}

QTEST_MAIN(TestCategoryChoice)
#include "categorychoice_test.moc"
