// SPDX-License-Identifier: GPL-3.0-or-later
// The band of letter keys under the layout: where it shows and where not,
// games played by clicks alone, the keys' states and marks, Tricky by clicks
// as by keys, the letter box keeping the focus, the keys from the keyboard,
// by touch and for a screen reader.
#include "letterband.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

#include "form1.h"
#include "gametest.h"
#include "guesswording.h"
#include "letterkey.h"
#include "typeface.h"

using TState = TLetterKey::TState;

namespace {

// Where Widget stands in Window's coordinates.
QRect InWindow(const QWidget* Widget, const QWidget* Window) {
  return QRect(Widget->mapTo(Window, QPoint(0, 0)), Widget->size());
}

void Click(TGameWindow& Window, char Letter) {
  QTest::mouseClick(Window->Band->Key(Letter), Qt::LeftButton);
}

void ClickAll(TGameWindow& Window, const char* Letters) {
  for (const char* Letter = Letters; *Letter; ++Letter) Click(Window, *Letter);
}

}  // namespace

class TestLetterBand : public QObject {
  Q_OBJECT

 private slots:
  void shownAtSize_data();
  void shownAtSize();
  void clicksAlone_data();
  void clicksAlone();
  void triedKeysPlayNoMore();
  void beforeTheFirstGameAndAfterTheEnd();
  void newGameMakesKeysFresh_data();
  void newGameMakesKeysFresh();
  void markedNotByColourAlone();
  void trickyByClicksAsByKeys();
  void keyboardWithinTheKeys();
  void tapIsAClick();
  void accessibleNames();
  void slotsAboveTheKeys();

 private:
  TTempDir Dir;
};

void TestLetterBand::shownAtSize_data() {
  QTest::addColumn<QSize>("size");  // an empty size: the layout's own
  QTest::addColumn<bool>("shown");
  QTest::newRow("the layout's own size") << QSize() << false;
  QTest::newRow("a pixel too low for the band") << QSize(0, -1) << false;
  QTest::newRow("just the layout and the band") << QSize(0, 0) << true;
  QTest::newRow("800 x 700") << QSize(800, 700) << true;
  QTest::newRow("1920 x 1050") << QSize(1920, 1050) << true;
  QTest::newRow("wide and low") << QSize(1600, 640) << true;
  QTest::newRow("tall and narrow") << QSize(700, 1400) << true;
  QTest::newRow("below the layout") << QSize(500, 400) << false;
}

