// SPDX-License-Identifier: GPL-3.0-or-later
// Every window beside the main one drawn at the main window's zoom: the
// secret-word dialog, the letter-placement dialog, the length question and
// the message boxes (the dictionary's questions among them) at twice their
// size beside a window drawn at twice its own, fonts twice; centred on the
// screen; and at zoom 1 exactly as built.
#include "windowzoom.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "gametest.h"
#include "getworddlg.h"
#include "humanscoredlg.h"
#include "lengthdlg.h"
#include "messagebox.h"
#include "qtdicui.h"

namespace {

// A window as shown: its size, the place of each of its named controls and
// the pixel size of each one's font.
struct TLook {
  QSize Size;
  QPoint Centre;
  QList<QPair<QString, QRect>> Places;
  QList<QPointer<QWidget>> Controls;  // those placed
  QList<QPair<QString, int>> FontPixels;
};

TLook LookAt(QWidget* Window) {
  TLook Look{Window->size(), Window->frameGeometry().center(), {}, {}, {}};
  for (QWidget* Control : Window->findChildren<QWidget*>()) {
    // (The parts Qt makes inside a control are its own to place.)
    if (Control->objectName().isEmpty() || !Control->isVisibleTo(Window) ||
        Control->objectName().startsWith("qt_spinbox"))
      continue;
    if (qobject_cast<QMessageBox*>(Window) == nullptr) {
      Look.Places.push_back({Control->objectName(), Control->geometry()});
      Look.Controls.push_back(Control);
    }
    Look.FontPixels.push_back({Control->objectName(), QFontInfo(Control->font()).pixelSize()});
  }
  return Look;
}

// Opens the window Open shows, modal or not, looks at it and closes it.
TLook Shown(const std::function<QWidget*()>& Open) {
  TLook Look;
  QTimer::singleShot(0, [&Look] {
    if (QWidget* Box = QApplication::activeModalWidget()) {
      Look = LookAt(Box);
      if (auto* Dialog = qobject_cast<QDialog*>(Box)) Dialog->reject();
    }
  });
  if (QWidget* Window = Open()) {
    if (!QTest::qWaitForWindowExposed(Window)) return {};
    Look = LookAt(Window);
    Window->hide();
  }
  return Look;
}

bool Near(int Actual, double Expected) { return std::abs(Actual - Expected) <= 1; }

}  // namespace

class TestWindowZoom : public QObject {
  Q_OBJECT

 private slots:
  void atTheWindowsZoom_data();
  void atTheWindowsZoom();
  void boxesClickedAtZoom();
  void startUpBoxAtTheOpeningZoom();

 private:
  TTempDir Dir;
};

void TestWindowZoom::atTheWindowsZoom_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("fixed");  // a fixed layout, every place twice; a box Qt lays out
  QTest::newRow("secret word") << "GetWordDlg" << true;
  QTest::newRow("letter placement") << "HumanScoreDlg" << true;
  QTest::newRow("length") << "LengthDlg" << true;
  QTest::newRow("message") << "message" << false;
  QTest::newRow("error") << "error" << false;
  QTest::newRow("dictionary's question") << "question" << false;
}

