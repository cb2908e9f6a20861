// SPDX-License-Identifier: GPL-3.0-or-later
// The band's Hint key and hint line: the secret word's hint shown and
// spoken, by mouse and by keyboard, free; the key off for a word without a
// hint and at the Tricky level; the end of a game saying whether a hint was
// used and, after a win, what the word meant. At the layout's own size none
// of it shows and the game is the layout's.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <memory>

#include "gametest.h"
#include "letterband.h"
#include "letterkey.h"
#include "minidata.h"
#include "wordhelp.h"
#include "wordnet.h"

namespace {
const QString WinText = "Your lucky guesses have earned\nyou a reprieve (this time)";
}  // namespace

class TestBandHint : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void hintShownAndSpoken_data();
  void hintShownAndSpoken();
  void keyOffAtTheTrickyLevel();
  void endSaysWhetherAHintWasUsed_data();
  void endSaysWhetherAHintWasUsed();
  void nothingAtTheLayoutsOwnSize();
  void controlsAreNamedAndFollowTheKeys();

 private:
  // A banded window playing Word at level 4, the word help given.
  std::unique_ptr<TGameWindow> Play(const QString& Word);
  void Win(TGameWindow& Window, const QString& Word);
  void Lose(TGameWindow& Window, const QString& Word);

  TTempDir Data, Dir;
  std::unique_ptr<TWordNet> Net;
  std::unique_ptr<TWordHelp> Help;
};

void TestBandHint::initTestCase() {
  WriteMiniWordNet(Data,
                   {{"noun", "cow", 5, "mature female of mammals"},
                    {"noun", "gnu", 5, "large African antelope; gnus run in herds"}},
                   {}, "");
  Net = std::make_unique<TWordNet>(QString::fromStdString(Data / "wordnet"));
  Help =
      std::make_unique<TWordHelp>(Net.get(), std::map<std::string, QString>{{"owl", "it hoots"}});
}

std::unique_ptr<TGameWindow> TestBandHint::Play(const QString& Word) {
  auto Window = std::make_unique<TGameWindow>();
  (*Window)->WordHelp = Help.get();
  (*Window)->resize(800, 700);
  Window->LoadWords(WritePlainWords(Dir, {Word}));
  Window->SetLevel(4);
  Window->NewGame();
  if (QString::fromStdString((*Window)->SecretWord) != Word.toUpper()) qWarning("another word");
  return Window;
}

void TestBandHint::Win(TGameWindow& Window, const QString& Word) { Window.Type(Word); }

void TestBandHint::Lose(TGameWindow& Window, const QString& Word) {
  QString Misses;
  for (char c = 'a'; Misses.size() < 12; ++c)
    if (!Word.contains(QChar(c))) Misses += QChar(c);
  Window.Type(Misses);
}

void TestBandHint::hintShownAndSpoken_data() {
  QTest::addColumn<QString>("Word");
  QTest::addColumn<QString>("Shown");  // "" : the key is off
  QTest::addColumn<bool>("ByKeyboard");
  QTest::newRow("the list's own hint, clicked") << "owl"
                                                << "Hint: it hoots" << false;
  QTest::newRow("the list's own hint, by Space") << "owl"
                                                 << "Hint: it hoots" << true;
  // The word itself, and a form of it, never spelled out.
  QTest::newRow("WordNet's first definition")
      << "gnu" << QString("Hint: large African antelope; … run in herds") << false;
  QTest::newRow("no hint known") << "yak"
                                 << "" << false;
}

void TestBandHint::hintShownAndSpoken() {
  QFETCH(QString, Word);
  QFETCH(QString, Shown);
  QFETCH(bool, ByKeyboard);
  const auto Window = Play(Word);
  TForm1& Form = **Window;
  QVERIFY(Form.HintBtn->isVisible());
  QCOMPARE(Form.HintLbl->text(), Shown.isEmpty() ? QString("This word has no hint") : QString());
  QCOMPARE(Form.HintBtn->isEnabled(), !Shown.isEmpty());
  if (Shown.isEmpty()) {
    QTest::mouseClick(Form.HintBtn, Qt::LeftButton);
    QCOMPARE(Form.HintLbl->text(), QString("This word has no hint"));
    return;
  }
  if (ByKeyboard) {
    Form.HintBtn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form.HintBtn, Qt::Key_Space);
    QCOMPARE(Form.HintBtn->accessibleDescription(), Shown);
  } else {
    QTest::mouseClick(Form.HintBtn, Qt::LeftButton);
    // A click leaves the focus in the letter box, which says it.
    QVERIFY(Form.Edit1->hasFocus());
    QCOMPARE(Form.Edit1->accessibleDescription(), Shown);
  }
  QCOMPARE(Form.HintLbl->text(), Shown);
  // Free: no mistake counted, the game goes on.
  QCOMPARE(Form.MistakesLeft, Form.MaxMistakes);
  QVERIFY(Form.InPlay());
  QVERIFY(!Form.Edit1->isReadOnly());
}

