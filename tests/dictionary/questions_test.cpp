// SPDX-License-Identifier: GPL-3.0-or-later
// The save question, the questions LoadDic puts, missing and unreadable files,
// and what happens with no one to ask.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>

#include "dictest.h"

namespace {

class QuestionsTest : public testing::Test {
 protected:
  void SetUp() override {
    First = Dir.Write("first.dic", PackedFile({"ant", "bee/40"}));
    Second = Dir.Write("second.txt", "cat dog");
    Dic.UI = &UI;
    Dic.LoadDic(First);
    ASSERT_EQ(AllWords(Dic), (TWordList{"ant", "bee/40"}));
  }

  TTempDir Dir;
  std::string First, Second;
  TDic Dic;
  TRecordingUI UI;
};

struct TQuerySaveCase {
  std::string Name;
  TAnswer Answer;
  bool Saved;
};

class QuerySaveTest : public QuestionsTest, public testing::WithParamInterface<TQuerySaveCase> {};

TEST_P(QuerySaveTest, SavesUnderTheLoadedNameOnlyOnYes) {
  const TQuerySaveCase& C = GetParam();
  Dir.Write("first.dic", "changed on disk");
  UI.SaveAnswer = C.Answer;
  UI.ConfirmAnswer = true;
  Dic.Modified = true;
  EXPECT_EQ(Dic.QuerySave(), C.Answer);
  EXPECT_EQ(UI.SaveQuestions, std::vector<std::string>{"Save " + First + "?"});
  EXPECT_EQ(ReadBytes(First), C.Saved ? PackedFile({"ant", "bee/40"}) : "changed on disk");
  EXPECT_EQ(Dic.Modified, !C.Saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuerySaveTest,
                         testing::Values(TQuerySaveCase{"Yes", TAnswer::Yes, true},
                                         TQuerySaveCase{"No", TAnswer::No, false},
                                         TQuerySaveCase{"Cancel", TAnswer::Cancel, false}),
                         CaseName<TQuerySaveCase>);

TEST_F(QuestionsTest, QuerySaveWithoutUIAnswersCancel) {
  Dic.UI = nullptr;
  Dic.Modified = true;
  Dir.Write("first.dic", "changed on disk");
  EXPECT_EQ(Dic.QuerySave(), TAnswer::Cancel);
  EXPECT_EQ(ReadBytes(First), "changed on disk");
}

TEST_F(QuestionsTest, LoadCancelledAtSaveQuestionLeavesDictionaryUntouched) {
  Dic.Modified = true;
  UI.SaveAnswer = TAnswer::Cancel;
  Dic.LoadDic(Second);
  EXPECT_EQ(UI.SaveQuestions, std::vector<std::string>{"Save " + First + "?"});
  EXPECT_EQ(AllWords(Dic), (TWordList{"ant", "bee/40"}));
  EXPECT_EQ(Dic.FileName, First);
  EXPECT_TRUE(Dic.Modified);
  EXPECT_TRUE(Dic.Loaded);
}

TEST_F(QuestionsTest, LoadWithoutUIWhileModifiedChangesNothing) {
  Dic.UI = nullptr;
  Dic.Modified = true;
  Dic.LoadDic(Second);
  EXPECT_EQ(AllWords(Dic), (TWordList{"ant", "bee/40"}));
  EXPECT_EQ(Dic.FileName, First);
}

TEST_F(QuestionsTest, LoadAnsweredNoLoadsWithoutSaving) {
  Dir.Write("first.dic", "changed on disk");
  Dic.Modified = true;
  UI.SaveAnswer = TAnswer::No;
  Dic.LoadDic(Second);
  EXPECT_EQ(AllWords(Dic), (TWordList{"cat", "dog"}));
  EXPECT_EQ(Dic.FileName, Second);
  EXPECT_FALSE(Dic.Modified);
  EXPECT_EQ(ReadBytes(First), "changed on disk");
}

TEST_F(QuestionsTest, LoadAnsweredYesSavesFirst) {
  Dir.Write("first.dic", "changed on disk");
  Dic.Modified = true;
  UI.SaveAnswer = TAnswer::Yes;
  UI.ConfirmAnswer = true;
  Dic.LoadDic(Second);
  EXPECT_EQ(UI.Confirms, std::vector<std::string>{"Overwrite " + First + "?"});
  EXPECT_EQ(ReadBytes(First), PackedFile({"ant", "bee/40"}));
  EXPECT_EQ(AllWords(Dic), (TWordList{"cat", "dog"}));
}

TEST_F(QuestionsTest, SaveDeclinedAtOverwriteCancelsTheLoad) {
  Dir.Write("first.dic", "changed on disk");
  Dic.Modified = true;
  UI.SaveAnswer = TAnswer::Yes;
  UI.ConfirmAnswer = false;
  EXPECT_EQ(Dic.QuerySave(), TAnswer::Cancel);
  Dic.LoadDic(Second);
  EXPECT_EQ(UI.Confirms.size(), 2u);
  EXPECT_EQ(ReadBytes(First), "changed on disk");
  EXPECT_EQ(AllWords(Dic), (TWordList{"ant", "bee/40"}));
  EXPECT_TRUE(Dic.Modified);
}

TEST_F(QuestionsTest, NoSaveQuestionUnlessModified) {
  Dic.LoadDic(Second);
  EXPECT_EQ(UI.SaveQuestions, std::vector<std::string>{});
  EXPECT_EQ(AllWords(Dic), (TWordList{"cat", "dog"}));
}

TEST(LoadQuestionsTest, NoSaveQuestionBeforeTheFirstLoad) {
  TTempDir Dir;
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Dic.Modified = true;
  Dic.LoadDic(Dir.Write("words.txt", "cat"));
  EXPECT_EQ(UI.SaveQuestions, std::vector<std::string>{});
  EXPECT_EQ(AllWords(Dic), TWordList{"cat"});
}

TEST_F(QuestionsTest, EmptyNameAsksForAFile) {
  UI.ChosenFile = Second;
  Dic.LoadDic("");
  EXPECT_EQ(UI.FilesChosen, 1);
  EXPECT_EQ(AllWords(Dic), (TWordList{"cat", "dog"}));
  EXPECT_EQ(Dic.FileName, Second);
}

TEST_F(QuestionsTest, CancelledFileChoiceLeavesDictionaryEmpty) {
  UI.ChosenFile = "";
  Dic.LoadDic("");
  EXPECT_EQ(UI.FilesChosen, 1);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{"Dictionary file  not found"});
  EXPECT_EQ(AllWords(Dic), TWordList{});
  EXPECT_EQ(Dic.FileName, First);
}

TEST_F(QuestionsTest, MissingFileAfterAGoodLoadLeavesItEmpty) {
  const std::string Missing = Dir.File("missing.dic");
  Dic.Modified = false;
  Dic.LoadDic(Missing);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{"Dictionary file " + Missing + " not found"});
  EXPECT_EQ(Dic.Words.size(), 0u);
  EXPECT_EQ(AllWords(Dic), TWordList{});
  for (int Slot : Dic.LetterStart) EXPECT_EQ(Slot, 0);
  EXPECT_EQ(Dic.MaxWordLen, 0);
  EXPECT_FALSE(Dic.IndexDirty);
  EXPECT_TRUE(Dic.Loaded);
  EXPECT_EQ(Dic.FileName, First);
  bool Flag40, Flag20, Flag10;
  EXPECT_FALSE(Dic.Lookup("ant", Flag40, Flag20, Flag10));
  EXPECT_EQ(Dic.SelectRange(), 0);
}

