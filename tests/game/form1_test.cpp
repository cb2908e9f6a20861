// SPDX-License-Identifier: GPL-3.0-or-later
// The main window around the rules of play, driven with real clicks and keys:
// the controls at start, the level labels, the letter box, what new games,
// hits, misses and the end of a game show, and the Tricky level as played
// from the trackbar. The rules on their own are tested without a window.
#include "form1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include "beep.h"
#include "gametest.h"
#include "image.h"
#include "typeface.h"

namespace {

using TWords = std::vector<std::string>;

const char* const Instructions =
    "You are sentenced to die in the \n"
    "gallows unless you can guess the \n"
    "secret word in  the maximum \n"
    "number of guesses or less!\n"
    "\n"
    "Drag the \"Level\" trackbar pointer to \n"
    "change difficulty level. \n"
    "\n"
    "Click the \"New Game\" button to \n"
    "begin play. \n"
    "\n"
    "At the highest level, you are very \n"
    "likely to die!";

const QString Reprieve = "Your lucky guesses have earned\nyou a reprieve (this time)";

QString TextOf(const QWidget* Widget) {
  if (auto* Label = qobject_cast<const QLabel*>(Widget)) return Label->text();
  if (auto* Button = qobject_cast<const QPushButton*>(Widget)) return Button->text();
  if (auto* Edit = qobject_cast<const QLineEdit*>(Widget)) return Edit->text();
  if (auto* Memo = qobject_cast<const QTextEdit*>(Widget)) return Memo->toPlainText();
  return {};
}

QStringList Words(std::initializer_list<const char*> List) {
  QStringList Result;
  for (const char* Word : List) Result << Word;
  return Result;
}

}  // namespace

class TestForm1 : public QObject {
  Q_OBJECT

 private slots:
  void controlsAtStart_data();
  void controlsAtStart();
  void windowAtStart();
  void levelTable_data();
  void levelTable();
  void typedKeys_data();
  void typedKeys();
  void newGameOnSmallDictionary();
  void eerieRevealsThreePlaces();
  void repeatedLetter_data();
  void repeatedLetter();
  void winAndLoss_data();
  void winAndLoss();
  void trickyExample();
  void levelChangeMidGame();
  void trickyFromMidGame();
  void noWord_data();
  void noWord();
  void noWordAfterAGame();
  void lettersAfterEnd_data();
  void lettersAfterEnd();
  void newGameKeys_data();
  void newGameKeys();

 private:
  TTempDir Dir;
};

void TestForm1::controlsAtStart_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<bool>("grows");  // a label that grows with its text
  QTest::addColumn<int>("pixelSize");

  QTest::newRow("DeadLbl") << "DeadLbl"
                           << "" << QRect(358, 416, 5, 24) << true << 21;
  QTest::newRow("GallowsImage") << "GallowsImage"
                                << "" << QRect(360, 8, 257, 393) << false << 16;
  QTest::newRow("Label1") << "Label1"
                          << "Level" << QRect(248, 48, 33, 16) << true << 13;
  QTest::newRow("MaxLenLbl") << "MaxLenLbl"
                             << "Max word size 5" << QRect(240, 120, 84, 16) << true << 13;
  QTest::newRow("MaxMovesLbl") << "MaxMovesLbl"
                               << "Max mistakes 10" << QRect(240, 152, 69, 16) << true << 13;
  QTest::newRow("Levelbar") << "Levelbar"
                            << "" << QRect(240, 64, 105, 45) << false << 16;
  QTest::newRow("NewGameBtn") << "NewGameBtn"
                              << "New Game" << QRect(240, 216, 105, 25) << false << 13;
  QTest::newRow("Panel2") << "Panel2"
                          << "" << QRect(8, 0, 225, 241) << false << 16;
  QTest::newRow("Memo1") << "Memo1" << Instructions << QRect(8, 8, 209, 225) << false << 13;
  QTest::newRow("PlayerPanel") << "PlayerPanel"
                               << "" << QRect(8, 8, 225, 233) << false << 16;
  QTest::newRow("Label5") << "Label5"
                          << "Convict:" << QRect(8, 8, 65, 20) << true << 16;
  QTest::newRow("MovesLeftLbl") << "MovesLeftLbl"
                                << "" << QRect(8, 40, 181, 16) << true << 13;
  QTest::newRow("Label2") << "Label2"
                          << "Enter a letter" << QRect(8, 69, 74, 16) << true << 13;
  QTest::newRow("Edit1") << "Edit1"
                         << "" << QRect(112, 65, 25, 28) << false << 16;
  QTest::newRow("Label4") << "Label4"
                          << "Correct guesses so far" << QRect(8, 96, 134, 16) << true << 13;
  QTest::newRow("WordLbl") << "WordLbl"
                           << "" << QRect(5, 120, 100, 20) << true << 16;
  QTest::newRow("Label3") << "Label3"
                          << "All guesses so far" << QRect(8, 157, 106, 16) << true << 13;
  QTest::newRow("Guesseslbl") << "Guesseslbl"
                              << "" << QRect(9, 176, 208, 41) << false << 16;
}

