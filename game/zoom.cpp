// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include <algorithm>
#include <cmath>

int TZoom::Pixels(int Length) const {
  const int Zoomed = qRound(Length * Factor);
  if (Length > 0) return std::max(Zoomed, 1);
  return Zoomed;
}

QRect TZoom::Place(QRect Box) const {
  const int Left = qRound(Box.x() * Factor);
  const int Top = qRound(Box.y() * Factor);
  const int Right = qRound((Box.x() + Box.width()) * Factor);
  const int Bottom = qRound((Box.y() + Box.height()) * Factor);
  return QRect(Left, Top, std::max(Right - Left, Box.width() > 0 ? 1 : 0),
               std::max(Bottom - Top, Box.height() > 0 ? 1 : 0));
}

qreal FittingZoom(QSize Client, QSize Layout) {
  if (Layout.width() <= 0 || Layout.height() <= 0) return 1;
  const qreal Zoom =
      std::min(qreal(Client.width()) / Layout.width(), qreal(Client.height()) / Layout.height());
  return Zoom > 0 ? Zoom : 1;
}

int CentredLeft(int Client, int Layout, const TZoom& Zoom) {
  return std::max(0, (Client - Zoom.Pixels(Layout)) / 2);
}

void TZoomedLayout::SetWindow(QWidget* Window) {
  this->Window = Window;
  WindowFont = Window->font();
}

void TZoomedLayout::AddFont(QWidget* Control) {
  Places.push_back({Control, Control->geometry(), Control->font(),
                    Control->testAttribute(Qt::WA_SetFont), false, false, true});
}

void TZoomedLayout::Add(QWidget* Control, bool Grows) {
  const bool Fixed = Control->minimumSize() == Control->maximumSize();
  // As the layout at zoom 1 leaves it, so that laying it out there again
  // changes nothing.
  if (Grows) Control->setMinimumSize(Control->size());
  Places.push_back({Control, Control->geometry(), Control->font(),
                    Control->testAttribute(Qt::WA_SetFont), Grows, Fixed});
}

namespace {

QFont Zoomed(QFont Font, const TZoom& Zoom) {
  if (Font.pixelSize() > 0) Font.setPixelSize(Zoom.Pixels(Font.pixelSize()));
  return Font;
}

}  // namespace

void TZoomedLayout::Apply(const TZoom& Zoom, int Left) {
  LastZoom = Zoom;
  // Fonts first, the window's before its controls' own, so that every size
  // below is taken in the font it is shown in.
  if (Window) Window->setFont(Zoomed(WindowFont, Zoom));
  for (const TPlace& Item : Places)
    if (Item.Control && Item.OwnFont && !Held(Item)) Item.Control->setFont(Zoomed(Item.Font, Zoom));
  for (const TPlace& Item : Places)
    if (!Held(Item)) Put(Item, Left);
}

void TZoomedLayout::Hold(QWidget* Panel) {
  if (HeldPanels.contains(Panel)) return;
  HeldPanels.push_back(Panel);
  // Its own font, so that the window's, set anew at every zoom, stops at it.
  Panel->setFont(Panel->font());
}

void TZoomedLayout::Release(QWidget* Panel) {
  if (!HeldPanels.removeAll(Panel)) return;
  Panel->setFont(QFont());  // the window's again
  for (const TPlace& Item : Places)
    if (Item.Control && Item.Control->parentWidget() == Panel) {
      if (Item.OwnFont) Item.Control->setFont(Zoomed(Item.Font, LastZoom));
      Put(Item, 0);
    }
}

bool TZoomedLayout::Held(const TPlace& Item) const {
  return Item.Control && HeldPanels.contains(Item.Control->parentWidget());
}

void TZoomedLayout::Put(const TPlace& Item, int Left) const {
  QWidget* Control = Item.Control;
  if (!Control || Item.FontOnly) return;
  QRect Box = LastZoom.Place(Item.Box);
  if (Control->parentWidget() == Window) Box.translate(Left, 0);
  if (Item.Fixed) {
    Control->setFixedSize(Box.size());
    Control->move(Box.topLeft());
  } else if (Item.Grows) {
    Control->setMinimumSize(Box.size());
    Control->move(Box.topLeft());
    Control->adjustSize();
  } else {
    Control->setGeometry(Box);
  }
}