// The band shows once the window holds the layout at zoom 1 and the band;
// then it is inside the window, above the credit line, clear of every other
// control, its keys whole and apart, at the window's zoom.
void TestLetterBand::shownAtSize() {
  QFETCH(QSize, size);
  QFETCH(bool, shown);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window->setMinimumSize(0, 0);
  if (!size.isEmpty() && size.width() > 100)
    Window->resize(size);
  else if (size.isValid() || size.height() < 0)
    Window->resize(Window->BandedSize() + size);
  TLetterBand* Band = Window->Band;
  QCOMPARE(Band->isVisible(), shown);
  if (!shown) {
    // The window is the layout's alone: the band takes no room in it.
    QVERIFY(Window->Zoom().Factor <= 1);
    return;
  }
  const qreal Zoom = Window->Zoom().Factor;
  QCOMPARE(Zoom, std::min(qreal(Window->width()) / Window->BandedSize().width(),
                          qreal(Window->height()) / Window->BandedSize().height()));
  const QRect Room(0, 0, Window->width(), Window->StaticText1->y());
  const QRect BandBox = InWindow(Band, &*Window);
  QVERIFY2(Room.contains(BandBox), qPrintable(QString("%1,%2 %3x%4")
                                                  .arg(BandBox.x())
                                                  .arg(BandBox.y())
                                                  .arg(BandBox.width())
                                                  .arg(BandBox.height())));
  for (QWidget* Control : Window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (Control != Band && Control->isVisible() && !Control->objectName().isEmpty())
      QVERIFY2(!InWindow(Control, &*Window).intersects(BandBox), qPrintable(Control->objectName()));
  QRect Keys;
  QList<QRect> Placed;
  for (char Letter = 'A'; Letter <= 'Z'; ++Letter) {
    const TLetterKey* Key = Band->Key(Letter);
    QVERIFY(Band->rect().contains(Key->geometry()));
    for (const QRect& Other : Placed) QVERIFY(!Other.intersects(Key->geometry()));
    Placed << Key->geometry();
    Keys |= Key->geometry();
    QCOMPARE(Key->font().pixelSize(), qRound(21 * Zoom));
    // The letter fits its key.
    QVERIFY(Key->fontMetrics().height() < Key->height());
  }
  // Two rows of thirteen, centred under the layout.
  QCOMPARE(Band->Key('N')->y(), Band->Key('Z')->y());
  QVERIFY(Band->Key('N')->y() > Band->Key('M')->y());
  QVERIFY(std::abs(Keys.left() - (Band->width() - Keys.right() - 1)) <= Zoom + 1);
}

void TestLetterBand::clicksAlone_data() {
  QTest::addColumn<QString>("clicks");
  QTest::addColumn<QString>("outcome");
  QTest::addColumn<QString>("hits");
  QTest::newRow("won") << "OXCW" << ReprieveText << "OCW";
  QTest::newRow("lost") << "OABDEFGHIJKLM" << DeadText << "O";
}

// A whole game by mouse: New Game, then keys; each key shows what it did and
// the letter box keeps the focus throughout, so typing can go on.
void TestLetterBand::clicksAlone() {
  QFETCH(QString, clicks);
  QFETCH(QString, outcome);
  QFETCH(QString, hits);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  Window.NewGame();
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
  for (QChar Letter : clicks) {
    if (!Window->DeadLbl->text().isEmpty()) break;
    const char L = static_cast<char>(Letter.unicode());
    Click(Window, L);
    // (The loss's message box takes the focus, as after a letter typed.)
    if (Window->DeadLbl->text().isEmpty()) QCOMPARE(QApplication::focusWidget(), Window->Edit1);
    QCOMPARE(Window->Band->Key(L)->State(),
             hits.contains(Letter) ? TState::InWord : TState::NotInWord);
    QVERIFY(Window->Guesseslbl->text().contains(QString(Letter) + ", "));
  }
  QCOMPARE(Window->DeadLbl->text(), outcome);
  if (outcome == DeadText) QCOMPARE(Window.Boxes.Texts.size(), 1);
  // Every key not clicked is as it was.
  for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
    if (!clicks.contains(QLatin1Char(Letter)) || !Window->Guesseslbl->text().contains(Letter))
      QCOMPARE(Window->Band->Key(Letter)->State(), TState::NotTried);
}

// A tried key plays no more: no second guess, no beep; a letter typed
// again still beeps, as it always has.
void TestLetterBand::triedKeysPlayNoMore() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  Window.NewGame();
  ClickAll(Window, "OX");
  const QString Guesses = Window->Guesseslbl->text();
  const int Left = Window->MistakesLeft;
  const auto Beeps = Window.Sound.Asked.size();
  ClickAll(Window, "OX");
  QCOMPARE(Window->Guesseslbl->text(), Guesses);
  QCOMPARE(Window->MistakesLeft, Left);
  QCOMPARE(Window.Sound.Asked.size(), Beeps);
  Window.Type("x");
  QCOMPARE(Window.Sound.Asked.size(), Beeps + 1);
  QCOMPARE(Window->Band->Key('X')->State(), TState::NotInWord);
}