void TestForm1::controlsAtStart() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(QRect, geometry);
  QFETCH(bool, grows);
  QFETCH(int, pixelSize);

  TGameWindow Window;
  auto* Control = Window->findChild<QWidget*>(name);
  QVERIFY(Control);
  QCOMPARE(TextOf(Control), text);
  QCOMPARE(Control->pos(), geometry.topLeft());
  if (grows) {
    QVERIFY(Control->width() >= geometry.width());
    QVERIFY(Control->height() >= geometry.height());
  } else {
    QCOMPARE(Control->size(), geometry.size());
  }
  QCOMPARE(Control->font().pixelSize(), pixelSize);
  QCOMPARE(Control->font().families(), MsSansSerifFamilies());
  QVERIFY2(!Control->accessibleName().isEmpty(), "every control has an accessible name");
}

void TestForm1::windowAtStart() {
  TGameWindow Window;
  // The start-up load looks beside the executable.
  const QString Missing =
      "Dictionary file " + QCoreApplication::applicationDirPath() + "/HangmanWords.txt not found";
  QCOMPARE(Window.UI.Messages, std::vector<std::string>{Missing.toStdString()});
  QVERIFY(Window->windowTitle().contains("Hangman"));
  QVERIFY(Window->windowTitle().contains("Tricky"));
  QCOMPARE(Window->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
  QVERIFY(Window->Panel2->isVisible());
  QVERIFY(!Window->PlayerPanel->isVisible());
  QVERIFY(Window->Edit1->isReadOnly());
  QCOMPARE(Window->Levelbar->minimum(), 3);
  QCOMPARE(Window->Levelbar->maximum(), 10);
  QCOMPARE(Window->Levelbar->value(), 5);
  QCOMPARE(Window->Levelbar->tickPosition(), QSlider::TicksBelow);
  QCOMPARE(Window->Levelbar->tickInterval(), 1);
  QCOMPARE(Window->MaxWordSize, 5);
  QCOMPARE(Window->MaxMistakes, 10);
  QCOMPARE(Window->Pieces.size(), std::size_t{12});
  QCOMPARE(Window->PiecesDrawn, 0);

  QCOMPARE(Window->StaticText1->text(), QString("About the game of Hangman"));
  QCOMPARE(QString(AboutUrl), QString("https://en.wikipedia.org/wiki/Hangman_(game)"));
  QCOMPARE(Window->StaticText1->cursor().shape(), Qt::PointingHandCursor);
  // Along the bottom edge, the whole width, as high as the zoom makes it.
  for (const QSize Size : {QSize(800, 600), QSize(1000, 700)}) {
    Window->resize(Size);
    const int Height = qRound(20 * Window->Zoom().Factor);
    QCOMPARE(Window->StaticText1->geometry(),
             QRect(0, Size.height() - Height, Size.width(), Height));
  }
}

void TestForm1::levelTable_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("maxMistakes");
  const int Mistakes[] = {12, 12, 10, 10, 10, 10, 8, 8};
  for (int Level = 3; Level <= 10; ++Level)
    QTest::addRow("level %d", Level) << Level << Mistakes[Level - 3];
}

void TestForm1::levelTable() {
  QFETCH(int, level);
  QFETCH(int, maxMistakes);
  TGameWindow Window;
  Window.SetLevel(level);
  QCOMPARE(Window->Levelbar->value(), level);
  QCOMPARE(Window->MaxLenLbl->text(), QString("Max word size %1").arg(level));
  QCOMPARE(Window->MaxMovesLbl->text(), QString("Max mistakes %1").arg(maxMistakes));
  QCOMPARE(Window->MaxWordSize, level);
  QCOMPARE(Window->MaxMistakes, maxMistakes);
}