void TestWindowZoom::atTheWindowsZoom() {
  QFETCH(QString, window);
  QFETCH(bool, fixed);
  TGameWindow Main;
  Main.Boxes.LeaveDialogs = true;
  Main.LoadWords(WritePlainWords(Dir, {"cow"}));
  TGetWordDlg Word;
  THumanScoreDlg Score;
  TLengthDlg Length;
  TQtDicUI Questions(&*Main, nullptr);
  Score.Pattern = "_A__";
  Score.Letter = 'T';
  Length.SetRange(3, 5);
  const std::function<QWidget*()> Open = [&]() -> QWidget* {
    if (window == "GetWordDlg") return Word.show(), &Word;
    if (window == "HumanScoreDlg") return Score.show(), &Score;
    if (window == "LengthDlg") return Length.show(), &Length;
    if (window == "message")
      ShowMessage(&*Main, "There is no word of 4 letters in the dictionary");
    else if (window == "error")
      ShowError(&*Main, "Dictionary file /nowhere/HangmanWords.txt not found");
    else
      Questions.ConfirmYesNo("Save the changes to the dictionary?");
    return nullptr;
  };
  Main.Boxes.Texts.clear();

  const TLook One = Shown(Open);
  QVERIFY(One.Size.isValid());
  // The main window at twice its size with the band: zoom 2.
  Main->resize(Main->BandedSize() * 2);
  QCOMPARE(Main->Zoom().Factor, qreal(2));
  const TLook Two = Shown(Open);
  QVERIFY2(Near(Two.Size.width(), 2 * One.Size.width()) || !fixed,
           qPrintable(QString::number(Two.Size.width())));
  QVERIFY2(Near(Two.Size.height(), 2 * One.Size.height()) || !fixed,
           qPrintable(QString::number(Two.Size.height())));
  // A box Qt lays out from its zoomed font, margins, icon and buttons.
  QVERIFY2(std::abs(Two.Size.width() - 2.0 * One.Size.width()) <= 0.05 * One.Size.width(),
           qPrintable(QString("%1 for %2").arg(Two.Size.width()).arg(One.Size.width())));
  QVERIFY2(std::abs(Two.Size.height() - 2.0 * One.Size.height()) <= 0.05 * One.Size.height(),
           qPrintable(QString("%1 for %2").arg(Two.Size.height()).arg(One.Size.height())));
  QCOMPARE(Two.Places.size(), One.Places.size());
  for (qsizetype i = 0; i < One.Places.size(); ++i) {
    const QRect Was = One.Places[i].second, Is = Two.Places[i].second;
    // (A label may be wider, to hold its text whole in the zoomed font.)
    const bool Label = qobject_cast<QLabel*>(Two.Controls[i]) != nullptr;
    QVERIFY2(Near(Is.x(), 2 * Was.x()) && Near(Is.y(), 2 * Was.y()) &&
                 (Near(Is.width(), 2 * Was.width()) || (Label && Is.width() > 2 * Was.width())) &&
                 Near(Is.height(), 2 * Was.height()),
             qPrintable(One.Places[i].first));
  }
  QCOMPARE(Two.FontPixels.size(), One.FontPixels.size());
  for (qsizetype i = 0; i < One.FontPixels.size(); ++i)
    QVERIFY2(Near(Two.FontPixels[i].second, 2 * One.FontPixels[i].second),
             qPrintable(One.FontPixels[i].first));
  // The dialogs in the middle of the screen.
  if (fixed)
    QVERIFY((Two.Centre - QGuiApplication::primaryScreen()->availableGeometry().center())
                .manhattanLength() <= 2);

  // And back at zoom 1, exactly as at first.
  Main->resize(Main->LayoutSize());
  QCOMPARE(Main->Zoom().Factor, qreal(1));
  const TLook Again = Shown(Open);
  QCOMPARE(Again.Size, One.Size);
  QCOMPARE(Again.Places, One.Places);
  QCOMPARE(Again.FontPixels, One.FontPixels);
}

// At zoom 2 a click on a box marks that box's letter: the place in the word
// is counted from the box's place at zoom 1.
void TestWindowZoom::boxesClickedAtZoom() {
  TGameWindow Main;
  Main.Boxes.LeaveDialogs = true;
  Main->resize(Main->BandedSize() * 2);
  QCOMPARE(Main->Zoom().Factor, qreal(2));
  THumanScoreDlg Score;
  Score.Pattern = "_A___";
  Score.Letter = 'T';
  Score.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Score));
  QCOMPARE(Score.Boxes[3]->x(), 2 * (16 + 3 * 24));
  QTest::mouseClick(Score.Boxes[3], Qt::LeftButton);
  QTest::mouseClick(Score.Boxes[0], Qt::LeftButton);
  QTest::mouseClick(Score.Boxes[4], Qt::LeftButton);
  QTest::mouseClick(Score.Boxes[4], Qt::LeftButton);
  QCOMPARE(Score.Pattern, std::string("TA_T_"));
  QCOMPARE(Score.MarkCount, 2);
  Score.hide();
}

// A box the start-up shows (the word list missing), before the window is
// shown, is drawn at the zoom the window opens at, maximised on this screen.
void TestWindowZoom::startUpBoxAtTheOpeningZoom() {
  const QString Missing = QString::fromStdString(Dir / "none/HangmanWords.txt");
  SetWindowZoom(1);
  const TLook One = Shown([] {
    ShowMessage(nullptr, "Dictionary file not found");
    return nullptr;
  });
  std::unique_ptr<TForm1> Form;
  const TLook Opening = Shown([&Form, &Missing] {
    Form = std::make_unique<TForm1>(Missing.toStdString(), nullptr);
    return nullptr;
  });
  QVERIFY(Form);
  const QSize Room = QGuiApplication::primaryScreen()->availableGeometry().size();
  const qreal Zoom = std::min(qreal(Room.width()) / Form->BandedSize().width(),
                              qreal(Room.height()) / Form->BandedSize().height());
  QVERIFY(Zoom > 1.5);
  const auto TextPixels = [](const TLook& Look) {
    for (const auto& [Name, Pixels] : Look.FontPixels)
      if (Name == "qt_msgbox_label") return Pixels;
    return 0;
  };
  QVERIFY(TextPixels(One) > 0);
  QVERIFY2(Near(TextPixels(Opening), Zoom * TextPixels(One)),
           qPrintable(QString("%1 for %2").arg(TextPixels(Opening)).arg(TextPixels(One))));
  SetWindowZoom(1);
}

// On a screen of 1920 x 1080, as a player at twice the size has: the
// offscreen platform's own is too small for a box at twice its size.
int main(int argc, char** argv) {
  QTemporaryDir Screens;
  QFile Config(Screens.filePath("screens.json"));
  if (!Config.open(QIODevice::WriteOnly)) return 1;
  Config.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1920, "height": 1080,
                 "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
  Config.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(Config.fileName()));
  QApplication App(argc, argv);
  TestWindowZoom Test;
  return QTest::qExec(&Test, argc, argv);
}
#include "windowzoom_test.moc"
