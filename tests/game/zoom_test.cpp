// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at other sizes than its own: the whole layout drawn at one
// zoom, every control in step, fonts scaled, the picture drawn sharp at the
// zoom, the layout centred, nothing cut off or overlapping at any size, and
// a game that goes on unchanged through a resize; and the zoom's arithmetic
// on its own.
#include "zoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "form1.h"
#include "gametest.h"
#include "guesswording.h"
#include "image.h"
#include "minimumsize.h"

namespace {

const QRgb Red = qRgb(0xFF, 0x00, 0x00);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Black = qRgb(0x00, 0x00, 0x00);

// Every named control but the credit line, which is laid along the bottom.
const char* const Controls[] = {"DeadLbl",  "GallowsImage", "Label1",    "MaxLenLbl", "MaxMovesLbl",
                                "Levelbar", "NewGameBtn",   "Panel2",    "Memo1",     "PlayerPanel",
                                "Label5",   "MovesLeftLbl", "Label2",    "Edit1",     "Label4",
                                "WordLbl",  "Label3",       "Guesseslbl"};
// The labels that grow with their text: their place is the least they take.
const QSet<QString> Growing{"DeadLbl",      "Label1", "MaxLenLbl", "MaxMovesLbl", "Label5",
                            "MovesLeftLbl", "Label2", "Label4",    "WordLbl",     "Label3"};

struct TShape {
  QRect Geometry;  // in the parent
  QSize Least;     // a growing label's minimum size, otherwise its size
  int FontPixels;
};

TShape ShapeOf(const QWidget* Control) {
  const bool Grows = Growing.contains(Control->objectName());
  return {Control->geometry(), Grows ? Control->minimumSize() : Control->size(),
          Control->font().pixelSize()};
}

bool Near(int Actual, qreal Expected, qreal Slack = 1) {
  return std::abs(Actual - Expected) <= Slack;
}

// Where a control stands in the window's own coordinates.
QRect InWindow(const QWidget* Control, const QWidget* Window) {
  return QRect(Control->mapTo(Window, QPoint(0, 0)), Control->size());
}

// Plays COW to a win or a loss, so that DeadLbl shows its outcome text.
void PlayOut(TGameWindow& Window, bool Win) {
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type(Win ? "cow" : "abdefghijklm");
}

}  // namespace

class TestZoom : public QObject {
  Q_OBJECT

 private slots:
  void boxesThatMeetStillMeet_data();
  void boxesThatMeetStillMeet();
  void fittingZoom_data();
  void fittingZoom();
  void zoomOneAtLayoutSize();
  void twiceTheSize_data();
  void twiceTheSize();
  void insideAtEverySize_data();
  void insideAtEverySize();
  void centredInAWideWindow();
  void pictureAtZoom_data();
  void pictureAtZoom();
  void resizeMidGame();
  void panelFirstShownAtZoom_data();
  void panelFirstShownAtZoom();
  void sameZoomMovesOnlyTheCreditLine();
  void widerAtTheSameZoomCentresAgain();
  void insideAtSmallSizes_data();
  void insideAtSmallSizes();
  void marginsAtTheLeastSize_data();
  void marginsAtTheLeastSize();

 private:
  TTempDir Dir;
};

void TestZoom::boxesThatMeetStillMeet_data() {
  QTest::addColumn<qreal>("factor");
  for (qreal Factor : {0.37, 0.75, 0.956, 1.0, 1.5, 2.04, 2.5, 3.3})
    QTest::addRow("%g", Factor) << Factor;
}