void TestForm1::typedKeys_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("played");  // Guesseslbl afterwards
  QTest::addColumn<int>("beeps");

  QTest::newRow("e plays E") << "e"
                             << "E, " << 0;
  QTest::newRow("E plays E") << "E"
                             << "E, " << 0;
  QTest::newRow("digit") << "5"
                         << "" << 1;
  QTest::newRow("blank") << " "
                         << "" << 1;
  QTest::newRow("e acute") << QString::fromUtf8("é") << "" << 1;
  QTest::newRow("mixed") << "a5b"
                         << "A, B, " << 1;
}

void TestForm1::typedKeys() {
  QFETCH(QString, keys);
  QFETCH(QString, played);
  QFETCH(int, beeps);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();

  const int BeepsBefore = BeepCount();
  Window.Type(keys);
  QCOMPARE(Window->Guesseslbl->text(), played);
  QCOMPARE(BeepCount() - BeepsBefore, beeps);
  QCOMPARE(Window->Edit1->text(), QString());
  QCOMPARE(static_cast<qsizetype>(Window->Guessed.count()), played.count(','));
  // Neither A nor B nor E is in COW: every letter played is a miss.
  QCOMPARE(Window->MistakesLeft, 12 - static_cast<int>(played.count(',')));
}

void TestForm1::newGameOnSmallDictionary() {
  TGameWindow Window;
  Window.LoadWords(WritePackedWords(Dir, {"ant/40", "bee", "cat", "dogs", "emu", "fly/40"}));
  Window.SetLevel(3);
  Window.NewGame();

  QVERIFY(!Window->Panel2->isVisible());
  QVERIFY(Window->PlayerPanel->isVisible());
  QVERIFY(Window->GallowsImage->isVisible());
  QCOMPARE(Window->WordLbl->text(), QString("_ _ _ "));
  QCOMPARE(Window->Guesseslbl->text(), QString());
  QCOMPARE(Window->DeadLbl->text(), QString());
  QCOMPARE(Window->Edit1->text(), QString());
  QVERIFY(!Window->Edit1->isReadOnly());
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
  QCOMPARE(Window->MistakesLeft, 12);
  QCOMPARE(Window->MovesLeftLbl->text(), QString("You have 12 mistakes left!"));
  QCOMPARE(Window->PiecesDrawn, 0);
  // Flagged words can be the secret but never a Tricky candidate.
  QCOMPARE(Window->Candidates, (TWords{"BEE", "CAT", "EMU"}));
  const TWords Drawable{"ANT", "BEE", "CAT", "EMU", "FLY"};
  QVERIFY(std::count(Drawable.begin(), Drawable.end(), Window->SecretWord) == 1);
  QVERIFY(Window.NewGameWith("FLY"));
  QVERIFY(Window.Boxes.Texts.isEmpty());

  // A new game in the middle of one starts afresh.
  Window.Type("zq");
  QCOMPARE(Window->MistakesLeft, 10);
  Window.NewGame();
  QCOMPARE(Window->Guesseslbl->text(), QString());
  QCOMPARE(Window->Guessed.count(), std::size_t{0});
  QCOMPARE(Window->MistakesLeft, 12);
  QCOMPARE(Window->PiecesDrawn, 0);
  QCOMPARE(Window->MovesLeftLbl->text(), QString("You have 12 mistakes left!"));
}

void TestForm1::eerieRevealsThreePlaces() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"eerie", "tree"}));
  Window.SetLevel(5);
  QVERIFY(Window.NewGameWith("EERIE"));
  QCOMPARE(Window->WordLbl->text(), QString("_ _ _ _ _ "));
  Window.Type("e");
  QCOMPARE(Window->WordLbl->text(), QString("E E _ _ E "));
  QCOMPARE(Window->MistakesLeft, 10);
  QCOMPARE(Window->PiecesDrawn, 0);
  Window.Type("i");
  QCOMPARE(Window->WordLbl->text(), QString("E E _ I E "));
}

void TestForm1::repeatedLetter_data() {
  QTest::addColumn<QString>("letter");
  QTest::newRow("a miss") << "z";
  QTest::newRow("a hit") << "o";
}

