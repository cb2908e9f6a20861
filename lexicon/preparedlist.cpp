// SPDX-License-Identifier: GPL-3.0-or-later
#include "preparedlist.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The files the categories' words come from: the sense counts, and the noun
// index and data that tell a common noun from a name.
constexpr const char* SourceFiles[] = {"cntlist.rev", "index.noun", "data.noun"};

// ReadPreparedList compares the whole first line with this text and the stamp, so a change here
// makes lists already written unreadable.
constexpr char Header[] = "# hangman category words from WordNet ";

}  // namespace

// A missing file is noted as -1 for both numbers, as in "index.noun=-1@-1", so the stamp changes
// when the file appears later.
QString WordNetStamp(const QString& WordNetFolder) {
  QString Stamp;
  for (const char* Name : SourceFiles) {
    const QFileInfo Info(QDir(WordNetFolder).filePath(QString::fromLatin1(Name)));
    Stamp += QStringLiteral("%1=%2@%3 ")
                 .arg(QString::fromLatin1(Name))
                 .arg(Info.exists() ? Info.size() : -1)
                 .arg(Info.exists() ? Info.lastModified().toSecsSinceEpoch() : -1);
  }
  return Stamp.trimmed();
}

std::optional<TLexEntries> ReadPreparedList(const QString& Path, const QString& Stamp) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray Text = File.readAll();
  qsizetype At = Text.indexOf('\n');
  if (At < 0 || Text.first(At) != QByteArray(Header) + Stamp.toUtf8()) return std::nullopt;
  TLexEntries Entries;
  // At stands on a line end before each step, so the increment moves it to the start of the next
  // line. Empty lines are passed over, and a last line without a line end is still read.
  while (++At < Text.size()) {
    qsizetype End = Text.indexOf('\n', At);
    if (End < 0) End = Text.size();
    if (End > At) Entries.push_back({QString::fromUtf8(Text.sliced(At, End - At)), {}});
    At = End;
  }
  return Entries;
}

// QSaveFile puts the new file in place only at commit, which also reports a failed write, so a
// failure leaves an earlier list as it was. Hints are not written.
bool WritePreparedList(const QString& Path, const QString& Stamp, const TLexEntries& Entries) {
  QSaveFile File(Path);
  if (!File.open(QIODevice::WriteOnly)) return false;
  QByteArray Text = QByteArray(Header) + Stamp.toUtf8() + '\n';
  for (const TLexEntry& Entry : Entries) Text += Entry.Text.toUtf8() + '\n';
  File.write(Text);
  return File.commit();
}
