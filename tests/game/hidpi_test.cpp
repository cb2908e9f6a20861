// SPDX-License-Identifier: GPL-3.0-or-later
// The gallows picture on a screen of twice the density: drawn in the
// screen's own pixels, not blown up, in nothing but the pen's, the brush's
// and the frame's colours; and drawn anew when the density changes. The
// screen here is small (400 x 400 at this density): the window still fits it.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "form1.h"
#include "gallows.h"
#include "gametest.h"
#include "guesswording.h"
#include "image.h"

namespace {

constexpr qreal Ratio = 2;
const QRgb Red = qRgb(0xFF, 0x00, 0x00);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Black = qRgb(0x00, 0x00, 0x00);

QImage Pixels(const QImage& Image) {
  QImage Plain = Image.convertToFormat(QImage::Format_RGB32);
  Plain.setDevicePixelRatio(1);
  return Plain;
}

// Two games' worth of drawing, as the window does it: the first clearing of
// the run, First pieces in red, a clearing that leaves a red frame, then
// Second pieces.
void PlayOn(TCanvas& Canvas, int First, int Second) {
  const std::vector<THPiece> Pieces = MakePieces();
  const QPoint Corner(TCanvas::Width, TCanvas::Height);
  Canvas.Rectangle({0, 0}, Corner);
  for (int n = 0; n < First; ++n) DrawPiece(Canvas, Pieces[std::size_t(n)], Qt::red, Qt::green);
  Canvas.Rectangle({0, 0}, Corner);
  for (int n = 0; n < Second; ++n) DrawPiece(Canvas, Pieces[std::size_t(n)], Qt::red, Qt::green);
}

}  // namespace

class TestHighDensity : public QObject {
  Q_OBJECT

 private slots:
  void pictureAtDeviceResolution();
  void ratioChangeDrawsAnew_data();
  void ratioChangeDrawsAnew();
  void smallerThanTheLayout_data();
  void smallerThanTheLayout();

 private:
  TTempDir Dir;
};

void TestHighDensity::pictureAtDeviceResolution() {
  TGameWindow Window;
  QCOMPARE(Window->GallowsImage->devicePixelRatioF(), Ratio);
  Window.LoadWords(WritePlainWords(Dir, {"zzz"}));
  Window.SetLevel(3);  // 12 mistakes: the fifth miss draws the head
  Window.NewGame();
  Window.Type("abcde");
  QCOMPARE(Window->PiecesDrawn, 5);

  const QImage& Picture = Window->GallowsImage->Canvas().Image();
  QCOMPARE(Picture.size(), QSize(514, 786));
  QCOMPARE(Picture.devicePixelRatio(), Ratio);
  const QImage Device = Pixels(Picture);

  // Only the pen, the brush and the first clearing's black frame.
  QSet<QRgb> Colours;
  for (int y = 0; y < Device.height(); ++y)
    for (int x = 0; x < Device.width(); ++x) Colours << Device.pixel(x, y);
  QCOMPARE(Colours, (QSet<QRgb>{Red, White, Black}));

  // A picture blown up from its own pixels would be all 2 x 2 blocks.
  int Mixed = 0;
  for (int y = 0; y < Device.height(); y += 2)
    for (int x = 0; x < Device.width(); x += 2) {
      const QRgb Corner = Device.pixel(x, y);
      if (Device.pixel(x + 1, y) != Corner || Device.pixel(x, y + 1) != Corner ||
          Device.pixel(x + 1, y + 1) != Corner)
        ++Mixed;
    }
  QVERIFY2(Mixed > 0, "the picture is drawn at the picture's resolution and scaled");

  // The 4-pixel pen of the upright, at x = 50, covers 8 device pixels.
  int Covered = 0;
  for (int x = 80; x < 120; ++x) Covered += Device.pixel(x, 400) == Red;
  QCOMPARE(Covered, 8);

  // The control shows the picture pixel for pixel, and draws it anew when it
  // finds the picture at another density than the screen's.
  QCOMPARE(Pixels(Window->GallowsImage->grab().toImage()), Device);
  Window->GallowsImage->Canvas().SetDevicePixelRatio(1);
  QCOMPARE(Pixels(Window->GallowsImage->grab().toImage()), Device);
  QCOMPARE(Window->GallowsImage->Canvas().DevicePixelRatio(), Ratio);
}

