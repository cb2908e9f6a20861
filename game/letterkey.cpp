// SPDX-License-Identifier: GPL-3.0-or-later
#include "letterkey.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include "colours.h"

QString KeyName(char Letter, TLetterKey::TState State) {
  // The letter is a placeholder, so that a language may put it elsewhere.
  const QString Name(QLatin1Char{Letter});
  switch (State) {
    case TLetterKey::TState::InWord:
      return TLetterKey::tr("%1, in the word").arg(Name);
    case TLetterKey::TState::NotInWord:
      return TLetterKey::tr("%1, not in the word").arg(Name);
    default:
      return TLetterKey::tr("%1, not tried").arg(Name);
  }
}

TLetterKey::TLetterKey(char Letter, QWidget* parent) : QAbstractButton(parent), KeyLetter(Letter) {
  setObjectName(QStringLiteral("Key%1").arg(QLatin1Char{Letter}));
  setText(QString(QLatin1Char{Letter}));
  setAccessibleName(KeyName(Letter, KeyState));
  // The band gives the Tab stop to one key at a time; a click never takes
  // the focus from the letter box.
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void TLetterKey::SetState(TState State) {
  if (State == KeyState) return;
  KeyState = State;
  setAccessibleName(KeyName(KeyLetter, KeyState));
  update();
}

QSize TLetterKey::sizeHint() const { return {40, 32}; }

namespace {

// The outline's width on a key of that height.
qreal LineWidth(int Height) { return std::max(1.0, Height / 16.0); }

// A key's rounded face in that colour. The keys' faces differ only by
// colour, so each is drawn once for a size and copied to every key.
QPixmap KeyFace(QSize Size, qreal PixelRatio, const QColor& Colour) {
  const QString Name = QStringLiteral("hangman-letter-key-%1x%2@%3-%4")
                           .arg(Size.width())
                           .arg(Size.height())
                           .arg(PixelRatio)
                           .arg(Colour.rgba());
  QPixmap Face;
  if (QPixmapCache::find(Name, &Face)) return Face;
  Face = QPixmap(Size * PixelRatio);
  Face.setDevicePixelRatio(PixelRatio);
  Face.fill(Qt::transparent);
  QPainter Painter(&Face);
  Painter.setRenderHint(QPainter::Antialiasing);
  const qreal Line = LineWidth(Size.height());
  const QRectF Box = QRectF(QPointF(0, 0), QSizeF(Size)).adjusted(0.5, 0.5, -0.5, -0.5);
  Painter.setPen(QPen(Qt::black, Line));
  Painter.setBrush(Colour);
  Painter.drawRoundedRect(Box.adjusted(Line / 2, Line / 2, -Line / 2, -Line / 2), Line * 2,
                          Line * 2);
  Painter.end();
  QPixmapCache::insert(Name, Face);
  return Face;
}

}  // namespace

void TLetterKey::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  const QRectF Box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor Face = Qt::white, Ink = Qt::black;
  if (KeyState == TState::InWord) Face = Blue, Ink = Qt::white;
  if (KeyState == TState::NotInWord) Face = Red, Ink = Qt::white;
  if (isDown() && KeyState == TState::NotTried) Face = Aqua;
  const qreal Line = LineWidth(height());
  Painter.drawPixmap(0, 0, KeyFace(size(), devicePixelRatioF(), Face));
  Painter.setRenderHint(QPainter::Antialiasing);

  Painter.setPen(Ink);
  Painter.setFont(font());
  Painter.drawText(rect(), Qt::AlignCenter, text());

  QPen Mark(Ink, Line * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  Painter.setPen(Mark);
  Painter.setBrush(Qt::NoBrush);
  const qreal W = width(), H = height();
  if (KeyState == TState::InWord) {
    // A tick in the lower right corner.
    QPainterPath Tick;
    Tick.moveTo(W * 0.70, H * 0.72);
    Tick.lineTo(W * 0.78, H * 0.82);
    Tick.lineTo(W * 0.92, H * 0.58);
    Painter.drawPath(Tick);
  } else if (KeyState == TState::NotInWord) {
    // The letter struck through from corner to corner.
    Painter.drawLine(QPointF(W * 0.22, H * 0.80), QPointF(W * 0.78, H * 0.20));
  }
  if (hasFocus()) {
    Painter.setPen(QPen(Ink, Line, Qt::DotLine));
    Painter.drawRect(Box.adjusted(Line * 2.5, Line * 2.5, -Line * 2.5, -Line * 2.5));
  }
}

void TLetterKey::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      emit MoveAsked(this, Event->key());
      return;
    default:
      break;
  }
  const QString Text = Event->text();
  if (Text.size() == 1 && Text[0].isLetter() && Text[0].unicode() < 128 &&
      !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    emit LetterTyped(static_cast<char>(Text[0].toUpper().unicode()));
    return;
  }
  QAbstractButton::keyPressEvent(Event);
}

void TLetterKey::mouseReleaseEvent(QMouseEvent* Event) {
  ByPointer = true;
  QAbstractButton::mouseReleaseEvent(Event);
  ByPointer = false;
}
