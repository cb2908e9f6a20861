// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelsize.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>

std::optional<QSize> PlainLabelSize(const QLabel* Label, const QString& Text) {
  if (Label->wordWrap() || Qt::mightBeRichText(Text)) return std::nullopt;
  // As a label measures itself: its margin on every side, then for a text
  // an indent on the side it aligns to (a framed label without one indents
  // by an x) and the text's bounding box, for none the room of a character;
  // then the frame, and no less than its least size.
  const QFontMetrics Metrics = Label->fontMetrics();
  int HExtra = 2 * Label->margin(), VExtra = HExtra;
  const QMargins Frame = Label->contentsMargins();
  const int FrameWidth = Frame.left() + Frame.right(), FrameHeight = Frame.top() + Frame.bottom();
  QRect Box(0, 0, Metrics.averageCharWidth(), Metrics.lineSpacing());
  if (!Text.isEmpty()) {
    const Qt::Alignment Align =
        QStyle::visualAlignment(Label->layoutDirection(), Label->alignment());
    int Indent = Label->indent();
    if (Indent < 0 && Label->frameWidth() > 0)
      Indent = Metrics.horizontalAdvance(QLatin1Char('x')) - 2 * Label->margin();
    if (Indent > 0) {
      if (Align & (Qt::AlignLeft | Qt::AlignRight)) HExtra += Indent;
      if (Align & (Qt::AlignTop | Qt::AlignBottom)) VExtra += Indent;
    }
    const int Room =
        (Label->minimumWidth() > 0 ? Label->minimumWidth() : 2000) - HExtra - FrameWidth;
    // Centring only moves the box; left out, it rounds nothing.
    const int Flags = int(Align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    Box = Metrics.boundingRect(0, 0, Room, 2000, Flags, Text);
  }
  return QSize(Box.width() + HExtra + FrameWidth, Box.height() + VExtra + FrameHeight)
      .expandedTo(Label->minimumSize());
}
