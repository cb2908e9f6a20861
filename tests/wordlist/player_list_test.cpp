// SPDX-License-Identifier: GPL-3.0-or-later
// A player's list read in any spelling: a table of lists (each encoding,
// with a byte-order mark or none, accents, other scripts, mixed, packed,
// binary junk) and the words that play from each, and the words skipped
// with why; the letter fold and its seam for a language's own spellings;
// and a list's file with each way it can fail to play.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "letterfold.h"
#include "playerlist.h"
#include "playerlistfile.h"
#include "testdir.h"

namespace {

using TWords = std::vector<std::string>;

// One row of the table: raw bytes in, and the exact encoding, playing words and skipped words that
// must come out. The test compares whole vectors, so order and repeats count. An empty vector
// states that nothing may appear there.
struct TListCase {
  const char* Name;
  // A std::string rather than a C string, because the UTF-16 rows and the binary one hold zero
  // bytes that must reach the reader.
  std::string Bytes;
  TListEncoding Encoding;
  // Sorted and without repeats, whatever the order in the text: "Cat cat CAT" gives one "cat", and
  // "cafe" comes before it though it was written later.
  TWords Words;    // what plays
  // In the order of the text, each spelling once: "ox" stands at both ends of the Lengths row but
  // is expected a single time. The word keeps its case and accents, in UTF-8 even when the list
  // was Latin-1, so byte 0xFF comes back as C3 BF.
  TWords Skipped;  // reason letter, then the word as written: "s:an"
};

// The reason's numeric value picks the letter, so the array must follow the order of the
// enumerators. A reason added or moved there needs the same change here, or the rows would name
// the wrong reason.
std::string Described(const TSkippedWord& Word) {
  const char* Reason[] = {"s", "l", "w", "u"};  // short, long, not a word, unplayable
  return std::string(Reason[static_cast<int>(Word.Reason)]) + ":" + Word.Written;
}

class PlayerListRead : public ::testing::TestWithParam<TListCase> {};

TEST_P(PlayerListRead, PlaysItsWordsFoldedAndNamesTheRest) {
  const TListCase& Case = GetParam();
  const TPlayerWords Read = ReadPlayerWords(Case.Bytes);
  EXPECT_EQ(Read.Encoding, Case.Encoding);
  EXPECT_EQ(Read.Words, Case.Words);
  TWords Skipped;
  for (const TSkippedWord& Word : Read.Skipped) Skipped.push_back(Described(Word));
  EXPECT_EQ(Skipped, Case.Skipped);
}

// The literal is broken before "and" because a hex escape takes in every hex digit that follows:
// "\xb1and" would be read as the escape \xb1a. Other literals here are split for the same reason,
// and the Latin-1 row writes that letter as \x61 instead.
const std::string French =
    "\xc3\xa9l\xc3\xa9phant \xc3\xa9t\xc3\xa9 \xc3\xb1"
    "and\xc3\xba gar\xc3\xa7on";
// In sorted order, so "nandu" is last here though it is the third word of the text.
const TWords FrenchWords{"elephant", "ete", "garcon", "nandu"};

// Writes the byte-order mark, then the two bytes of each code unit in the order asked for. A
// character beyond U+FFFF arrives as two units and is written as two, high surrogate first in
// either byte order.
std::string Utf16(const std::u16string& Text, bool Little) {
  std::string Bytes = Little ? "\xff\xfe" : "\xfe\xff";
  for (const char16_t Unit : Text) {
    const char Low = static_cast<char>(Unit & 0xff), High = static_cast<char>(Unit >> 8);
    // The braces build a string of exactly two characters, so a zero byte is kept: big-endian "C"
    // is 00 43.
    Bytes += Little ? std::string{Low, High} : std::string{High, Low};
  }
  return Bytes;
}

// The lambda makes each row's Name the end of its test's name, so names must be unique and hold
// only letters and digits. In BinaryJunk the literal has nine characters, and the length 10 takes
// in its closing zero too; that zero is the U+FFFD after "0m" in the expected word. Control bytes
// show as U+FFFD and stay inside a word rather than splitting it, while the byte 0x1A in EndOfText
// ends the list, so "dog" is not read. For the Packed row only the encoding is reported, with no
// words.
INSTANTIATE_TEST_SUITE_P(
    Lists, PlayerListRead,
    ::testing::Values(
        TListCase{"Ascii",
                  "apple Banana\r\ncherry,plum;  fig\n",
                  TListEncoding::Utf8,
                  TWords{"apple", "banana", "cherry", "fig", "plum"},
                  {}},
        TListCase{"Utf8", French, TListEncoding::Utf8, FrenchWords, {}},
        // A list that starts with an accented letter is text, never packed.
        TListCase{
            "Utf8StartingAccented", "\xc3\xa9t\xc3\xa9\n", TListEncoding::Utf8, TWords{"ete"}, {}},
        TListCase{
            "Utf8WithMark", "\xef\xbb\xbf" + French, TListEncoding::Utf8Marked, FrenchWords, {}},
        TListCase{"MarkBeforePlainWords",
                  "\xef\xbb\xbf"
                  "cat\r\ndog\r\n",
                  TListEncoding::Utf8Marked,
                  TWords{"cat", "dog"},
                  {}},
        TListCase{"Utf16LittleEndian",
                  Utf16(u"\u00e9l\u00e9phant stra\u00dfe \U0001F600", true),
                  TListEncoding::Utf16LE,
                  TWords{"elephant", "strasse"},
                  {}},
        TListCase{"Utf16BigEndian",
                  Utf16(u"\u0153uvre Cat", false),
                  TListEncoding::Utf16BE,
                  TWords{"cat", "oeuvre"},
                  {}},
        TListCase{"Latin1",
                  "\xe9l\xe9phant \xe9t\xe9 \xf1\x61nd\xfa gar\xe7on\n",
                  TListEncoding::Latin1,
                  FrenchWords,
                  {}},
        // Windows writes its apostrophe and ligatures in 0x80-0x9F.
        TListCase{"Windows1252", "aujourd\x92hui \x9cuvre \x93quoted\x94 caf\xe9\n",
                  TListEncoding::Latin1, TWords{"cafe", "oeuvre", "quoted"},
                  TWords{"w:aujourd\xe2\x80\x99hui"}},
        // A UTF-8 word pasted among Latin-1 ones is still read as UTF-8.
        TListCase{"MixedLatin1AndUtf8",
                  "caf\xe9 na\xc3\xafve\n",
                  TListEncoding::Latin1,
                  TWords{"cafe", "naive"},
                  {}},
        // Accents typed as separate marks join their letter.
        TListCase{"CombiningMarks",
                  "e\xcc\x81le\xcc\x81phant n\xcc\x83"
                  "andu\xcc\x81\n",
                  TListEncoding::Utf8,
                  TWords{"elephant", "nandu"},
                  {}},
        TListCase{"Ligatures",
                  "\xc3\xa6on \xc3\x86sop \xc5\x93uf stra\xc3\x9f"
                  "e \xc3\xb8l\n",
                  TListEncoding::Utf8, TWords{"aeon", "aesop", "oeuf", "strasse"},
                  TWords{"s:\xc3\xb8l"}},
        TListCase{"Umlauts",
                  "M\xc3\xbcnchen K\xc3\xb6ln B\xc3\xa4r\n",
                  TListEncoding::Utf8,
                  TWords{"bar", "koln", "munchen"},
                  {}},
        // Another script is skipped whole, never cut into fragments.
        TListCase{"Cyrillic", "\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe cat\n", TListEncoding::Utf8,
                  TWords{"cat"}, TWords{"u:\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe"}},
        TListCase{"MixedScripts", "c\xd0\xb0t \xce\xb1lpha dog\n", TListEncoding::Utf8,
                  TWords{"dog"}, TWords{"u:c\xd0\xb0t", "u:\xce\xb1lpha"}},
        // Apostrophes and hyphens between letters make one word, skipped.
        TListCase{"Joined",
                  "aujourd'hui well-known l\xe2\x80\x99"
                  "ami 'quoted' -dash- rock 'n' roll\n",
                  TListEncoding::Utf8, TWords{"dash", "quoted", "rock", "roll"},
                  TWords{"w:aujourd'hui", "w:well-known",
                         "w:l\xe2\x80\x99"
                         "ami",
                         "s:n"}},
        TListCase{"Digits", "1. apple\n2. pear\nmp3 R2D2 4th 2027\n", TListEncoding::Utf8,
                  TWords{"apple", "pear"}, TWords{"w:mp3", "w:R2D2", "w:4th"}},
        TListCase{"Lengths", "ox I abcdefghijk abcdefghij ox\n", TListEncoding::Utf8,
                  TWords{"abcdefghij"}, TWords{"s:ox", "s:I", "l:abcdefghijk"}},
        TListCase{"Repeats",
                  "Cat cat CAT caf\xc3\xa9 cafe\n",
                  TListEncoding::Utf8,
                  TWords{"cafe", "cat"},
                  {}},
        TListCase{"SoftHyphen",
                  "ele\xc2\xad"
                  "phant\n",
                  TListEncoding::Utf8,
                  TWords{"elephant"},
                  {}},
        TListCase{"EndOfText",
                  "cat\x1a"
                  "dog\n",
                  TListEncoding::Utf8,
                  TWords{"cat"},
                  {}},
        TListCase{"Packed",
                  "\x80"
                  "cat\r\n\x83s\r\n",
                  TListEncoding::Packed,
                  {},
                  {}},
        // Bytes of 0x80 and above that are no entries are Latin-1.
        TListCase{"HighBytesNotPacked", "\xff\xf0\x81zz\x01 cat\n", TListEncoding::Latin1,
                  TWords{"cat"}, TWords{"w:\xc3\xbf\xc3\xb0\xef\xbf\xbdzz\xef\xbf\xbd"}},
        TListCase{"BinaryJunk",
                  std::string("\x00\x01\x02 \x7f\x1b[0m", 10) + "\xfe\x80\n",
                  TListEncoding::Latin1,
                  {},
                  TWords{"w:\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", "w:\xef\xbf\xbd\xef\xbf\xbd",
                         "w:0m\xef\xbf\xbd\xc3\xbe"}},
        TListCase{"Empty", "", TListEncoding::Utf8, {}, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The fold keyed by letter, and the seam a language's own spellings use.
TEST(LetterFold, CommonSpellingsAndALanguagesOwn) {
  const TLetterFold& Common = TLetterFold::Common();
  EXPECT_EQ(Common.Spell(U'\u00e9'), "e");
  EXPECT_EQ(Common.Spell(U'\u00c7'), "C");
  EXPECT_EQ(Common.Spell(U'\u00f1'), "n");
  EXPECT_EQ(Common.Spell(U'\u00e6'), "ae");
  EXPECT_EQ(Common.Spell(U'\u0152'), "OE");
  EXPECT_EQ(Common.Spell(U'\u00df'), "ss");
  EXPECT_EQ(Common.Spell(U'\u00fc'), "u");
  EXPECT_EQ(Common.Spell(U'\u0142'), "l");
  EXPECT_EQ(Common.Spell(U'q'), "q");
  // An empty spelling means the letter has no playable form. In the table above, one such letter
  // is enough to skip its whole word as unplayable.
  EXPECT_EQ(Common.Spell(U'\u0434'), "");  // Cyrillic
  EXPECT_EQ(Common.Spell(U'\u03b1'), "");  // Greek
  // Compares addresses: French has no spellings of its own here, so it gets the common fold itself
  // and not an equal one.
  EXPECT_EQ(&LetterFoldFor("fr"), &Common);

  static constexpr TLetterSpelling German[] = {{U'\u00e4', "ae"}, {U'\u00fc', "ue"}};
  const TLetterFold Own(German);
  EXPECT_EQ(Own.Spell(U'\u00e4'), "ae");
  EXPECT_EQ(Own.Spell(U'\u00e9'), "e");
  // The second word has a plain u followed by the mark U+0308. The two must be joined before the
  // fold is asked, or the u would stay "u"; joined, both spellings give "muenchen" and count as
  // one word.
  EXPECT_EQ(ReadPlayerWords("M\xc3\xbcnchen Mu\xcc\x88nchen B\xc3\xa4r", Own).Words,
            (TWords{"baer", "muenchen"}));
  EXPECT_EQ(ComposeLetter(U'e', 0x0301), U'\u00e9');
  // Zero is the answer when the letter and the mark have no single composed character.
  EXPECT_EQ(ComposeLetter(U'q', 0x0301), U'\0');
}

// A list's file and each way it can fail to play.
struct TFileCase {
  const char* Name;
  // Picks what the test puts at the path. "missing" matches no branch, so nothing is created for
  // it.
  const char* Kind;
  TListFailure Failure;
};

class PlayerListFile : public ::testing::TestWithParam<TFileCase> {};

TEST_P(PlayerListFile, SaysWhyItCannotPlay) {
  const TFileCase& Case = GetParam();
  const TTempDir Dir;
  std::string Path = Dir / "words.txt";
  // Made a std::string so that == compares the text and not two pointers.
  const std::string Kind = Case.Kind;
  if (Kind == "good") WriteBytes(Path, "\xef\xbb\xbfhippo\n");
  // No word here can play: "ox" and "a" are under 3 letters, the next has 16 where 10 is the most,
  // and "l'a" is joined by an apostrophe.
  if (Kind == "none-fits") WriteBytes(Path, "ox a abcdefghijklmnop l'a\n");
  if (Kind == "unplayable") WriteBytes(Path, "\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe\n");
  if (Kind == "empty") WriteBytes(Path, "");
  if (Kind == "packed")
    WriteBytes(Path,
               "\x80"
               "cat\r\n\x83s\r\n");
  if (Kind == "packed-short") WriteBytes(Path, "\x80ox\r\n\x80pi\r\n");
  // The first two lines are the good packed list from above, so the damage is on the third.
  if (Kind == "packed-damaged")
    WriteBytes(Path,
               "\x80"
               "cat\r\n\x83s\r\n\x01\r\n");
  if (Kind == "folder") {
    // ASSERT ends the test here if the folder can't be made, since with nothing at the path the
    // failure would be about a missing file instead.
    ASSERT_EQ(::mkdir(Path.c_str(), 0700), 0);
  }
  const TPlayerList List = ReadPlayerList(Path);
  EXPECT_EQ(List.Failure, Case.Failure);
  if (Case.Failure == TListFailure::Unreadable) {
    // The message must name the file, and it is printed if the check fails.
    EXPECT_NE(List.SystemMessage.find(Path), std::string::npos) << List.SystemMessage;
  }
  if (Case.Failure == TListFailure::Damaged) {
    EXPECT_EQ(List.DamagedLine, 3u);
  }
  if (Kind == "good") {
    // Also shows that the byte-order mark doesn't become part of the first word.
    EXPECT_EQ(List.Read.Words, TWords{"hippo"});
  }
  // Covers the two packed kinds that fail as well, so the encoding must be filled in even when the
  // list can't play.
  if (Kind.starts_with("packed")) {
    EXPECT_EQ(List.Read.Encoding, TListEncoding::Packed);
  }
}

// An empty file, words of the wrong length and words in another script all give NoWordToPlay,
// packed or not; Damaged is kept for a packed list that can't be decoded.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerListFile,
    ::testing::Values(TFileCase{"Good", "good", TListFailure::None},
                      TFileCase{"Missing", "missing", TListFailure::Missing},
                      TFileCase{"Folder", "folder", TListFailure::Unreadable},
                      TFileCase{"NoWordOf3To10Letters", "none-fits", TListFailure::NoWordToPlay},
                      TFileCase{"NoPlayableLetters", "unplayable", TListFailure::NoWordToPlay},
                      TFileCase{"Empty", "empty", TListFailure::NoWordToPlay},
                      TFileCase{"Packed", "packed", TListFailure::None},
                      TFileCase{"PackedShortWords", "packed-short", TListFailure::NoWordToPlay},
                      TFileCase{"PackedDamaged", "packed-damaged", TListFailure::Damaged}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