// Boxes side by side or one above the other stay so at any zoom, with no
// gap and no overlap; the window's own boxes at zoom 1 are unchanged, and
// nothing shrinks to nothing.
void TestZoom::boxesThatMeetStillMeet() {
  QFETCH(qreal, factor);
  const TZoom Zoom{factor};
  // The panel and the gap to the level controls; the panel and the credit
  // line below it; a label and the letter box beside it.
  const QList<QPair<QRect, QRect>> Beside{{{8, 0, 225, 241}, {233, 0, 7, 45}},
                                          {{8, 8, 104, 16}, {112, 65, 25, 28}},
                                          {{358, 416, 5, 24}, {363, 416, 279, 24}}};
  for (const auto& [Left, Right] : Beside)
    QCOMPARE(Zoom.Place(Left).right() + 1, Zoom.Place(Right).left());
  const QList<QPair<QRect, QRect>> Above{{{8, 0, 225, 241}, {8, 241, 225, 254}},
                                         {{0, 0, 642, 495}, {0, 495, 642, 20}}};
  for (const auto& [Top, Bottom] : Above)
    QCOMPARE(Zoom.Place(Top).bottom() + 1, Zoom.Place(Bottom).top());
  QVERIFY(!Zoom.Place({9, 176, 1, 1}).isEmpty());
  QVERIFY(Zoom.Pixels(1) >= 1);
  if (factor == 1) QCOMPARE(Zoom.Place({360, 8, 257, 393}), QRect(360, 8, 257, 393));
}

void TestZoom::fittingZoom_data() {
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QSize>("layout");
  QTest::addColumn<qreal>("zoom");
  QTest::newRow("its own size") << QSize(642, 515) << QSize(642, 515) << qreal(1);
  QTest::newRow("twice") << QSize(1284, 1030) << QSize(642, 515) << qreal(2);
  QTest::newRow("wide: the height decides")
      << QSize(1920, 1050) << QSize(669, 515) << qreal(1050.0 / 515);
  QTest::newRow("tall: the width decides")
      << QSize(700, 1400) << QSize(669, 515) << qreal(700.0 / 669);
  QTest::newRow("a small screen") << QSize(640, 512) << QSize(669, 515) << qreal(640.0 / 669);
  QTest::newRow("no layout") << QSize(800, 600) << QSize() << qreal(1);
  QTest::newRow("no window") << QSize(0, 0) << QSize(642, 515) << qreal(1);
}

void TestZoom::fittingZoom() {
  QFETCH(QSize, client);
  QFETCH(QSize, layout);
  QFETCH(qreal, zoom);
  QCOMPARE(FittingZoom(client, layout), zoom);
  // Centred where the window is wider than the layout at that zoom.
  const int Left = CentredLeft(client.width(), layout.width(), TZoom{zoom});
  QVERIFY(Left >= 0);
  if (layout.isValid() && client.width() > 0)
    QVERIFY(std::abs(2 * Left + qRound(layout.width() * zoom) - client.width()) <= 1);
}

void TestZoom::zoomOneAtLayoutSize() {
  TGameWindow Window;
  // The window opens at the layout's size, at least the one it is built for.
  QVERIFY(Window->LayoutSize().width() >= 642);
  QVERIFY(Window->LayoutSize().height() >= 515);
  QCOMPARE(Window->size(), Window->LayoutSize());
  QCOMPARE(Window->Zoom().Factor, qreal(1));
  QCOMPARE(Window->minimumSize(), Window->LayoutSize());
  QCOMPARE(Window->StaticText1->height(), 20);
  QCOMPARE(Window->StaticText1->font().pixelSize(), 13);
}

void TestZoom::twiceTheSize_data() {
  QTest::addColumn<QString>("name");
  for (const char* Name : Controls) QTest::newRow(Name) << QString(Name);
}

