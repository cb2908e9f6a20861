// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists of the game's other languages: each language's folding to
// a-z, its names left out while German keeps its capitalised nouns, and the
// lists the build made, which hold only game words and none of the words
// their language's lists leave out.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gamelists.h"
#include "languagewords.h"
#include "letterfold.h"
#include "playerlistfile.h"
#include "testdir.h"

namespace {

// Tests three stages of the foreign word lists: the spelling of single entries and letters, the
// rules applied to short hand-made lists, and the finished list files in the build folder. The
// first and last are parameterised, by a table of entries and by LanguageLists; the middle stage
// looks a language up with FindLanguageWords and passes the result to ApplyLanguage. The tests
// share no state, so they can run alone or in any order. The last stage skips a language whose
// file cannot be opened.
struct TFoldCase {
  const char* Language;
  const char* Entry;   // UTF-8
  const char* Folded;  // nullptr: refused
};

// Shown by its row when it fails, not as bytes.
void PrintTo(const TFoldCase& Case, std::ostream* Out) {
  *Out << Case.Language << " " << Case.Entry << " -> " << (Case.Folded ? Case.Folded : "(refused)");
}

class LanguageFold : public ::testing::TestWithParam<TFoldCase> {};

TEST_P(LanguageFold, WritesTheWordAsCrosswordsDo) {
  const TFoldCase& Case = GetParam();
  const std::optional<std::string> Folded = FoldEntry(Case.Entry, Case.Language);
  if (!Case.Folded) {
    // The message dereferences Folded only when the check fails, which is when it holds a value.
    EXPECT_FALSE(Folded) << *Folded;
  } else {
    ASSERT_TRUE(Folded);
    EXPECT_EQ(*Folded, Case.Folded);
  }
}

// The same entry under two languages shows that the language decides: Übermäßig gives uebermaessig
// in German but ubermassig in French, with ß as ss in both. A refused entry is refused whole, not
// stripped of the offending character: an apostrophe, hyphen, digit, × or Greek letter does it,
// and so do bytes that are not valid UTF-8, such as \xe9\xe9n or a lone \xc3.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageFold,
    ::testing::Values(TFoldCase{"de", "Übermäßig", "uebermaessig"},
                      TFoldCase{"de", "Größe", "groesse"}, TFoldCase{"de", "Äpfel", "aepfel"},
                      TFoldCase{"de", "STRAẞE", "strasse"}, TFoldCase{"de", "Café", "cafe"},
                      TFoldCase{"fr", "éléphant", "elephant"}, TFoldCase{"fr", "cœur", "coeur"},
                      TFoldCase{"fr", "garçon", "garcon"}, TFoldCase{"fr", "naïf", "naif"},
                      TFoldCase{"fr", "mûr", "mur"}, TFoldCase{"fr", "Übermäßig", "ubermassig"},
                      TFoldCase{"es", "niño", "nino"}, TFoldCase{"es", "ÑANDÚ", "nandu"},
                      TFoldCase{"es", "pingüino", "pinguino"}, TFoldCase{"it", "città", "citta"},
                      TFoldCase{"it", "perché", "perche"}, TFoldCase{"pt_BR", "coração", "coracao"},
                      TFoldCase{"pt_BR", "pássaro", "passaro"}, TFoldCase{"nl", "één", "een"},
                      TFoldCase{"nl", "reünie", "reunie"}, TFoldCase{"fr", "aujourd'hui", nullptr},
                      TFoldCase{"fr", "arc-en-ciel", nullptr}, TFoldCase{"de", "3D", nullptr},
                      TFoldCase{"nl", "\xe9\xe9n", nullptr}, TFoldCase{"pt_BR", "\xc3", nullptr},
                      TFoldCase{"es", "año×", nullptr}, TFoldCase{"it", "ελιά", nullptr}),
    [](const auto& Info) {
      // The index keeps names unique where a language has several rows: the first is de_0, coração
      // is pt_BR_16. The entry itself cannot serve, as test names allow only ASCII letters, digits
      // and underscores.
      return std::string(Info.param.Language) + "_" + std::to_string(Info.index);
    });

// A player's list in a German game is read with German's fold; in any other
// language the umlauts lose their dots.
TEST(LanguageWords, APlayersListReadsByTheLanguagesFold) {
  EXPECT_EQ(LetterFoldFor("de").Spell(U'ä'), "ae");
  // Spell keeps the case, yet the words read from a file below come out in lower case.
  EXPECT_EQ(LetterFoldFor("de").Spell(U'Ü'), "UE");
  EXPECT_EQ(LetterFoldFor("de").Spell(U'é'), "e");
  EXPECT_EQ(LetterFoldFor("fr").Spell(U'ä'), "a");
  const TTempDir Dir;
  const std::string File = Dir.Write("klasse.txt", "Äpfel Bären Straße\n");
  const TPlayerList German = ReadPlayerList(File, LetterFoldFor("de"));
  ASSERT_EQ(German.Failure, TListFailure::None);
  EXPECT_EQ(German.Read.Words, (std::vector<std::string>{"aepfel", "baeren", "strasse"}));
  const TPlayerList French = ReadPlayerList(File, LetterFoldFor("fr"));
  EXPECT_EQ(French.Read.Words, (std::vector<std::string>{"apfel", "baren", "strasse"}));
}

