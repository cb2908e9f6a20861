// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the main window, recorded as Qt tells
// it: the sentence the letter box carries after every kind of key, after New
// Game and after a move of the level trackbar; the roles of the panels, the
// credit line and the picture; the credit line's press action.
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QUrl>
#include <QtPlugin>

#include "form1.h"
#include "gametest.h"
#include "guesswording.h"
#include "image.h"
#include "lengthdlg.h"
#include "minidata.h"
#include "playtest.h"
#include "wordhelp.h"
#include "wordnet.h"

namespace {

// One accessibility event as a screen reader's bridge receives it.
struct TToldEvent {
  const QObject* Object;
  QAccessible::Event Type;
  QString Text;          // a description changed: the new one; a widget shown: its name;
                         // the focus: "[name] description"; a box's alert: its text
  bool BoxOpen;          // a modal message box was open
  const QWidget* Focus;  // the widget with the keyboard focus
};

QList<TToldEvent>& Told() {
  static QList<TToldEvent> Events;
  return Events;
}

void Record(QAccessibleEvent* Event) {
  QString Text;
  const QAccessible::Event Type = Event->type();
  if (Type == QAccessible::DescriptionChanged || Type == QAccessible::ObjectShow ||
      Type == QAccessible::Focus)
    if (QAccessibleInterface* Interface = Event->accessibleInterface())
      Text = Interface->text(Type == QAccessible::DescriptionChanged ? QAccessible::Description
                                                                     : QAccessible::Name);
  // The focus: the name in brackets, then the description, as it is heard.
  if (Type == QAccessible::Focus && !Text.isEmpty()) {
    Text = "[" + Text + "]";
    if (QAccessibleInterface* Interface = Event->accessibleInterface())
      if (const QString Said = Interface->text(QAccessible::Description); !Said.isEmpty())
        Text += " " + Said;
  }
  if (Type == QAccessible::Alert)
    if (const auto* Box = qobject_cast<const QMessageBox*>(Event->object())) Text = Box->text();
  Told() << TToldEvent{Event->object(), Event->type(), Text,
                       QApplication::activeModalWidget() != nullptr, QApplication::focusWidget()};
}

// Qt hands its events to the update handler only while a screen reader is
// active, which a platform without one never is; otherwise they go to the
// accessibility bridges, like this one. Between the two every event is
// recorded once, whichever way it comes.
class TRecordingBridge : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface*) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* Event) override { Record(Event); }
};

}  // namespace

class TRecordingBridgePlugin : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "recordingbridge.json")

 public:
  // Qt keeps the bridges it is given to the end and never deletes them.
  QAccessibleBridge* create(const QString&) override {
    static TRecordingBridge Bridge;
    return &Bridge;
  }
};

Q_IMPORT_PLUGIN(TRecordingBridgePlugin)

namespace {

// The events of one type told about Widget, in order.
QList<TToldEvent> Events(const QObject* Widget, QAccessible::Event Type) {
  QList<TToldEvent> Found;
  for (const TToldEvent& Event : Told())
    if (Event.Object == Widget && Event.Type == Type) Found << Event;
  return Found;
}

QList<TToldEvent> DescriptionsOf(const QObject* Widget) {
  return Events(Widget, QAccessible::DescriptionChanged);
}

// The sentences that appeared as notifications in Window.
QStringList Notices(const QWidget* Window) {
  QStringList Texts;
  for (const TToldEvent& Event :
       Events(Window->findChild<QWidget*>(NoticeName), QAccessible::ObjectShow))
    Texts << Event.Text;
  return Texts;
}

// What a screen reader hears, in order: each widget the focus reaches (its
// name, then its description), each sentence told, each message box.
QStringList Heard() {
  QStringList Lines;
  for (const TToldEvent& Event : Told()) {
    if (Event.Type == QAccessible::Focus && !Event.Text.isEmpty()) {
      Lines << Event.Text;
    } else if (Event.Type == QAccessible::DescriptionChanged && !Event.Text.isEmpty()) {
      Lines << Event.Text;
    } else if (Event.Type == QAccessible::Alert && !Event.Text.isEmpty()) {
      Lines << "(box) " + QString(Event.Text).replace('\n', ' ');
    }
  }
  Lines.removeDuplicates();
  return Lines;
}

// True when every line of Wanted is heard, in that order.
bool HeardInOrder(const QStringList& Lines, const QStringList& Wanted) {
  qsizetype At = 0;
  for (const QString& Line : Wanted) {
    while (At < Lines.size() && !Lines[At].contains(Line)) ++At;
    if (At == Lines.size()) {
      qWarning("not heard in order: %s", qPrintable(Line));
      return false;
    }
    ++At;
  }
  return true;
}

qsizetype IndexOf(const QObject* Widget, QAccessible::Event Type) {
  for (qsizetype i = 0; i < Told().size(); ++i)
    if (Told()[i].Object == Widget && Told()[i].Type == Type) return i;
  return -1;
}

}  // namespace

