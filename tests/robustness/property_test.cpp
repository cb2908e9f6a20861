// SPDX-License-Identifier: GPL-3.0-or-later
// Generated word lists go through every form the dictionary reads and
// writes: plain text, then packed, then expanded. Each form must give the
// same words, and those must be the sorted distinct lower-cased runs of
// letters of the text, as an independent tokenizer finds them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "recordingui.h"
#include "referencemodel.h"
#include "testdir.h"
#include "udict.h"
#include "wordlists.h"

using namespace std::string_literals;

namespace {

struct TProfile {
  const char* Name;
  unsigned Seed;
  int Tokens;
  int MaxLen;       // ordinary words have 1..MaxLen letters
  int Alphabet;     // letters drawn from the first Alphabet of a..z
  int LongPercent;  // share of words with LongMin..LongMax letters
  int LongMin, LongMax;
  int RepeatPercent;   // share of tokens that repeat an earlier word
  int DerivedPercent;  // share of new words made from most of an earlier one
  bool MixedCase;
  bool HighBytesInside;  // bytes 0x80..0xFF within words
  bool EndOfText;        // a 0x1A and more words after it
  std::vector<std::string> Separators;
};

std::ostream& operator<<(std::ostream& Out, const TProfile& P) { return Out << P.Name; }

const std::vector<std::string> Lf = {"\n"};
const std::vector<std::string> CrLf = {"\r\n"};
const std::vector<std::string> LineEnds = {"\n", "\r", "\r\n", "\n\r", "\r\r\n", " "};
const std::vector<std::string> Punctuation = {" ",  ", ",   "--", "'",    "\t",   "0", "42",
                                              "\n", "\r\n", "!?", "\x7f", "\x1b", "_", "@[`{"};
const std::vector<std::string> Everything = {" ",    "\r",   "\n",   "\r\n", "-",
                                             "\x80", "\xff", "\xe9", "\0"s,  "9"};

// The text of a word list made from Profile; its first byte is below 0x80,
// so it is read as plain text.
std::string Generate(const TProfile& P) {
  std::mt19937 Rng(P.Seed);
  const auto Below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng); };
  std::vector<std::string> Made;
  std::string Text;
  for (int i = 0; i < P.Tokens; ++i) {
    std::string Word;
    if (!Made.empty() && Below(100) < P.RepeatPercent) {
      Word = Made[static_cast<std::size_t>(Below(static_cast<int>(Made.size())))];
    } else {
      if (!Made.empty() && Below(100) < P.DerivedPercent) {
        // Neighbours in the sorted list then share long prefixes.
        const std::string& From =
            Made[static_cast<std::size_t>(Below(static_cast<int>(Made.size())))];
        Word = From.substr(0, From.size() / 2 + static_cast<std::size_t>(
                                                    Below(static_cast<int>(From.size()) / 2 + 1)));
      }
      const bool Long = Below(100) < P.LongPercent;
      const int Len = Long ? P.LongMin + Below(P.LongMax - P.LongMin + 1) : 1 + Below(P.MaxLen);
      for (int k = 0; k < Len; ++k) Word += static_cast<char>('a' + Below(P.Alphabet));
      Made.push_back(Word);
    }
    if (P.MixedCase)
      for (char& c : Word)
        if (Below(3) == 0) c = static_cast<char>(c - 'a' + 'A');
    if (P.HighBytesInside && Word.size() > 2 && Below(4) == 0)
      Word.insert(1 + static_cast<std::size_t>(Below(static_cast<int>(Word.size()) - 1)), 1,
                  static_cast<char>(0x80 + Below(128)));
    Text += Word;
    Text += P.Separators[static_cast<std::size_t>(Below(static_cast<int>(P.Separators.size())))];
    if (P.EndOfText && i == P.Tokens / 2) Text += "\x1a";
  }
  return Text;
}

class RoundTrip : public ::testing::TestWithParam<TProfile> {
 protected:
  TTempDir Dir;
  TRecordingUI UI{TOverwrite::Yes};