TEST(LoadErrorTest, MissingFileOnAFreshDictionaryKeepsItUnloaded) {
  TTempDir Dir;
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Dic.LoadDic(Dir.File("missing.txt"));
  EXPECT_FALSE(Dic.Loaded);
  EXPECT_EQ(Dic.FileName, "");
  EXPECT_EQ(AllWords(Dic), TWordList{});
}

TEST_F(QuestionsTest, FolderAsSourceRaisesNamingIt) {
  const std::string Folder = Dir.File("folder.dic");
  ASSERT_EQ(::mkdir(Folder.c_str(), 0700), 0);
  try {
    Dic.LoadDic(Folder);
    ADD_FAILURE() << "no EFileError";
  } catch (const EFileError& E) {
    EXPECT_NE(std::string(E.what()).find(Folder), std::string::npos) << E.what();
  }
  EXPECT_EQ(AllWords(Dic), TWordList{});
  for (int Slot : Dic.LetterStart) EXPECT_EQ(Slot, 0);
}

// A pipe would block the load and a device might never end: both are refused.
// Run in a child with an alarm, so that a hang fails the test instead.
class SpecialFileTest : public testing::TestWithParam<std::string> {};

TEST_P(SpecialFileTest, IsRefusedWithoutWaiting) {
  TTempDir Dir;
  std::string Path = GetParam();
  if (Path == "fifo") {
    Path = Dir.File("words.fifo");
    ASSERT_EQ(::mkfifo(Path.c_str(), 0600), 0);
  } else {
    // A node of its own for the endless device, never the machine's /dev.
    Path = Dir.File("zero");
    if (::mknod(Path.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) != 0)
      GTEST_SKIP() << "cannot make a device node here";
  }
  const std::string Failure = RunInChild(
      [&Path]() -> std::string {
        TDic Dic;
        try {
          Dic.LoadDic(Path);
        } catch (const EFileError& E) {
          if (std::string(E.what()).find(Path) == std::string::npos)
            return std::string("the message does not name the file: ") + E.what();
          return Dic.Words.empty() ? "" : "the dictionary is not empty";
        }
        return "no EFileError";
      },
      10);
  EXPECT_EQ(Failure, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialFileTest, testing::Values("fifo", "zero"),
                         [](const testing::TestParamInfo<std::string>& Info) {
                           return Info.param == "fifo" ? std::string("Fifo")
                                                       : std::string("EndlessDevice");
                         });

TEST(NullUITest, MessagesGoToStandardError) {
  TTempDir Dir;
  TDic Dic;
  const std::string Missing = Dir.File("missing.txt");
  const std::string Damaged =
      Dir.Write("damaged.dic", Byte(0x80) + "dog\r\n" + Byte(0x80) + "cat\r\n");
  testing::internal::CaptureStderr();
  Dic.LoadDic(Missing);
  Dic.LoadDic(Damaged);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Dictionary file " + Missing +
                                                        " not found\nDictionary file " + Damaged +
                                                        " is damaged at line 2\n");
}