// Stands in for the web browser: records the addresses it is asked to open.
class TBrowser : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Opened;

 public slots:
  void Open(const QUrl& Url) { Opened << Url; }
};

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void sentences_data();
  void sentences();
  void keysSpoken_data();
  void keysSpoken();
  void newGameSpoken_data();
  void newGameSpoken();
  void levelSpoken_data();
  void levelSpoken();
  void roles_data();
  void roles();
  void noticeUnseen();
  void creditLineOpensThePage_data();
  void creditLineOpensThePage();
  void creditLineWithoutBrowser_data();
  void creditLineWithoutBrowser();
  void pictureToldOncePerChange_data();
  void pictureToldOncePerChange();
  void twoPlayersHeard();
  void computerGuessesHeard();
  void meaningHeardAtTheLoss();

 private:
  TTempDir Dir;
};

void TestAccessibility::initTestCase() { QAccessible::installUpdateHandler(Record); }

void TestAccessibility::init() { Told().clear(); }

// The sentences' edge cases that no game in the tests below reaches.
void TestAccessibility::sentences_data() {
  QTest::addColumn<QString>("sentence");
  QTest::addColumn<QString>("expected");
  const auto Row = [](const char* Name, const QString& Sentence, const char* Expected) {
    QTest::newRow(Name) << Sentence << QString(Expected);
  };
  Row("no word", SpokenWord(""), "");
  Row("all hidden", SpokenWord("___"), "blank blank blank");
  Row("all shown", SpokenWord("COW"), "C O W");
  Row("Enter", SpeakNotALetter("\r"), "Enter is not a letter.");
  Row("Tab", SpeakNotALetter("\t"), "Tab is not a letter.");
  Row("Backspace", SpeakNotALetter("\b"), "Backspace is not a letter.");
  Row("Escape", SpeakNotALetter("\x1b"), "Escape is not a letter.");
  Row("Delete", SpeakNotALetter("\x7f"), "Delete is not a letter.");
  Row("another control key", SpeakNotALetter("\x01"), "That key is not a letter.");
  TGuessOutcome LastMiss;
  LastMiss.Result = TGuessResult::Miss;
  LastMiss.Letter = 'Q';
  LastMiss.MistakesLeft = 0;
  LastMiss.Revealed = "___";
  Row("no mistake left", SpeakGuess(LastMiss), "Q is not in the word. 0 mistakes left.");
  Row("a longer word", SpeakNewGame(10, 8), "New game: a word of 10 letters, 8 mistakes allowed.");
}

void TestAccessibility::sentences() {
  QFETCH(QString, sentence);
  QFETCH(QString, expected);
  QCOMPARE(sentence, expected);
}

