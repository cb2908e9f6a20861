// SPDX-License-Identifier: GPL-3.0-or-later
// A ring drawn around whichever of a few controls has the keyboard focus, in
// the window's text colour, on the window's own background just outside the
// control: seen whatever the style draws, which on the game's lime may be
// next to nothing.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class TFocusRing : public QWidget {
 public:
  static constexpr int Gap = 1;    // background left between control and ring
  static constexpr int Width = 2;  // of the ring's line

  // Targets are children of Parent; the ring follows the focus among them.
  TFocusRing(QWidget* Parent, const QList<QWidget*>& Targets);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  void Follow(QWidget* Focus);

  QList<QPointer<QWidget>> Targets;
};
