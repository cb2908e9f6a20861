// SPDX-License-Identifier: GPL-3.0-or-later
// The secret-word dialog driven as a person would: typed keys, clicks on its
// buttons and check box, and the message boxes it answers with.
#include "getworddlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "dialogtestenv.h"
#include "typeface.h"

namespace {

const QString NotRecognized = QStringLiteral("Sorry, that word is not recognized here, try again");

QString TooLong(int Level) {
  return QStringLiteral("Word may not exceed %1 at current level\nTry again").arg(Level);
}

}  // namespace

class TGetWordDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    MakeForm1();
    Fill(MainDic, {"cat", "lion/40", "lynx/20", "mole/10", "tiger", "tigers", "zebra"});
  }
  void cleanupTestCase() { FreeForm1(); }

  void init() {
    SetLevel(5);
    Dlg = new TGetWordDlg;
    Finished = new QSignalSpy(Dlg, &QDialog::finished);
  }
  void cleanup() {
    delete Finished;
    delete Dlg;
  }

  void layout_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Where");
    QTest::newRow("OKBtn") << "OKBtn"
                           << "GetWordDlg" << QRect(127, 148, 75, 25);
    QTest::newRow("CancelBtn") << "CancelBtn"
                               << "GetWordDlg" << QRect(263, 148, 75, 25);
    QTest::newRow("HangmanPanel") << "HangmanPanel"
                                  << "GetWordDlg" << QRect(16, 13, 489, 108);
    QTest::newRow("HideBox") << "HideBox"
                             << "HangmanPanel" << QRect(16, 24, 393, 17);
    QTest::newRow("WordEdt") << "WordEdt"
                             << "HangmanPanel" << QRect(16, 56, 193, 21);
  }
  void layout() {
    QFETCH(QString, Name);
    QFETCH(QString, Parent);
    QFETCH(QRect, Where);
    auto* Control = Dlg->findChild<QWidget*>(Name);
    QVERIFY(Control);
    QCOMPARE(Control->parentWidget()->objectName(), Parent);
    QCOMPARE(Control->geometry(), Where);
    QVERIFY(!Control->accessibleName().isEmpty());
  }

  void appearance() {
    QCOMPARE(Dlg->windowTitle(), QStringLiteral("Hangman - Enter the secret word"));
    QCOMPARE(Dlg->minimumSize(), QSize(518, 185));
    QCOMPARE(Dlg->maximumSize(), QSize(518, 185));
    QCOMPARE(Dlg->OKBtn->text(), QStringLiteral("OK"));
    QVERIFY(Dlg->OKBtn->isDefault());
    QCOMPARE(Dlg->CancelBtn->text(), QStringLiteral("Cancel"));
    QCOMPARE(Dlg->HideBox->text(),
             QStringLiteral("The \"Convict\"  may be peeking,  do not show the secret word"));
    QVERIFY(Dlg->HideBox->isChecked());
    QCOMPARE(Dlg->HideBox->font().pixelSize(), 13);
    QCOMPARE(Dlg->HideBox->font().families(), MsSansSerifFamilies());
  }

  // Each showing: centred, an empty box with the focus, the level's limit.
  void eachShowing_data() {
    QTest::addColumn<int>("Level");
    QTest::newRow("lowest level") << 3;
    QTest::newRow("start level") << 5;
    QTest::newRow("highest level") << 10;
  }
  void eachShowing() {
    QFETCH(int, Level);
    Show();
    QTest::keyClicks(Dlg->WordEdt, "cat");
    QTest::keyClick(Dlg->WordEdt, Qt::Key_Escape);
    Dlg->move(0, 0);

    SetLevel(Level);
    Show();
    QCOMPARE(Dlg->MaxLen, Level);
    QCOMPARE(Dlg->windowTitle(),
             QStringLiteral("Hangman - Enter a secret word up to %1 characters").arg(Level));
    QCOMPARE(Dlg->WordEdt->text(), QString());
    QCOMPARE(Dlg->focusWidget(), Dlg->WordEdt);
    const QPoint Centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((Dlg->frameGeometry().center() - Centre).manhattanLength() <= 1,
             "the dialog is centred on the screen");
  }

  void upperCaseAsTyped() {
    Show();
    QTest::keyClicks(Dlg->WordEdt, "tgr");
    QTest::keyClick(Dlg->WordEdt, Qt::Key_Left);
    QTest::keyClick(Dlg->WordEdt, Qt::Key_Left);
    QTest::keyClicks(Dlg->WordEdt, "i");
    QCOMPARE(Dlg->WordEdt->text(), QStringLiteral("TIGR"));
    QCOMPARE(Dlg->WordEdt->cursorPosition(), 2);
    QTest::keyClicks(Dlg->WordEdt, "e");
    QCOMPARE(Dlg->WordEdt->text(), QStringLiteral("TIEGR"));
  }

  void hideBox() {
    Show();
    QTest::keyClicks(Dlg->WordEdt, "zebra");
    QCOMPARE(Dlg->WordEdt->displayText(), QStringLiteral("*****"));

    ClickHideBox();
    QVERIFY(!Dlg->HideBox->isChecked());
    QCOMPARE(Dlg->WordEdt->echoMode(), QLineEdit::Normal);
    QCOMPARE(Dlg->WordEdt->displayText(), QStringLiteral("ZEBRA"));

    ClickHideBox();
    QVERIFY(Dlg->HideBox->isChecked());
    QCOMPARE(Dlg->WordEdt->echoMode(), QLineEdit::Password);
    QCOMPARE(Dlg->WordEdt->displayText(), QStringLiteral("*****"));
    QCOMPARE(Dlg->WordEdt->text(), QStringLiteral("ZEBRA"));
  }

  void refused_data() {
    QTest::addColumn<int>("Level");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Message");
    QTest::newRow("longer than level 5") << 5 << "tigers" << TooLong(5);
    QTest::newRow("longer than level 3") << 3 << "zebra" << TooLong(3);
    QTest::newRow("too long and unknown") << 5 << "abcdefghijk" << TooLong(5);
    QTest::newRow("empty box") << 5 << "" << NotRecognized;
    QTest::newRow("not in the dictionary") << 5 << "dog" << NotRecognized;
    QTest::newRow("prefix of a word") << 5 << "tig" << NotRecognized;
    QTest::newRow("not letters only") << 5 << "ca-t" << NotRecognized;
    QTest::newRow("flag 40") << 5 << "lion" << NotRecognized;
    QTest::newRow("flag 20") << 5 << "lynx" << NotRecognized;
    QTest::newRow("flag 10") << 5 << "mole" << NotRecognized;
  }
  void refused() {
    QFETCH(int, Level);
    QFETCH(QString, Typed);
    QFETCH(QString, Message);
    SetLevel(Level);
    Show();
    QTest::keyClicks(Dlg->WordEdt, Typed);
    const QStringList Shown =
        AnswerMessages([this] { QTest::mouseClick(Dlg->OKBtn, Qt::LeftButton); });
    QCOMPARE(Shown, QStringList{Message});
    QVERIFY(Dlg->isVisible());
    QCOMPARE(Finished->count(), 0);
    QCOMPARE(Dlg->WordEdt->text(), QString());

    // The dialog goes on taking words after a refusal.
    QTest::keyClicks(Dlg->WordEdt, "cat");
    QCOMPARE(AnswerMessages([this] { QTest::mouseClick(Dlg->OKBtn, Qt::LeftButton); }),
             QStringList());
    QCOMPARE(Finished->count(), 1);
  }

  void accepted_data() {
    QTest::addColumn<int>("Level");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Word");
    QTest::addColumn<bool>("ByEnter");
    QTest::newRow("OK clicked") << 5 << "tiger"
                                << "TIGER" << false;
    QTest::newRow("Enter pressed") << 5 << "zebra"
                                   << "ZEBRA" << true;
    QTest::newRow("mixed case typed") << 5 << "CaT"
                                      << "CAT" << false;
    QTest::newRow("as long as the level") << 6 << "tigers"
                                          << "TIGERS" << true;
  }
  void accepted() {
    QFETCH(int, Level);
    QFETCH(QString, Typed);
    QFETCH(QString, Word);
    QFETCH(bool, ByEnter);
    SetLevel(Level);
    Show();
    QTest::keyClicks(Dlg->WordEdt, Typed);
    const QStringList Shown = AnswerMessages([&] {
      if (ByEnter)
        QTest::keyClick(Dlg->WordEdt, Qt::Key_Return);
      else
        QTest::mouseClick(Dlg->OKBtn, Qt::LeftButton);
    });
    QCOMPARE(Shown, QStringList());
    QCOMPARE(Finished->count(), 1);
    QCOMPARE(Finished->at(0).at(0).toInt(), int(QDialog::Accepted));
    QVERIFY(!Dlg->isVisible());
    QCOMPARE(Dlg->WordEdt->text(), Word);
  }

  void cancelled_data() {
    QTest::addColumn<bool>("ByEscape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
  }
  void cancelled() {
    QFETCH(bool, ByEscape);
    Show();
    QTest::keyClicks(Dlg->WordEdt, "tiger");
    const QStringList Shown = AnswerMessages([&] {
      if (ByEscape)
        QTest::keyClick(Dlg->WordEdt, Qt::Key_Escape);
      else
        QTest::mouseClick(Dlg->CancelBtn, Qt::LeftButton);
    });
    QCOMPARE(Shown, QStringList());
    QCOMPARE(Finished->count(), 1);
    QCOMPARE(Finished->at(0).at(0).toInt(), int(QDialog::Rejected));
  }

 private:
  void Show() {
    Finished->clear();
    Dlg->open();
    QVERIFY(QTest::qWaitForWindowExposed(Dlg));
  }
  void ClickHideBox() {
    // On the check mark itself, which is at the left whatever the text's width.
    QTest::mouseClick(Dlg->HideBox, Qt::LeftButton, {}, QPoint(6, Dlg->HideBox->height() / 2));
  }

  TGetWordDlg* Dlg = nullptr;
  QSignalSpy* Finished = nullptr;
};

int RunGetWordDlgTests(int argc, char** argv) {
  TGetWordDlgTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "getworddlg_test.moc"
