// SPDX-License-Identifier: GPL-3.0-or-later
// Saving packed and expanded files, the overwrite question, and that a failed
// save leaves the old file as it was (a save cut short by a write limit is
// among the robustness tests' faults).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dictest.h"

namespace {

const TWordList FlaggedWords = {"can/40",
                                "cane",
                                "cat/20/10",
                                "dog/10",
                                "electroencephalogram",
                                "electroencephalograph/40/20/10",
                                "zebra"};

TEST(SaveTest, PackedFormKeepsFlagsAndReloads) {
  TTempDir Dir;
  TDic Dic;
  Fill(Dic, FlaggedWords);
  Dic.Modified = true;
  const std::string Path = Dir.File("words.dic");
  Dic.SaveDic(Path);
  EXPECT_FALSE(Dic.Modified);
  EXPECT_EQ(ReadBytes(Path), PackedFile(FlaggedWords));

  TDic Back;
  Back.LoadDic(Path);
  EXPECT_EQ(AllWords(Back), FlaggedWords);
}

TEST(SaveTest, ExpandedFormIsLowerCaseWordsWithCrLf) {
  TTempDir Dir;
  TDic Dic;
  Dic.LoadDic(Dir.Write("in.txt", "Zebra CAT can Cane dog electroencephalograph"));
  const std::string Path = Dir.File("words.EXT");
  Dic.SaveDic(Path);
  EXPECT_EQ(ReadBytes(Path), "can\r\ncane\r\ncat\r\ndog\r\nelectroencephalograph\r\nzebra\r\n");

  TDic Back;
  Back.LoadDic(Path);
  EXPECT_EQ(AllWords(Back), AllWords(Dic));
}

TEST(SaveTest, ExpandedFormDropsFlags) {
  TTempDir Dir;
  TDic Dic;
  Fill(Dic, FlaggedWords);
  const std::string Path = Dir.File("words.ext");
  Dic.SaveDic(Path);
  TDic Back;
  Back.LoadDic(Path);
  TWordList Plain;
  for (const std::string& Item : FlaggedWords) Plain.push_back(WordOf(Item));
  EXPECT_EQ(AllWords(Back), Plain);
}

TEST(SaveTest, ExpandedFormKeepsWordsLongerThan255Letters) {
  TTempDir Dir;
  TDic Dic;
  const TWordList List = {
      "a",   std::string(255, 'b'), std::string(256, 'b'), std::string(300, 'c'),
      "dog", std::string(1000, 'z')};
  Fill(Dic, List);
  const std::string Path = Dir.File("long.ext");
  Dic.SaveDic(Path);
  std::string Expected;
  for (const std::string& Word : List) Expected += Word + "\r\n";
  EXPECT_EQ(ReadBytes(Path), Expected);
}

TEST(SaveTest, EmptyDictionarySavesEmptyFiles) {
  TTempDir Dir;
  TDic Dic;
  Dic.SaveDic(Dir.File("empty.dic"));
  Dic.SaveDic(Dir.File("empty.ext"));
  EXPECT_EQ(ReadBytes(Dir.File("empty.dic")), "");
  EXPECT_EQ(ReadBytes(Dir.File("empty.ext")), "");
}

// The temporary file beside it needs a name of its own that fits too.
TEST(SaveTest, LongestFileNamesCanBeSavedAndOverwritten) {
  TTempDir Dir;
  const std::string Path = Dir.File(std::string(251, 'w') + ".dic");  // 255 bytes
  TDic Dic;
  TRecordingUI UI{TOverwrite::Yes};
  Dic.UI = &UI;
  Fill(Dic, {"cat"});
  Dic.SaveDic(Path);
  Fill(Dic, {"dog"});
  Dic.SaveDic(Path);
  EXPECT_EQ(UI.Confirms.size(), 1u);
  EXPECT_EQ(ReadBytes(Path), Byte(0x80) + "dog\r\n");
  EXPECT_EQ(Dir.Names().size(), 1u);
}

struct TNameCase {
  std::string Name;
  std::string File;  // inside the scratch folder
  bool Expanded;
};

class SaveFormTest : public testing::TestWithParam<TNameCase> {};

TEST_P(SaveFormTest, ExtensionChoosesTheForm) {
  const TNameCase& C = GetParam();
  TTempDir Dir;
  ::mkdir(Dir.File("lists.ext").c_str(), 0700);
  TDic Dic;
  Fill(Dic, {"cat", "cats"});
  Dic.SaveDic(Dir.File(C.File));
  EXPECT_EQ(ReadBytes(Dir.File(C.File)),
            C.Expanded ? "cat\r\ncats\r\n" : Byte(0x80) + "cat\r\n" + Byte(0x83) + "s\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFormTest,
                         testing::Values(TNameCase{"LowerExt", "words.ext", true},
                                         TNameCase{"UpperExt", "words.EXT", true},
                                         TNameCase{"MixedExt", "words.eXt", true},
                                         TNameCase{"Dic", "words.dic", false},
                                         TNameCase{"NoExtension", "words", false},
                                         TNameCase{"ExtNotLast", "words.ext.dic", false},
                                         TNameCase{"ExtLongerExtension", "words.extra", false},
                                         TNameCase{"ExtInFolderName", "lists.ext/words", false},
                                         TNameCase{"ExtInFolderAndFile", "lists.ext/w.ext", true}),
                         CaseName<TNameCase>);

struct TOverwriteCase {
  std::string Name;
  bool HasUI;
  bool Answer;
  bool Overwritten;
};

class OverwriteTest : public testing::TestWithParam<TOverwriteCase> {};

TEST_P(OverwriteTest, AsksAndWritesOnlyOnYes) {
  const TOverwriteCase& C = GetParam();
  TTempDir Dir;
  const std::string Old = Byte(0x80) + "old\r\nnot even a dictionary\x1A";
  const std::string Path = Dir.Write("words.dic", Old);
  TDic Dic;
  TRecordingUI UI;
  UI.ConfirmAnswer = C.Answer;
  if (C.HasUI) Dic.UI = &UI;
  Fill(Dic, {"cat", "dog"});
  Dic.Modified = true;

  Dic.SaveDic(Path);
  if (C.HasUI) {
    EXPECT_EQ(UI.Confirms, std::vector<std::string>{"Overwrite " + Path + "?"});
  }
  EXPECT_EQ(ReadBytes(Path), C.Overwritten ? PackedFile({"cat", "dog"}) : Old);
  EXPECT_EQ(Dic.Modified, !C.Overwritten);
  EXPECT_EQ(Dir.Names(), std::vector<std::string>{"words.dic"});
}

INSTANTIATE_TEST_SUITE_P(Cases, OverwriteTest,
                         testing::Values(TOverwriteCase{"Yes", true, true, true},
                                         TOverwriteCase{"No", true, false, false},
                                         TOverwriteCase{"NoUI", false, false, false}),
                         CaseName<TOverwriteCase>);

TEST(OverwriteTest, NewFileIsWrittenWithoutAsking) {
  TTempDir Dir;
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Fill(Dic, {"cat"});
  Dic.SaveDic(Dir.File("new.dic"));
  EXPECT_EQ(UI.Confirms, std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(Dir.File("new.dic")), Byte(0x80) + "cat\r\n");
}

mode_t ModeOf(const std::string& Path) {
  struct stat St {};
  EXPECT_EQ(::stat(Path.c_str(), &St), 0);
  return St.st_mode & 07777;
}

TEST(FileModeTest, OverwriteKeepsTheOldMode) {
  TTempDir Dir;
  const std::string Path = Dir.Write("words.dic", "old");
  ASSERT_EQ(::chmod(Path.c_str(), 0640), 0);
  TDic Dic;
  TRecordingUI UI{TOverwrite::Yes};
  Dic.UI = &UI;
  Fill(Dic, {"cat"});
  Dic.SaveDic(Path);
  EXPECT_EQ(ReadBytes(Path), Byte(0x80) + "cat\r\n");
  EXPECT_EQ(ModeOf(Path), 0640u);
}

TEST(FileModeTest, NewFileFollowsTheUmask) {
  TTempDir Dir;
  const mode_t Saved = ::umask(027);
  TDic Dic;
  Dic.SaveDic(Dir.File("new.dic"));
  ::umask(Saved);
  EXPECT_EQ(ModeOf(Dir.File("new.dic")), 0640u);
}

// Saving through a link updates the file it points at and keeps the link.
TEST(SymlinkTest, SaveThroughALinkReplacesItsTarget) {
  TTempDir Dir;
  ASSERT_EQ(::mkdir(Dir.File("real").c_str(), 0700), 0);
  const std::string Target = Dir.Write("real/words.dic", "old");
  const std::string Link = Dir.File("words.dic");
  ASSERT_EQ(::symlink("real/words.dic", Link.c_str()), 0);
  TDic Dic;
  TRecordingUI UI{TOverwrite::Yes};
  Dic.UI = &UI;
  Fill(Dic, {"cat"});
  Dic.SaveDic(Link);
  EXPECT_EQ(UI.Confirms, std::vector<std::string>{"Overwrite " + Link + "?"});
  struct stat St {};
  ASSERT_EQ(::lstat(Link.c_str(), &St), 0);
  EXPECT_TRUE(S_ISLNK(St.st_mode));
  EXPECT_EQ(ReadBytes(Target), Byte(0x80) + "cat\r\n");
  EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"real", "words.dic"}));
}

TEST(SaveErrorTest, FolderInTheWayRaisesAndLeavesNothingBehind) {
  TTempDir Dir;
  const std::string Path = Dir.File("words.dic");
  ASSERT_EQ(::mkdir(Path.c_str(), 0700), 0);
  TDic Dic;
  TRecordingUI UI{TOverwrite::Yes};
  Dic.UI = &UI;
  Fill(Dic, {"cat"});
  Dic.Modified = true;
  try {
    Dic.SaveDic(Path);
    ADD_FAILURE() << "no EFileError";
  } catch (const EFileError& E) {
    EXPECT_NE(std::string(E.what()).find(Path), std::string::npos) << E.what();
  }
  EXPECT_TRUE(Dic.Modified);
  EXPECT_EQ(Dir.Names(), std::vector<std::string>{"words.dic"});
}

TEST(SaveErrorTest, MissingFolderRaises) {
  TTempDir Dir;
  TDic Dic;
  const std::string Path = Dir.File("no/such/words.dic");
  EXPECT_THROW(Dic.SaveDic(Path), EFileError);
}

}  // namespace
