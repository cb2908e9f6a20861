// SPDX-License-Identifier: GPL-3.0-or-later
// The gallows picture, pixel by pixel, as a real game draws it: after each
// miss exactly the scheduled pieces appear, in pure red, and nothing else
// changes; the clearing at New Game keeps the pen as it stands; the whole
// figure to the stroke, and pieces drawn in the background colour.
#include <QLabel>
#include <QTest>

#include "form1.h"
#include "gametest.h"
#include "image.h"

namespace {

const QRgb Red = qRgb(0xFF, 0x00, 0x00);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Black = qRgb(0x00, 0x00, 0x00);
const QRgb Lime = qRgb(0x00, 0xFF, 0x00);  // the window's background
constexpr int PenWidth = 4;

// Pixels that only piece Number (1 to 12) paints: the middle of each line,
// and for the head its sides, the middle of the eyes and the top of the mouth.
QList<QPoint> PointsOf(const THPiece& Piece) {
  if (Piece.Kind == HeadPiece) return {{100, 100}, {150, 100}, {115, 90}, {135, 90}, {125, 110}};
  return {(Piece.P1 + Piece.P2) / 2};
}

QRect GrownBox(const THPiece& Piece) {
  return QRect(Piece.P1, Piece.P2).normalized().adjusted(-PenWidth, -PenWidth, PenWidth, PenWidth);
}

// Every pixel of the picture that differs between Before and After.
QList<QPoint> Changed(const QImage& Before, const QImage& After) {
  QList<QPoint> Points;
  for (int y = 0; y < After.height(); ++y)
    for (int x = 0; x < After.width(); ++x)
      if (Before.pixel(x, y) != After.pixel(x, y)) Points << QPoint(x, y);
  return Points;
}

// True when every pixel within Width of the edge has the colour Frame and
// every other pixel is white.
bool IsFramed(const QImage& Picture, int Width, QRgb Frame) {
  const QRect Inside = Picture.rect().adjusted(Width, Width, -Width, -Width);
  for (int y = 0; y < Picture.height(); ++y)
    for (int x = 0; x < Picture.width(); ++x)
      if (Picture.pixel(x, y) != (Inside.contains(x, y) ? White : Frame)) return false;
  return true;
}

}  // namespace

class TestGallows : public QObject {
  Q_OBJECT

 private slots:
  void piecesAfterEachMiss_data();
  void piecesAfterEachMiss();
  void completeFigure();
  void piecesInTheBackground();

 private:
  TTempDir Dir;
};

void TestGallows::piecesAfterEachMiss_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("maxMistakes");
  QTest::addColumn<QList<int>>("piecesAfterMiss");  // PiecesDrawn after miss 1, 2, ...

  QTest::newRow("12 mistakes") << 3 << 12 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  QTest::newRow("10 mistakes") << 5 << 10 << QList<int>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
  QTest::newRow("8 mistakes") << 9 << 8 << QList<int>{2, 3, 4, 5, 6, 8, 10, 12};
}

