// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary readers on documents written here: KVTML 2 and 1, word-tab-
// hint lists, and the hostile ones (broken, cut short, entities that explode
// or reach outside, absurd lengths).
#include <gtest/gtest.h>

#include "hintlist.h"
#include "kvtml.h"
#include "minidata.h"

namespace {

// Feeds documents held in memory to the KVTML and hint list readers and to the two checks that
// recognise a format. A reader returns either its entries or an error text, so the tests assert
// success before they look inside the result. Well-formed documents are checked entry by entry,
// while the malformed ones form a table run through a single parameterised test. Several of those
// are made by damaging one valid document.
QByteArray Bytes(const std::string& Text) { return QByteArray::fromStdString(Text); }

// The sample mixes complete entries with ones that lack a part, and puts line breaks inside the
// title and a comment, so that both the choice of entries and the tidying of blanks are seen.
TEST(Kvtml, TakesTheTitleAndTheFirstTranslationOfEachEntryWithItsComment) {
  const std::string Text = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <information><generator>x</generator><title> Sea
    animals </title></information>
  <identifiers><identifier id="0"><locale>en</locale></identifier></identifiers>
  <entries>
    <entry id="0"><inactive>false</inactive>
      <translation id="0"><text>whale</text><comment>Very large
        sea mammal</comment></translation>
      <translation id="1"><text>baleine</text><comment>Grand mammifère</comment></translation>
    </entry>
    <entry id="1"><translation id="0"><text>eel</text></translation></entry>
    <entry id="2"><translation id="0"><comment>no text at all</comment></translation></entry>
    <entry id="3"></entry>
  </entries>
</kvtml>)";
  const auto Read = ReadKvtml(Bytes(Text));
  ASSERT_TRUE(Read) << Read.error().toStdString();
  // The line break and indentation inside the title shrink to one blank, and the blanks at its
  // ends go.
  EXPECT_EQ(Read->Title, "Sea animals");
  // Four entries give two words: the third has a comment but no text, and the fourth is empty. The
  // second translation, baleine, adds no entry of its own.
  ASSERT_EQ(Read->Entries.size(), 2u);
  EXPECT_EQ(Read->Entries[0].Text, "whale");
  EXPECT_EQ(Read->Entries[0].Hint, "Very large sea mammal");
  EXPECT_EQ(Read->Entries[1].Text, "eel");
  EXPECT_EQ(Read->Entries[1].Hint, "");
  // The title reader has to agree with the full reader on the same bytes.
  EXPECT_EQ(ReadKvtmlTitle(Bytes(Text)), "Sea animals");
  EXPECT_TRUE(LooksLikeKvtml(Bytes(Text)));
}

// Here the word is the text of the o element and its hint is the r attribute. The t element is not
// taken as a hint, so an empty one does no harm, and without a title element the title is empty.
TEST(Kvtml, ReadsTheOlderVersionOneFiles) {
  const auto Read =
      ReadKvtml(Bytes("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n"
                      "<kvtml encoding=\"UTF-8\">\n<e><o>leketid</o><t></t></e>\n"
                      "<e><o r=\"a garden\">hage</o><t>garden</t></e>\n</kvtml>\n"));
  ASSERT_TRUE(Read) << Read.error().toStdString();
  EXPECT_EQ(Read->Title, "");
  ASSERT_EQ(Read->Entries.size(), 2u);
  EXPECT_EQ(Read->Entries[0].Text, "leketid");
  EXPECT_EQ(Read->Entries[1].Text, "hage");
  EXPECT_EQ(Read->Entries[1].Hint, "a garden");
}

// The entity "an" is declared inside the document, while &amp; is predefined by XML. Both must be
// replaced in the middle of a text without losing the words around them.
TEST(Kvtml, ExpandsTheDocumentsOwnEntities) {
  const auto Read = ReadKvtml(
      Bytes("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY an \"animal\">]>\n"
            "<kvtml><entries><entry><translation><text>cat</text>"
            "<comment>A small &an; &amp; a pet</comment></translation></entry></entries></kvtml>"));
  ASSERT_TRUE(Read) << Read.error().toStdString();
  ASSERT_EQ(Read->Entries.size(), 1u);
  EXPECT_EQ(Read->Entries[0].Hint, "A small animal & a pet");
}

TEST(Kvtml, LeavesOutAnAbsurdWordAndCutsAnAbsurdHintAtABlank) {
  // One character over the limit is enough to lose the whole entry, hint included.
  const std::string Long(KvtmlLongestText + 1, 'a');
  // The phrase has ten characters, so the loop stops at exactly 20000 after 2000 rounds.
  std::string Hint;
  while (Hint.size() < 20000) Hint += "very long ";
  const auto Read = ReadKvtml(Bytes(KvtmlText("T", {{Long, "x"}, {"cat", Hint}})));
  ASSERT_TRUE(Read) << Read.error().toStdString();
  ASSERT_EQ(Read->Entries.size(), 1u);
  EXPECT_EQ(Read->Entries[0].Text, "cat");
  // The extra one allows for the ellipsis that marks the cut. The next check shows that the cut
  // falls after a whole word.
  EXPECT_LE(Read->Entries[0].Hint.size(), KvtmlLongestHint + 1);
  EXPECT_TRUE(Read->Entries[0].Hint.endsWith(QString("long") + QChar(0x2026)));
}

// Name becomes part of the test's name, so it must be unique and made of letters and digits.
struct TBadDocument {
  const char* Name;
  std::string Text;
};

class KvtmlRefused : public testing::TestWithParam<TBadDocument> {};

