// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusring.h"

#include <QApplication>
#include <QPainter>

TFocusRing::TFocusRing(QWidget* Parent, const QList<QWidget*>& Targets) : QWidget(Parent) {
  for (QWidget* Target : Targets) {
    this->Targets << Target;
    Target->installEventFilter(this);
  }
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* Focus) { Follow(Focus); });
}

void TFocusRing::Follow(QWidget* Focus) {
  if (!Focus || !Targets.contains(Focus)) {
    hide();
    return;
  }
  const int Margin = Gap + Width;
  setGeometry(Focus->geometry().adjusted(-Margin, -Margin, Margin, Margin));
  raise();
  show();
}

bool TFocusRing::eventFilter(QObject* Watched, QEvent* Event) {
  // The focused control moved or grew, as when the window is laid out at
  // another zoom: the ring goes with it.
  if ((Event->type() == QEvent::Move || Event->type() == QEvent::Resize) &&
      Watched == QApplication::focusWidget())
    Follow(QApplication::focusWidget());
  return QWidget::eventFilter(Watched, Event);
}

void TFocusRing::paintEvent(QPaintEvent*) {
  // Two fills per side rather than a stroked rectangle: the same pixels at
  // any pen rule, and no antialiasing to fade it.
  QPainter Painter(this);
  const QColor Colour = parentWidget()->palette().color(QPalette::WindowText);
  const QRect Outer = rect();
  Painter.fillRect(QRect(0, 0, Outer.width(), Width), Colour);
  Painter.fillRect(QRect(0, Outer.height() - Width, Outer.width(), Width), Colour);
  Painter.fillRect(QRect(0, 0, Width, Outer.height()), Colour);
  Painter.fillRect(QRect(Outer.width() - Width, 0, Width, Outer.height()), Colour);
}
