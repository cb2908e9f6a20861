// SPDX-License-Identifier: GPL-3.0-or-later
// Faults that fuzzing found, each kept with what the dictionary must do now.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordingui.h"
#include "testdir.h"
#include "udict.h"
#include "wordlists.h"

using namespace std::string_literals;

namespace {

// Found by fuzz_load_dic: a load during an iteration left the iteration's
// byte position pointing into the old entries, so the next NextWord read the
// new buffer from the middle of an entry and yielded a word that is not in
// the dictionary, with flags no entry has ("aaaaa" with flags 40 and 20 for
// the row PlainLongerWords). A load now restarts the iteration at the
// beginning of its range.
struct TIterationCase {
  const char* Name;
  const char* Range;               // first and last letter of the range left running
  std::string NewFile;             // what replaces the dictionary; empty: no such file
  std::vector<std::string> Words;  // what NextWord yields after the load
  std::vector<unsigned> Flags;
};

std::ostream& operator<<(std::ostream& Out, const TIterationCase& C) { return Out << C.Name; }

class IterationAfterLoad : public ::testing::TestWithParam<TIterationCase> {};

TEST_P(IterationAfterLoad, YieldsOnlyTheNewWordsOfTheRange) {
  const TIterationCase& C = GetParam();
  TTempDir Dir;
  WriteBytes(Dir / "old.txt", "apple banana cherry date elder fig grape");
  const std::string New = Dir / "new.dic";
  if (!C.NewFile.empty()) WriteBytes(New, C.NewFile);
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
  Dic.UI = &UI;
  Dic.LoadDic(Dir / "old.txt");
  Dic.SetRange(C.Range[0], 0, C.Range[1], 255);
  std::string Word;
  bool F40, F20, F10;
  ASSERT_TRUE(Dic.NextWord(Word, F40, F20, F10));  // part way through the old words
  Dic.LoadDic(New);

  const TWordList Got = RemainingWords(Dic);
  EXPECT_EQ(WordsOf(Got), C.Words);
  std::vector<unsigned> Flags;
  for (const std::string& Item : Got) Flags.push_back(FlagsOf(Item));
  EXPECT_EQ(Flags, C.Flags);
}

INSTANTIATE_TEST_SUITE_P(
    Findings, IterationAfterLoad,
    ::testing::Values(TIterationCase{"PlainLongerWords",
                                     "az",
                                     "aaaaaaaaaa aaaaaaaaab",
                                     {"aaaaaaaaaa", "aaaaaaaaab"},
                                     {0, 0}},
                      TIterationCase{"PlainFewerWords", "az", "Hangman", {"hangman"}, {0}},
                      TIterationCase{"RangeOfLettersKept",
                                     "bc",
                                     "apple banana bee cat dog",
                                     {"banana", "bee", "cat"},
                                     {0, 0, 0}},
                      TIterationCase{"PackedWithFlags",
                                     "az",
                                     "\x80"
                                     "aaaaaaaaaa\r\n\xf9"
                                     "b\r\n",
                                     {"aaaaaaaaaa", "aaaaaaaaab"},
                                     {0, 0x70}},
                      TIterationCase{"DamagedPacked",
                                     "az",
                                     "\x80"
                                     "b\r\n\x80"
                                     "a\r\n",
                                     {},
                                     {}},
                      TIterationCase{"MissingFile", "az", "", {}, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
