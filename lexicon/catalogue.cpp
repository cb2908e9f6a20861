// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>
#include <set>

#include "kvtml.h"
#include "preparedlist.h"
#include "wordrules.h"

namespace {

QString Tr(const char* Text) { return QCoreApplication::translate("TCatalogue", Text); }

// The vocabulary files' names and their English titles: a file whose title
// was left in English in another language's folder, or has none, is named
// by its file's name in the player's language.
struct TFileName {
  const char* Base;
  const char* Name;
};
constexpr TFileName FileNames[] = {
    {"animals", QT_TRANSLATE_NOOP("TCatalogue", "Animals")},
    {"clothing", QT_TRANSLATE_NOOP("TCatalogue", "Clothing")},
    {"computers", QT_TRANSLATE_NOOP("TCatalogue", "Computers")},
    {"currencies", QT_TRANSLATE_NOOP("TCatalogue", "Currencies")},
    {"easy", QT_TRANSLATE_NOOP("TCatalogue", "Easy")},
    {"fruits", QT_TRANSLATE_NOOP("TCatalogue", "Fruits")},
    {"hard", QT_TRANSLATE_NOOP("TCatalogue", "Hard")},
    {"inventions", QT_TRANSLATE_NOOP("TCatalogue", "Inventions")},
    {"medium", QT_TRANSLATE_NOOP("TCatalogue", "Medium")},
    {"numbers", QT_TRANSLATE_NOOP("TCatalogue", "Numbers")},
    {"objects", QT_TRANSLATE_NOOP("TCatalogue", "Objects")},
    {"people", QT_TRANSLATE_NOOP("TCatalogue", "People")},
    {"professions", QT_TRANSLATE_NOOP("TCatalogue", "Professions")},
    {"space", QT_TRANSLATE_NOOP("TCatalogue", "Space")},
    {"sports", QT_TRANSLATE_NOOP("TCatalogue", "Sports")},
    {"transportation", QT_TRANSLATE_NOOP("TCatalogue", "Transportation")},
    {"vegetables", QT_TRANSLATE_NOOP("TCatalogue", "Vegetables")},
    {"worldcapitals", QT_TRANSLATE_NOOP("TCatalogue", "World Capitals")},
};

// WordNet's categories fit for a child's game: a part of speech (1 noun,
// 2 verb) and a lexicographer file (WordNet's lexnames).
struct TWordNetKind {
  const char* Name;
  int Part;
  int LexFile;
};
constexpr TWordNetKind WordNetKinds[] = {
    {QT_TRANSLATE_NOOP("TCatalogue", "Animals"), 1, 5},
    {QT_TRANSLATE_NOOP("TCatalogue", "Things"), 1, 6},
    {QT_TRANSLATE_NOOP("TCatalogue", "Body"), 1, 8},
    {QT_TRANSLATE_NOOP("TCatalogue", "Feelings"), 1, 12},
    {QT_TRANSLATE_NOOP("TCatalogue", "Food"), 1, 13},
    {QT_TRANSLATE_NOOP("TCatalogue", "Places"), 1, 15},
    {QT_TRANSLATE_NOOP("TCatalogue", "Nature"), 1, 17},
    {QT_TRANSLATE_NOOP("TCatalogue", "People"), 1, 18},
    {QT_TRANSLATE_NOOP("TCatalogue", "Plants"), 1, 20},
    {QT_TRANSLATE_NOOP("TCatalogue", "Shapes"), 1, 25},
    {QT_TRANSLATE_NOOP("TCatalogue", "Time"), 1, 28},
    {QT_TRANSLATE_NOOP("TCatalogue", "Moving"), 2, 38},
};

// The title lies in the first lines; the rest of the file is not read to list.
constexpr qint64 TitleBytes = 8192;
// A vocabulary file larger than this is not a class's vocabulary.
constexpr qint64 LargestKvtml = 64 << 20;

QByteArray ReadStart(const QString& Path, qint64 Bytes) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.read(Bytes);
}

QString FileCategoryName(const QString& Path, bool English) {
  const QString Base = QFileInfo(Path).completeBaseName();
  // Its first lines mostly suffice; a long header is read further.
  QString Title = ReadKvtmlTitle(ReadStart(Path, TitleBytes / 8));
  if (Title.isEmpty()) Title = ReadKvtmlTitle(ReadStart(Path, TitleBytes));
  // A title that is only the file's own name (as in some of Debian's
  // languages: "animals.kvtml") names nothing.
  if (Title == QFileInfo(Path).fileName() || Title == Base) Title.clear();
  const TFileName* Known = nullptr;
  bool TitleInEnglish = false;
  for (const TFileName& Each : FileNames) {
    if (Base == QLatin1String(Each.Base)) Known = &Each;
    if (Title == QLatin1String(Each.Name)) TitleInEnglish = true;
  }
  if (!Title.isEmpty() && (English || !TitleInEnglish)) return Title;
  if (Known) return Tr(Known->Name);
  if (!Title.isEmpty()) return Title;
  QString Name = Base;
  Name.replace(u'_', u' ');
  if (!Name.isEmpty()) Name[0] = Name[0].toUpper();
  return Name;
}