void TestZoom::twiceTheSize() {
  QFETCH(QString, name);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type("oz");
  auto* Control = Window->findChild<QWidget*>(name);
  QVERIFY(Control);
  const TShape One = ShapeOf(Control);

  // Twice the size with the band below the layout: the zoom counts it.
  Window->resize(Window->BandedSize() * 2);
  QCOMPARE(Window->Zoom().Factor, qreal(2));
  const TShape Two = ShapeOf(Control);
  QVERIFY2(Near(Two.Geometry.x(), 2 * One.Geometry.x()),
           qPrintable(QString::number(Two.Geometry.x())));
  QVERIFY2(Near(Two.Geometry.y(), 2 * One.Geometry.y()),
           qPrintable(QString::number(Two.Geometry.y())));
  QVERIFY2(Near(Two.Least.width(), 2 * One.Least.width()),
           qPrintable(QString::number(Two.Least.width())));
  QVERIFY2(Near(Two.Least.height(), 2 * One.Least.height()),
           qPrintable(QString::number(Two.Least.height())));
  QCOMPARE(Two.FontPixels, 2 * One.FontPixels);
  // A growing label still holds its text whole.
  QVERIFY(Control->width() >= Control->sizeHint().width() || !Growing.contains(name));

  // And back: the window's own size is its own layout again, exactly.
  Window->resize(Window->LayoutSize());
  const TShape Back = ShapeOf(Control);
  QCOMPARE(Back.Geometry, One.Geometry);
  QCOMPARE(Back.FontPixels, One.FontPixels);
}

void TestZoom::insideAtEverySize_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("win");
  const QList<QPair<const char*, QSize>> Sizes{
      {"1920 x 1050", {1920, 1050}},    {"2560 x 1400", {2560, 1400}},
      {"wide and low", {1600, 560}},    {"tall and narrow", {700, 1400}},
      {"below the layout", {500, 400}}, {"far below", {321, 258}},
  };
  for (const auto& [Name, Size] : Sizes) {
    QTest::addRow("%s, won", Name) << Size << true;
    QTest::addRow("%s, lost", Name) << Size << false;
  }
}

// At every size the whole layout is inside the window, above the credit
// line, and what did not overlap at the window's own size does not overlap.
void TestZoom::insideAtEverySize() {
  QFETCH(QSize, size);
  QFETCH(bool, win);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  PlayOut(Window, win);
  QCOMPARE(Window->DeadLbl->text(), QString(win ? ReprieveText : DeadText));
  QList<QWidget*> Shown;
  for (const char* Name : Controls) {
    auto* Control = Window->findChild<QWidget*>(Name);
    if (Control->isVisibleTo(&*Window)) Shown << Control;
  }
  QSet<QPair<int, int>> Apart;
  for (int i = 0; i < Shown.size(); ++i)
    for (int j = i + 1; j < Shown.size(); ++j)
      if (!InWindow(Shown[i], &*Window).intersects(InWindow(Shown[j], &*Window)))
        Apart << qMakePair(i, j);

  Window->setMinimumSize(0, 0);  // the screen here is larger than some sizes tried
  Window->resize(size);
  QCOMPARE(Window->size(), size);
  const QRect Room(0, 0, size.width(), Window->StaticText1->y());
  QCOMPARE(Window->StaticText1->geometry().bottomRight(),
           QPoint(size.width() - 1, size.height() - 1));
  for (const QWidget* Control : Shown)
    QVERIFY2(Room.contains(InWindow(Control, &*Window)), qPrintable(Control->objectName()));
  for (const auto& [i, j] : Apart)
    QVERIFY2(!InWindow(Shown[i], &*Window).intersects(InWindow(Shown[j], &*Window)),
             qPrintable(Shown[i]->objectName() + " and " + Shown[j]->objectName()));
  // The outcome's two lines are whole, and so is every label's text.
  for (const QWidget* Control : Shown)
    if (Growing.contains(Control->objectName()))
      QVERIFY2(Control->size().expandedTo(Control->sizeHint()) == Control->size(),
               qPrintable(Control->objectName()));
  if (win) QVERIFY(Window->DeadLbl->height() >= 2 * Window->DeadLbl->fontMetrics().height());
  QCOMPARE(Window->DeadLbl->text(), QString(win ? ReprieveText : DeadText));
  // Fonts follow the zoom, rounded to whole pixels.
  QCOMPARE(Window->Label1->font().pixelSize(), qRound(13 * Window->Zoom().Factor));
  QCOMPARE(Window->DeadLbl->font().pixelSize(), qRound(21 * Window->Zoom().Factor));
}