void TestAccessibility::keysSpoken_data() {
  QTest::addColumn<QString>("before");  // keys typed first
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("spoken");

  const QString Over = "The game is over. Press New Game to play again.";
  QTest::newRow("a hit") << ""
                         << "e"
                         << "E is in the word. E E blank blank E.";
  QTest::newRow("a miss") << ""
                          << "x"
                          << "X is not in the word. 9 mistakes left.";
  QTest::newRow("one mistake left") << "abcdfghj"
                                    << "k"
                                    << "K is not in the word. 1 mistake left.";
  QTest::newRow("a hit already guessed") << "e"
                                         << "E"
                                         << "E was already guessed.";
  QTest::newRow("a miss already guessed") << "x"
                                          << "x"
                                          << "X was already guessed.";
  QTest::newRow("a digit") << ""
                           << "5"
                           << "5 is not a letter.";
  QTest::newRow("the same digit again") << "5"
                                        << "5"
                                        << "5 is not a letter.";
  QTest::newRow("a blank") << ""
                           << " "
                           << "Space is not a letter.";
  QTest::newRow("e acute") << "" << QString::fromUtf8("é")
                           << QString::fromUtf8("é is not a letter.");
  QTest::newRow("the word complete")
      << "er"
      << "i"
      << "I is in the word. E E R I E. Your lucky guesses have earned you a reprieve (this time).";
  QTest::newRow("the figure complete")
      << "abcdfghjk"
      << "l"
      << "L is not in the word. You're dead! Oh, oh Goodbye! (The word was EERIE)";
  QTest::newRow("a letter after a win") << "eri"
                                        << "z" << Over;
  QTest::newRow("a letter after a loss") << "abcdfghjkl"
                                         << "e" << Over;
  QTest::newRow("a digit after the end") << "eri"
                                         << "5" << Over;
}

void TestAccessibility::keysSpoken() {
  QFETCH(QString, before);
  QFETCH(QString, key);
  QFETCH(QString, spoken);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"eerie", "tree"}));
  Window.SetLevel(5);
  QVERIFY(Window.NewGameWith("EERIE"));
  Window.Type(before);
  const QStringList Boxes = Window.Boxes.Texts;
  if (QApplication::focusWidget() != Window->Edit1) {
    // Here no window manager gives the focus back after a message box.
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&*Window));
    Window->Edit1->setFocus();
  }
  Told().clear();

  Window.Type(key);
  const QList<TToldEvent> Spoken = DescriptionsOf(Window->Edit1);
  QCOMPARE(Spoken.size(), 1);
  QCOMPARE(Spoken[0].Text, spoken);
  // Said while the letter box has the focus, before any message box opens,
  // and shown once as a notification.
  QVERIFY(!Spoken[0].BoxOpen);
  QCOMPARE(Spoken[0].Focus, Window->Edit1);
  QCOMPARE(Notices(&*Window), QStringList{spoken});
  QCOMPARE(Window->Edit1->accessibleDescription(), spoken);
  QCOMPARE(Window->Edit1->text(), QString());
  if (key == "l")
    QCOMPARE(Window.Boxes.Texts, Boxes + QStringList{"Oh, oh  Goodbye!\n(The word was EERIE)"});
}

// The last guess of a lost game says what the word meant, after the
// game's own sentence, before the box opens.
void TestAccessibility::meaningHeardAtTheLoss() {
  TTempDir Data;
  WriteMiniWordNet(Data, {{"noun", "eerie", 0, "inspiring a feeling of fear"}}, {}, "");
  const TWordNet Net(QString::fromStdString(Data / "wordnet"));
  const TWordHelp Help(&Net);
  TGameWindow Window;
  Window->WordHelp = &Help;
  Window.LoadWords(WritePlainWords(Dir, {"eerie"}));
  Window.SetLevel(5);
  QVERIFY(Window.NewGameWith("EERIE"));
  Window.Type("abcdfghjk");
  Told().clear();
  Window.Type("l");
  const QList<TToldEvent> Spoken = DescriptionsOf(Window->Edit1);
  QCOMPARE(Spoken.size(), 1);
  QCOMPARE(Spoken[0].Text, QString("L is not in the word. You're dead! Oh, oh Goodbye! (The word "
                                   "was EERIE) It means: Inspiring a feeling of fear."));
  QVERIFY(!Spoken[0].BoxOpen);
  QCOMPARE(Window.Boxes.Texts,
           QStringList{"Oh, oh  Goodbye!\n(The word was EERIE)\n\nEERIE: Inspiring a feeling of "
                       "fear."});
}