// Names in alphabetical order with their accents set aside ("Étoiles"
// beside "Etoiles", not after "Z"), without a collator to load at start-up.
QString SortKey(const QString& Name) {
  QString Key;
  for (const QChar c : Name.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) Key += c;
  return Key;
}

bool SameName(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

}  // namespace

TLexiconPaths TLexiconPaths::FromEnvironment(const QString& PreparedFolder) {
  TLexiconPaths Paths;
  if (const QString Root = qEnvironmentVariable("HANGMAN_LEXICON_DATA"); !Root.isEmpty()) {
    Paths.Kvtml = QDir(Root).filePath("kvtml");
    Paths.WordNet = QDir(Root).filePath("wordnet");
  } else {
    Paths.Prepared = PreparedFolder;
  }
  return Paths;
}

QString LanguageFolder(const QString& Root, const QString& Language) {
  QString Name = Language.section(u'.', 0, 0);
  const QDir Dir(Root);
  if (Name.isEmpty()) return {};
  if (Dir.exists(Name)) return Dir.filePath(Name);
  Name = Name.section(u'@', 0, 0).section(u'_', 0, 0).section(u'-', 0, 0);
  if (!Name.isEmpty() && Dir.exists(Name)) return Dir.filePath(Name);
  return {};
}

QString TCatalogue::AllWordsName() { return Tr(QT_TRANSLATE_NOOP("TCatalogue", "All words")); }
bool TCatalogue::NamesAllWords(const QString& Name) {
  return SameName(Name.trimmed(), AllWordsName());
}

QString TCatalogue::EverydayWordsName() {
  return Tr(QT_TRANSLATE_NOOP("TCatalogue", "Everyday words"));
}

namespace {

// The C locale's texts are English, and so are its words.
QString KnownLanguage(const QString& Language) {
  const QString Name = Language.section(u'.', 0, 0);
  return Name.isEmpty() || Name == u"C" || Name == u"POSIX" ? QStringLiteral("en") : Language;
}

}  // namespace

bool IsEnglishLanguage(const QString& Language) {
  return KnownLanguage(Language).section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0) ==
         u"en";
}

TCatalogue::TCatalogue(TLexiconPaths Paths_, QString Language)
    : Paths(std::move(Paths_)),
      Folder(LanguageFolder(Paths.Kvtml, KnownLanguage(Language))),
      Code(KnownLanguage(Language).section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0)),
      IsEnglish(IsEnglishLanguage(Language)),
      Net(std::make_unique<TWordNet>(Paths.WordNet)) {}

TCatalogue::~TCatalogue() = default;
TCatalogue::TCatalogue(TCatalogue&&) noexcept = default;
TCatalogue& TCatalogue::operator=(TCatalogue&&) noexcept = default;

bool TCatalogue::MayHaveCategories() const {
  return !Folder.isEmpty() ||
         (IsEnglish && QFile::exists(QDir(Paths.WordNet).filePath("cntlist.rev")));
}

const std::vector<TCatalogue::TSource>& TCatalogue::Sources() const {
  if (!Scanned) {
    Scanned.emplace();
    AddKvtmlSources(*Scanned);
    if (IsEnglish) AddWordNetSources(*Scanned);
  }
  return *Scanned;
}

void TCatalogue::AddKvtmlSources(std::vector<TSource>& Found) const {
  if (Folder.isEmpty()) return;
  const QDir Dir(Folder);
  for (const QString& File : Dir.entryList({"*.kvtml"}, QDir::Files, QDir::Name)) {
    const QString Path = Dir.filePath(File);
    TSource Source;
    Source.Name = FileCategoryName(Path, IsEnglish);
    Source.KvtmlFile = Path;
    Found.push_back(std::move(Source));
  }
}

void TCatalogue::AddWordNetSources(std::vector<TSource>& Found) const {
  if (!QFile::exists(QDir(Paths.WordNet).filePath("cntlist.rev")) || !Net->Available()) return;
  TSource Everyday;
  Everyday.Name = EverydayWordsName();
  Everyday.Everyday = true;
  Found.push_back(Everyday);
  for (const TWordNetKind& Kind : WordNetKinds) {
    TSource Source;
    Source.Name = Tr(Kind.Name);
    Source.Part = Kind.Part;
    Source.LexFile = Kind.LexFile;
    Found.push_back(std::move(Source));
  }
}

