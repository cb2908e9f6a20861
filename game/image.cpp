#include "image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) { setFixedSize(TCanvas::Width, TCanvas::Height); }

TCanvas& TImage::Canvas() {
  if (!Surface) Surface.emplace();
  return *Surface;
}

void TImage::paintEvent(QPaintEvent*) {
  if (!Surface) return;
  QPainter Painter(this);
  Painter.drawImage(QPoint(0, 0), Surface->Image());
}