// Before the first game typing a letter reaches no letter box, and a key
// does the same: nothing. After the end typing beeps, and so does a key.
void TestLetterBand::beforeTheFirstGameAndAfterTheEnd() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  QVERIFY(Window->Band->isVisible());
  Click(Window, 'C');
  QVERIFY(Window.Sound.Asked.isEmpty());
  QVERIFY(!Window->PlayerPanel->isVisible());
  QCOMPARE(Window->Band->Key('C')->State(), TState::NotTried);

  Window.NewGame();
  ClickAll(Window, "COW");
  QCOMPARE(Window->DeadLbl->text(), QString(ReprieveText));
  const QString Guesses = Window->Guesseslbl->text();
  Window.Type("e");
  const auto Beeps = Window.Sound.Asked.size();
  QVERIFY(Beeps > 0);
  Click(Window, 'E');
  QCOMPARE(Window.Sound.Asked.size(), Beeps + 1);
  QCOMPARE(Window->Guesseslbl->text(), Guesses);
  QCOMPARE(Window->Band->Key('E')->State(), TState::NotTried);
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
}

void TestLetterBand::newGameMakesKeysFresh_data() {
  QTest::addColumn<int>("how");  // 0 the button, 1 Ctrl+N, 2 F2
  QTest::newRow("New Game") << 0;
  QTest::newRow("Ctrl+N") << 1;
  QTest::newRow("F2") << 2;
}

void TestLetterBand::newGameMakesKeysFresh() {
  QFETCH(int, how);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  Window.NewGame();
  ClickAll(Window, "CXO");
  // Space on a key tells its sentence from the key itself.
  Window->Band->Key('W')->setFocus();
  QTest::keyClick(Window->Band->Key('W'), Qt::Key_Space);
  QVERIFY(!Window->Band->Key('W')->accessibleDescription().isEmpty());
  QCOMPARE(Window->Band->Key('X')->State(), TState::NotInWord);
  if (how == 0)
    Window.NewGame();
  else
    QTest::keyClick(Window->Edit1, how == 1 ? Qt::Key_N : Qt::Key_F2,
                    how == 1 ? Qt::ControlModifier : Qt::NoModifier);
  for (char Letter = 'A'; Letter <= 'Z'; ++Letter) {
    QCOMPARE(Window->Band->Key(Letter)->State(), TState::NotTried);
    QVERIFY(Window->Band->Key(Letter)
                ->accessibleDescription()
                .isEmpty());  // nothing told of the last game
  }
  // And they play again.
  Click(Window, 'C');
  QCOMPARE(Window->WordLbl->text(), QString("C _ _ "));
}

// A hit and a miss differ in light and dark alone, as without colour: a
// hit carries a tick in its lower right corner, a miss a stroke through the
// letter from the lower left, where the letter itself never reaches.
void TestLetterBand::markedNotByColourAlone() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  TLetterKey* Key = Window->Band->Key('W');  // the widest letter
  const auto Marks = [Key](TState State) {
    Key->SetState(State);
    const QImage Image = Key->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    // Ink: white on a tried key's face (red and blue are both darker), black on
    // a fresh one.
    const bool DarkFace = qGray(Image.pixel(Image.width() / 2, 3)) < 200;
    const auto Inked = [&Image, DarkFace](QRectF Part) {
      const QRect Box(int(Part.x() * Image.width()), int(Part.y() * Image.height()),
                      int(Part.width() * Image.width()), int(Part.height() * Image.height()));
      int Count = 0;
      for (int y = Box.top(); y <= Box.bottom(); ++y)
        for (int x = Box.left(); x <= Box.right(); ++x)
          Count += (qGray(Image.pixel(x, y)) > 200) == DarkFace;
      return Count;
    };
    return QPair<int, int>{Inked({0.74, 0.6, 0.16, 0.2}), Inked({0.2, 0.7, 0.1, 0.12})};
  };
  const auto [FreshTick, FreshStroke] = Marks(TState::NotTried);
  const auto [HitTick, HitStroke] = Marks(TState::InWord);
  const auto [MissTick, MissStroke] = Marks(TState::NotInWord);
  QCOMPARE(FreshTick, 0);
  QCOMPARE(FreshStroke, 0);
  QVERIFY2(HitTick > 0, "no tick on a hit");
  QCOMPARE(HitStroke, 0);
  QCOMPARE(MissTick, 0);
  QVERIFY2(MissStroke > 0, "no stroke through a miss");
  // The colours as well: blue for a hit, red for a miss.
  Key->SetState(TState::InWord);
  QCOMPARE(Key->grab().toImage().pixelColor(4, Key->height() / 2), QColor(Qt::blue));
  Key->SetState(TState::NotInWord);
  QCOMPARE(Key->grab().toImage().pixelColor(4, Key->height() / 2), QColor(Qt::red));
}