QStringList TCatalogue::Names() const {
  QStringList Names;
  bool Everyday = false;
  for (const TSource& Source : Sources()) {
    if (Source.Everyday) {
      Everyday = true;
      continue;
    }
    if (std::ranges::none_of(Names, [&](const QString& N) { return SameName(N, Source.Name); }))
      Names << Source.Name;
  }
  std::ranges::sort(Names, [](const QString& A, const QString& B) {
    return SortKey(A).compare(SortKey(B), Qt::CaseInsensitive) < 0;
  });
  if (Everyday) Names.prepend(EverydayWordsName());
  Names.prepend(AllWordsName());
  return Names;
}

std::optional<QString> TCatalogue::Find(const QString& Name) const {
  if (NamesAllWords(Name)) return AllWordsName();
  const QString Wanted = Name.trimmed();
  for (const TSource& Source : Sources())
    if (SameName(Source.Name, Wanted)) return Source.Name;
  return std::nullopt;
}

QString TCatalogue::PreparedListName(const TSource& Source) {
  return Source.Everyday ? QStringLiteral("everyday.txt")
                         : QStringLiteral("wordnet-%1-%2.txt")
                               .arg(Source.Part)
                               .arg(Source.LexFile, 2, 10, QChar(u'0'));
}

TLexEntries TCatalogue::WordNetEntries(const TSource& Source) const {
  if (!Paths.Prepared.isEmpty())
    if (auto Prepared = ReadPreparedList(QDir(Paths.Prepared).filePath(PreparedListName(Source)),
                                         WordNetStamp(Paths.WordNet)))
      return std::move(*Prepared);
  return WorkOutWordNetEntries(Source);
}

bool TCatalogue::WritePreparedLists(const QString& Folder) const {
  if (!QDir().mkpath(Folder)) return false;
  const QString Stamp = WordNetStamp(Paths.WordNet);
  for (const TSource& Source : Sources())
    if (Source.KvtmlFile.isEmpty() &&
        !WritePreparedList(QDir(Folder).filePath(PreparedListName(Source)), Stamp,
                           WorkOutWordNetEntries(Source)))
      return false;
  return true;
}

TLexEntries TCatalogue::WorkOutWordNetEntries(const TSource& Source) const {
  TLexEntries Entries;
  if (Source.Everyday) {
    // The most met words that the game's rules keep, the first thousand:
    // the whole ranking is judged at once, each word by the rules alone.
    const std::vector<QByteArrayView> Ranked =
        MostMetWords(Net->File("cntlist.rev"), qsizetype(ShortestGameWord),
                     qsizetype(LongestGameWord), std::numeric_limits<std::size_t>::max());
    std::vector<std::string> Words;
    for (const QByteArrayView Word : Ranked) Words.push_back(Word.toByteArray().toStdString());
    const std::vector<std::string> Kept = TWordRules::Game().Apply(Words).Kept;
    const std::set<std::string> Keep(Kept.begin(), Kept.end());
    for (const std::string& Word : Words)
      if (Entries.size() < EverydayWordCount && Keep.contains(Word))
        Entries.push_back({QString::fromStdString(Word), {}});
    return Entries;
  }
  for (const QByteArrayView Lemma :
       FirstSenseLemmas(Net->File("cntlist.rev"), Source.Part, Source.LexFile)) {
    // What the rules would drop anyway is not looked up in WordNet.
    if (Lemma.size() < qsizetype(ShortestGameWord) || Lemma.size() > qsizetype(LongestGameWord) ||
        !std::all_of(Lemma.begin(), Lemma.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      continue;
    // Names of places and people ("alabama", "adam") are no common words.
    if (Source.Part == 1 && !Net->IsCommonNoun(Lemma)) continue;
    Entries.push_back({QString::fromUtf8(Lemma), {}});
  }
  return Entries;
}

std::optional<TCategory> TCatalogue::Load(const QString& Name) const {
  const std::optional<QString> Listed = Find(Name);
  if (!Listed) return std::nullopt;
  TCategory Category;
  Category.Name = *Listed;
  if (SameName(*Listed, AllWordsName())) {
    Category.AllWords = true;
    return Category;
  }
  TLexEntries Entries;
  for (const TSource& Source : Sources()) {
    if (!SameName(Source.Name, *Listed)) continue;
    if (Source.KvtmlFile.isEmpty()) {
      std::ranges::move(WordNetEntries(Source), std::back_inserter(Entries));
      continue;
    }
    QFile File(Source.KvtmlFile);
    if (!File.open(QIODevice::ReadOnly) || File.size() > LargestKvtml) continue;
    if (auto Read = ReadKvtml(File.readAll()))
      std::ranges::move(Read->Entries, std::back_inserter(Entries));
  }
  Category.Words = MakeGameWords(Entries, Code.toStdString());
  return Category;
}
