// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: shows its TCanvas at the canvas's size, one
// device-independent pixel per pixel, drawn at the screen's pixel density. Until something is drawn
// the control is see-through, as the canvas only comes into being when first drawn on.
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

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  std::optional<TCanvas> Surface;
};
