// SPDX-License-Identifier: GPL-3.0-or-later
// The game's manual page in each of its languages, on its scdoc source: it
// names every way of starting the game the English page's synopsis names,
// and tells of categories and hints in the game's own words, as the
// translation of that language writes them.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <string>

#include "language.h"

namespace {

QString ReadText(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(File.readAll());
}

QString Page(const std::string& Language) {
  return ReadText(QStringLiteral(HANGMAN_PAGES_DIR "/tricky-hangman%1.6.scd")
                      .arg(Language.empty() ? QString() : "." + QString::fromStdString(Language)));
}

// The options a page's second section, the synopsis, names.
QSet<QString> SynopsisOptions(const QString& Text) {
  const qsizetype Name = Text.indexOf("\n# ");
  const qsizetype Start = Text.indexOf("\n# ", Name + 1);
  const qsizetype End = Text.indexOf("\n# ", Start + 1);
  QSet<QString> Options;
  if (Name < 0 || Start < 0 || End < 0) return Options;
  const QString Synopsis = Text.mid(Start, End - Start);
  for (const auto& Match : QRegularExpression("\\*(--[a-z-]+)\\*").globalMatch(Synopsis))
    Options.insert(Match.captured(1));
  return Options;
}

// The translations of a .ts file, by context and source text.
QMap<QString, QString> Translations(const std::string& Language) {
  QFile File(QStringLiteral(HANGMAN_TS_DIR "/hangman_%1.ts").arg(QString::fromStdString(Language)));
  QMap<QString, QString> Found;
  if (!File.open(QIODevice::ReadOnly)) return Found;
  QXmlStreamReader Xml(&File);
  QString Context;
  QString Source;
  while (!Xml.atEnd()) {
    if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto Text = [&Xml] {
      return Xml.readElementText(QXmlStreamReader::IncludeChildElements);
    };
    if (Xml.name() == u"name") Context = Text();
    if (Xml.name() == u"source") Source = Text();
    if (Xml.name() == u"translation") Found[Context + "|" + Source] = Text();
  }
  return Found;
}

class ManualPage : public testing::TestWithParam<std::string_view> {};

TEST_P(ManualPage, NamesTheWaysToStartTheEnglishPageSynopsisNames) {
  const std::string Language(GetParam());
  QSet<QString> Wanted = SynopsisOptions(Page(""));
  ASSERT_TRUE(Wanted.contains("--category") && Wanted.contains("--list-categories"));
  // The page sends the reader to the English one for the rest.
  Wanted.remove("--help");
  Wanted.remove("--version");
  const QString Text = Page(Language);
  ASSERT_FALSE(Text.isEmpty());
  const QSet<QString> Named = SynopsisOptions(Text);
  for (const QString& Option : Wanted)
    EXPECT_TRUE(Named.contains(Option)) << Language << " lacks " << Option.toStdString();
}

TEST_P(ManualPage, TellsOfCategoriesAndHintsInTheGamesOwnWords) {
  const std::string Language(GetParam());
  const QMap<QString, QString> Texts = Translations(Language);
  ASSERT_FALSE(Texts.isEmpty()) << Language;
  // Lines of the source are joined as the page shows them.
  const QString Text = Page(Language).simplified();
  for (const char* Key :
       {"TCatalogue|All words", "TForm1|Category", "TForm1|Hint", "TForm1|New Game",
        "TForm1|This word has no hint", "TForm1|No hints at the Tricky level",
        "TForm1|A hint was used.", "TForm1|No hint was used."}) {
    const QString Translated = Texts.value(Key).simplified();
    ASSERT_FALSE(Translated.isEmpty()) << Language << ": " << Key;
    EXPECT_TRUE(Text.contains(Translated))
        << Language << " does not give " << Key << " as \"" << Translated.toStdString() << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualPage, testing::ValuesIn(TranslatedLanguages),
                         [](const testing::TestParamInfo<std::string_view>& Info) {
                           return std::string(Info.param);
                         });

}  // namespace