void TestAccessibility::newGameSpoken_data() {
  QTest::addColumn<QString>("word");  // the dictionary's one word
  QTest::addColumn<QString>("spoken");
  QTest::addColumn<QStringList>("boxes");
  QTest::newRow("a word") << "cow"
                          << "New game: a word of 3 letters, 12 mistakes allowed." << QStringList{};
  QTest::newRow("no word") << "tree"
                           << "New game: there is no word of 3 letters in the dictionary."
                           << QStringList{"There is no word of 3 letters in the dictionary"};
}

void TestAccessibility::newGameSpoken() {
  QFETCH(QString, word);
  QFETCH(QString, spoken);
  QFETCH(QStringList, boxes);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {word}));
  Window.SetLevel(3);
  Window.Boxes.Texts.clear();
  Told().clear();

  Window.NewGame();
  const QList<TToldEvent> Spoken = DescriptionsOf(Window->Edit1);
  QCOMPARE(Spoken.size(), 1);
  QCOMPARE(Spoken[0].Text, spoken);
  QVERIFY(!Spoken[0].BoxOpen);
  // Told before the focus reaches the letter box, so it is heard with it,
  // and its caret does not move ahead of the focus: a screen reader would
  // take that for the focus arriving, and then stay silent.
  const qsizetype Focus = IndexOf(Window->Edit1, QAccessible::Focus);
  QVERIFY(Focus >= 0);
  QVERIFY(IndexOf(Window->Edit1, QAccessible::DescriptionChanged) < Focus);
  const qsizetype Caret = IndexOf(Window->Edit1, QAccessible::TextCaretMoved);
  QVERIFY(Caret < 0 || Caret > Focus);
  QCOMPARE(Notices(&*Window), QStringList{});
  QCOMPARE(Window.Boxes.Texts, boxes);
}

void TestAccessibility::levelSpoken_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("spoken");
  QTest::newRow("level 3") << 3 << "Level 3: words of up to 3 letters, 12 mistakes allowed.";
  QTest::newRow("level 6") << 6 << "Level 6: words of up to 6 letters, 10 mistakes allowed.";
  QTest::newRow("level 9") << 9 << "Level 9: words of up to 9 letters, 8 mistakes allowed.";
  QTest::newRow("level 10") << 10
                            << "Level 10, Tricky: words of up to 10 letters, 8 mistakes allowed.";
}

void TestAccessibility::levelSpoken() {
  QFETCH(int, level);
  QFETCH(QString, spoken);
  TGameWindow Window;
  Window->Levelbar->setFocus();
  Window.SetLevel(level);
  const QList<TToldEvent> Spoken = DescriptionsOf(Window->Levelbar);
  QVERIFY(!Spoken.isEmpty());
  QCOMPARE(Spoken.last().Text, spoken);
  QVERIFY(!Notices(&*Window).isEmpty());
  QCOMPARE(Notices(&*Window).last(), spoken);
  QCOMPARE(Window->Levelbar->accessibleDescription(), spoken);
  // One sentence for every step the bar moved.
  Told().clear();
  QTest::keyClick(Window->Levelbar, Qt::Key_Home);
  QCOMPARE(DescriptionsOf(Window->Levelbar).size(), level == 3 ? 0 : 1);
}

void TestAccessibility::roles_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("accessibleName");
  QTest::newRow("Panel2") << "Panel2" << QAccessible::Grouping << "Instructions";
  QTest::newRow("PlayerPanel") << "PlayerPanel" << QAccessible::Grouping << "Convict";
  QTest::newRow("StaticText1") << "StaticText1" << QAccessible::Link << "About the game of Hangman";
  QTest::newRow("GallowsImage") << "GallowsImage" << QAccessible::Graphic << "Gallows";
}

