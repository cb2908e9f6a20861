// SPDX-License-Identifier: GPL-3.0-or-later
// The gallows figure: its twelve pieces in drawing order and the canvas they
// are drawn on, a white picture whose pen and brush persist between calls.
// How many pieces a miss adds is a rule of play (rules.h).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

struct THPiece {
  std::uint8_t Kind = 1;  // HeadPiece, LinePiece; anything else draws nothing
  QPoint P1;
  QPoint P2;
};

constexpr std::uint8_t HeadPiece = 0;  // an ellipse in the box P1-P2, with a face
constexpr std::uint8_t LinePiece = 2;  // a line from P1 to P2

// The twelve pieces: ground beam, upright, cross beam, rope, head, body,
// arms, legs and feet.
std::vector<THPiece> MakePieces();
// What piece Number (1 to 12) shows, for the picture's description.
const char* PieceName(int Number);

// A picture drawn without antialiasing, so that every pixel a piece touches
// takes exactly the pen's colour. Boxes run from P1 up to, not including, P2.
// Coordinates and pen widths are in the picture's own pixels; the image holds
// DevicePixelRatio screen pixels for each (the screen's density times the
// window's zoom), so a dense screen or a large window shows it sharp. At a
// ratio of 1 the two are the same.
class TCanvas {
 public:
  static constexpr int Width = 257;
  static constexpr int Height = 393;

  // White, black pen 1 pixel wide, white brush.
  explicit TCanvas(qreal DevicePixelRatio = 1);

  const QImage& Image() const { return Picture; }
  qreal DevicePixelRatio() const { return Picture.devicePixelRatio(); }
  // Draws the picture anew at Ratio from what has been drawn on it since it
  // was last covered whole, each stroke with the pen and brush it had.
  void SetDevicePixelRatio(qreal Ratio);

  void MoveTo(QPoint P);
  void LineTo(QPoint P);                 // with the pen; the pen then stands at P
  void Ellipse(QPoint P1, QPoint P2);    // outlined with the pen, filled with the brush
  void Rectangle(QPoint P1, QPoint P2);  // the outline lies inside the box

  int PenWidth = 1;
  QColor PenColor = Qt::black;
  QColor BrushColor = Qt::white;

 private:
  struct TStroke {
    enum TShape : std::uint8_t { Line, Ellipse, Rectangle } Shape;
    QPoint P1;
    QPoint P2;
    int PenWidth;
    QColor PenColor;
    QColor BrushColor;
  };
  void Draw(TStroke Stroke);
  void Paint(const TStroke& Stroke);

  QImage Picture;
  QPoint PenPos;
  // Since the picture was last covered whole: a clearing and the pieces of
  // one game, a few dozen at most.
  std::vector<TStroke> Strokes;
};

// Draws Piece in Color the way a miss does. A line sets the pen to 4 pixels
// in Color (and the brush too, when Color is the window's Background); the
// head uses the pen and brush as they stand.
void DrawPiece(TCanvas& Canvas, const THPiece& Piece, QColor Color, QColor Background);
