// SPDX-License-Identifier: GPL-3.0-or-later
// A list read ahead on a thread of its own stands in for loading it, where it
// was read for and only there: the same words, index and name as a load, the
// dictionary's own UI kept; and where the load has something to say (a
// missing, damaged or unreadable file) or to ask (changes to save), it is
// said and asked as a load says and asks it.
#include "readahead.h"

#include <filesystem>

#include "dictest.h"

namespace {

// What a load came to, what it said, what it holds: for comparing two loads.
struct TOutcome {
  std::string Result;  // the result, or the message of what it threw
  std::vector<std::string> Messages;
  TWordList Words;
  std::string FileName;
  bool Loaded = false, Modified = false;
  bool operator==(const TOutcome&) const = default;
};

template <class TLoad>
TOutcome Outcome(TDic& Dic, TRecordingUI& UI, TLoad&& Load) {
  TOutcome Out;
  try {
    Out.Result = std::to_string(static_cast<int>(Load()));
  } catch (const std::exception& Error) {
    Out.Result = Error.what();
  }
  Out.Messages = UI.Messages;
  Out.Words = AllWords(Dic);
  Out.FileName = Dic.FileName;
  Out.Loaded = Dic.Loaded;
  Out.Modified = Dic.Modified;
  return Out;
}

// The same file loaded by a dictionary of its own, without reading ahead.
TOutcome Loading(const std::string& Name) {
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  return Outcome(Dic, UI, [&] { return Dic.LoadDic(Name); });
}

TOutcome ReadingAhead(const std::string& Name) {
  ReadAhead(Name);
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  TOutcome Out = Outcome(Dic, UI, [&] { return LoadReadAhead(Dic, Name); });
  EXPECT_EQ(Dic.UI, &UI);
  return Out;
}

}  // namespace

TEST(ReadAhead, GivesWhatLoadingTheListGives) {
  TTempDir Dir;
  const std::string List = Dir.Write("words.txt", "Cow cat\r\nemu ANT\r\nbee cat\r\n");
  const TOutcome Ahead = ReadingAhead(List);
  EXPECT_EQ(Ahead, Loading(List));
  EXPECT_EQ(Ahead.Words, (TWordList{"ant", "bee", "cat", "cow", "emu"}));
  EXPECT_TRUE(Ahead.Messages.empty());
}

struct TSayingCase {
  std::string Name;
  std::function<std::string(const TTempDir&)> Make;  // the file's name
};

class ReadAheadSaying : public testing::TestWithParam<TSayingCase> {};

TEST_P(ReadAheadSaying, SaysWhatLoadingSays) {
  TTempDir Dir;
  const std::string Name = GetParam().Make(Dir);
  const TOutcome Ahead = ReadingAhead(Name);
  EXPECT_EQ(Ahead, Loading(Name));
  EXPECT_NE(Ahead.Result, std::to_string(static_cast<int>(TLoadResult::Loaded)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAheadSaying,
    testing::Values(TSayingCase{"Missing", [](const TTempDir& Dir) { return Dir / "none.txt"; }},
                    TSayingCase{"Damaged",
                                [](const TTempDir& Dir) {
                                  return Dir.Write("words.dic",
                                                   Byte(0x80) + "cat\r\n" + Byte(0x85) + "x\r\n");
                                }},
                    TSayingCase{"AFolder",
                                [](const TTempDir& Dir) {
                                  std::filesystem::create_directory(Dir / "words.txt");
                                  return Dir / "words.txt";
                                }}),
    CaseName<TSayingCase>);

TEST(ReadAhead, StandsInOnlyForTheFileItWasReadFor) {
  TTempDir Dir;
  const std::string First = Dir.Write("first.txt", "ant bee");
  const std::string Second = Dir.Write("second.txt", "cat dog");
  ReadAhead(First);
  TDic Dic;
  ASSERT_EQ(LoadReadAhead(Dic, Second), TLoadResult::Loaded);
  EXPECT_EQ(AllWords(Dic), (TWordList{"cat", "dog"}));
  EXPECT_EQ(Dic.FileName, Second);
  // Taken once: a later load reads the file as it is then.
  ASSERT_EQ(LoadReadAhead(Dic, First), TLoadResult::Loaded);
  EXPECT_EQ(AllWords(Dic), (TWordList{"ant", "bee"}));
  Dir.Write("first.txt", "emu");
  ASSERT_EQ(LoadReadAhead(Dic, First), TLoadResult::Loaded);
  EXPECT_EQ(AllWords(Dic), (TWordList{"emu"}));
}

TEST(ReadAhead, AsksAboutChangesFirstAsALoadDoes) {
  TTempDir Dir;
  const std::string Before = Dir.Write("before.txt", "ant bee");
  const std::string List = Dir.Write("words.txt", "cat dog");
  TDic Dic;
  TRecordingUI UI;  // Cancel to "Save ...?"
  Dic.UI = &UI;
  Dic.LoadDic(Before);
  Dic.Modified = true;
  ReadAhead(List);
  EXPECT_EQ(LoadReadAhead(Dic, List), TLoadResult::Cancelled);
  EXPECT_EQ(UI.SaveQuestions.size(), 1u);
  EXPECT_EQ(AllWords(Dic), (TWordList{"ant", "bee"}));
}