TEST(NullUITest, EmptyNameChoosesNoFile) {
  TDic Dic;
  testing::internal::CaptureStderr();
  Dic.LoadDic("");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Dictionary file  not found\n");
  EXPECT_FALSE(Dic.Loaded);
}

// What a load or a save came to is its result, whatever the person was told
// on the way: no caller needs to watch the questions to know.
struct TResultCase {
  std::string Name;
  std::function<TLoadResult(TDic&, TRecordingUI&, const TTempDir&)> Load;  // or none
  std::function<TSaveResult(TDic&, TRecordingUI&, const TTempDir&)> Save;  // or none
  TLoadResult Loaded = TLoadResult::Loaded;
  TSaveResult Saved = TSaveResult::Saved;
};

class ResultTest : public QuestionsTest, public testing::WithParamInterface<TResultCase> {};

TEST_P(ResultTest, TellsWhatHappened) {
  const TResultCase& C = GetParam();
  if (C.Load) {
    EXPECT_EQ(C.Load(Dic, UI, Dir), C.Loaded);
  }
  if (C.Save) {
    EXPECT_EQ(C.Save(Dic, UI, Dir), C.Saved);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultTest,
    testing::Values(TResultCase{"LoadOfAList",
                                [](TDic& Dic, TRecordingUI&, const TTempDir& Dir) {
                                  return Dic.LoadDic(Dir / "second.txt");
                                },
                                {}},
                    TResultCase{"LoadOfAMissingFile",
                                [](TDic& Dic, TRecordingUI&, const TTempDir& Dir) {
                                  return Dic.LoadDic(Dir / "missing.dic");
                                },
                                {},
                                TLoadResult::NotFound},
                    TResultCase{"LoadOfADamagedFile",
                                [](TDic& Dic, TRecordingUI&, const TTempDir& Dir) {
                                  return Dic.LoadDic(Dir.Write("bad.dic",
                                                               "\x80zebra\r\n\x80"
                                                               "ant\r\n"));
                                },
                                {},
                                TLoadResult::Damaged},
                    TResultCase{"LoadCancelledAtTheSaveQuestion",
                                [](TDic& Dic, TRecordingUI& UI, const TTempDir& Dir) {
                                  Dic.Modified = true;
                                  UI.SaveAnswer = TAnswer::Cancel;
                                  return Dic.LoadDic(Dir / "second.txt");
                                },
                                {},
                                TLoadResult::Cancelled},
                    TResultCase{"SaveUnderANewName",
                                {},
                                [](TDic& Dic, TRecordingUI&, const TTempDir& Dir) {
                                  return Dic.SaveDic(Dir / "new.dic");
                                }},
                    TResultCase{"SaveOverAFileAgreed",
                                {},
                                [](TDic& Dic, TRecordingUI& UI, const TTempDir& Dir) {
                                  UI.ConfirmAnswer = true;
                                  return Dic.SaveDic(Dir / "second.txt");
                                }},
                    TResultCase{"SaveOverAFileDeclined",
                                {},
                                [](TDic& Dic, TRecordingUI&, const TTempDir& Dir) {
                                  return Dic.SaveDic(Dir / "second.txt");
                                },
                                TLoadResult::Loaded,
                                TSaveResult::Declined}),
    CaseName<TResultCase>);

}  // namespace
