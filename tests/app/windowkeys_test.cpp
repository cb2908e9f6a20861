// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that leave the game, on the program's windows as its start-up
// builds them: Ctrl+Q closes every window, so that the program ends;
// Ctrl+W closes the main window alone; Escape closes nothing. Real key
// events, wherever the focus is, the letter box in a game included, and
// none of them is taken for a guess.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "beep.h"
#include "sound.h"
#include "startup.h"
#include "testdir.h"

namespace {

class TSilentSound : public TSoundLayer {
 public:
  bool PlayEvent(const char*) override { return true; }
  void Bell() override {}
};

}  // namespace

class TestWindowKeys : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseSoundLayer(&Silent);
    // Closing the last window must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void cleanupTestCase() { UseSoundLayer(nullptr); }

  void keys_data() {
    QTest::addColumn<QString>("Focus");
    QTest::addColumn<QKeyCombination>("Keys");
    QTest::addColumn<bool>("ClosesMain");
    QTest::addColumn<bool>("ClosesOthers");
    const QKeyCombination CtrlQ(Qt::ControlModifier, Qt::Key_Q);
    const QKeyCombination CtrlW(Qt::ControlModifier, Qt::Key_W);
    const QKeyCombination Escape(Qt::Key_Escape);
    for (const char* Focus : {"Edit1", "NewGameBtn", "Levelbar"}) {
      QTest::addRow("Ctrl+Q in %s", Focus) << QString(Focus) << CtrlQ << true << true;
      QTest::addRow("Ctrl+W in %s", Focus) << QString(Focus) << CtrlW << true << false;
      QTest::addRow("Escape in %s", Focus) << QString(Focus) << Escape << false << false;
    }
  }

  void keys() {
    QFETCH(QString, Focus);
    QFETCH(QKeyCombination, Keys);
    QFETCH(bool, ClosesMain);
    QFETCH(bool, ClosesOthers);

    const TTempDir Dir;
    TWindows Windows(Dir.Write("words.txt", "cow\n"));
    TForm1& Main = *Windows.MainForm;
    Main.Levelbar->setValue(3);
    // Another window of the program open beside it.
    QWidget Other;
    Other.show();
    Main.show();
    Main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Main));
    QTest::mouseClick(Main.NewGameBtn, Qt::LeftButton);
    QTest::keyClicks(Main.Edit1, "z");
    const QString Word = Main.WordLbl->text();
    const QString Guesses = Main.Guesseslbl->text();

    auto* Target = Main.findChild<QWidget*>(Focus);
    QVERIFY(Target);
    Target->setFocus(Qt::TabFocusReason);
    const int Beeps = BeepCount();
    QTest::keyClick(Target, Keys.key(), Keys.keyboardModifiers());

    QCOMPARE(Main.isVisible(), !ClosesMain);
    QCOMPARE(Other.isVisible(), !ClosesOthers);
    if (Keys.keyboardModifiers() == Qt::ControlModifier) QCOMPARE(BeepCount(), Beeps);
    QCOMPARE(Main.WordLbl->text(), Word);
    QCOMPARE(Main.Guesseslbl->text(), Guesses);
    QCOMPARE(Main.Edit1->text(), QString());
  }

 private:
  TSilentSound Silent;
};

QTEST_MAIN(TestWindowKeys)
#include "windowkeys_test.moc"