void TestForm1::repeatedLetter() {
  QFETCH(QString, letter);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type(letter);

  const int Beeps = BeepCount();
  const int MistakesLeft = Window->MistakesLeft;
  const int PiecesDrawn = Window->PiecesDrawn;
  const QString Word = Window->WordLbl->text();
  const QString Guesses = Window->Guesseslbl->text();
  const QImage Picture = Window->GallowsImage->Canvas().Image();
  Window.Type(letter.toUpper());
  QCOMPARE(BeepCount(), Beeps + 1);
  QCOMPARE(Window->MistakesLeft, MistakesLeft);
  QCOMPARE(Window->PiecesDrawn, PiecesDrawn);
  QCOMPARE(Window->WordLbl->text(), Word);
  QCOMPARE(Window->Guesseslbl->text(), Guesses);
  QCOMPARE(Window->GallowsImage->Canvas().Image(), Picture);
}

void TestForm1::winAndLoss_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<QStringList>("words");
  QTest::addColumn<QString>("secret");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("outcome");
  QTest::addColumn<QStringList>("boxes");

  QTest::newRow("won") << 5 << Words({"eerie", "tree"}) << "EERIE"
                       << "erzi" << Reprieve << QStringList{};
  QTest::newRow("won without a miss") << 3 << Words({"cow"}) << "COW"
                                      << "woc" << Reprieve << QStringList{};
  QTest::newRow("lost at 12 mistakes")
      << 3 << Words({"cow"}) << "COW"
      << "abdefghijklm"
      << "You're dead!" << QStringList{"Oh, oh  Goodbye!\n(The word was COW)"};
  QTest::newRow("lost at 8 mistakes")
      << 9 << Words({"button", "example", "elephant", "adventure"}) << "ELEPHANT"
      << "bcdfgijk"
      << "You're dead!" << QStringList{"Oh, oh  Goodbye!\n(The word was ELEPHANT)"};
}

void TestForm1::winAndLoss() {
  QFETCH(int, level);
  QFETCH(QStringList, words);
  QFETCH(QString, secret);
  QFETCH(QString, keys);
  QFETCH(QString, outcome);
  QFETCH(QStringList, boxes);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, words));
  Window.SetLevel(level);
  QVERIFY(Window.NewGameWith(secret.toStdString()));
  Window.Boxes.Texts.clear();

  Window.Type(keys.left(keys.size() - 1));
  QCOMPARE(Window->DeadLbl->text(), QString());
  Window.Type(keys.right(1));
  QCOMPARE(Window->DeadLbl->text(), outcome);
  QCOMPARE(Window.Boxes.Texts, boxes);
  QVERIFY(Window->Edit1->isReadOnly());
}

void TestForm1::trickyExample() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"abacus", "button", "hooked", "musket", "example",
                                         "elephant", "adventure", "basketball"}));
  Window.SetLevel(10);
  for (int Tries = 0; Tries < 200 && Window->SecretWord.size() != 6; ++Tries) Window.NewGame();
  QCOMPARE(Window->SecretWord.size(), std::size_t{6});
  QCOMPARE(Window->Candidates, (TWords{"ABACUS", "BUTTON", "HOOKED", "MUSKET"}));

  Window.Type("a");
  QCOMPARE(Window->Candidates, (TWords{"BUTTON", "HOOKED", "MUSKET"}));
  QCOMPARE(Window->SecretWord, std::string("BUTTON"));
  QCOMPARE(Window->MistakesLeft, 7);
  Window.Type("u");
  QCOMPARE(Window->Candidates, (TWords{"HOOKED"}));
  QCOMPARE(Window->SecretWord, std::string("HOOKED"));
  QCOMPARE(Window->MistakesLeft, 6);
  Window.Type("o");
  QCOMPARE(Window->Candidates, TWords{});
  QCOMPARE(Window->SecretWord, std::string("HOOKED"));
  QCOMPARE(Window->WordLbl->text(), QString("_ O O _ _ _ "));
  QCOMPARE(Window->MistakesLeft, 6);

  // Played out on the word as it stands; the loss names it.
  Window.Type("hkbcfgij");
  QCOMPARE(Window->WordLbl->text(), QString("H O O K _ _ "));
  QCOMPARE(Window->DeadLbl->text(), QString("You're dead!"));
  QCOMPARE(Window.Boxes.Texts, QStringList{"Oh, oh  Goodbye!\n(The word was HOOKED)"});
}

