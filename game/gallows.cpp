// SPDX-License-Identifier: GPL-3.0-or-later
#include "gallows.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <array>

#include "rules.h"

namespace {

struct TPieceShape {
  std::uint8_t Kind;
  QPoint P1;
  QPoint P2;
  const char* Name;
};

const std::array<TPieceShape, 12> PieceShapes{{
    {LinePiece, {200, 350}, {50, 350}, QT_TRANSLATE_NOOP("THPiece", "ground beam")},
    {LinePiece, {50, 350}, {50, 50}, QT_TRANSLATE_NOOP("THPiece", "upright")},
    {LinePiece, {50, 50}, {125, 50}, QT_TRANSLATE_NOOP("THPiece", "cross beam")},
    {LinePiece, {125, 50}, {125, 75}, QT_TRANSLATE_NOOP("THPiece", "rope")},
    {HeadPiece, {100, 75}, {150, 125}, QT_TRANSLATE_NOOP("THPiece", "head")},
    {LinePiece, {125, 125}, {125, 225}, QT_TRANSLATE_NOOP("THPiece", "body")},
    {LinePiece, {125, 150}, {75, 175}, QT_TRANSLATE_NOOP("THPiece", "left arm")},
    {LinePiece, {125, 150}, {175, 175}, QT_TRANSLATE_NOOP("THPiece", "right arm")},
    {LinePiece, {125, 225}, {100, 300}, QT_TRANSLATE_NOOP("THPiece", "left leg")},
    {LinePiece, {100, 300}, {90, 290}, QT_TRANSLATE_NOOP("THPiece", "left foot")},
    {LinePiece, {125, 225}, {150, 300}, QT_TRANSLATE_NOOP("THPiece", "right leg")},
    {LinePiece, {150, 300}, {160, 290}, QT_TRANSLATE_NOOP("THPiece", "right foot")},
}};
static_assert(PieceShapes.size() == FigurePieces);

}  // namespace

std::vector<THPiece> MakePieces() {
  std::vector<THPiece> Pieces;
  for (const TPieceShape& Shape : PieceShapes) Pieces.push_back({Shape.Kind, Shape.P1, Shape.P2});
  return Pieces;
}

const char* PieceName(int Number) {
  if (Number < 1 || Number > static_cast<int>(PieceShapes.size())) return "";
  return PieceShapes[static_cast<std::size_t>(Number - 1)].Name;
}

namespace {

QImage WhitePicture(qreal Ratio) {
  QImage Picture(qRound(TCanvas::Width * Ratio), qRound(TCanvas::Height * Ratio),
                 QImage::Format_RGB32);
  Picture.setDevicePixelRatio(Ratio);
  Picture.fill(Qt::white);
  return Picture;
}

}  // namespace

TCanvas::TCanvas(qreal DevicePixelRatio) : Picture(WhitePicture(DevicePixelRatio)) {}

void TCanvas::SetDevicePixelRatio(qreal Ratio) {
  if (Ratio <= 0 || Ratio == DevicePixelRatio()) return;
  Picture = WhitePicture(Ratio);
  for (const TStroke& Stroke : Strokes) Paint(Stroke);
}

void TCanvas::MoveTo(QPoint P) { PenPos = P; }

void TCanvas::LineTo(QPoint P) {
  Draw({TStroke::Line, PenPos, P, PenWidth, PenColor, BrushColor});
  PenPos = P;
}

void TCanvas::Ellipse(QPoint P1, QPoint P2) {
  Draw({TStroke::Ellipse, P1, P2, PenWidth, PenColor, BrushColor});
}

void TCanvas::Rectangle(QPoint P1, QPoint P2) {
  Draw({TStroke::Rectangle, P1, P2, PenWidth, PenColor, BrushColor});
}

void TCanvas::Draw(TStroke Stroke) {
  // A rectangle over the whole picture hides everything drawn before it.
  const QRect Box = QRect(Stroke.P1, Stroke.P2 - QPoint(1, 1)).normalized();
  if (Stroke.Shape == TStroke::Rectangle && Box.contains(QRect(0, 0, Width, Height)))
    Strokes.clear();
  Strokes.push_back(Stroke);
  Paint(Stroke);
}

void TCanvas::Paint(const TStroke& Stroke) {
  // The painter scales by the image's pixel ratio: the same picture, in
  // finer pixels.
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  switch (Stroke.Shape) {
    case TStroke::Line:
      Painter.setPen(
          QPen(Stroke.PenColor, Stroke.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      Painter.drawLine(Stroke.P1, Stroke.P2);
      break;
    case TStroke::Ellipse:
      Painter.setPen(QPen(Stroke.PenColor, Stroke.PenWidth));
      Painter.setBrush(Stroke.BrushColor);
      Painter.drawEllipse(QRectF(QPointF(Stroke.P1), QPointF(Stroke.P2)));
      break;
    case TStroke::Rectangle: {
      // Painted as two fills rather than a stroke, so the frame is exactly
      // PenWidth pixels wide on every side and stays inside the picture.
      const QRect Box = QRect(Stroke.P1, Stroke.P2 - QPoint(1, 1)).normalized();
      Painter.fillRect(Box, Stroke.PenColor);
      Painter.fillRect(
          Box.adjusted(Stroke.PenWidth, Stroke.PenWidth, -Stroke.PenWidth, -Stroke.PenWidth),
          Stroke.BrushColor);
      break;
    }
  }
}

void DrawPiece(TCanvas& Canvas, const THPiece& Piece, QColor Color, QColor Background) {
  if (Piece.Kind == LinePiece) {
    Canvas.PenWidth = 4;
    Canvas.PenColor = Color;
    if (Color == Background) Canvas.BrushColor = Color;
    Canvas.MoveTo(Piece.P1);
    Canvas.LineTo(Piece.P2);
  } else if (Piece.Kind == HeadPiece) {
    const QPoint P1 = Piece.P1;
    const int w = Piece.P2.x() - P1.x();
    const int h = Piece.P2.y() - P1.y();
    // m tenths of the box, truncated toward zero as in the face's layout.
    auto At = [&](int mx, int my) { return P1 + QPoint(mx * w / 10, my * h / 10); };
    Canvas.Ellipse(Piece.P1, Piece.P2);
    for (int Eye : {3, 7}) {
      Canvas.MoveTo(At(Eye - 1, 3));
      Canvas.LineTo(At(Eye + 1, 3));
      Canvas.MoveTo(At(Eye, 2));
      Canvas.LineTo(At(Eye, 4));
    }
    Canvas.Ellipse(At(4, 7), At(6, 8));
  }
}