void TestAccessibility::roles() {
  QFETCH(QString, name);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, accessibleName);
  TGameWindow Window;
  auto* Control = Window->findChild<QWidget*>(name);
  QVERIFY(Control);
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
  QVERIFY(Interface);
  QCOMPARE(Interface->role(), role);
  QCOMPARE(Interface->text(QAccessible::Name), accessibleName);
  // Framed or not, a panel is the same grouping.
  if (auto* Frame = qobject_cast<QFrame*>(Control)) {
    Frame->setFrameStyle(QFrame::NoFrame);
    QCOMPARE(QAccessible::queryAccessibleInterface(Control)->role(), role);
  }
}

void TestAccessibility::noticeUnseen() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type("z");
  auto* Notice = Window->findChild<QWidget*>(NoticeName);
  QVERIFY(Notice);
  QVERIFY(Notice->isVisible());
  QVERIFY(Notice->size().isEmpty());
  QCOMPARE(Notice->focusPolicy(), Qt::NoFocus);
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Notice);
  QCOMPARE(Interface->role(), QAccessible::Notification);
  QCOMPARE(Interface->text(QAccessible::Name), QString("Z is not in the word. 11 mistakes left."));
}

void TestAccessibility::creditLineOpensThePage_data() {
  QTest::addColumn<bool>("pressAction");  // else a click
  QTest::newRow("its press action") << true;
  QTest::newRow("a click") << false;
}

void TestAccessibility::creditLineOpensThePage() {
  QFETCH(bool, pressAction);
  TGameWindow Window;
  TBrowser Browser;
  QDesktopServices::setUrlHandler("https", &Browser, "Open");
  if (pressAction) {
    QAccessibleActionInterface* Actions =
        QAccessible::queryAccessibleInterface(Window->StaticText1)->actionInterface();
    QVERIFY(Actions);
    QVERIFY(Actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Actions->doAction(QAccessibleActionInterface::pressAction());
  } else {
    QTest::mouseClick(Window->StaticText1, Qt::LeftButton);
  }
  QDesktopServices::unsetUrlHandler("https");
  QCOMPARE(Browser.Opened, QList<QUrl>{QUrl(QString::fromLatin1(AboutUrl))});
  QCOMPARE(Window.Boxes.Texts, QStringList{});
}

void TestAccessibility::creditLineWithoutBrowser_data() { creditLineOpensThePage_data(); }

// The offscreen platform opens no address, as a desktop without a browser.
void TestAccessibility::creditLineWithoutBrowser() {
  QFETCH(bool, pressAction);
  TGameWindow Window;
  if (pressAction)
    QAccessible::queryAccessibleInterface(Window->StaticText1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
  else
    QTest::mouseClick(Window->StaticText1, Qt::LeftButton);
  QCOMPARE(Window.Boxes.Seen,
           QStringList{"No web browser could open the page about the game.\nIts address is " +
                       QString::fromLatin1(AboutUrl) + " [Ok*]"});
  QCOMPARE(Window.Boxes.Icons, QList<QMessageBox::Icon>{QMessageBox::Information});
  QCOMPARE(Window.Boxes.Parents, QList<QWidget*>{&*Window});
}

void TestAccessibility::pictureToldOncePerChange_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("told");  // description changes of the picture
  QTest::newRow("a miss") << "z" << 1;
  QTest::newRow("a hit") << "o" << 0;
  QTest::newRow("a repeated miss") << "zz" << 1;
  QTest::newRow("three misses") << "zxy" << 3;
}

void TestAccessibility::pictureToldOncePerChange() {
  QFETCH(QString, keys);
  QFETCH(int, told);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Told().clear();

  Window.Type(keys);
  const QList<TToldEvent> Pictures = DescriptionsOf(Window->GallowsImage);
  QCOMPARE(Pictures.size(), told);
  if (told > 0) QCOMPARE(Pictures.last().Text, Window->GallowsImage->accessibleDescription());

  // A new game clears the picture: told once if anything had been drawn.
  Told().clear();
  Window.NewGame();
  QCOMPARE(DescriptionsOf(Window->GallowsImage).size(), told > 0 ? 1 : 0);
  QCOMPARE(Window->GallowsImage->accessibleDescription(), QString("No piece of the gallows drawn"));
}

// One game of two players, as a screen reader hears it.
void TestAccessibility::twoPlayersHeard() {
  TPlayWindows P(TPlayMode::TwoPlayers);
  P.Window.LoadWords(WritePlainWords(Dir, {"cow", "tiger"}));
  P.Window.SetLevel(5);
  Told().clear();
  P.Window.NewGame();
  QVERIFY(P.TypeSecretWord("tigers"));
  QVERIFY(P.TypeSecretWord("cow"));
  P.Window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*P.Window));
  P.Window.Type("oxcw");
  const QStringList Lines = Heard();
  qInfo("%s", qPrintable("Two players, heard:\n  " + Lines.join("\n  ")));
  QVERIFY(HeardInOrder(
      Lines, {"[Secret word]", "(box) Word may not exceed 5 at current level",
              "New game: a word of 3 letters, 10 mistakes allowed.",
              "O is in the word. blank O blank.", "X is not in the word. 9 mistakes left.",
              "W is in the word. C O W. Your lucky guesses have earned you a "
              "reprieve (this time)."}));
}