void TestBandHint::keyOffAtTheTrickyLevel() {
  const auto Window = Play("owl");
  TForm1& Form = **Window;
  QVERIFY(Form.HintBtn->isEnabled());
  Window->SetLevel(TrickyLevel);
  QVERIFY(Form.IsTricky());
  QVERIFY(!Form.HintBtn->isEnabled());
  // A word of a length the level plays, with its hint.
  Window->LoadWords(WritePlainWords(Dir, {"elephant"}));
  Help->SetHints({{"elephant", "it never forgets"}});
  Window->NewGame();
  Help->SetHints({{"owl", "it hoots"}});
  QVERIFY(Form.InPlay());
  QVERIFY(!Form.HintBtn->isEnabled());
  QCOMPARE(Form.HintLbl->text(), QString("No hints at the Tricky level"));
  QTest::mouseClick(Form.HintBtn, Qt::LeftButton);
  QCOMPARE(Form.HintLbl->text(), QString("No hints at the Tricky level"));
}

void TestBandHint::endSaysWhetherAHintWasUsed_data() {
  QTest::addColumn<QString>("Word");
  QTest::addColumn<bool>("UseHint");
  QTest::addColumn<bool>("Won");
  QTest::addColumn<QString>("Line");    // the band's line at the end
  QTest::addColumn<QString>("Spoken");  // how the letter box's sentence ends
  QTest::newRow("won with a hint, its meaning")
      << "cow" << true << true << "COW: Mature female of mammals. A hint was used."
      << "It means: Mature female of mammals. A hint was used.";
  QTest::newRow("won without a hint")
      << "cow" << false << true << "COW: Mature female of mammals. No hint was used."
      << "It means: Mature female of mammals. No hint was used.";
  QTest::newRow("won, no meaning known") << "yak" << false << true << "No hint was used."
                                         << "No hint was used.";
  // The loss's meaning is in its box; the line only says whether.
  QTest::newRow("lost with a hint") << "owl" << true << false << "A hint was used."
                                    << "It means: It hoots. A hint was used.";
}

void TestBandHint::endSaysWhetherAHintWasUsed() {
  QFETCH(QString, Word);
  QFETCH(bool, UseHint);
  QFETCH(bool, Won);
  QFETCH(QString, Line);
  QFETCH(QString, Spoken);
  const auto Window = Play(Word);
  TForm1& Form = **Window;
  if (UseHint) QTest::mouseClick(Form.HintBtn, Qt::LeftButton);
  if (Won)
    Win(*Window, Word);
  else
    Lose(*Window, Word);
  QVERIFY(!Form.InPlay());
  QCOMPARE(Form.HintLbl->text(), Line);
  QVERIFY2(Form.Edit1->accessibleDescription().endsWith(Spoken),
           qPrintable(Form.Edit1->accessibleDescription()));
  QVERIFY(!Form.HintBtn->isEnabled());
  if (!Won || Word == "yak") QVERIFY(!Form.HintLbl->text().contains("It means"));
  // The game's own texts stay as they are: no box after a win, the loss's box
  // the word and its meaning alone.
  if (Won) {
    QVERIFY(Window->Boxes.Texts.isEmpty());
    QCOMPARE(Form.DeadLbl->text(), WinText);
  } else {
    QCOMPARE(Window->Boxes.Texts,
             QStringList{"Oh, oh  Goodbye!\n(The word was OWL)\n\nOWL: It hoots."});
  }
  // The next game starts with the line empty and the key on again.
  Window->NewGame();
  QCOMPARE(Form.HintLbl->text(), Word == "yak" ? QString("This word has no hint") : QString());
  QCOMPARE(Form.HintBtn->isEnabled(), Word != "yak");
}

void TestBandHint::nothingAtTheLayoutsOwnSize() {
  TGameWindow Window;
  Window->WordHelp = Help.get();
  Window->resize(Window->LayoutSize());
  QVERIFY(Window->Band->isHidden());
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(4);
  Window.NewGame();
  QVERIFY(!Window->HintBtn->isVisible());
  QVERIFY(!Window->CategoryBox->isVisible());
  Window.Type("cow");
  QCOMPARE(Window->DeadLbl->text(), WinText);
  QVERIFY(Window.Boxes.Texts.isEmpty());
  // Spoken as the layout's game speaks it: no meaning, no hint.
  const QString Spoken = Window->Edit1->accessibleDescription();
  QVERIFY2(!Spoken.contains("hint") && !Spoken.contains("means"), qPrintable(Spoken));
}

void TestBandHint::controlsAreNamedAndFollowTheKeys() {
  const auto Window = Play("owl");
  TForm1& Form = **Window;
  const auto Name = [](QWidget* Widget) {
    return QAccessible::queryAccessibleInterface(Widget)->text(QAccessible::Name);
  };
  QCOMPARE(Name(Form.CategoryBox), QString("Category"));
  QCOMPARE(Name(Form.HintBtn), QString("Hint"));
  QCOMPARE(Name(Form.HintLbl), QString("Hint text"));
  // In the Tab order after the keys and before New Game: the list, then Hint.
  QWidget* After = Form.Band->Key('Z')->nextInFocusChain();
  QCOMPARE(After, static_cast<QWidget*>(Form.CategoryBox));
  QCOMPARE(After->nextInFocusChain(), static_cast<QWidget*>(Form.HintBtn));
  // Each inside the band, in its slot, at the window's zoom.
  for (QWidget* Control :
       {static_cast<QWidget*>(Form.HintBtn), static_cast<QWidget*>(Form.HintLbl)})
    QVERIFY(Form.Band->rect().contains(Control->geometry()));
}

QTEST_MAIN(TestBandHint)
#include "bandhint_test.moc"