void TestZoom::centredInAWideWindow() {
  TGameWindow Window;
  Window->resize(1920, 1050);
  const qreal Zoom = Window->Zoom().Factor;
  // The height is what limits it, the band of letter keys counted.
  QVERIFY2(Zoom > 1.6 && Zoom <= 1050.0 / Window->BandedSize().height(),
           qPrintable(QString::number(Zoom)));
  const int Used = qRound(Window->LayoutSize().width() * Zoom);
  const int Left = Window->Panel2->x() - qRound(8 * Zoom);
  QVERIFY2(Near(Left, (1920 - Used) / 2.0), qPrintable(QString::number(Left)));
  // The layout reaches down to the credit line, or within the zoom's
  // rounding of it.
  QVERIFY(Window->StaticText1->y() <= 1050 - qRound(20 * Zoom));
  QCOMPARE(Window->StaticText1->width(), 1920);
}

void TestZoom::pictureAtZoom_data() {
  QTest::addColumn<int>("times");   // the window at this many times its size
  QTest::addColumn<QSize>("size");  // or at this size
  QTest::newRow("twice") << 2 << QSize();
  QTest::newRow("three times") << 3 << QSize();
  QTest::newRow("1920 x 1050") << 0 << QSize(1920, 1050);
  QTest::newRow("below the layout") << 0 << QSize(500, 400);
}

// After misses the picture holds the pen's, the brush's and the first
// clearing's colours only, drawn at the zoom rather than blown up, and its
// strokes are as wide as the zoom makes them.
void TestZoom::pictureAtZoom() {
  QFETCH(int, times);
  QFETCH(QSize, size);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"zzz"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type("abcde");  // the ground beam, the upright, the cross beam, the rope, the head
  Window->setMinimumSize(0, 0);
  Window->resize(times ? Window->LayoutSize() * times : size);
  const qreal Zoom = Window->Zoom().Factor;

  const QImage Shown = Window->GallowsImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(Shown.size(), Window->GallowsImage->size());
  QSet<QRgb> Colours;
  for (int y = 0; y < Shown.height(); ++y)
    for (int x = 0; x < Shown.width(); ++x) Colours << Shown.pixel(x, y);
  QCOMPARE(Colours, (QSet<QRgb>{Red, White, Black}));

  // The upright's pen is 4 pixels of the picture: 4 times the zoom here.
  const int Row = qRound(200 * Zoom);
  int Covered = 0;
  for (int x = 0; x < Shown.width() / 2; ++x) Covered += Shown.pixel(x, Row) == Red;
  QVERIFY2(Near(Covered, 4 * Zoom, 1.5), qPrintable(QString::number(Covered)));
  // Drawn anew, not blown up: at a whole zoom a scaled picture would be
  // all blocks of zoom x zoom pixels.
  if (times) {
    int Mixed = 0;
    for (int y = 0; y + times <= Shown.height(); y += times)
      for (int x = 0; x + times <= Shown.width(); x += times)
        for (int d = 1; d < times; ++d)
          if (Shown.pixel(x + d, y + d) != Shown.pixel(x, y)) ++Mixed;
    QVERIFY2(Mixed > 0, "the picture is drawn at zoom 1 and scaled");
  }
}

void TestZoom::resizeMidGame() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type("oxyz");
  const QString Word = Window->WordLbl->text();
  const QString Guesses = Window->Guesseslbl->text();
  const QString MovesLeft = Window->MovesLeftLbl->text();
  const QImage Picture = Window->GallowsImage->grab().toImage();
  const int Drawn = Window->PiecesDrawn;

  for (const QSize Size : {Window->LayoutSize() * 2, QSize(1920, 1050), Window->LayoutSize()}) {
    Window->resize(Size);
    QCOMPARE(Window->WordLbl->text(), Word);
    QCOMPARE(Window->Guesseslbl->text(), Guesses);
    QCOMPARE(Window->MovesLeftLbl->text(), MovesLeft);
    QCOMPARE(Window->PiecesDrawn, Drawn);
    QCOMPARE(QApplication::focusWidget(), Window->Edit1);
    QVERIFY(!Window->Edit1->isReadOnly());
  }
  // Back at its own size the picture is the same, pixel for pixel.
  QCOMPARE(Window->GallowsImage->grab().toImage(), Picture);

  // The game goes on where it was, at the new zoom.
  Window->resize(Window->BandedSize() * 2);
  Window.Type("cw");
  QCOMPARE(Window->WordLbl->text(), QString("C O W "));
  QCOMPARE(Window->DeadLbl->text(), QString(ReprieveText));
  QCOMPARE(Window->DeadLbl->font().pixelSize(), 42);
}

