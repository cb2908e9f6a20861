// SPDX-License-Identifier: GPL-3.0-or-later
#include "hintlist.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

namespace {

TReadResult<QString> Utf8Text(const QByteArray& Bytes) {
  QStringDecoder Decode(QStringDecoder::Utf8);
  QString Text = Decode(Bytes);
  if (Decode.hasError()) return TReadResult<QString>::Failure(QStringLiteral("not UTF-8 text"));
  return Text;
}

}  // namespace

TLexRead ReadHintList(const QByteArray& Bytes) {
  const auto Text = Utf8Text(Bytes);
  if (!Text) return TLexRead::Failure(Text.error());
  TLexEntries Entries;
  qsizetype LineNumber = 0;
  for (QStringView Line : QStringView(*Text).split(u'\n')) {
    ++LineNumber;
    if (Line.endsWith(u'\r')) Line.chop(1);
    if (Line.trimmed().isEmpty()) continue;
    const qsizetype Tab = Line.indexOf(u'\t');
    const QString Word = Tab < 0 ? QString() : Line.left(Tab).trimmed().toString();
    if (Tab < 0 || Word.isEmpty())
      return TLexRead::Failure(
          QStringLiteral("line %1 is not a word, a tab and a hint").arg(LineNumber));
    Entries.push_back({Word, Line.mid(Tab + 1).toString().simplified()});
  }
  return Entries;
}

bool LooksLikeHintList(const QByteArray& Bytes) {
  const auto Entries = ReadHintList(Bytes);
  if (!Entries || Entries->empty()) return false;
  for (const TLexEntry& Entry : *Entries)
    if (Entry.Text.contains(u' ')) return false;
  return true;
}
