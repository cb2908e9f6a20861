// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordnet.h"

#include <QDir>
#include <algorithm>

#include "sortedlines.h"

// Finds definitions by going from a word to its lemmas, from a lemma's index line to byte offsets,
// and from each offset to a line of the data file, whose gloss is cut down to the definition. The
// files behind this are mapped on first use and kept, each with its open QFile, for as long as the
// TWordNet lives. The views handed out point into those mappings and must not outlive it. The
// const look-ups fill these caches as they go, with no lock around them.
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

// Gives the form the index files use, which are compared byte for byte: " Guinea Pig" becomes
// "guinea_pig".
QByteArray LemmaKey(const QString& Word) {
  return Word.trimmed().toLower().replace(u' ', u'_').toUtf8();
}

// The blank-separated fields of a line, one after another, as views into it.
class TFieldCursor {
 public:
  explicit TFieldCursor(QByteArrayView Line) : Rest(Line) {}
  // Past the last field this gives an empty view, and so Number gives 0 there.
  QByteArrayView Next() {
    while (!Rest.isEmpty() && Rest.front() == ' ') Rest = Rest.sliced(1);
    qsizetype Blank = Rest.indexOf(' ');
    if (Blank < 0) Blank = Rest.size();
    const QByteArrayView Field = Rest.first(Blank);
    Rest = Rest.sliced(Blank);
    return Field;
  }
  void Skip(int Count) {
    while (Count-- > 0) Next();
  }
  qint64 Number() { return Next().toLongLong(); }

 private:
  QByteArrayView Rest;
};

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
  // A damaged line's counts are bounded before any sum is made of them.
  const qsizetype Pointers = std::clamp<qsizetype>(Field[3].toLongLong(), 0, 64);
  // The offsets start after the four leading fields, the pointer symbols and two more counts. In
  // "dog n 2 1 @ 2 1 00001 00002" there is one symbol, so First is 4 + 1 + 2 = 7, the field
  // "00001".
  const std::size_t First = static_cast<std::size_t>(std::max<qsizetype>(4 + Pointers + 2, 0));
  for (std::size_t i = First; i < Field.size() && i < First + static_cast<std::size_t>(Synsets);
       ++i) {
    bool Ok = false;
    const qint64 Offset = Field[i].toLongLong(&Ok);
    if (Ok) Offsets.push_back(Offset);
  }
  return Offsets;
}

// Offset is a byte position in the data file, as the index gives it. One outside the file gives an
// empty line, which Definition turns into an empty text.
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
  // Examples follow the definition after a semicolon: a gloss of: a small pet; "the cat sat" is
  // cut to: a small pet.
  if (const qsizetype Example = Gloss.indexOf("; \""); Example >= 0) Gloss.truncate(Example);
  // A gloss that opens with a quotation has no definition in front of it to show.
  if (Gloss.startsWith('"')) return {};
  return QString::fromUtf8(Gloss).trimmed();
}

}  // namespace

TWordNet::TWordNet(QString Folder) : Folder(std::move(Folder)) {}
TWordNet::~TWordNet() = default;

QByteArrayView TWordNet::File(const QString& Name) const {
  for (const auto& Each : Mapped)
    if (Each->Name == Name) return Each->Bytes;
  // The entry is kept even when opening or mapping fails, with empty Bytes, so a missing file is
  // not tried again. Holding it by pointer keeps the QFile in place when the vector grows.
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
  // The flag, not the views, says that the files were asked for, as a view stays empty when its
  // file is missing.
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

// A candidate counts as defined when the index of the same part of speech has a line for it, so a
// noun's base form is not accepted because a verb has that spelling.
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

// Nouns win over the other parts of speech. A lemma whose glosses yield no definition is passed
// over for the next one.
QString TWordNet::FirstDefinition(const QString& Word) const {
  for (const TPartOfSpeech Part : PartsOfSpeech)
    for (const QByteArray& Lemma : Lemmas(Word, Part))
      if (const QStringList Each = DefinitionsOf(Lemma, Part); !Each.isEmpty()) return Each.front();
  return {};
}

// Lemma must be in lower case with underscores, as in the index. One without a noun line gives
// false, because the offset read from the empty line is not a number.
bool TWordNet::IsCommonNoun(QByteArrayView Lemma) const {
  // Read field by field where the lines lie: a category of People or
  // Things asks this of a thousand words at start-up.
  TFieldCursor Index(IndexLine(Lemma, TPartOfSpeech::Noun));
  // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
  Index.Skip(2);
  const qint64 Synsets = Index.Number();
  // The number read is the count of pointer symbols, and the 2 covers the two counts after them,
  // which leaves the cursor on the first offset.
  Index.Skip(static_cast<int>(std::clamp<qint64>(Index.Number(), 0, 64)) + 2);
  bool Ok = false;
  const qint64 Offset = Index.Next().toLongLong(&Ok);
  if (Synsets < 1 || !Ok) return false;
  // synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id]... |
  TFieldCursor Data(LineAt(Files(TPartOfSpeech::Noun).Data, Offset));
  Data.Skip(3);
  // This count is hexadecimal in the data files: "0a" means ten words.
  const int Words = Data.Next().toInt(&Ok, 16);
  for (int i = 0; Ok && i < Words; ++i) {
    const QByteArrayView Written = Data.Next();
    Data.Skip(1);
    if (Written.size() != Lemma.size()) continue;
    bool Same = true;
    // Only A to Z are folded, and only on the data file's side, to find the entry that spells
    // Lemma in some case.
    for (qsizetype c = 0; Same && c < Written.size(); ++c)
      Same = (Written[c] >= 'A' && Written[c] <= 'Z' ? Written[c] - 'A' + 'a' : Written[c]) ==
             Lemma[c];
    // The first entry that matches decides: "Alabama" matches "alabama" but is not equal to it, so
    // the answer is false.
    if (Same) return Written == Lemma;
  }
  return false;
}
