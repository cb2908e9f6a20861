// SPDX-License-Identifier: GPL-3.0-or-later
// Lookup and NextWord against the step-by-step walk written out plainly
// (plaincursor.h). After every call the result, the flags, the range, the
// saved range, Position, CurWord and PrevWord must agree, and so must the
// calls that follow. The dictionaries
// are generated: sorted lists with long shared prefixes and gaps between
// letters, and hostile lists pushed entry by entry (counts beyond the word
// before, tails that are not letters, words out of order, an index that no
// longer fits the entries).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cursortwins.h"
#include "plaincursor.h"
#include "udict.h"

// How a failed comparison shows a state (found by argument lookup, so beside
// the type, outside the file's own namespace).
void PrintTo(const TCursorState& O, std::ostream* Out) {
  *Out << "result " << O.Result << " word '" << O.Word << "' flags " << O.Flag40 << O.Flag20
       << O.Flag10 << " position " << O.Position << " cur '" << O.CurWord << "' prev '"
       << O.PrevWord << "' range " << O.FirstLetter << ' ' << int(O.MinLen) << ' ' << O.LastLetter
       << ' ' << int(O.MaxLen);
}

namespace {

// The same call on a dictionary and its twin, the one fast, the other plain.
class TTwins : public TCursorTwins {
 public:
  using TCursorTwins::TCursorTwins;