void TestZoom::panelFirstShownAtZoom_data() {
  QTest::addColumn<QString>("name");
  for (const char* Name : {"PlayerPanel", "Label5", "MovesLeftLbl", "Label2", "Edit1", "Label4",
                           "WordLbl", "Label3", "Guesseslbl"})
    QTest::newRow(Name) << QString(Name);
}

// The player's panel, hidden until the first game, is laid out when it
// shows: a window resized before its first game shows it as one resized
// during it, in places, least sizes and fonts.
void TestZoom::panelFirstShownAtZoom() {
  QFETCH(QString, name);
  const QString Words = WritePlainWords(Dir, {"cow"});
  for (const QSize Size : {QSize(1920, 1050), QSize(500, 400)}) {
    TGameWindow During;
    During.LoadWords(Words);
    During.SetLevel(3);
    During.NewGame();
    During->setMinimumSize(0, 0);
    During->resize(Size);

    TGameWindow Before;
    Before->setMinimumSize(0, 0);
    Before->resize(Size);
    Before.LoadWords(Words);
    Before.SetLevel(3);
    Before.NewGame();

    const auto* Expected = During->findChild<QWidget*>(name);
    const auto* Shown = Before->findChild<QWidget*>(name);
    QVERIFY(Expected && Shown);
    QCOMPARE(Shown->geometry(), Expected->geometry());
    QCOMPARE(Shown->minimumSize(), Expected->minimumSize());
    QCOMPARE(Shown->font().pixelSize(), Expected->font().pixelSize());
    QCOMPARE(Shown->font().bold(), Expected->font().bold());
    QCOMPARE(Shown->font().families(), Expected->font().families());
  }
}

// A new size that asks for the zoom the window has (a taller window whose
// width decides) leaves every control where it was and lays the credit line
// along the new bottom.
void TestZoom::sameZoomMovesOnlyTheCreditLine() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  for (const QSize Size : {Window->LayoutSize(), Window->BandedSize() * 2}) {
    Window->resize(Size);
    const qreal Zoom = Window->Zoom().Factor;
    QList<QRect> Places;
    for (const char* Name : Controls) Places << Window->findChild<QWidget*>(Name)->geometry();

    Window->resize(Size + QSize(0, 40));
    QCOMPARE(Window->Zoom().Factor, Zoom);
    for (qsizetype i = 0; i < Places.size(); ++i)
      QCOMPARE(Window->findChild<QWidget*>(Controls[i])->geometry(), Places[i]);
    QCOMPARE(Window->StaticText1->geometry(),
             QRect(0, Window->height() - qRound(20 * Zoom), Window->width(), qRound(20 * Zoom)));
  }
}

// A wider window whose height keeps the zoom as it was centres the layout
// in the new width.
void TestZoom::widerAtTheSameZoomCentresAgain() {
  TGameWindow Window;
  Window->resize(Window->BandedSize() * 2);  // zoom 2, the band of letter keys counted
  const qreal Zoom = Window->Zoom().Factor;
  const int Left = Window->Panel2->x();
  for (const int Wider : {200, 201, 2}) {
    Window->resize(Window->size() + QSize(Wider, 0));
    QCOMPARE(Window->Zoom().Factor, Zoom);
    const int Used = qRound(Window->LayoutSize().width() * Zoom);
    QCOMPARE(Window->Panel2->x() - qRound(8 * Zoom), (Window->width() - Used) / 2);
  }
  QCOMPARE(Window->Panel2->x(), Left + (200 + 201 + 2) / 2);
}