  TWordList Load(const std::string& Path) {
    TDic Dic;
    Dic.UI = &UI;
    Dic.LoadDic(Path);
    EXPECT_TRUE(Dic.Loaded) << Path;
    return AllWords(Dic);
  }
};

TEST_P(RoundTrip, EveryFormGivesTheRunsOfLettersOfTheText) {
  const std::string Text = Generate(GetParam());
  ASSERT_LT(static_cast<unsigned char>(Text[0]), 0x80);
  const std::vector<std::string> Expected = reference::PlainWords(Text);
  ASSERT_GT(Expected.size(), 10u);

  const std::string Plain = Dir / "words.txt";
  WriteBytes(Plain, Text);
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Plain);
  EXPECT_EQ(AllWords(Dic), Expected);  // and none with a flag
  std::size_t Longest = 0;
  for (const std::string& W : Expected) Longest = std::max(Longest, W.size());
  EXPECT_EQ(Dic.MaxWordLen, static_cast<int>(Longest));

  const std::string Packed = Dir / "words.dic";
  Dic.SaveDic(Packed);
  // The packed file is one valid entry a line, and holds the same words.
  const reference::TPackedResult Entries = reference::PackedWords(ReadBytes(Packed));
  EXPECT_TRUE(Entries.Good) << "bad entry at line " << Entries.BadLine;
  EXPECT_EQ(Entries.Words, Expected);

  TDic FromPackedDic;
  FromPackedDic.UI = &UI;
  FromPackedDic.LoadDic(Packed);
  EXPECT_EQ(AllWords(FromPackedDic), Expected);

  const std::string Expanded = Dir / "words.ext";
  FromPackedDic.SaveDic(Expanded);
  std::string Lines;
  for (const std::string& W : Expected) Lines += W + "\r\n";
  EXPECT_EQ(ReadBytes(Expanded), Lines);
  EXPECT_EQ(Load(Expanded), Expected);

  EXPECT_TRUE(UI.Messages.empty()) << UI.Messages.front();
  EXPECT_TRUE(UI.Confirms.empty()) << UI.Confirms.front();
  EXPECT_TRUE(UI.SaveQuestions.empty()) << UI.SaveQuestions.front();
}

INSTANTIATE_TEST_SUITE_P(
    GeneratedLists, RoundTrip,
    // Name, seed, tokens, letters, alphabet, long %, long letters from and
    // to, repeat %, derived %, mixed case, high bytes inside, 0x1A, separators.
    ::testing::Values(
        TProfile{"LowerCaseLf", 1, 3000, 8, 26, 0, 0, 0, 10, 10, false, false, false, Lf},
        TProfile{"MixedCaseCrLf", 2, 3000, 10, 26, 0, 0, 0, 20, 20, true, false, false, CrLf},
        TProfile{"MixedLineEnds", 3, 3000, 10, 26, 0, 0, 0, 20, 20, true, false, false, LineEnds},
        TProfile{"Punctuation", 4, 3000, 10, 26, 0, 0, 0, 20, 20, true, false, false, Punctuation},
        // Long words sharing more than 15 letters, repeated: the shared
        // count stops at 15, so repeats must be dropped by comparison.
        TProfile{"LongRepeatedWords", 5, 2000, 6, 3, 30, 16, 40, 50, 60, true, false, false,
                 LineEnds},
        TProfile{"WordsOver255Letters", 6, 500, 10, 3, 10, 250, 700, 30, 50, false, false, false,
                 CrLf},
        TProfile{"ManyRepeats", 7, 5000, 5, 4, 0, 0, 0, 80, 20, true, false, false, Punctuation},
        TProfile{"HighBytesInsideWords", 8, 3000, 12, 26, 5, 16, 30, 20, 30, true, true, false,
                 Everything},
        TProfile{"EndOfTextMidway", 9, 3000, 10, 26, 0, 0, 0, 10, 20, true, false, true, LineEnds},
        TProfile{"NarrowAlphabet", 10, 4000, 20, 2, 0, 0, 0, 30, 40, false, false, false,
                 Everything}),
    [](const ::testing::TestParamInfo<TProfile>& Info) { return std::string(Info.param.Name); });

