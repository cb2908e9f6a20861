// SPDX-License-Identifier: GPL-3.0-or-later
#include "sortedlines.h"

namespace {

int CompareField(QByteArrayView Line, QByteArrayView Key) {
  qsizetype Blank = Line.indexOf(' ');
  if (Blank < 0) Blank = Line.size();
  return QByteArrayView(Line.data(), Blank).compare(Key);
}

}  // namespace

QByteArrayView FindSortedLine(QByteArrayView Lines, QByteArrayView Key) {
  if (Key.isEmpty()) return {};
  // Lo is always the start of a line, Hi the start of one or the end.
  qsizetype Lo = 0, Hi = Lines.size();
  while (Lo < Hi) {
    const qsizetype Mid = Lo + (Hi - Lo) / 2;
    qsizetype Start = Mid;
    while (Start > Lo && Lines[Start - 1] != '\n') --Start;
    qsizetype End = Lines.indexOf('\n', Start);
    if (End < 0 || End > Hi) End = Hi;
    const QByteArrayView Line(Lines.data() + Start, End - Start);
    const int Order = CompareField(Line, Key);
    if (Order == 0) return Line;
    if (Order < 0)
      Lo = End + 1;
    else
      Hi = Start;
  }
  return {};
}