TEST(LanguageWords, GermanKeepsItsNounsAndDropsItsNames) {
  const TLanguageWords* German = FindLanguageWords("de");
  ASSERT_TRUE(German);
  const TLanguageResult Result =
      ApplyLanguage(*German, {"Haus", "Häuser", "laufen", "Berlin", "Anna", "Fußball", "Bach"});
  // The order is that of the folded spelling, so haeuser comes before haus. Bach stays because it
  // is also a common noun.
  EXPECT_EQ(Result.Rules.Kept,
            (std::vector<std::string>{"bach", "fussball", "haeuser", "haus", "laufen"}));
  EXPECT_EQ(Result.Names.Words, (std::vector<std::string>{"anna", "berlin"}));
}

TEST(LanguageWords, OtherLanguagesDropWhatTheyCapitalise) {
  const TLanguageWords* Italian = FindLanguageWords("it");
  ASSERT_TRUE(Italian);
  // Ävilà begins with a capital outside A-Z, so a check of ASCII capitals alone would let it
  // through.
  const TLanguageResult Result = ApplyLanguage(*Italian, {"Roma", "casa", "Ävilà", "città"});
  EXPECT_EQ(Result.Rules.Kept, (std::vector<std::string>{"casa", "citta"}));
  // Names dropped for their capital are reported as they were written, unlike the folded ones in
  // the German test.
  EXPECT_EQ(Result.Names.Words, (std::vector<std::string>{"Roma", "Ävilà"}));
}

TEST(LanguageWords, ReviewedNamesAndWordsOfTheLanguage) {
  const TLanguageWords* Spanish = FindLanguageWords("es");
  ASSERT_TRUE(Spanish);
  const TLanguageResult Result =
      ApplyLanguage(*Spanish, {"juan", "rosa", "españa", "mierda", "xiv", "niño"});
  // The words mierda and xiv appear in neither result: they are dropped, but not as names.
  EXPECT_EQ(Result.Rules.Kept, (std::vector<std::string>{"nino", "rosa"}));
  // Lower-case names are caught too, with no capital to give them away.
  EXPECT_EQ(Result.Names.Words, (std::vector<std::string>{"espana", "juan"}));
  // French keeps dix though it reads as a numeral.
  const TLanguageResult French = ApplyLanguage(*FindLanguageWords("fr"), {"dix", "xii"});
  EXPECT_EQ(French.Rules.Kept, (std::vector<std::string>{"dix"}));
  EXPECT_EQ(FindLanguageWords("en"), nullptr);
  EXPECT_EQ(FindLanguageWords("pt"), nullptr);
}

// The words of a list's text, comments left out.
std::set<std::string> ListWords(std::string_view Text) {
  std::set<std::string> Words;
  std::istringstream Lines{std::string(Text)};
  for (std::string Line; std::getline(Lines, Line);) {
    // Only a # in the first column makes a comment; later in a line it would be read as part of a
    // word.
    if (Line.empty() || Line[0] == '#') continue;
    std::istringstream Entries(Line);
    for (std::string Word; Entries >> Word;) Words.insert(Word);
  }
  return Words;
}

class BuiltLanguageList : public ::testing::TestWithParam<TLanguageListTexts> {};

TEST_P(BuiltLanguageList, HoldsOnlyGameWordsAndNoneLeftOut) {
  const TLanguageListTexts& Lists = GetParam();
  const std::string Path =
      std::string(HANGMAN_BUILD_FOLDER) + "/HangmanWords-" + std::string(Lists.Code) + ".txt";
  std::ifstream File(Path);
  if (!File) GTEST_SKIP() << Path << " was not built: its system word list is missing";
  std::set<std::string> LeftOut = ListWords(Lists.Excluded);
  LeftOut.merge(ListWords(Lists.ProperNames));
  LeftOut.merge(ListWords(Lists.Abbreviations));
  LeftOut.merge(ListWords(Lists.AdultWords));
  // With nothing left out, the contains check below would pass for every word.
  ASSERT_FALSE(LeftOut.empty());
  const std::regex GameWord("[a-z]{3,10}");
  std::size_t Words = 0;
  // The empty string sorts before any word, so the first one passes; the strict comparison then
  // catches a repeat as well as a wrong order.
  std::string Previous;
  for (std::string Word; std::getline(File, Word); ++Words) {
    ASSERT_TRUE(std::regex_match(Word, GameWord)) << Path << ": " << Word;
    ASSERT_FALSE(LeftOut.contains(Word)) << Path << ": " << Word;
    ASSERT_LT(Previous, Word) << Path << ": out of order or twice";
    Previous = Word;
  }
  // An empty or cut-off file would pass the loop, so the count needs a floor of its own.
  EXPECT_GT(Words, 50000u) << Path;
}

INSTANTIATE_TEST_SUITE_P(Languages, BuiltLanguageList, ::testing::ValuesIn(LanguageLists),
                         [](const auto& Info) { return std::string(Info.param.Code); });

}  // namespace
