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
class TCanvas {
 public:
  static constexpr int Width = 257;
  static constexpr int Height = 393;

  TCanvas();  // white, black pen 1 pixel wide, white brush

  const QImage& Image() const { return Picture; }

  void MoveTo(QPoint P);
  void LineTo(QPoint P);                 // with the pen; the pen then stands at P
  void Ellipse(QPoint P1, QPoint P2);    // outlined with the pen, filled with the brush
  void Rectangle(QPoint P1, QPoint P2);  // the outline lies inside the box

  int PenWidth = 1;
  QColor PenColor = Qt::black;
  QColor BrushColor = Qt::white;

 private:
  QImage Picture;
  QPoint PenPos;
};

// Draws Piece in Color the way a miss does. A line sets the pen to 4 pixels
// in Color (and the brush too, when Color is the window's Background); the
// head uses the pen and brush as they stand.
void DrawPiece(TCanvas& Canvas, const THPiece& Piece, QColor Color, QColor Background);
