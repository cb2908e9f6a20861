// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: shows its TCanvas at the window's zoom, drawn in the
// screen's own pixels at the screen's pixel density, never a scaled bitmap.
// Until something is drawn the control is see-through, as the canvas only
// comes into being when first drawn on.
#pragma once

#include <QWidget>
#include <optional>

#include "gallows.h"

class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent = nullptr);

  // The canvas, created white on first use; call update() after drawing.
  TCanvas& Canvas();
  bool HasCanvas() const { return Surface.has_value(); }
  // Screen pixels per picture pixel, before the screen's own density; the
  // picture is drawn again at the next paint.
  void SetZoom(qreal Zoom);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  qreal Zoom = 1;
  std::optional<TCanvas> Surface;
};