void TestZoom::insideAtSmallSizes_data() {
  QTest::addColumn<QString>("sweep");
  QTest::addColumn<bool>("won");
  for (const char* Sweep : {"the layout's shape", "taller", "wider"}) {
    QTest::addRow("%s, instructions", Sweep) << QString(Sweep) << false;
    QTest::addRow("%s, won", Sweep) << QString(Sweep) << true;
  }
}

// Small windows, swept pixel by pixel: there fonts rounded to whole pixels
// grow faster than the zoom and the first layout at the zoom often reaches
// past the window's edge or into the credit line, so it is laid out again
// smaller. Every control ends inside, above the credit line; the
// instructions are closed up where they must be, to no less than a pixel of
// leading, and from half the layout's size up they are whole.
void TestZoom::insideAtSmallSizes() {
  QFETCH(QString, sweep);
  QFETCH(bool, won);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  if (won) PlayOut(Window, true);
  Window->setMinimumSize(0, 0);
  const QSize Layout = Window->LayoutSize();
  QList<QSize> Sizes;
  if (sweep == "wider") {
    for (int Height = 98; Height <= 340; ++Height) Sizes << QSize(2600, Height);
  } else {
    for (int Width = 190; Width <= 440; ++Width) {
      const int Height = (Width * Layout.height() + Layout.width() - 1) / Layout.width();
      Sizes << QSize(Width, sweep == "taller" ? 1400 : Height);
    }
  }
  QTextEdit* Memo = Window->Memo1;
  for (const QSize Size : Sizes) {
    Window->resize(Size);
    const QString At = QStringLiteral("%1 x %2, zoom %3: ")
                           .arg(Size.width())
                           .arg(Size.height())
                           .arg(Window->Zoom().Factor);
    const QRect Room(0, 0, Size.width(), Window->StaticText1->y());
    for (const char* Name : Controls) {
      const auto* Control = Window->findChild<QWidget*>(Name);
      if (Control->isVisibleTo(&*Window))
        QVERIFY2(Room.contains(InWindow(Control, &*Window)), qPrintable(At + Name));
    }
    if (won) continue;
    const QTextBlockFormat Format = Memo->document()->begin().blockFormat();
    if (Format.lineHeightType() == QTextBlockFormat::FixedHeight) {
      QVERIFY2(Format.lineHeight() >= Memo->font().pixelSize() + 1,
               qPrintable(At + "lines closed up past a pixel of leading"));
    } else {
      QCOMPARE(Format.lineHeightType(), int(QTextBlockFormat::SingleHeight));
    }
    if (Window->Zoom().Factor >= 0.5)
      QVERIFY2(Memo->document()->size().height() <= Memo->height(),
               qPrintable(At + "the instructions run past the bottom"));
  }
}

void TestZoom::marginsAtTheLeastSize_data() {
  QTest::addColumn<bool>("won");
  QTest::newRow("instructions") << false;
  QTest::newRow("won") << true;
}

// At its least size the window keeps a margin right of and below its
// controls, each label with its longest text (a won game's outcome).
void TestZoom::marginsAtTheLeastSize() {
  QFETCH(bool, won);
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  if (won) PlayOut(Window, true);
  Window->resize(Window->minimumSize());
  QCOMPARE(Window->size(), Window->LayoutSize());
  QRect Reach;
  for (const char* Name : Controls) {
    const auto* Control = Window->findChild<QWidget*>(Name);
    if (Control->isVisibleTo(&*Window)) Reach |= InWindow(Control, &*Window);
  }
  QVERIFY2(Reach.right() + 1 + WindowMargin <= Window->width(),
           qPrintable(QString::number(Reach.right())));
  QVERIFY2(Reach.bottom() + 1 + WindowMargin <= Window->StaticText1->y(),
           qPrintable(QString::number(Reach.bottom())));
}

QTEST_MAIN(TestZoom)
#include "zoom_test.moc"
