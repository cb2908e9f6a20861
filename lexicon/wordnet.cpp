// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordnet.h"

#include <QDir>

#include "sortedlines.h"

struct TWordNet::TMapped {
  QString Name;
  QFile File;
  QByteArrayView Bytes;
};

namespace {

const char* PartName(TPartOfSpeech Part) {
  switch (Part) {
    case TPartOfSpeech::Noun:
      return "noun";
    case TPartOfSpeech::Verb:
      return "verb";
    case TPartOfSpeech::Adjective:
      return "adj";
    case TPartOfSpeech::Adverb:
      break;
  }
  return "adv";
}

QByteArray LemmaKey(const QString& Word) {
  return Word.trimmed().toLower().replace(u' ', u'_').toUtf8();
}

// The blank-separated fields of a line, as views into it.
std::vector<QByteArrayView> Fields(QByteArrayView Line) {
  std::vector<QByteArrayView> Result;
  while (!Line.isEmpty()) {
    qsizetype Blank = Line.indexOf(' ');
    if (Blank < 0) Blank = Line.size();
    if (Blank > 0) Result.push_back(Line.first(Blank));
    Line = Line.sliced(std::min(Blank + 1, Line.size()));
  }
  return Result;
}

// An index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt
// tagsense_cnt synset_offset...; the offsets, most frequent sense first.
std::vector<qint64> SynsetOffsets(QByteArrayView Line) {
  const std::vector<QByteArrayView> Field = Fields(Line);
  std::vector<qint64> Offsets;
  if (Field.size() < 4) return Offsets;
  const qsizetype Synsets = Field[2].toLongLong();
  const qsizetype Pointers = Field[3].toLongLong();
  const std::size_t First = static_cast<std::size_t>(std::max<qsizetype>(4 + Pointers + 2, 0));
  for (std::size_t i = First; i < Field.size() && i < First + static_cast<std::size_t>(Synsets);
       ++i) {
    bool Ok = false;
    const qint64 Offset = Field[i].toLongLong(&Ok);
    if (Ok) Offsets.push_back(Offset);
  }
  return Offsets;
}

QByteArrayView LineAt(QByteArrayView Data, qint64 Offset) {
  if (Offset < 0 || Offset >= Data.size()) return {};
  qsizetype End = Data.indexOf('\n', Offset);
  if (End < 0) End = Data.size();
  return Data.sliced(Offset, End - Offset);
}

// A data line's gloss, after " | ", without its quoted examples.
QString Definition(QByteArrayView DataLine) {
  const qsizetype Bar = DataLine.indexOf(" | ");
  if (Bar < 0) return {};
  QByteArrayView Gloss = DataLine.sliced(Bar + 3);
  if (const qsizetype Example = Gloss.indexOf("; \""); Example >= 0) Gloss.truncate(Example);
  if (Gloss.startsWith('"')) return {};
  return QString::fromUtf8(Gloss).trimmed();
}

}  // namespace

TWordNet::TWordNet(QString Folder) : Folder(std::move(Folder)) {}
TWordNet::~TWordNet() = default;

QByteArrayView TWordNet::File(const QString& Name) const {
  for (const auto& Each : Mapped)
    if (Each->Name == Name) return Each->Bytes;
  auto Each = std::make_unique<TMapped>();
  Each->Name = Name;
  Each->File.setFileName(QDir(Folder).filePath(Name));
  if (Each->File.open(QIODevice::ReadOnly) && Each->File.size() > 0)
    if (const uchar* Bytes = Each->File.map(0, Each->File.size()))
      Each->Bytes = QByteArrayView(reinterpret_cast<const char*>(Bytes), Each->File.size());
  Mapped.push_back(std::move(Each));
  return Mapped.back()->Bytes;
}

const TWordNet::TPartFiles& TWordNet::Files(TPartOfSpeech Part) const {
  TPartFiles& Each = Parts[static_cast<std::size_t>(Part)];
  if (!Each.Mapped) {
    const QString Name = QString::fromLatin1(PartName(Part));
    Each = {true, File("index." + Name), File("data." + Name), File(Name + ".exc")};
  }
  return Each;
}

bool TWordNet::Available() const { return !File("index.noun").isEmpty(); }

QByteArrayView TWordNet::IndexLine(QByteArrayView Lemma, TPartOfSpeech Part) const {
  return FindSortedLine(Files(Part).Index, Lemma);
}

std::vector<QByteArray> TWordNet::Lemmas(const QString& Word, TPartOfSpeech Part) const {
  const QByteArray Key = LemmaKey(Word);
  if (Key.isEmpty()) return {};
  const TPartFiles& Part_ = Files(Part);
  return BaseForms(Key, Part, FindSortedLine(Part_.Exceptions, Key),
                   [&](const QByteArray& Lemma) { return !IndexLine(Lemma, Part).isEmpty(); });
}

QStringList TWordNet::DefinitionsOf(const QByteArray& Lemma, TPartOfSpeech Part) const {
  QStringList Result;
  const QByteArrayView Data = Files(Part).Data;
  for (const qint64 Offset : SynsetOffsets(IndexLine(Lemma, Part)))
    if (const QString Each = Definition(LineAt(Data, Offset)); !Each.isEmpty()) Result << Each;
  return Result;
}

QStringList TWordNet::Definitions(const QString& Word) const {
  QStringList Result;
  for (const TPartOfSpeech Part : PartsOfSpeech)
    for (const QByteArray& Lemma : Lemmas(Word, Part))
      for (const QString& Each : DefinitionsOf(Lemma, Part))
        if (!Result.contains(Each)) Result << Each;
  return Result;
}

QString TWordNet::FirstDefinition(const QString& Word) const {
  for (const TPartOfSpeech Part : PartsOfSpeech)
    for (const QByteArray& Lemma : Lemmas(Word, Part))
      if (const QStringList Each = DefinitionsOf(Lemma, Part); !Each.isEmpty()) return Each.front();
  return {};
}

bool TWordNet::IsCommonNoun(QByteArrayView Lemma) const {
  const std::vector<qint64> Offsets = SynsetOffsets(IndexLine(Lemma, TPartOfSpeech::Noun));
  if (Offsets.empty()) return false;
  // synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id]...
  QByteArrayView Line = LineAt(Files(TPartOfSpeech::Noun).Data, Offsets.front());
  if (const qsizetype Bar = Line.indexOf(" | "); Bar >= 0) Line.truncate(Bar);
  const std::vector<QByteArrayView> Field = Fields(Line);
  bool Ok = false;
  const std::size_t Words = Field.size() > 3 ? Field[3].toUInt(&Ok, 16) : 0;
  for (std::size_t i = 0; Ok && i < Words && 4 + 2 * i < Field.size(); ++i) {
    const QByteArrayView Written = Field[4 + 2 * i];
    if (Written.size() == Lemma.size() && Written.toByteArray().toLower() == Lemma)
      return Written == Lemma;
  }
  return false;
}
