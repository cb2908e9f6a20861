// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvtml.h"

#include <QXmlStreamReader>

namespace {

// Entities may be declared in the document's own DTD; a few nested ones are
// normal, a billion laughs is not.
constexpr int EntityExpansionLimit = 4096;

void Prepare(QXmlStreamReader& Xml) { Xml.setEntityExpansionLimit(EntityExpansionLimit); }

QString ElementText(QXmlStreamReader& Xml) {
  return Xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
}

QString CutHint(QString Hint) {
  if (Hint.size() <= KvtmlLongestHint) return Hint;
  qsizetype Cut = Hint.lastIndexOf(' ', KvtmlLongestHint - 1);
  if (Cut <= 0) Cut = KvtmlLongestHint - 1;
  Hint.truncate(Cut);
  return Hint + QChar(0x2026);
}

void Keep(TLexEntries& Entries, const QString& Text, const QString& Hint) {
  if (Text.isEmpty() || Text.size() > KvtmlLongestText) return;
  Entries.push_back({Text, CutHint(Hint)});
}

// <translation>: its <text> and <comment>; the reader ends on its end tag.
void ReadTranslation(QXmlStreamReader& Xml, QString& Text, QString& Hint) {
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"text")
      Text = ElementText(Xml);
    else if (Xml.name() == u"comment")
      Hint = ElementText(Xml);
    else
      Xml.skipCurrentElement();
  }
}

// <entry>: the first translation only, whatever its id.
void ReadEntry(QXmlStreamReader& Xml, TLexEntries& Entries) {
  bool Seen = false;
  QString Text, Hint;
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"translation" && !Seen) {
      Seen = true;
      ReadTranslation(Xml, Text, Hint);
    } else {
      Xml.skipCurrentElement();
    }
  }
  if (Seen) Keep(Entries, Text, Hint);
}

// Version 1's <e>: the original in <o>, its remark (attribute r) the hint.
void ReadOldEntry(QXmlStreamReader& Xml, TLexEntries& Entries) {
  QString Text, Hint;
  bool Seen = false;
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"o" && !Seen) {
      Seen = true;
      Hint = Xml.attributes().value(QLatin1String("r")).toString().simplified();
      Text = ElementText(Xml);
    } else {
      Xml.skipCurrentElement();
    }
  }
  if (Seen) Keep(Entries, Text, Hint);
}

void ReadInformation(QXmlStreamReader& Xml, QString& Title) {
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"title" && Title.isEmpty())
      Title = ElementText(Xml);
    else
      Xml.skipCurrentElement();
  }
}

QString Failure(const QXmlStreamReader& Xml) {
  return QStringLiteral("not a readable KVTML file (line %1: %2)")
      .arg(Xml.lineNumber())
      .arg(Xml.errorString());
}

}  // namespace

bool LooksLikeKvtml(const QByteArray& Bytes) {
  QXmlStreamReader Xml(Bytes);
  Prepare(Xml);
  return Xml.readNextStartElement() && Xml.name() == u"kvtml";
}

TReadResult<TKvtml> ReadKvtml(const QByteArray& Bytes) {
  QXmlStreamReader Xml(Bytes);
  Prepare(Xml);
  if (!Xml.readNextStartElement()) return TReadResult<TKvtml>::Failure(Failure(Xml));
  if (Xml.name() != u"kvtml")
    return TReadResult<TKvtml>::Failure(QStringLiteral("not a KVTML file"));
  TKvtml Result;
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"information") {
      ReadInformation(Xml, Result.Title);
    } else if (Xml.name() == u"entries") {
      while (Xml.readNextStartElement()) {
        if (Xml.name() == u"entry")
          ReadEntry(Xml, Result.Entries);
        else
          Xml.skipCurrentElement();
      }
    } else if (Xml.name() == u"e") {
      ReadOldEntry(Xml, Result.Entries);
    } else {
      Xml.skipCurrentElement();
    }
  }
  // What follows the root must be well-formed too: a file cut short is not
  // taken for a shorter vocabulary.
  while (!Xml.atEnd()) Xml.readNext();
  if (Xml.hasError()) return TReadResult<TKvtml>::Failure(Failure(Xml));
  return Result;
}

QString ReadKvtmlTitle(const QByteArray& Bytes) {
  QXmlStreamReader Xml(Bytes);
  Prepare(Xml);
  if (!Xml.readNextStartElement() || Xml.name() != u"kvtml") return {};
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"information") {
      QString Title;
      ReadInformation(Xml, Title);
      return Xml.hasError() ? QString() : Title;
    }
    // The information block comes first; past it there is no title.
    if (Xml.name() == u"entries" || Xml.name() == u"e") return {};
    Xml.skipCurrentElement();
  }
  return {};
}