void TestGallows::piecesAfterEachMiss() {
  QFETCH(int, level);
  QFETCH(int, maxMistakes);
  QFETCH(QList<int>, piecesAfterMiss);
  TGameWindow Window;
  Window.LoadWords(
      WritePlainWords(Dir, {"zzz", "zzzz", "zzzzz", "zzzzzz", "zzzzzzz", "zzzzzzzz", "zzzzzzzzz"}));
  Window.SetLevel(level);
  QCOMPARE(Window->MaxMistakes, maxMistakes);
  QVERIFY(!Window->GallowsImage->HasCanvas());

  // The first clearing of the run: the pen is still black and 1 pixel wide.
  Window.NewGame();
  const TCanvas& Canvas = Window->GallowsImage->Canvas();
  QVERIFY(IsFramed(Canvas.Image(), 1, Black));
  QCOMPARE(Window->GallowsImage->accessibleDescription(), QString("No piece of the gallows drawn"));

  const std::vector<THPiece> Pieces = MakePieces();
  const QString Misses = "abcdefghijkl";
  int Drawn = 0;
  for (int Miss = 0; Miss < piecesAfterMiss.size(); ++Miss) {
    const QImage Before = Canvas.Image();
    Window.Type(Misses.mid(Miss, 1));
    const QImage After = Canvas.Image();
    const int Previously = Drawn;
    Drawn = piecesAfterMiss[Miss];
    QCOMPARE(Window->PiecesDrawn, Drawn);
    QCOMPARE(Window->MistakesLeft, maxMistakes - Miss - 1);
    QVERIFY(Window->GallowsImage->accessibleDescription().startsWith(
        QString("%1 of 12 pieces drawn: ").arg(Drawn)));

    QRegion Allowed;
    for (int Number = Previously + 1; Number <= Drawn; ++Number)
      Allowed += GrownBox(Pieces[static_cast<std::size_t>(Number - 1)]);
    const QList<QPoint> Points = Changed(Before, After);
    QVERIFY(!Points.isEmpty());
    for (const QPoint& P : Points) {
      QVERIFY2(After.pixel(P) == Red,
               qPrintable(QString("(%1, %2) is not pure red").arg(P.x()).arg(P.y())));
      QVERIFY2(Allowed.contains(P),
               qPrintable(QString("(%1, %2) lies outside the piece").arg(P.x()).arg(P.y())));
    }
    for (int Number = 1; Number <= 12; ++Number)
      for (const QPoint& P : PointsOf(Pieces[static_cast<std::size_t>(Number - 1)]))
        QVERIFY2(After.pixel(P) == (Number <= Drawn ? Red : White),
                 qPrintable(QString("piece %1 at (%2, %3) after miss %4")
                                .arg(Number)
                                .arg(P.x())
                                .arg(P.y())
                                .arg(Miss + 1)));
    // The head is filled with the white brush, and its eyes end where they should.
    for (const QPoint& P : {QPoint(125, 102), QPoint(115, 81), QPoint(135, 81), QPoint(106, 90)})
      QCOMPARE(After.pixel(P), White);
  }
  QCOMPARE(Window->DeadLbl->text(), QString("You're dead!"));
  QCOMPARE(Window.Boxes.Texts.size(), 1);

  // A miss beyond the complete figure draws nothing.
  const QImage Complete = Canvas.Image();
  Window->DrawNextPiece(Qt::red);
  QCOMPARE(Canvas.Image(), Complete);

  // The next clearing keeps the pen of the last line: a red frame 4 wide.
  Window.NewGame();
  QVERIFY(IsFramed(Canvas.Image(), PenWidth, Red));
}

// The whole figure after twelve misses, to the stroke: the feet end where
// they should, each eye is a cross of two strokes, and the description names
// every piece, the last one too, also after a miss beyond the figure.
void TestGallows::completeFigure() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"zzz"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type("abcdefghijkl");
  QCOMPARE(Window->PiecesDrawn, 12);
  const QImage& Picture = Window->GallowsImage->Canvas().Image();
  const QString All =
      "12 of 12 pieces drawn: ground beam, upright, cross beam, rope, head, body, left arm, "
      "right arm, left leg, left foot, right leg, right foot";
  QCOMPARE(Window->GallowsImage->accessibleDescription(), All);
  QCOMPARE(QString(PieceName(12)), QString("right foot"));

  // The right foot runs from the leg's end up to (160, 290), and no further.
  QCOMPARE(Picture.pixel(160, 290), Red);
  QCOMPARE(Picture.pixel(164, 286), White);
  QCOMPARE(Picture.pixel(90, 290), Red);
  QCOMPARE(Picture.pixel(86, 286), White);
  // Each eye: a stroke across (110 to 120, or 130 to 140, at 90) and one
  // down (85 to 95), in the pen of the rope before it.
  for (int Centre : {115, 135}) {
    for (const QPoint& P :
         {QPoint(Centre - 4, 90), QPoint(Centre + 4, 90), QPoint(Centre, 86), QPoint(Centre, 94)})
      QVERIFY2(Picture.pixel(P) == Red,
               qPrintable(QString("the eye at (%1, %2) is not red").arg(P.x()).arg(P.y())));
    for (const QPoint& P : {QPoint(Centre - 4, 86), QPoint(Centre + 4, 94)})
      QVERIFY2(Picture.pixel(P) == White,
               qPrintable(QString("(%1, %2) beside the eye is not white").arg(P.x()).arg(P.y())));
  }

  Window->DrawNextPiece(Qt::red);
  QCOMPARE(Window->GallowsImage->accessibleDescription(), All);
}

// Pieces drawn in the window's own lime take a lime brush too, so the head
// drawn after them is filled lime rather than white.
void TestGallows::piecesInTheBackground() {
  TGameWindow Window;
  Window.LoadWords(WritePlainWords(Dir, {"zzz"}));
  Window.SetLevel(3);
  Window.NewGame();
  for (int Piece = 1; Piece <= 5; ++Piece) Window->DrawNextPiece(QColor(Lime));
  const QImage& Picture = Window->GallowsImage->Canvas().Image();
  QCOMPARE(Picture.pixel(125, 102), Lime);
}

QTEST_MAIN(TestGallows)
#include "gallows_test.moc"
