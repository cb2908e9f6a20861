// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a desktop program: the beep's sounds and their
// fall-backs, the icon, a minimum size that keeps every control whole, and
// the keyboard (Return on the button, a trackbar that leaves the focus in the
// letter box at a click, rings around the focused control).
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include "appicon.h"
#include "beep.h"
#include "form1.h"
#include "gametest.h"
#include "sound.h"

namespace {

const QRgb LimeRgb = qRgb(0x00, 0xFF, 0x00);
const QRgb BlackRgb = qRgb(0x00, 0x00, 0x00);

// The window's own controls: its named children, the credit line aside.
QList<QWidget*> Controls(const TForm1& Form) {
  QList<QWidget*> Result;
  for (QWidget* Child : Form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    // A zero-sized child is no control: the screen reader's notice.
    if (!Child->objectName().isEmpty() && Child != Form.StaticText1 && Child->isVisible() &&
        !Child->geometry().isEmpty())
      Result << Child;
  return Result;
}

// Where the style draws a part of the trackbar.
QRect SliderPart(const QSlider* Bar, QStyle::SubControl Part) {
  QStyleOptionSlider Option;
  Option.initFrom(Bar);
  Option.orientation = Bar->orientation();
  Option.minimum = Bar->minimum();
  Option.maximum = Bar->maximum();
  Option.sliderPosition = Bar->sliderPosition();
  Option.sliderValue = Bar->value();
  Option.singleStep = Bar->singleStep();
  Option.pageStep = Bar->pageStep();
  Option.tickPosition = Bar->tickPosition();
  Option.tickInterval = Bar->tickInterval();
  Option.subControls = QStyle::SC_All;
  return Bar->style()->subControlRect(QStyle::CC_Slider, &Option, Part, Bar);
}

void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  QWidget* Focus = QApplication::focusWidget();
  QVERIFY(Focus);
  QTest::keyClick(Focus, Key, Modifiers);
}

}  // namespace

class TestDesktop : public QObject {
  Q_OBJECT

 private slots:
  void beepSounds_data();
  void beepSounds();
  void typedDigitSoundsTheWarning();
  void soundOutputPresent_data();
  void soundOutputPresent();
  void icon();
  void controlsWhole_data();
  void controlsWhole();
  void returnStartsAGame_data();
  void returnStartsAGame();
  void trackbarLeavesTheFocus_data();
  void trackbarLeavesTheFocus();
  void trackbarTakesTabFocus();
  void focusRing_data();
  void focusRing();

 private:
  TTempDir Dir;
};

void TestDesktop::beepSounds_data() {
  QTest::addColumn<QStringList>("playable");
  QTest::addColumn<QStringList>("asked");
  QTest::newRow("the warning sound")
      << QStringList{"dialog-warning", "bell"} << QStringList{"dialog-warning"};
  QTest::newRow("no warning sound: the bell sound")
      << QStringList{"bell"} << QStringList{"dialog-warning", "bell"};
  QTest::newRow("no sound at all: the window system's bell")
      << QStringList{} << QStringList{"dialog-warning", "bell", "window system bell"};
}

void TestDesktop::beepSounds() {
  QFETCH(QStringList, playable);
  QFETCH(QStringList, asked);
  TRecordingSound Sound;
  Sound.Playable = playable;
  TSoundLayer* Previous = UseSoundLayer(&Sound);
  const int Beeps = BeepCount();
  WarningBeep();
  UseSoundLayer(Previous);
  QCOMPARE(Sound.Asked, asked);
  QCOMPARE(BeepCount(), Beeps + 1);
}

void TestDesktop::soundOutputPresent_data() {
  QTest::addColumn<bool>("pulseServer");   // $PULSE_SERVER set
  QTest::addColumn<bool>("userSocket");    // $XDG_RUNTIME_DIR/pulse/native
  QTest::addColumn<bool>("systemSocket");  // the system-wide socket
  QTest::addColumn<QString>("devices");    // null: no device folder; else its one entry
  QTest::addColumn<bool>("present");
  QTest::newRow("nothing at all") << false << false << false << QString() << false;
  QTest::newRow("an empty device folder") << false << false << false << QString("") << false;
  QTest::newRow("a sound card") << false << false << false << QString("controlC0") << true;
  QTest::newRow("the user's sound server") << false << true << false << QString() << true;
  QTest::newRow("a system-wide sound server") << false << false << true << QString() << true;
  QTest::newRow("a named sound server") << true << false << false << QString() << true;
}