void TestForm1::levelChangeMidGame() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type("ab");
  QCOMPARE(Window->PiecesDrawn, 2);

  // From 12 mistakes to 8: the counter and the picture stay, the schedule
  // changes from the next miss, and the figure still ends at twelve pieces.
  Window.SetLevel(9);
  QCOMPARE(Window->MaxMistakes, 8);
  QCOMPARE(Window->MaxLenLbl->text(), QString("Max word size 9"));
  QCOMPARE(Window->MistakesLeft, 10);
  QCOMPARE(Window->PiecesDrawn, 2);
  QList<int> Drawn;
  for (QChar Letter : QString("defghij")) {
    Window.Type(Letter);
    Drawn << Window->PiecesDrawn;
  }
  QCOMPARE(Drawn, (QList<int>{3, 4, 5, 6, 8, 10, 12}));
  QCOMPARE(Window->MistakesLeft, 3);
  QCOMPARE(Window->DeadLbl->text(), QString("You're dead!"));
  QCOMPARE(Window.Boxes.Texts, QStringList{"Oh, oh  Goodbye!\n(The word was COW)"});
}

void TestForm1::trickyFromMidGame() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"abacus", "button", "hooked", "musket", "tree", "eerie"}));
  Window.SetLevel(6);
  QVERIFY(Window.NewGameWith("BUTTON"));
  Window.Type("a");
  QCOMPARE(Window->Candidates.size(), std::size_t{4});  // not Tricky yet

  // Moved to Tricky: the switch skips ABACUS, which holds the A guessed
  // before and could never be completed.
  Window.SetLevel(10);
  Window.Type("z");
  QCOMPARE(Window->Candidates, (TWords{"BUTTON", "HOOKED", "MUSKET"}));
  QCOMPARE(Window->SecretWord, std::string("BUTTON"));
  Window.Type("b");
  QCOMPARE(Window->Candidates, (TWords{"HOOKED", "MUSKET"}));
  QCOMPARE(Window->SecretWord, std::string("HOOKED"));
  QCOMPARE(Window->WordLbl->text(), QString("_ _ _ _ _ _ "));
}

void TestForm1::noWord_data() {
  QTest::addColumn<QStringList>("words");  // empty: no dictionary file at all
  QTest::newRow("no dictionary") << QStringList{};
  QTest::newRow("no word of three letters") << Words({"tree", "eerie"});
}

void TestForm1::noWord() {
  QFETCH(QStringList, words);
  TGameWindow Window;
  Window.LoadWords(words.isEmpty() ? QString::fromStdString(Dir.File("missing.txt"))
                                   : WritePlainWords(Dir, words));
  Window.SetLevel(3);
  Window.NewGame();

  QCOMPARE(Window.Boxes.Texts, QStringList{"There is no word of 3 letters in the dictionary"});
  QVERIFY(!Window->Panel2->isVisible());
  QVERIFY(Window->PlayerPanel->isVisible());
  QCOMPARE(Window->WordLbl->text(), QString());
  QCOMPARE(Window->MovesLeftLbl->text(), QString("You have 12 mistakes left!"));
  QVERIFY(Window->Edit1->isReadOnly());

  const int Beeps = BeepCount();
  Window.Type("a");
  QCOMPARE(BeepCount(), Beeps + 1);
  QCOMPARE(Window->Guessed.count(), std::size_t{0});
  QCOMPARE(Window->Guesseslbl->text(), QString());
  QCOMPARE(Window->MistakesLeft, 12);
  QCOMPARE(Window->PiecesDrawn, 0);
  QCOMPARE(Window->DeadLbl->text(), QString());
}

// A game with no word after one that was played: the letter box, writable
// until then, becomes read-only.
void TestForm1::noWordAfterAGame() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"tree", "eerie"}));
  Window.SetLevel(5);
  Window.NewGame();
  QVERIFY(Window->InPlay());
  QVERIFY(!Window->Edit1->isReadOnly());
  Window.SetLevel(3);
  Window.NewGame();
  QCOMPARE(Window.Boxes.Texts, QStringList{"There is no word of 3 letters in the dictionary"});
  QVERIFY(Window->Edit1->isReadOnly());
  const int Beeps = BeepCount();
  Window.Type("e");
  QCOMPARE(BeepCount(), Beeps + 1);
  QCOMPARE(Window->Guessed.count(), std::size_t{0});
  QCOMPARE(Window->Guesseslbl->text(), QString());
}

