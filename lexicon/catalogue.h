// SPDX-License-Identifier: GPL-3.0-or-later
// The categories a player may choose, in the player's language: "All words"
// (the game's own list), the categories of the vocabulary files installed
// for that language (Debian's kdeedu-kvtml-data), and for English those
// WordNet gives (Animals, Food, Plants, ...: words whose most frequent sense
// is of that kind and that its tagged texts met) and "Everyday words" (the
// words those texts met most). Two categories of one name are one. Nothing
// is read until the categories are first asked for; listing reads only the
// vocabulary files' titles, a category's words are read when it is chosen.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "gamewords.h"
#include "sensecounts.h"
#include "wordnet.h"

inline constexpr char DebianKvtmlFolder[] = "/usr/share/apps/kvtml";

// Where the data lies: Debian's folders, or with HANGMAN_LEXICON_DATA=DIR
// set, DIR/kvtml and DIR/wordnet (a test's own data, or an empty folder for
// the game without any). Prepared: the folder of the WordNet categories'
// lists made at build time (preparedlist.h), or empty to work them out.
struct TLexiconPaths {
  QString Kvtml = QString::fromLatin1(DebianKvtmlFolder);
  QString WordNet = QString::fromLatin1(DebianWordNetFolder);
  QString Prepared = {};
  // Prepared is PreparedFolder on Debian's data, none on another folder's.
  static TLexiconPaths FromEnvironment(const QString& PreparedFolder = {});
};

// The number of words of "Everyday words".
inline constexpr std::size_t EverydayWordCount = 1000;

struct TCategory {
  QString Name;
  bool AllWords = false;  // the game's own list: Words and Hints are empty
  TGameWords Words;
};

class TCatalogue {
 public:
  // Language: a locale name such as "fr_FR", "en_GB", "sr@latin" or "de".
  TCatalogue(TLexiconPaths Paths, QString Language);
  ~TCatalogue();
  TCatalogue(TCatalogue&&) noexcept;
  TCatalogue& operator=(TCatalogue&&) noexcept;

  // "All words" first, then "Everyday words" where there is WordNet, then
  // the others in alphabetical order.
  QStringList Names() const;
  // The name as listed of the category called Name in any case.
  std::optional<QString> Find(const QString& Name) const;
  // The category's words; none when no category has that name.
  std::optional<TCategory> Load(const QString& Name) const;

  // Whether there may be categories beside "All words", told without
  // reading a file: the language has a folder of vocabulary files, or is
  // English and WordNet's sense counts are installed.
  bool MayHaveCategories() const;

  bool English() const { return IsEnglish; }
  // The WordNet of these paths (English meanings); it reads nothing until asked.
  const TWordNet& WordNet() const { return *Net; }

  // Writes the prepared list of each WordNet category into Folder, worked
  // out from the data whatever Prepared holds; false when one is not written.
  bool WritePreparedLists(const QString& Folder) const;

  static QString AllWordsName();
  // Whether Name, in any case, names "All words".
  static bool NamesAllWords(const QString& Name);
  static QString EverydayWordsName();

 private:
  struct TSource {
    QString Name;
    QString KvtmlFile;  // a vocabulary file, or
    int Part = 0;       // WordNet's part of speech and lexicographer file
    int LexFile = 0;
    bool Everyday = false;
  };
  // The categories' sources, found at the first call.
  const std::vector<TSource>& Sources() const;
  void AddKvtmlSources(std::vector<TSource>& Found) const;
  void AddWordNetSources(std::vector<TSource>& Found) const;
  TLexEntries WordNetEntries(const TSource& Source) const;
  TLexEntries WorkOutWordNetEntries(const TSource& Source) const;
  static QString PreparedListName(const TSource& Source);

  TLexiconPaths Paths;
  QString Folder;  // the language's folder of vocabulary files, or empty
  QString Code;    // the language alone: "fr"
  bool IsEnglish = false;
  std::unique_ptr<TWordNet> Net;
  mutable std::optional<std::vector<TSource>> Scanned;
};

// Whether Language is English (the C locale's language too).
bool IsEnglishLanguage(const QString& Language);

// The folder of Root that holds a language's files: Language itself, else
// its language alone ("fr" for "fr_FR.UTF-8"); empty when none is there.
QString LanguageFolder(const QString& Root, const QString& Language);