// A document that breaks off after good entries must not pass for a short one. The message asks
// for the entry count only when there is a value, and the error text is read only when there is
// none.
TEST_P(KvtmlRefused, IsAnErrorAndNeverAShorterVocabulary) {
  const auto Read = ReadKvtml(Bytes(GetParam().Text));
  EXPECT_FALSE(Read) << "read " << (Read ? Read->Entries.size() : 0) << " entries";
  if (!Read) {
    EXPECT_FALSE(Read.error().isEmpty());
  }
}

// Each entity is ten references to the one before it. l0 is "ha", l1 is ten of them, and l9 would
// be 10^9 copies, or two thousand million characters, from a document of about a kilobyte.
std::string Laughs() {
  std::string Text = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY l0 \"ha\">\n";
  for (int i = 1; i < 10; ++i) {
    Text += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) Text += "&l" + std::to_string(i - 1) + ";";
    Text += "\">\n";
  }
  return Text +
         "]>\n<kvtml><entries><entry><translation><text>cat</text><comment>&l9;</comment>"
         "</translation></entry></entries></kvtml>";
}

// Valid as it stands, so a case made from it fails only for the change made to it. CutShort ends
// after "do", when the entry for cat is already complete, and TwoRoots adds a second root element.
const std::string Whole = KvtmlText("Animals", {{"cat", "a pet"}, {"dog", "a pet too"}});

INSTANTIATE_TEST_SUITE_P(
    Documents, KvtmlRefused,
    testing::Values(
        TBadDocument{"Empty", ""}, TBadDocument{"PlainWords", "apple banana cherry\n"},
        TBadDocument{"OtherRoot", "<html><body>cat</body></html>"},
        TBadDocument{"CutShort", Whole.substr(0, Whole.find("dog") + 2)},
        TBadDocument{"Unclosed", "<kvtml><entries><entry><translation><text>cat</text>"},
        TBadDocument{"Mismatched", "<kvtml><entries></entry></kvtml>"},
        TBadDocument{"UndefinedEntity",
                     "<kvtml><entries><entry><translation><text>&nope;</text></translation>"
                     "</entry></entries></kvtml>"},
        TBadDocument{"BillionLaughs", Laughs()},
        TBadDocument{"TwoRoots", Whole + "<kvtml></kvtml>"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The entity is used as the word itself, so fetched content would show up as an entry.
TEST(Kvtml, NeverFetchesAnExternalEntity) {
  const auto Read =
      ReadKvtml(Bytes("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY x SYSTEM "
                      "\"file:///etc/hostname\">]>\n<kvtml><entries><entry><translation><text>"
                      "&x;</text><comment>&x;</comment></translation></entry></entries></kvtml>"));
  // Whether the reader refuses it or reads nothing, no word comes of it.
  EXPECT_TRUE(!Read || Read->Entries.empty());
}

// The sample holds a CRLF ending, an empty line, a line of blanks and a last line without a line
// break. Only the first tab separates word from hint: the later one in "A pet\t of many" becomes a
// plain blank.
TEST(HintList, ReadsEveryNonEmptyLineAsWordTabHint) {
  const auto Read =
      ReadHintList(Bytes("owl\tIt hunts at night\r\n\n  \ncat \t A pet\t of many\n"
                         "crêpe\tA thin pancake"));
  ASSERT_TRUE(Read) << Read.error().toStdString();
  ASSERT_EQ(Read->size(), 3u);
  EXPECT_EQ((*Read)[0].Text, "owl");
  EXPECT_EQ((*Read)[0].Hint, "It hunts at night");
  EXPECT_EQ((*Read)[1].Text, "cat");
  EXPECT_EQ((*Read)[1].Hint, "A pet of many");
  EXPECT_EQ((*Read)[2].Text, QString::fromUtf8("crêpe"));
}

TEST(HintList, NamesTheFirstLineThatIsNotAWordATabAndAHint) {
  const auto NoTab = ReadHintList(Bytes("owl\tbird\n\ncat a pet\ndog\tanimal\n"));
  ASSERT_FALSE(NoTab);
  EXPECT_TRUE(NoTab.error().contains("line 3")) << NoTab.error().toStdString();
  const auto NoWord = ReadHintList(Bytes("\ta hint without a word\n"));
  ASSERT_FALSE(NoWord);
  EXPECT_TRUE(NoWord.error().contains("line 1"));
  EXPECT_FALSE(ReadHintList(Bytes("caf\xe9\ta drink\n")));  // Latin-1, not UTF-8
}

// A single line that does not fit is enough to say no, and so is a word of two parts such as "sea
// lion". Text with nothing but empty lines is no hint list either.
TEST(HintList, IsRecognisedOnlyWhenEveryLineIsOneWordATabAndAHint) {
  EXPECT_TRUE(LooksLikeHintList(Bytes("owl\tbird\ncat\tpet\n")));
  EXPECT_FALSE(LooksLikeHintList(Bytes("owl cat dog\n")));
  EXPECT_FALSE(LooksLikeHintList(Bytes("owl\tbird\ncat dog\n")));
  EXPECT_FALSE(LooksLikeHintList(Bytes("sea lion\ta big seal\n")));
  EXPECT_FALSE(LooksLikeHintList(Bytes("\n\n")));
  EXPECT_FALSE(LooksLikeHintList(Bytes(Whole)));
  // The two checks must not claim each other's format.
  EXPECT_FALSE(LooksLikeKvtml(Bytes("owl\tbird\n")));
}

}  // namespace