// --- Texts larger than the reader's working pieces ------------------------

// The plain reader works through a large text in pieces of megabytes and in
// blocks of a few bytes; a word, a capital, a 0x1A or a high byte lying on
// any such edge must count just as elsewhere. Edges fall on powers of two,
// so each case puts its mark at the same place around every power of two
// from 64 to 8 MiB (or around 8 MiB only, for a 0x1A, which ends the text).
struct TBigText {
  const char* Name;
  std::string Mark;
  long Offset;  // where the mark starts, from the edge
  bool EveryEdge;
};

std::ostream& operator<<(std::ostream& Out, const TBigText& T) { return Out << T.Name; }

constexpr std::size_t LastEdge = std::size_t{8} << 20;
constexpr std::size_t BigSize = LastEdge + (64 << 10);

std::string MakeBigText(const TBigText& T) {
  std::mt19937 Rng(99);
  std::vector<std::string> Vocabulary;
  for (int i = 0; i < 2000; ++i) {
    std::string W(1 + Rng() % 12, 'a');
    for (char& c : W) c = static_cast<char>((Rng() % 3 == 0 ? 'A' : 'a') + Rng() % 26);
    Vocabulary.push_back(W);
  }
  std::string Text;
  Text.reserve(BigSize + 16);
  while (Text.size() < BigSize) {
    Text += Vocabulary[Rng() % Vocabulary.size()];
    Text += (Rng() % 5 == 0) ? "\r\n" : " ";
  }
  Text.resize(BigSize);
  for (std::size_t Edge = T.EveryEdge ? 64 : LastEdge; Edge <= LastEdge; Edge *= 2) {
    const auto At = static_cast<std::size_t>(static_cast<long>(Edge) + T.Offset);
    Text.replace(At, T.Mark.size(), T.Mark);
  }
  Text[0] = 'x';  // read as plain text
  return Text;
}

class BigText : public ::testing::TestWithParam<TBigText> {};

TEST_P(BigText, GivesTheRunsOfLettersAcrossEveryEdge) {
  const std::string Text = MakeBigText(GetParam());
  TTempDir Dir;
  WriteBytes(Dir / "big.txt", Text);
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Dir / "big.txt");
  EXPECT_EQ(WordsOf(AllWords(Dic)), reference::PlainWords(Text));
  EXPECT_TRUE(UI.Messages.empty());
}

// Marks and offsets put the byte that matters just before an edge (E - 1),
// on it (E) or just after it (E + 1).
INSTANTIATE_TEST_SUITE_P(
    AcrossPieces, BigText,
    ::testing::Values(TBigText{"WordOverEdge", " Qzwordacrossedgezq ", -9, true},
                      TBigText{"WordStartsBeforeEdge", " Qzwordacrossedgezq ", -2, true},
                      TBigText{"WordStartsOnEdge", " Qzwordacrossedgezq ", -1, true},
                      TBigText{"WordEndsBeforeEdge", " wordendsQ ", -10, true},
                      TBigText{"WordEndsOnEdge", " wordendsQ ", -9, true},
                      TBigText{"CapitalOnEdge", " abcDef ", -4, true},
                      TBigText{"HighByteOverEdge", " x\xc3\xa9y ", -2, true},
                      TBigText{"NulOnEdge", std::string(" ab\0cd ", 7), -3, true},
                      TBigText{"EndOfTextBeforeEdge", "tail\x1aword", -5, false},
                      TBigText{"EndOfTextOnEdge", "tail\x1aword", -4, false},
                      TBigText{"EndOfTextAfterEdge", "tail\x1aword", -3, false},
                      // One run of letters from just after 1 MiB to past the last edge.
                      TBigText{"WordOverSevenMegabytes",
                               std::string(1, ' ').append((7 << 20) + 1000, 'w'), -long{7 << 20},
                               false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