// At the Tricky level a click goes the same way as a key typed: the word
// switched the same, the same letters shown, the same beeps.
void TestLetterBand::trickyByClicksAsByKeys() {
  const QString Words = WritePlainWords(
      Dir, {"abcdefghij", "abcdefghik", "lmnopqrstu", "vwxyzabcde", "zyxwvutsrq", "qrstuvwxyz"});
  TGameWindow Typed, Clicked;
  for (TGameWindow* Window : {&Typed, &Clicked}) {
    Window->LoadWords(Words);
    Window->SetLevel(10);
    (*Window)->resize(800, 700);
    QVERIFY(Window->NewGameWith("ABCDEFGHIJ"));
  }
  for (char Letter : std::string("AEQZUKJ")) {
    Typed.Type(QString(QLatin1Char(Letter)));
    Click(Clicked, Letter);
    QCOMPARE(Clicked->SecretWord, Typed->SecretWord);
    QCOMPARE(Clicked->WordLbl->text(), Typed->WordLbl->text());
    QCOMPARE(Clicked->Guesseslbl->text(), Typed->Guesseslbl->text());
    QCOMPARE(Clicked->MovesLeftLbl->text(), Typed->MovesLeftLbl->text());
    QCOMPARE(Clicked->PiecesDrawn, Typed->PiecesDrawn);
    QCOMPARE(Clicked->Edit1->accessibleDescription(), Typed->Edit1->accessibleDescription());
    QCOMPARE(Clicked.Sound.Asked, Typed.Sound.Asked);
    QCOMPARE(Clicked->Band->Key(Letter)->State(), Typed->Band->Key(Letter)->State());
  }
}

// One Tab stop for all the keys, the arrows within them, Space to press; a
// letter typed on a key goes to the letter box.
void TestLetterBand::keyboardWithinTheKeys() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  Window.NewGame();
  TLetterBand* Band = Window->Band;
  QTest::keyClick(Window->Edit1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Band->Key('A'));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QCOMPARE(QApplication::focusWidget(), Band->Key('C'));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), Band->Key('P'));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QCOMPARE(Band->Key('C')->State(), TState::InWord);
  QCOMPARE(QApplication::focusWidget(), Band->Key('C'));
  // The focused key says what the letter did, as the letter box does.
  QVERIFY(Window->Edit1->accessibleDescription().startsWith("C is in the word"));
  QCOMPARE(Band->Key('C')->accessibleDescription(), Window->Edit1->accessibleDescription());
  // One stop: the next Tab leaves the keys for New Game, Shift+Tab comes
  // back to the key last moved to.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Window->NewGameBtn);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), Band->Key('C'));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
  QCOMPARE(Window->WordLbl->text(), QString("C O _ "));
  // A click while a key has the focus gives it back to the letter box.
  QTest::keyClick(Window->Edit1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Band->Key('C'));
  Click(Window, 'X');
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
  QCOMPARE(Band->Key('X')->State(), TState::NotInWord);
}

