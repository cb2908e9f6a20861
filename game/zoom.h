// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout drawn at a scale: every place, size and font size of
// the layout multiplied by one factor and rounded to whole pixels, so the
// window looks the same at every size, only larger or smaller.
#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

struct TZoom {
  qreal Factor = 1;

  // Lengths round to the nearest pixel; a length that was not nothing stays
  // at least one pixel.
  int Pixels(int Length) const;
  // A box's edges round on their own, so boxes that meet still meet.
  QRect Place(QRect Box) const;
};

// The largest factor at which a layout of size Layout fits inside Client, in
// width and in height; 1 for an empty layout.
qreal FittingZoom(QSize Client, QSize Layout);
// Where a layout Layout wide at Zoom begins, for it to stand centred in a
// Client that is wider; 0 when it is not.
int CentredLeft(int Client, int Layout, const TZoom& Zoom);

// The controls of a window with their places and fonts at zoom 1, laid out
// again at any zoom. A control placed on the window itself moves with the
// layout's left edge; one inside a panel keeps to its panel.
class TZoomedLayout {
 public:
  // Takes the window's own font, the one its controls inherit.
  void SetWindow(QWidget* Window);
  // Takes Control's place and font as they stand: the layout at zoom 1. A
  // control that grows with its text keeps its place as the least it takes
  // (from now on); one of fixed size stays fixed, at the size the zoom gives.
  void Add(QWidget* Control, bool Grows = false);
  // Takes only Control's font, which follows the zoom; the window places
  // Control itself.
  void AddFont(QWidget* Control);
  // The controls' places and fonts at Zoom, the window's controls shifted
  // right by Left.
  void Apply(const TZoom& Zoom, int Left);
  // The controls inside Panel keep their places and fonts, and Panel the
  // window's font at zoom 1, until Release(Panel) lays them out at the zoom
  // of the last Apply: a panel hidden until it is needed costs the layout
  // nothing, not even loading its fonts at the zoom the window opens at.
  void Hold(QWidget* Panel);
  void Release(QWidget* Panel);

 private:
  struct TPlace;
  // Item's place and font at the last Apply's zoom, shifted by Left.
  void Put(const TPlace& Item, int Left) const;
  bool Held(const TPlace& Item) const;

  struct TPlace {
    QPointer<QWidget> Control;
    QRect Box;
    QFont Font;
    bool OwnFont;
    bool Grows;
    bool Fixed;
    bool FontOnly = false;
  };
  QPointer<QWidget> Window;
  QFont WindowFont;
  QList<TPlace> Places;
  QList<QPointer<QWidget>> HeldPanels;
  TZoom LastZoom;
};
