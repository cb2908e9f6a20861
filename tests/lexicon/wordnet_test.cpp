// SPDX-License-Identifier: GPL-3.0-or-later
// Meanings from a WordNet written here, found through WordNet's rules for
// inflected forms, and the same on Debian's WordNet where it is installed.
#include "wordnet.h"

#include <gtest/gtest.h>

#include <QDir>

#include "minidata.h"
#include "morphy.h"
#include "sortedlines.h"
#include "wordhelp.h"

namespace {

// Tests the lookup of meanings from the bottom up: finding a line by its key in sorted text,
// deriving base forms from an inflected word, reading definitions from database files, and turning
// those into hints. The lower steps run on literals alone. The upper ones use a fixture that
// writes a small database into a temporary folder for each test. The last two tests cover a folder
// with no database and, where present, the installed one.
struct TLookup {
  const char* Key;
  const char* Line;  // "" for none
};

class SortedLines : public testing::TestWithParam<TLookup> {};

// A key must match up to the blank that ends it. The lines for do, dog, dog_house and dogs share
// their beginnings, and stand in byte order: blank before underscore, underscore before "s".
TEST_P(SortedLines, FindTheLineOfTheKeyExactly) {
  const QByteArray Lines =
      "  1 header line\n  2 another\nbat x\ndo y\ndog z\ndog_house w\ndogs v\nzebra u\n";
  EXPECT_EQ(FindSortedLine(Lines, GetParam().Key).toByteArray(), QByteArray(GetParam().Line));
}

// The misses fall before the first word, between two neighbours (doe, after do and before dog) and
// after the last. "1" occurs only behind the blanks of a header line, which does not make it a
// key, and an empty key matches no line.
INSTANTIATE_TEST_SUITE_P(Keys, SortedLines,
                         testing::Values(TLookup{"bat", "bat x"}, TLookup{"zebra", "zebra u"},
                                         TLookup{"do", "do y"}, TLookup{"dog", "dog z"},
                                         TLookup{"dog_house", "dog_house w"},
                                         TLookup{"dogs", "dogs v"}, TLookup{"aardvark", ""},
                                         TLookup{"doe", ""}, TLookup{"zzz", ""}, TLookup{"1", ""},
                                         TLookup{"", ""}));

// These are candidates from the endings alone, not checked against any dictionary, which is why
// "boxe" and "jumpe" appear. Their order matters, as BaseForms takes the first that is defined.
TEST(Morphy, TriesTheEndingsOfEachPartOfSpeechInWordNetsOrder) {
  using V = std::vector<QByteArray>;
  EXPECT_EQ(RegularBaseForms("dogs", TPartOfSpeech::Noun), V{"dog"});
  EXPECT_EQ(RegularBaseForms("boxes", TPartOfSpeech::Noun), (V{"boxe", "box"}));
  EXPECT_EQ(RegularBaseForms("women", TPartOfSpeech::Noun), V{"woman"});
  // A noun in "ss" is not treated as a plural.
  EXPECT_EQ(RegularBaseForms("glass", TPartOfSpeech::Noun), V{});
  EXPECT_EQ(RegularBaseForms("jumped", TPartOfSpeech::Verb), (V{"jumpe", "jump"}));
  // Four endings apply in turn: s gives trie, ies to y gives try, es to e gives trie again, and es
  // dropped gives tri. The duplicate stays in the list.
  EXPECT_EQ(RegularBaseForms("tries", TPartOfSpeech::Verb), (V{"trie", "try", "trie", "tri"}));
  EXPECT_EQ(RegularBaseForms("taller", TPartOfSpeech::Adjective), (V{"tall", "talle"}));
  // Taking the ending off would leave nothing, so there is no candidate.
  EXPECT_EQ(RegularBaseForms("s", TPartOfSpeech::Noun), V{});
  EXPECT_EQ(RegularBaseForms("quickly", TPartOfSpeech::Adverb), V{});
}

TEST(Morphy, TakesTheExceptionListOverTheEndingsAndTheFirstEndingDefined) {
  // Answers as a dictionary of three words would. Having both "boxe" and "box" in it shows which
  // candidate wins.
  const auto Defined = [](const QByteArray& W) { return W == "box" || W == "run" || W == "boxe"; };
  using V = std::vector<QByteArray>;
  // The search stops at "boxe", the first candidate defined, so "box" is not added.
  EXPECT_EQ(BaseForms("boxes", TPartOfSpeech::Noun, {}, Defined), V{"boxe"});
  // The exception line holds the inflected form, then its base. The endings alone would give
  // "runn" and "runne", neither of them defined.
  EXPECT_EQ(BaseForms("running", TPartOfSpeech::Verb, "running run", Defined), V{"run"});
  // A word that is defined itself is its own base form.
  EXPECT_EQ(BaseForms("box", TPartOfSpeech::Noun, {}, Defined), V{"box"});
  EXPECT_EQ(BaseForms("xyzzy", TPartOfSpeech::Noun, {}, Defined), V{});
}

class MiniWordNet : public testing::Test {
 protected:
  // The two noun senses of dog are in the order the definitions must come back in, and running is
  // given as a noun, as an adjective and, by the exception list, as a form of run.
  void SetUp() override {
    WriteMiniWordNet(
        Dir,
        {{"noun", "dog", 5, "a domestic animal; \"the dog barked\""},
         {"noun", "dog", 18, "informal term for a man"},
         {"noun", "goose", 5, "a web-footed bird"},
         {"noun", "Alabama", 15, "a state in the south"},
         {"noun", "running", 4, "the act of running"},
         {"verb", "dog", 38, "go after with the intent to catch"},
         {"verb", "run", 38, "move fast by using one's feet"},
         {"adj", "big", 0, "above average in size"},
         {"adj", "running", 0, "of fluids: moving or issuing in a stream"}},
        {"noun.exc:geese goose", "verb.exc:running run", "verb.exc:ran run", "adj.exc:bigger big"},
        "");
  }
  TTempDir Dir;
  // Declared after Dir because its path comes from it. It is constructed before SetUp writes the
  // files, so the tests rely on them being looked for on use.
  TWordNet Net{QString::fromStdString(Dir / "wordnet")};
};

// The quoted example after the semicolon is cut off. Noun senses come before the verb sense, and
// the case of the word asked for makes no difference.
TEST_F(MiniWordNet, GivesEveryDefinitionNounsFirstWithoutTheExamples) {
  EXPECT_TRUE(Net.Available());
  EXPECT_EQ(Net.Definitions("dog"), QStringList({"a domestic animal", "informal term for a man",
                                                 "go after with the intent to catch"}));
  EXPECT_EQ(Net.FirstDefinition("Dog"), "a domestic animal");
}

struct TInflected {
  const char* Word;
  const char* First;  // its first definition, "" for none
};

// Takes only the parameter interface, because the fixture already derives from testing::Test and
// TestWithParam would bring in a second one.
class MiniWordNetForms : public MiniWordNet, public testing::WithParamInterface<TInflected> {};

TEST_P(MiniWordNetForms, FindTheMeaningOfTheBaseWord) {
  EXPECT_EQ(Net.FirstDefinition(GetParam().Word), QString(GetParam().First));
  // An empty First stands for no meaning, so both methods must agree on whether there is one.
  EXPECT_EQ(Net.Definitions(GetParam().Word).isEmpty(), *GetParam().First == 0);
}

// Running has a noun entry of its own, which comes before the meaning of run. Doggo begins with a
// known word, but no ending leads back to it.
INSTANTIATE_TEST_SUITE_P(Words, MiniWordNetForms,
                         testing::Values(TInflected{"dogs", "a domestic animal"},
                                         TInflected{"geese", "a web-footed bird"},
                                         TInflected{"ran", "move fast by using one's feet"},
                                         TInflected{"bigger", "above average in size"},
                                         TInflected{"running", "the act of running"},
                                         TInflected{"xyzzy", ""}, TInflected{"doggo", ""},
                                         TInflected{"", ""}, TInflected{"  ", ""}),
                         [](const auto& Info) {
                           // A test name may not be empty or hold blanks, so the last two cases
                           // become Blank7 and Blank8.
                           return *Info.param.Word && Info.param.Word[0] != ' '
                                      ? std::string(Info.param.Word)
                                      : "Blank" + std::to_string(Info.index);
                         });

// The noun and adjective senses are found under the word itself, the verb sense through "running
// run" in verb.exc.
TEST_F(MiniWordNet, RunningIsANounAVerbFormAndAnAdjective) {
  EXPECT_EQ(Net.Definitions("running"),
            QStringList({"the act of running", "move fast by using one's feet",
                         "of fluids: moving or issuing in a stream"}));
}

// The index has every lemma in lower case, so only the spelling in the data file can show that
// Alabama is a name. An unknown word is not a common noun either.
TEST_F(MiniWordNet, TellsANameFromACommonNoun) {
  EXPECT_TRUE(Net.IsCommonNoun("dog"));
  EXPECT_FALSE(Net.IsCommonNoun("alabama"));
  EXPECT_FALSE(Net.IsCommonNoun("xyzzy"));
}

TEST_F(MiniWordNet, AHintNeverSpellsTheWordOut) {
  const TWordHelp English(&Net, {{"goose", "It honks"}, {"cat", "a cat is a small pet"}});
  EXPECT_EQ(English.Hint("GOOSE"), "It honks");  // the list's own first
  // A hint from the list is masked too, not just a definition.
  EXPECT_EQ(English.Hint("cat"), QString("a ") + QChar(0x2026) + " is a small pet");
  // Meaning prefers the definition where Hint prefers the list's own text.
  EXPECT_EQ(English.Meaning("goose"), "a web-footed bird");
  EXPECT_EQ(English.Hint("running"), QString("the act of ") + QChar(0x2026));
  EXPECT_EQ(English.Hint("xyzzy"), "");
  // Without a WordNet the list is the only source, and Meaning falls back on its hint.
  const TWordHelp French(nullptr, {{"chat", "Un animal"}});
  EXPECT_EQ(French.Hint("dog"), "");  // never an English definition
  EXPECT_EQ(French.Meaning("chat"), "Un animal");
  // Whole words that are forms of run are masked whatever their case. "rerun" stays, as it merely
  // contains the word.
  EXPECT_EQ(MaskedWord("Runs, a run, rerun; RUNNING", "run"),
            QString("%1, a %1, rerun; %1").arg(QChar(0x2026)));
}

// A missing database is no failure: each query simply comes back empty.
TEST(WordNet, AFolderWithoutWordNetKnowsNoMeaning) {
  TTempDir Empty;
  const TWordNet Net(QString::fromStdString(Empty.Path()));
  EXPECT_FALSE(Net.Available());
  EXPECT_TRUE(Net.Definitions("dog").isEmpty());
  EXPECT_TRUE(Net.FirstDefinition("dog").isEmpty());
}

TEST(DebianWordNet, FindsInflectedFormsAsWordNetsOwnToolsDo) {
  if (!QDir(DebianWordNetFolder).exists("index.noun"))
    GTEST_SKIP() << "wordnet-base is not installed (scripts/deps.sh test installs it)";
  const TWordNet Net;
  EXPECT_TRUE(Net.FirstDefinition("dogs").startsWith("a member of the genus Canis"));
  const QStringList Running = Net.Definitions("running");
  // Looks through all the definitions, since the noun senses of running come before those of the
  // verb.
  EXPECT_TRUE(std::ranges::any_of(
      Running, [](const QString& D) { return D.startsWith("move fast by using one's feet"); }));
  EXPECT_EQ(Net.FirstDefinition("geese"), Net.FirstDefinition("goose"));
  EXPECT_TRUE(Net.Definitions("xyzzy").isEmpty());
}

}  // namespace