void TestHighDensity::ratioChangeDrawsAnew_data() {
  QTest::addColumn<qreal>("from");
  QTest::addColumn<qreal>("to");
  QTest::newRow("1 to 2") << qreal(1) << qreal(2);
  QTest::newRow("2 to 1") << qreal(2) << qreal(1);
  QTest::newRow("1 to 1.5") << qreal(1) << qreal(1.5);
}

void TestHighDensity::ratioChangeDrawsAnew() {
  QFETCH(qreal, from);
  QFETCH(qreal, to);
  TCanvas Moved(from);
  PlayOn(Moved, 6, 4);
  Moved.SetDevicePixelRatio(to);
  TCanvas DrawnThere(to);
  PlayOn(DrawnThere, 6, 4);
  QCOMPARE(Moved.DevicePixelRatio(), to);
  QCOMPARE(Pixels(Moved.Image()), Pixels(DrawnThere.Image()));

  // Drawing goes on from the same pen and brush.
  const std::vector<THPiece> Pieces = MakePieces();
  for (TCanvas* Canvas : {&Moved, &DrawnThere})
    for (std::size_t n = 4; n < 8; ++n) DrawPiece(*Canvas, Pieces[n], Qt::red, Qt::green);
  QCOMPARE(Pixels(Moved.Image()), Pixels(DrawnThere.Image()));
}

void TestHighDensity::smallerThanTheLayout_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("outcome");
  QTest::newRow("won") << "cow" << ReprieveText;
  QTest::newRow("lost") << "abdefghijklm" << DeadText;
}

// The window's least size never exceeds the screen; filling the screen it is
// laid out below zoom 1, every control inside, the outcome whole.
void TestHighDensity::smallerThanTheLayout() {
  QFETCH(QString, keys);
  QFETCH(QString, outcome);
  TGameWindow Window;
  // The room inside the window's frame when the window, frame and all, fills
  // the screen.
  const QSize Screen = Window->screen()->availableGeometry().size() -
                       (Window->frameGeometry().size() - Window->size());
  QVERIFY2(Screen.width() < Window->LayoutSize().width(), "the screen is not small enough");
  QCOMPARE(Window->minimumSize(), Window->LayoutSize().boundedTo(Screen));

  Window.LoadWords(WritePlainWords(Dir, {"cow"}));
  Window.SetLevel(3);
  Window.NewGame();
  Window.Type(keys);
  Window->resize(Screen);
  QCOMPARE(Window->size(), Screen);
  QVERIFY(Window->Zoom().Factor < 1);
  const QRect Room(0, 0, Screen.width(), Window->StaticText1->y());
  for (const char* Name : {"PlayerPanel", "GallowsImage", "NewGameBtn", "Levelbar", "DeadLbl"}) {
    const auto* Control = Window->findChild<QWidget*>(Name);
    QVERIFY2(Room.contains(Control->geometry()), Name);
  }
  QCOMPARE(Window->DeadLbl->text(), outcome);
  QCOMPARE(Window->DeadLbl->size().expandedTo(Window->DeadLbl->sizeHint()),
           Window->DeadLbl->size());
  // The picture is drawn at the screen's density times the zoom.
  QCOMPARE(Window->GallowsImage->grab().toImage().size(), Window->GallowsImage->size() * Ratio);
}

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));  // before the screens are made
  QApplication App(argc, argv);
  TestHighDensity Test;
  return QTest::qExec(&Test, argc, argv);
}

#include "hidpi_test.moc"
