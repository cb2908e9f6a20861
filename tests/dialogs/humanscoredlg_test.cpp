// SPDX-License-Identifier: GPL-3.0-or-later
// The letter-placement dialog driven as a person would: clicks on the letter
// boxes where they are drawn, then OK or the keyboard.
#include "humanscoredlg.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "typeface.h"

using TPositions = QList<int>;  // 1-based places in the pattern

class THumanScoreDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Dlg = new THumanScoreDlg;
    Finished = new QSignalSpy(Dlg, &QDialog::finished);
  }
  void cleanup() {
    delete Finished;
    delete Dlg;
  }

  void layout_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QRect>("Where");
    QTest::addColumn<bool>("Grows");  // a label grows to fit its text in a wider font
    QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 8, 297, 161) << false;
    QTest::newRow("Label1") << "Label1" << QRect(24, 32, 148, 13) << true;
    QTest::newRow("GuessLbl") << "GuessLbl" << QRect(184, 28, 13, 20) << true;
    QTest::newRow("Label3") << "Label3" << QRect(24, 56, 264, 13) << true;
    QTest::newRow("Panel1") << "Panel1" << QRect(24, 88, 265, 57) << false;
    QTest::newRow("OKBtn") << "OKBtn" << QRect(103, 180, 75, 25) << false;
  }
  void layout() {
    QFETCH(QString, Name);
    QFETCH(QRect, Where);
    auto* Control = Dlg->findChild<QWidget*>(Name);
    QVERIFY(Control);
    QFETCH(bool, Grows);
    QCOMPARE(Control->parentWidget(), Dlg);
    if (Grows) {
      QCOMPARE(Control->pos(), Where.topLeft());
      QVERIFY(Control->width() >= Where.width());
      QVERIFY(Control->height() >= Where.height());
      auto* Label = qobject_cast<QLabel*>(Control);
      QVERIFY(Label);
      QVERIFY(Control->width() >= Label->sizeHint().width());
    } else {
      QCOMPARE(Control->geometry(), Where);
    }
    QVERIFY(!Control->accessibleName().isEmpty());
  }

  void appearance() {
    QCOMPARE(Dlg->windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(Dlg->minimumSize(), QSize(313, 214));
    QCOMPARE(Dlg->maximumSize(), QSize(313, 214));
    QCOMPARE(Dlg->Bevel1->frameShadow(), QFrame::Sunken);
    QCOMPARE(Dlg->Label1->text(), QStringLiteral("The Convict guessed the letter "));
    QCOMPARE(Dlg->Label3->text(),
             QStringLiteral("Check each box where the letter belongs, then click OK"));
    QCOMPARE(Dlg->GuessLbl->text(), QStringLiteral("A"));
    QCOMPARE(Dlg->GuessLbl->font().pixelSize(), 16);
    QVERIFY(Dlg->GuessLbl->font().bold());
    QCOMPARE(Dlg->GuessLbl->font().families(), MsSansSerifFamilies());
    QCOMPARE(Dlg->OKBtn->text(), QStringLiteral("OK"));
    QVERIFY(Dlg->OKBtn->isDefault());
  }

  void marking_data() {
    QTest::addColumn<QString>("Pattern");
    QTest::addColumn<char>("Letter");
    QTest::addColumn<TPositions>("Clicks");
    QTest::addColumn<QString>("Result");
    QTest::addColumn<int>("Marks");
    QTest::addColumn<int>("Outcome");
    const int Ok = QDialog::Accepted, Cancel = QDialog::Rejected;
    QTest::newRow("first and fourth") << "_A__" << 'T' << TPositions{1, 4} << "TA_T" << 2 << Ok;
    QTest::newRow("one box clicked twice")
        << "_A__" << 'T' << TPositions{1, 1} << "_A__" << 0 << Cancel;
    QTest::newRow("no box clicked") << "____" << 'E' << TPositions{} << "____" << 0 << Cancel;
    QTest::newRow("placed letter stays") << "_A__" << 'T' << TPositions{2} << "_A__" << 0 << Cancel;
    QTest::newRow("unmarked, then another")
        << "_A__" << 'T' << TPositions{3, 3, 4} << "_A_T" << 1 << Ok;
    QTest::newRow("every open box") << "S__S" << 'E' << TPositions{2, 3} << "SEES" << 2 << Ok;
  }
  void marking() {
    QFETCH(QString, Pattern);
    QFETCH(char, Letter);
    QFETCH(TPositions, Clicks);
    QFETCH(QString, Result);
    QFETCH(int, Marks);
    QFETCH(int, Outcome);
    Show(Pattern.toStdString(), Letter);
    QCOMPARE(Dlg->GuessLbl->text(), QString(QLatin1Char(Letter)));
    QCOMPARE(BoxTexts(), Pattern);
    for (int i = 0; i < Pattern.size(); ++i)
      QCOMPARE(BoxAt(i + 1)->isEnabled(), Pattern[i] == u'_');

    for (int Place : Clicks) ClickBox(Place);
    QCOMPARE(QString::fromStdString(Dlg->Pattern), Result);
    QCOMPARE(BoxTexts(), Result);
    QCOMPARE(Dlg->MarkCount, Marks);

    QTest::mouseClick(Dlg->OKBtn, Qt::LeftButton);
    QCOMPARE(Finished->count(), 1);
    QCOMPARE(Finished->at(0).at(0).toInt(), Outcome);
    QCOMPARE(QString::fromStdString(Dlg->Pattern), Result);
  }

  // Box i sits at 24 (i - 1) + 16: ten fill the panel to 256, more run past it.
  void manyBoxes_data() {
    QTest::addColumn<int>("Length");
    QTest::newRow("one") << 1;
    QTest::newRow("ten") << 10;
    QTest::newRow("eleven") << 11;
    QTest::newRow("fifteen") << 15;
  }
  void manyBoxes() {
    QFETCH(int, Length);
    Show(std::string(static_cast<std::size_t>(Length), '_'), 'O');
    const QList<QLineEdit*> Boxes = Dlg->Panel1->findChildren<QLineEdit*>();
    QCOMPARE(Boxes.size(), Length);
    for (int i = 1; i <= Length; ++i) {
      const QRect Where = BoxAt(i)->geometry();
      QCOMPARE(Where.left(), 24 * (i - 1) + 16);
      QCOMPARE(Where.top(), 8);
      QCOMPARE(Where.width(), 24);
    }
    if (Length >= 10) QCOMPARE(BoxAt(10)->geometry().right() + 1, 256);
    if (Length >= 11) {
      QVERIFY(BoxAt(11)->geometry().right() >= Dlg->Panel1->width());
      // The sliver still inside the panel takes a click for place 11.
      QTest::mouseClick(BoxAt(11), Qt::LeftButton, {}, QPoint(3, 10));
      QCOMPARE(Dlg->Pattern[10], 'O');
      QCOMPARE(Dlg->MarkCount, 1);
    }
  }

  void nextShowingRebuilds() {
    Show("_________", 'E');
    ClickBox(3);
    const QPointer<QLineEdit> OldBox = BoxAt(1);
    QTest::mouseClick(Dlg->OKBtn, Qt::LeftButton);
    QCOMPARE(Finished->count(), 1);

    Show("B_T", 'U');
    QVERIFY(OldBox.isNull());
    QCOMPARE(Dlg->Panel1->findChildren<QLineEdit*>().size(), 3);
    QCOMPARE(Dlg->Boxes.size(), std::size_t{3});
    QCOMPARE(BoxTexts(), QStringLiteral("B_T"));
    QCOMPARE(Dlg->GuessLbl->text(), QStringLiteral("U"));
    QCOMPARE(Dlg->MarkCount, 0);
    ClickBox(2);
    QCOMPARE(Dlg->Pattern, std::string("BUT"));
  }

  void keyboard_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<bool>("Closes");
    QTest::newRow("Enter is OK") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape does not close") << int(Qt::Key_Escape) << false;
  }
  void keyboard() {
    QFETCH(int, Key);
    QFETCH(bool, Closes);
    Show("__", 'N');
    ClickBox(2);
    QWidget* Focus = Dlg->focusWidget() ? Dlg->focusWidget() : Dlg;
    QTest::keyClick(Focus, Qt::Key(Key));
    QCOMPARE(Finished->count(), Closes ? 1 : 0);
    if (Closes) QCOMPARE(Finished->at(0).at(0).toInt(), int(QDialog::Accepted));
  }

  // The dialog from the keyboard alone: the focus starts on the first open
  // box, Tab visits the open boxes only, then OK; Space toggles the box with
  // the focus as a click does; Return answers. Keys: t Tab, s Space.
  void keysOnly_data() {
    QTest::addColumn<QString>("Pattern");
    QTest::addColumn<QString>("Keys");
    QTest::addColumn<QString>("Result");
    QTest::addColumn<QStringList>("Names");  // each box's name afterwards
    QTest::addColumn<int>("Outcome");
    const int Ok = QDialog::Accepted, Cancel = QDialog::Rejected;
    QTest::newRow("first and fourth") << "_A__"
                                      << "stts"
                                      << "TA_T"
                                      << QStringList{"Letter 1 of 4, T", "Letter 2 of 4, A",
                                                     "Letter 3 of 4, open", "Letter 4 of 4, T"}
                                      << Ok;
    QTest::newRow("Space twice clears")
        << "__"
        << "ss"
        << "__" << QStringList{"Letter 1 of 2, open", "Letter 2 of 2, open"} << Cancel;
    QTest::newRow("nothing marked")
        << "_A_"
        << "tt"
        << "_A_" << QStringList{"Letter 1 of 3, open", "Letter 2 of 3, A", "Letter 3 of 3, open"}
        << Cancel;
    // Past the last open box Tab reaches OK, where Space presses it.
    QTest::newRow("Space on OK") << "_A"
                                 << "sts"
                                 << "TA" << QStringList{"Letter 1 of 2, T", "Letter 2 of 2, A"}
                                 << Ok;
  }
  void keysOnly() {
    QFETCH(QString, Pattern);
    QFETCH(QString, Keys);
    QFETCH(QString, Result);
    QFETCH(QStringList, Names);
    QFETCH(int, Outcome);
    Show(Pattern.toStdString(), 'T');
    QVERIFY(QTest::qWaitForWindowActive(Dlg));
    QCOMPARE(QApplication::focusWidget(), BoxAt(static_cast<int>(Pattern.indexOf('_')) + 1));
    for (QChar Key : Keys) {
      QWidget* Focus = QApplication::focusWidget();
      QVERIFY(Focus);
      QTest::keyClick(Focus, Key == 't' ? Qt::Key_Tab : Qt::Key_Space);
      if (auto* Box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        QCOMPARE(Box->isEnabled(), true);  // a placed letter's box is never reached
    }
    QCOMPARE(QString::fromStdString(Dlg->Pattern), Result);
    QStringList Heard;
    for (QLineEdit* Box : Dlg->Boxes) Heard << Box->accessibleName();
    QCOMPARE(Heard, Names);
    if (Finished->isEmpty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Finished->count(), 1);
    QCOMPARE(Finished->at(0).at(0).toInt(), Outcome);
  }

  // What a person's clicks deliver to a box: a click is a press and a
  // release; the second click of a quick pair is a double click and a release.
  void fastClicks_data() {
    QTest::addColumn<QString>("Clicks");  // c: a click, d: the double click that follows one
    QTest::addColumn<int>("Toggles");
    QTest::newRow("one click") << "c" << 1;
    QTest::newRow("two slow clicks") << "cc" << 2;
    QTest::newRow("a double click") << "cd" << 2;
    QTest::newRow("a triple click") << "cdc" << 3;
    QTest::newRow("two double clicks") << "cdcd" << 4;
  }
  void fastClicks() {
    QFETCH(QString, Clicks);
    QFETCH(int, Toggles);
    Show("__", 'E');
    QLineEdit* Box = BoxAt(2);
    QVERIFY(Box);
    for (QChar Click : Clicks) {
      if (Click == u'c') {
        QTest::mouseClick(Box, Qt::LeftButton);
      } else {
        QTest::mouseDClick(Box, Qt::LeftButton);
        QTest::mouseRelease(Box, Qt::LeftButton);
      }
      QVERIFY2(!Box->hasSelectedText(), "the box shows a selection");
    }
    const bool Marked = Toggles % 2 == 1;
    QCOMPARE(QString::fromStdString(Dlg->Pattern), QString(Marked ? "_E" : "__"));
    QCOMPARE(Box->text(), QString(Marked ? "E" : "_"));
    QCOMPARE(Dlg->MarkCount, Marked ? 1 : 0);
  }

  // Neither mouse nor keyboard selects in a box.
  void noSelection_data() {
    QTest::addColumn<QString>("Way");
    QTest::newRow("a drag across the box") << "drag";
    QTest::newRow("Tab into the box") << "tab";
    QTest::newRow("select all") << "keys";
  }
  void noSelection() {
    QFETCH(QString, Way);
    Show("_O_", 'N');
    QLineEdit* Box = BoxAt(1);
    QVERIFY(Box);
    ClickBox(1);  // N_O_... a letter to select
    QCOMPARE(Box->text(), QStringLiteral("N"));
    if (Way == "drag") {
      QTest::mousePress(Box, Qt::LeftButton, {}, QPoint(2, 5));
      QTest::mouseMove(Box, QPoint(Box->width() - 2, 5));
      QTest::mouseRelease(Box, Qt::LeftButton, {}, QPoint(Box->width() - 2, 5));
    } else if (Way == "tab") {
      Dlg->OKBtn->setFocus();
      for (int Tabs = 0; Tabs < 4 && QApplication::focusWidget() != Box; ++Tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Box);
    } else {
      Box->setFocus();
      QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(Box, Qt::Key_Home);
      QTest::keyClick(Box, Qt::Key_End, Qt::ShiftModifier);
    }
    QVERIFY2(!Box->hasSelectedText(), qPrintable(Box->selectedText()));
  }

  void centred() {
    Dlg->move(0, 0);
    Show("_", 'A');
    const QPoint Centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((Dlg->frameGeometry().center() - Centre).manhattanLength() <= 1);
  }

 private:
  void Show(const std::string& Pattern, char Letter) {
    Finished->clear();
    Dlg->Pattern = Pattern;
    Dlg->Letter = Letter;
    Dlg->open();
    QVERIFY(QTest::qWaitForWindowExposed(Dlg));
  }
  // The box at a place of the pattern, found by where it lies in Panel1
  // (also past the panel's edge, where childAt() would not look).
  QLineEdit* BoxAt(int Place) {
    const QPoint Inside(24 * (Place - 1) + 16 + 3, 8 + 3);
    for (QLineEdit* Box : Dlg->Panel1->findChildren<QLineEdit*>())
      if (Box->isVisible() && Box->geometry().contains(Inside)) return Box;
    return nullptr;
  }
  void ClickBox(int Place) {
    QLineEdit* Box = BoxAt(Place);
    QVERIFY(Box);
    QTest::mouseClick(Box, Qt::LeftButton);
  }
  QString BoxTexts() {
    QString Texts;
    for (int i = 1; i <= static_cast<int>(Dlg->Pattern.size()); ++i)
      if (QLineEdit* Box = BoxAt(i)) Texts += Box->text();
    return Texts;
  }

  THumanScoreDlg* Dlg = nullptr;
  QSignalSpy* Finished = nullptr;
};

int RunHumanScoreDlgTests(int argc, char** argv) {
  THumanScoreDlgTest Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "humanscoredlg_test.moc"