// Where no sound can play, the beep does not ask libcanberra, whose ALSA
// back end would print its complaints at every try.
void TestDesktop::soundOutputPresent() {
  QFETCH(bool, pulseServer);
  QFETCH(bool, userSocket);
  QFETCH(bool, systemSocket);
  QFETCH(QString, devices);
  QFETCH(bool, present);
  QTemporaryDir Dir;
  QVERIFY(Dir.isValid());
  const QString Runtime = Dir.filePath("runtime"), Devices = Dir.filePath("snd");
  QVERIFY(QDir().mkpath(Runtime + "/pulse"));
  if (userSocket) QVERIFY(QFile(Runtime + "/pulse/native").open(QIODevice::WriteOnly));
  if (systemSocket) QVERIFY(QFile(Dir.filePath("native")).open(QIODevice::WriteOnly));
  if (!devices.isNull()) QVERIFY(QDir().mkpath(Devices));
  if (!devices.isEmpty()) QVERIFY(QFile(Devices + "/" + devices).open(QIODevice::WriteOnly));
  const QByteArray OldRuntime = qgetenv("XDG_RUNTIME_DIR"), OldServer = qgetenv("PULSE_SERVER");
  qputenv("XDG_RUNTIME_DIR", Runtime.toLocal8Bit());
  if (pulseServer)
    qputenv("PULSE_SERVER", "unix:/nowhere");
  else
    qunsetenv("PULSE_SERVER");
  const bool Present = SoundOutputPresent(Devices, Dir.filePath("native"));
  qputenv("XDG_RUNTIME_DIR", OldRuntime);
  if (OldServer.isNull())
    qunsetenv("PULSE_SERVER");
  else
    qputenv("PULSE_SERVER", OldServer);
  QCOMPARE(Present, present);
}

void TestDesktop::typedDigitSoundsTheWarning() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Sound.Asked.clear();
  Window.Type("5o");
  Window.Type("o");  // a letter guessed before
  QCOMPARE(Window.Sound.Asked, (QStringList{"dialog-warning", "dialog-warning"}));
}

void TestDesktop::icon() {
  // The game's picture, the theme's or the built-in one: the lime square.
  const QImage Drawn =
      HangmanIcon().pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(Drawn.size(), QSize(64, 64));
  QCOMPARE(Drawn.pixel(8, 32), LimeRgb);

  TGameWindow Window;
  QVERIFY(!Window->windowIcon().isNull());
  QCOMPARE(Window->windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

void TestDesktop::controlsWhole_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QSize>("size");  // empty: as the window opens
  const QSize Restored, Smallest(1, 1);
  QTest::newRow("restored, won") << 3 << "woc" << Restored;
  QTest::newRow("restored, lost") << 3 << "abdefghijklm" << Restored;
  QTest::newRow("smallest, won") << 3 << "woc" << Smallest;
  QTest::newRow("smallest, lost at level 10") << 10 << "zdefghij" << Smallest;
}

void TestDesktop::controlsWhole() {
  QFETCH(int, level);
  QFETCH(QString, keys);
  QFETCH(QSize, size);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow", "abacus"}));
  Window.SetLevel(level);
  QVERIFY(Window.NewGameWith(level == 3 ? "COW" : "ABACUS"));
  Window.Type(keys);
  QVERIFY(!Window->DeadLbl->text().isEmpty());
  if (size.isEmpty()) {
    // The size the window restores to, grown only where the fonts need it.
    QVERIFY(Window->width() >= 642);
    QVERIFY(Window->height() >= 515);
  } else {
    Window->resize(size);
    QCOMPARE(Window->size(), Window->minimumSize());
  }

  const QRect Inside = Window->rect();
  int Right = 0;
  for (const QWidget* Control : Controls(*Window)) {
    QVERIFY2(Inside.contains(Control->geometry()), qPrintable(Control->objectName()));
    QVERIFY2(!Control->geometry().intersects(Window->StaticText1->geometry()),
             qPrintable(Control->objectName() + " lies under the credit line"));
    Right = std::max(Right, Control->geometry().right() + 1);
  }
  QVERIFY(Inside.contains(Window->StaticText1->geometry()));
  QVERIFY(Window->StaticText1->width() >= Window->StaticText1->sizeHint().width());
  // The win's text is the widest any control gets: the window keeps no more
  // than its margin beside it.
  if (Window->DeadLbl->text().startsWith("Your lucky"))
    QVERIFY(Window->minimumWidth() <= Right + 8);
}

void TestDesktop::returnStartsAGame_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void TestDesktop::returnStartsAGame() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window->NewGameBtn->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), Window->NewGameBtn);
  PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(Window->PlayerPanel->isVisible());
  QCOMPARE(Window->SecretWord, std::string("COW"));
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);
  QVERIFY(Window.Boxes.Texts.isEmpty());
}