void TestForm1::lettersAfterEnd_data() {
  QTest::addColumn<QString>("keys");
  QTest::newRow("after a win") << "woc";
  QTest::newRow("after a loss") << "abdefghijklm";
}

void TestForm1::lettersAfterEnd() {
  QFETCH(QString, keys);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type(keys);
  QVERIFY(!Window->DeadLbl->text().isEmpty());
  QVERIFY(Window->Edit1->isReadOnly());
  const QString Outcome = Window->DeadLbl->text();
  const QString Guesses = Window->Guesseslbl->text();
  const QString Word = Window->WordLbl->text();
  const int MistakesLeft = Window->MistakesLeft;
  const int PiecesDrawn = Window->PiecesDrawn;
  const QStringList Boxes = Window.Boxes.Texts;

  const int Beeps = BeepCount();
  Window.Type("zo");  // a new letter and one of the word: both only beep
  QCOMPARE(BeepCount(), Beeps + 2);
  QCOMPARE(Window->Guesseslbl->text(), Guesses);
  QCOMPARE(Window->WordLbl->text(), Word);
  QCOMPARE(Window->DeadLbl->text(), Outcome);
  QCOMPARE(Window->MistakesLeft, MistakesLeft);
  QCOMPARE(Window->PiecesDrawn, PiecesDrawn);
  QCOMPARE(Window.Boxes.Texts, Boxes);
  QCOMPARE(Window->Edit1->text(), QString());

  Window.NewGame();
  QVERIFY(!Window->Edit1->isReadOnly());
  Window.Type("o");
  QCOMPARE(Window->WordLbl->text(), QString("_ O _ "));
}

void TestForm1::newGameKeys_data() {
  QTest::addColumn<QString>("focus");  // the control with the focus
  QTest::addColumn<bool>("inGame");    // keys pressed in the middle of a game, or before any
  QTest::addColumn<QKeyCombination>("keys");
  const QList<QPair<const char*, bool>> Places{{"Edit1", true},    {"NewGameBtn", true},
                                               {"Levelbar", true}, {"StaticText1", true},
                                               {"Memo1", false},   {"NewGameBtn", false}};
  const QList<QPair<const char*, QKeyCombination>> Keys{
      {"Ctrl+N", QKeyCombination(Qt::ControlModifier, Qt::Key_N)},
      {"F2", QKeyCombination(Qt::Key_F2)}};
  for (const auto& [Focus, InGame] : Places)
    for (const auto& [KeysName, Combination] : Keys)
      QTest::addRow("%s in %s%s", KeysName, Focus, InGame ? " during a game" : "")
          << QString(Focus) << InGame << Combination;
}

// Ctrl+N and F2 start a new game from anywhere in the window, as a click on
// "New Game" does; neither is taken for a letter.
void TestForm1::newGameKeys() {
  QFETCH(QString, focus);
  QFETCH(bool, inGame);
  QFETCH(QKeyCombination, keys);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  if (inGame) {
    Window.NewGame();
    Window.Type("zo");
  }
  auto* Target = Window->findChild<QWidget*>(focus);
  Target->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), Target);

  const int Beeps = BeepCount();
  QTest::keyClick(Target, keys.key(), keys.keyboardModifiers());
  QVERIFY(!Window->Panel2->isVisible());
  QVERIFY(Window->PlayerPanel->isVisible());
  QCOMPARE(Window->WordLbl->text(), QString("_ _ _ "));
  QCOMPARE(Window->Guesseslbl->text(), QString());
  QCOMPARE(Window->Guessed.count(), std::size_t{0});
  QCOMPARE(Window->MistakesLeft, 12);
  QCOMPARE(Window->PiecesDrawn, 0);
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
  QCOMPARE(Window->Edit1->text(), QString());
  QCOMPARE(BeepCount(), Beeps);
  QCOMPARE(Window->Levelbar->value(), 3);

  // The game it started is played as any other.
  Window.Type("w");
  QCOMPARE(Window->WordLbl->text(), QString("_ _ W "));
}

QTEST_MAIN(TestForm1)
#include "form1_test.moc"