// One game of the computer guessing the player's COW, as a screen reader
// hears it: the length question, each guess, each box and toggle, the end.
void TestAccessibility::computerGuessesHeard() {
  TPlayWindows P(TPlayMode::ComputerGuesses);
  P.Window.LoadWords(WritePlainWords(Dir, {"cat", "cot", "cow", "dog"}));
  P.Window.SetLevel(3);
  P.Computer()->Game.Strategy.Random.seed(3);
  Told().clear();
  P.Window.NewGame();
  QVERIFY(QTest::qWaitForWindowActive(P.Computer()->LengthDlg.get()));
  QTest::keyClick(P.Computer()->LengthDlg->LengthBox, Qt::Key_Return);
  const std::string Guessed = P.PlayOut("COW");
  QCOMPARE(P.Computer()->State(), TComputerGuesses::TState::Won);
  const QStringList Lines = Heard();
  qInfo("%s", qPrintable("The computer guesses " + QString::fromStdString(Guessed) +
                         ", heard:\n  " + Lines.join("\n  ")));
  const QString First = QString(QChar(Guessed.at(0)));
  QVERIFY(HeardInOrder(
      Lines, {"[How many letters are in your word?] How many letters are in your word? From 3 "
              "to 3; 3 is chosen. Press Enter to accept.",
              "The computer guesses " + First + ". Mark each of the 3 letters of your word",
              "[Letter 1 of 3, open]", "The computer guessed your word: COW. Press New Game",
              "(box) The computer guessed your word: COW"}));
  // The focus goes from the length question straight to the first box, never
  // by way of the main window, which a reader would name in between.
  const auto Starting = [&Lines](const QString& Start) {
    for (qsizetype i = 0; i < Lines.size(); ++i)
      if (Lines[i].startsWith(Start)) return i;
    return qsizetype{-1};
  };
  const qsizetype Asked = Starting("[How many letters");
  const qsizetype FirstBox = Starting("[Letter 1 of 3");
  QVERIFY(Asked >= 0 && FirstBox > Asked);
  QVERIFY(!Lines.mid(Asked, FirstBox - Asked).contains("[New Game]"));
  // Each toggle is told as the box's new state.
  QVERIFY(Lines.contains("Letter 1 of 3, C"));
  QVERIFY(Lines.contains("Letter 3 of 3, W"));
}

QTEST_MAIN(TestAccessibility)
#include "accessibility_test.moc"