void TestDesktop::trackbarLeavesTheFocus_data() {
  QTest::addColumn<bool>("drag");
  QTest::newRow("a click on the groove") << false;
  QTest::newRow("a drag of the handle") << true;
}

void TestDesktop::trackbarLeavesTheFocus() {
  QFETCH(bool, drag);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);

  QSlider* Bar = Window->Levelbar;
  const QPoint Handle = SliderPart(Bar, QStyle::SC_SliderHandle).center();
  const QPoint GrooveEnd(SliderPart(Bar, QStyle::SC_SliderGroove).right() - 2, Handle.y());
  if (drag) {
    QTest::mousePress(Bar, Qt::LeftButton, {}, Handle);
    QTest::mouseMove(Bar, GrooveEnd);
    QTest::mouseRelease(Bar, Qt::LeftButton, {}, GrooveEnd);
  } else {
    QTest::mouseClick(Bar, Qt::LeftButton, {}, GrooveEnd);
  }
  QVERIFY2(Bar->value() != 3, "the trackbar took the mouse");
  QCOMPARE(QApplication::focusWidget(), Window->Edit1);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::NoModifier);
  QCOMPARE(Window->Guesseslbl->text(), QString("O, "));
  QCOMPARE(Window->WordLbl->text(), QString("_ O _ "));
}

void TestDesktop::trackbarTakesTabFocus() {
  TGameWindow Window;
  QCOMPARE(Window->Levelbar->focusPolicy(), Qt::TabFocus);
  Window->NewGameBtn->setFocus(Qt::TabFocusReason);
  QList<QWidget*> Reached;
  for (int Tabs = 0; Tabs < 4; ++Tabs) {
    PressKey(Qt::Key_Tab);
    Reached << QApplication::focusWidget();
  }
  QVERIFY(Reached.contains(Window->Levelbar));
}

void TestDesktop::focusRing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("times");  // the window made this many times its size, focus kept
  QTest::newRow("NewGameBtn") << "NewGameBtn" << 1;
  QTest::newRow("Levelbar") << "Levelbar" << 1;
  QTest::newRow("NewGameBtn, window twice the size") << "NewGameBtn" << 2;
  QTest::newRow("Levelbar, window twice the size") << "Levelbar" << 2;
}

void TestDesktop::focusRing() {
  QFETCH(QString, name);
  QFETCH(int, times);
  TGameWindow Window;
  auto* Target = Window->findChild<QWidget*>(name);
  QVERIFY(Target);
  Window->StaticText1->setFocus(Qt::TabFocusReason);
  for (int Tabs = 0; Tabs < 8 && QApplication::focusWidget() != Target; ++Tabs)
    PressKey(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Target);
  // Laid out again with the focus where it is: the ring goes with the control.
  if (times > 1) Window->resize(Window->LayoutSize() * times);

  // The ring: 2 pixels of the text colour, 1 pixel of lime away from each side.
  const QRect Box = Target->geometry();
  const QPoint Centre = Box.center();
  const QList<QPoint> Ring{{Centre.x(), Box.top() - 2},    {Centre.x(), Box.top() - 3},
                           {Centre.x(), Box.bottom() + 2}, {Centre.x(), Box.bottom() + 3},
                           {Box.left() - 2, Centre.y()},   {Box.left() - 3, Centre.y()},
                           {Box.right() + 2, Centre.y()},  {Box.right() + 3, Centre.y()}};
  const QList<QPoint> Gap{{Centre.x(), Box.top() - 1}, {Box.left() - 1, Centre.y()}};
  QImage Shot = Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const QPoint& P : Ring) QCOMPARE(Shot.pixel(P), BlackRgb);
  for (const QPoint& P : Gap) QCOMPARE(Shot.pixel(P), LimeRgb);

  // Gone once the focus moves on.
  Window->StaticText1->setFocus(Qt::TabFocusReason);
  Shot = Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const QPoint& P : Ring) QCOMPARE(Shot.pixel(P), LimeRgb);
}

QTEST_MAIN(TestDesktop)
#include "desktop_test.moc"
