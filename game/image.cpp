// SPDX-License-Identifier: GPL-3.0-or-later
#include "image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) { setFixedSize(TCanvas::Width, TCanvas::Height); }

TCanvas& TImage::Canvas() {
  if (!Surface) Surface.emplace(devicePixelRatioF() * Zoom);
  return *Surface;
}

void TImage::SetZoom(qreal Zoom) {
  if (Zoom == this->Zoom) return;
  this->Zoom = Zoom;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (!Surface) return;
  // Zoomed, or moved to a screen of another density: the picture is drawn
  // again in its pixels rather than scaled.
  Surface->SetDevicePixelRatio(devicePixelRatioF() * Zoom);
  // The picture's pixels are the control's, one for one; where the two sizes
  // round apart by a pixel, that row or column is shown twice or not at all,
  // never blended.
  QPainter Painter(this);
  Painter.drawImage(QRectF(rect()), Surface->Image());
}