  void ExpectSameNextWord(const std::string& Context) {
    const auto [A, B] = NextWord();
    ASSERT_EQ(A, B) << "NextWord " << Context;
  }
  void ExpectSameLookup(const std::string& Word, const std::string& Context) {
    const auto [A, B] = Lookup(Word);
    ASSERT_EQ(A, B) << "Lookup '" << Word << "' " << Context;
  }
};

std::string RandomWord(std::mt19937& Random, std::size_t MaxLength, const std::string& Letters) {
  std::string Word(1 + Random() % MaxLength, 'a');
  for (char& c : Word) c = Letters[Random() % Letters.size()];
  return Word;
}

// A sorted list as a load leaves it, packed with flags now and then.
TDic SortedDic(std::vector<std::string> Words, std::mt19937& Random) {
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  TDic Dic;
  std::string Prev;
  for (const std::string& W : Words) {
    Dic.Words.push_back(PackEntry(Prev, W, Random() % 5 == 0, Random() % 7 == 0, false));
    Prev = W;
  }
  Dic.BuildIndex();
  return Dic;
}

struct TDicCase {
  std::string Name;
  std::function<TDic(std::mt19937&)> Make;
};

TDic ShortWords(std::mt19937& Random) {
  std::vector<std::string> Words;
  for (int i = 0; i < 1500; ++i) Words.push_back(RandomWord(Random, 7, "abcdeghkstz"));
  return SortedDic(Words, Random);
}

// Words that agree on 15 letters or more, so that counts stop at 15.
TDic LongPrefixes(std::mt19937& Random) {
  std::vector<std::string> Words;
  for (int i = 0; i < 600; ++i)
    Words.push_back(std::string(Random() % 3 ? "electroencephalogra" : "electro") +
                    RandomWord(Random, 6, "abmp"));
  for (int i = 0; i < 100; ++i) Words.push_back(RandomWord(Random, 4, "bcdefx"));
  return SortedDic(Words, Random);
}

// Words of 255 letters and more share the length bound 255 in a look-up.
TDic VeryLongWords(std::mt19937& Random) {
  std::vector<std::string> Words;
  for (int i = 0; i < 80; ++i)
    Words.push_back(std::string(250 + Random() % 10, 'q') + RandomWord(Random, 3, "ab"));
  for (int i = 0; i < 80; ++i) Words.push_back(RandomWord(Random, 5, "pqr"));
  return SortedDic(Words, Random);
}

// Entries pushed as they come: counts beyond the word before, tails with
// bytes that are not letters or none at all, words out of order.
TDic Hostile(std::mt19937& Random) {
  static const std::string Bytes = std::string("abcz{`A09 -\x7F") + '\0';
  TDic Dic;
  for (int i = 0; i < 800; ++i) {
    std::string Entry(1, static_cast<char>(0x80 | (Random() % 128)));
    if (Random() % 4 == 0)
      Entry[0] = static_cast<char>(static_cast<unsigned char>(Entry[0]) & 0xF0);
    const std::size_t Tail = Random() % 6;
    for (std::size_t k = 0; k < Tail; ++k)
      Entry +=
          Random() % 3 ? static_cast<char>('a' + Random() % 4) : Bytes[Random() % Bytes.size()];
    Dic.Words.push_back(Entry);
  }
  Dic.BuildIndex();
  return Dic;
}

// A sorted list with entries added after its index was built.
TDic StaleIndex(std::mt19937& Random) {
  TDic Dic = ShortWords(Random);
  Dic.Words.push_back(PackEntry("", "zz", false, false, false));
  Dic.Words.push_back(PackEntry("zz", "zzz", true, false, false));
  return Dic;
}

TDic Empty(std::mt19937&) {
  TDic Dic;
  Dic.BuildIndex();
  return Dic;
}

class CursorTest : public testing::TestWithParam<TDicCase> {
 protected:
  // Every word of the list with its neighbours, and random words.
  std::vector<std::string> Probes(TDic& Dic, std::mt19937& Random) {
    std::vector<std::string> Out = {"", "a", "z", "A-B", "zzzzzz", std::string(300, 'q')};
    Dic.SetRange('a', 0, 'z', 255);
    std::string W;
    bool a, b, c;
    while (Dic.NextWord(W, a, b, c)) {
      if (W.empty() || Random() % 3) continue;
      Out.push_back(W);
      Out.push_back(W + "a");
      // A word it does not hold that extends it: the search passes W.
      Out.push_back(W + RandomWord(Random, 3, "aqxz"));
      Out.push_back(W.substr(0, W.size() - 1));
      std::string Changed = W;
      Changed.back() = static_cast<char>(Changed.back() == 'z' ? 'a' : Changed.back() + 1);
      Out.push_back(Changed);
      std::string Upper = W;
      for (char& ch : Upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      Out.push_back(Upper);
    }
    for (int i = 0; i < 200; ++i) Out.push_back(RandomWord(Random, 8, "abcdehqstz"));
    return Out;
  }
};

TEST_P(CursorTest, LookupLeavesTheCursorAsTheStepByStepWalk) {
  std::mt19937 Random(7);
  TDic Dic = GetParam().Make(Random);
  const std::vector<std::string> Words = Probes(Dic, Random);
  TTwins Twins(Dic);
  for (std::size_t i = 0; i < Words.size(); ++i) {
    // Part way through some other range first, so nothing starts afresh.
    const char First = static_cast<char>('a' + Random() % 26);
    Twins.SetRange(First, static_cast<std::uint8_t>(Random() % 4), 'z',
                   Random() % 2 ? 255 : static_cast<std::uint8_t>(Random() % 9));
    for (unsigned Steps = Random() % 3; Steps > 0; --Steps)
      Twins.ExpectSameNextWord("before probe " + std::to_string(i));
    Twins.ExpectSameLookup(Words[i], "probe " + std::to_string(i));
    // The iteration goes on from where the look-up left it.
    for (int Steps = 0; Steps < 3; ++Steps)
      Twins.ExpectSameNextWord("after probe " + std::to_string(i));
  }
}

TEST_P(CursorTest, NextWordWalksAsTheStepByStepWalk) {
  std::mt19937 Random(11);
  TTwins Twins(GetParam().Make(Random));
  for (int Range = 0; Range < 60; ++Range) {
    const char First = static_cast<char>('a' + Random() % 26);
    const char Last = static_cast<char>('a' + Random() % 26);
    const auto MinLen = static_cast<std::uint8_t>(Random() % 6);
    const auto MaxLen = static_cast<std::uint8_t>(Random() % 3 ? Random() % 12 : 255);
    Twins.SetRange(First, MinLen, Last, MaxLen);
    // To the end of the range and a little past it.
    for (int Step = 0; Step < 3000; ++Step) {
      Twins.ExpectSameNextWord("range " + std::to_string(Range) + " step " + std::to_string(Step));
      if (Random() % 500 == 0) Twins.ExpectSameLookup(RandomWord(Random, 4, "abcz"), "mid-walk");
    }
  }
}

// After a look-up that leaves CurWord as long as the word before it, in
// the same storage, NextWord must go on from the looked-up word.
TEST(CursorAfterLookup, GoesOnFromTheWordTheLookupLeft) {
  std::mt19937 Random(3);
  TTwins Twins(SortedDic({"bat", "cat", "dog", "dot", "dub"}, Random));
  Twins.SetRange('a', 0, 'z', 255);
  Twins.ExpectSameNextWord("first");
  Twins.ExpectSameNextWord("second");
  Twins.ExpectSameLookup("dog", "look-up");
  Twins.ExpectSameNextWord("after the look-up");
  Twins.ExpectSameNextWord("one more");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CursorTest,
    testing::Values(TDicCase{"ShortWords", ShortWords}, TDicCase{"LongPrefixes", LongPrefixes},
                    TDicCase{"VeryLongWords", VeryLongWords}, TDicCase{"Hostile", Hostile},
                    TDicCase{"StaleIndex", StaleIndex}, TDicCase{"Empty", Empty}),
    [](const testing::TestParamInfo<TDicCase>& Info) { return Info.param.Name; });

}  // namespace
