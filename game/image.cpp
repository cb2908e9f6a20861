// SPDX-License-Identifier: GPL-3.0-or-later
#include "image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) { setFixedSize(TCanvas::Width, TCanvas::Height); }

TCanvas& TImage::Canvas() {
  if (!Surface) Surface.emplace(devicePixelRatioF());
  return *Surface;
}

void TImage::paintEvent(QPaintEvent*) {
  if (!Surface) return;
  // Moved to a screen of another density: the picture is drawn again in its
  // pixels rather than scaled.
  Surface->SetDevicePixelRatio(devicePixelRatioF());
  QPainter Painter(this);
  Painter.drawImage(QPoint(0, 0), Surface->Image());
}