// A finger's tap plays the key as a click does.
void TestLetterBand::tapIsAClick() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  Window.NewGame();
  static QPointingDevice* Screen = QTest::createTouchDevice();
  TLetterKey* Key = Window->Band->Key('W');
  const QPoint At = Key->mapTo(&*Window, Key->rect().center());
  QTest::touchEvent(&*Window, Screen).press(0, At, &*Window);
  QTest::touchEvent(&*Window, Screen).release(0, At, &*Window);
  QCOMPARE(Key->State(), TState::InWord);
  QCOMPARE(Window->WordLbl->text(), QString("_ _ W "));
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
}

// One group of buttons, each named with its letter and its state.
void TestLetterBand::accessibleNames() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->resize(800, 700);
  Window.NewGame();
  ClickAll(Window, "OE");
  QAccessibleInterface* Group = QAccessible::queryAccessibleInterface(Window->Band);
  QVERIFY(Group);
  QCOMPARE(Group->role(), QAccessible::Grouping);
  QCOMPARE(Group->text(QAccessible::Name), QString("Letter keys"));
  // The 26 keys, and the three controls of the row above them (the list of
  // categories, the Hint key, the hint line).
  int KeysFound = 0;
  for (int Child = 0; Child < Group->childCount(); ++Child)
    if (qobject_cast<TLetterKey*>(Group->child(Child)->object())) ++KeysFound;
  QCOMPARE(KeysFound, 26);
  QCOMPARE(Group->childCount(), 26 + 3);
  const QList<QPair<char, QString>> Names{
      {'O', "O, in the word"}, {'E', "E, not in the word"}, {'C', "C, not tried"}};
  for (const auto& [Letter, Name] : Names) {
    QAccessibleInterface* Key = QAccessible::queryAccessibleInterface(Window->Band->Key(Letter));
    QCOMPARE(Key->role(), QAccessible::Button);
    QCOMPARE(Key->text(QAccessible::Name), Name);
    QVERIFY(Key->actionInterface());
    QVERIFY(
        Key->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }
  // Pressed by its action, as a reader presses it.
  QAccessible::queryAccessibleInterface(Window->Band->Key('C'))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(Window->Band->Key('C')->State(), TState::InWord);
}

// The row kept above the keys takes a category list, a Hint key and a line
// of hint text, in that order, clear of the keys and of each other, at the
// window's zoom, and after the keys in the Tab order.
void TestLetterBand::slotsAboveTheKeys() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  TLetterBand* Band = Window->Band;
  auto* Category = new QComboBox;
  auto* Hint = new QPushButton("Hint");
  auto* HintText = new QLabel("A farm animal");
  Hint->setFont(MsSansSerif(13));
  Band->Place(TLetterBand::TSlot::Category, Category);
  Band->Place(TLetterBand::TSlot::Hint, Hint);
  Band->Place(TLetterBand::TSlot::HintText, HintText);
  for (const QSize Size : {QSize(800, 700), Window->BandedSize() * 2}) {
    Window->resize(Size);
    const qreal Zoom = Window->Zoom().Factor;
    const QList<QWidget*> Slots{Category, Hint, HintText};
    for (qsizetype i = 0; i < Slots.size(); ++i) {
      QWidget* Slot = Slots[i];
      QCOMPARE(Slot->parentWidget(), Band);
      QVERIFY(Slot->isVisible());
      QVERIFY(Band->rect().contains(Slot->geometry()));
      QVERIFY(Slot->geometry().bottom() < Band->Key('A')->y());
      if (i > 0) QVERIFY(Slots[i - 1]->geometry().right() < Slot->x());
    }
    QCOMPARE(Hint->font().pixelSize(), qRound(13 * Zoom));
    QCOMPARE(HintText->width(), Band->Key('M')->geometry().right() + 1 - HintText->x());
  }
  Window->Edit1->setFocus();
  QTest::keyClick(Window->Edit1, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), Band->Key('Z'));
  QTest::keyClick(Band->Key('Z'), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Category);
}

QTEST_MAIN(TestLetterBand)
#include "letterband_test.moc"
