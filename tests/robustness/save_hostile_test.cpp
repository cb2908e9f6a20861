// SPDX-License-Identifier: GPL-3.0-or-later
// A save tried as a hostile user, or a hostile machine, would try it: a
// full ext4 disk, a link planted between the system's lookup and the walk,
// kills that leave old words kept, an append-only folder, look-alike
// temporary names, protected FIFOs and files in sticky folders, files too
// large or growing, no /proc, inode flags and attributes a rename drops,
// and the messages all this gives. Mounts and kernel settings are changed
// only in a child's own mount namespace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "childcheck.h"
#include "fileio.h"
#include "privatemount.h"
#include "recordingui.h"
#include "testdir.h"
#include "udict.h"

namespace {

using testmount::IsSkip;

// What a call raised: the error's text, or "" when it raised nothing.
std::string ErrorOf(const std::function<void()>& Call) {
  try {
    Call();
  } catch (const EFileError& E) {
    return E.what();
  }
  return {};
}

// Count packed lines of words made from Seed: a file of some Count * 10
// bytes whose size is no multiple of a block.
std::string Lines(int Count, int Seed) {
  std::string Text;
  for (int i = 0; i < Count; ++i)
    Text += "\x80word" + std::to_string(Seed) + "x" + std::to_string(i) + "\r\n";
  return Text + "\x80odd\r\n";
}

// Skips the test with the child's reason when the machine cannot do it.
#define CHILD_RESULT(Failure)                               \
  do {                                                      \
    const std::string Result_ = (Failure);                  \
    if (IsSkip(Result_)) GTEST_SKIP() << Result_.substr(6); \
    EXPECT_EQ(Result_, "");                                 \
  } while (0)

// A state folder of the test's own, where saves keep old words.
class WithState : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* Was = std::getenv("XDG_STATE_HOME")) WasState = Was;
    ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1);
  }
  void TearDown() override {
    SetFileCallHook({});
    if (WasState) {
      ::setenv("XDG_STATE_HOME", WasState->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }
  std::string KeptFolder() const { return State / "hangman/kept"; }
  std::vector<std::string> KeptNames() const {
    std::vector<std::string> Names;
    if (std::filesystem::exists(KeptFolder()))
      for (const auto& Entry : std::filesystem::directory_iterator(KeptFolder()))
        Names.push_back(Entry.path().filename().string());
    return Names;
  }
  TTempDir Dir, State;
  std::optional<std::string> WasState;
};

// --- A full ext4 disk ----------------------------------------------------------

// On ext4 the room a save asks for first can grow the file to the end of
// its last block before the disk is found full. Whichever way the save
// goes, a failed one leaves the file exactly as it was, size included, or
// keeps its old words and says where.
class FullExt4 : public ::testing::TestWithParam<bool> {};  // a second name: in place

TEST_P(FullExt4, FailedSaveLeavesTheFileAsItWas) {
  const bool InPlace = GetParam();
  TTempDir Dir;
  const std::string Disk = Dir / "disk", State = Dir / "state";
  CHILD_RESULT(RunInChild(
      [&]() -> std::string {
        if (std::string R = testmount::EnterPrivateMounts(); !R.empty()) return R;
        if (std::string R = testmount::MountExt4(Dir / "disk.img", Disk, 64); !R.empty()) return R;
        ::setenv("XDG_STATE_HOME", State.c_str(), 1);
        const std::string Target = Disk + "/words.dic", Old = Lines(3000, 1);
        WriteBytes(Target, Old);
        if (InPlace && ::link(Target.c_str(), (Disk + "/other.name").c_str()) != 0)
          return "cannot link";
        if (std::string R = testmount::FillUp(Disk); !R.empty()) return R;
        const std::string Error = ErrorOf([&] { ReplaceFile(Target, Lines(300000, 2)); });
        if (Error.empty()) return "a save on a full disk reported success";
        const std::string Now = ReadBytes(Target);
        const std::vector<std::string> Kept = KeptCopiesOf(Target);
        if (Now != Old) {
          const std::string Named = Kept.empty() ? "" : "; its old words are kept in " + Kept[0];
          if (Kept.empty() || !Error.ends_with(Named) || ReadBytes(Kept[0]) != Old)
            return "the file changed (" + std::to_string(Now.size()) + " bytes, was " +
                   std::to_string(Old.size()) + ") and no kept copy is named: " + Error;
        } else if (!Kept.empty()) {
          return "old words were kept of a file left whole";
        }
        if (!Error.starts_with("Cannot write " + Target + ": No space left on device"))
          return "unexpected message: " + Error;
        return "";
      },
      120));
}

INSTANTIATE_TEST_SUITE_P(Ways, FullExt4, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "InPlace" : "ByRename"; });

// --- A link planted between the lookup and the walk ------------------------------

// The system's lookup finds nothing; before the walk retraces it, another
// user plants a link under the name, to a place only the saver may write.
// No file is made through a link that the system did not follow.
class PlantedLinkRace : public ::testing::TestWithParam<TSaveOver> {};

TEST_P(PlantedLinkRace, IsNeverFollowed) {
  TTempDir Dir;
  const std::string Shared = Dir / "shared", Private = Dir / "private";
  std::filesystem::create_directory(Shared);
  std::filesystem::create_directory(Private);
  ASSERT_EQ(::chmod(Shared.c_str(), 01777), 0);
  ASSERT_EQ(::chmod(Private.c_str(), 0700), 0);
  const std::string Name = Shared + "/words.dic", Victim = Private + "/pwned";
  int Steps = 0;
  bool Planted = false;
  SetFileCallHook([&](TFileCall Call) {
    if (Call == TFileCall::Walk && ++Steps == 1)
      Planted = ::symlink(Victim.c_str(), Name.c_str()) == 0;
    return 0;
  });
  const std::string Error = ErrorOf([&] { ReplaceFile(Name, "\x80planted\r\n", GetParam()); });
  SetFileCallHook({});
  EXPECT_EQ(Steps >= 1, true);
  EXPECT_TRUE(Planted) << "the link could not be planted";
  EXPECT_EQ(Error, "Cannot write " + Name + ": not writing through dangling symlink");
  EXPECT_FALSE(std::filesystem::exists(Victim)) << "a file was made through the planted link";
  EXPECT_TRUE(std::filesystem::is_symlink(Name));
}

INSTANTIATE_TEST_SUITE_P(Saves, PlantedLinkRace,
                         ::testing::Values(TSaveOver::Replace, TSaveOver::KeepExisting),
                         [](const auto& Info) {
                           return Info.param == TSaveOver::Replace ? "Replace" : "NewNameOnly";
                         });

// --- Kept copies a kill leaves ------------------------------------------------------

class KeptCopyLeft : public WithState {
 protected:
  void SetUp() override {
    WithState::SetUp();
    WriteBytes(Target, "cat dog\n");
    ASSERT_EQ(::link(Target.c_str(), (Dir / "other.name").c_str()), 0);
  }
  // A save in place, in a child that dies at the first call of kind Call.
  void SaveDyingAt(TFileCall Call) {
    const std::string Failure = RunInChild([&]() -> std::string {
      SetFileCallHook([Call](TFileCall Made) {
        if (Made == Call) ::_exit(9);
        return 0;
      });
      ReplaceFile(Target, "\x80new\r\n");
      return "the save was not cut short";
    });
    ASSERT_EQ(Failure, "the child exited with 9");
  }
  const std::string Target = Dir / "words.dic";
};

// Killed while the file was written (its old words kept, flushed, named):
// every later load and save of the file names the copy until it is removed.
TEST_F(KeptCopyLeft, IsNamedByEveryLaterLoadAndSave) {
  SaveDyingAt(TFileCall::Write);
  const std::vector<std::string> Kept = KeptCopiesOf(Target);
  ASSERT_EQ(Kept.size(), 1u);
  EXPECT_EQ(ReadBytes(Kept[0]), "cat dog\n");
  const std::string Notice =
      "The old words of " + Target + " from a save that did not finish are kept in " + Kept[0];
  TDic Dic;
  TRecordingUI UI{TOverwrite::Yes};
  Dic.UI = &UI;
  EXPECT_EQ(Dic.LoadDic(Target), TLoadResult::Loaded);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{Notice});
  UI.Messages.clear();
  EXPECT_EQ(Dic.SaveDic(Target), TSaveResult::Saved);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{Notice});
  std::filesystem::remove(Kept[0]);
  UI.Messages.clear();
  Dic.LoadDic(Target);
  EXPECT_TRUE(UI.Messages.empty());
}

// Killed while the copy itself was written, before it was flushed: the
// copy has no name a whole one has, and the file was not touched.
TEST_F(KeptCopyLeft, CutShortIsNeverTakenForAWholeOne) {
  SaveDyingAt(TFileCall::Fsync);
  EXPECT_EQ(ReadBytes(Target), "cat dog\n");
  EXPECT_TRUE(KeptCopiesOf(Target).empty());
  const std::vector<std::string> Names = KeptNames();
  ASSERT_EQ(Names.size(), 1u);
  EXPECT_TRUE(Names[0].starts_with(".") && Names[0].ends_with(".part")) << Names[0];
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Dic.LoadDic(Target);
  EXPECT_TRUE(UI.Messages.empty());
}

// --- An append-only folder ---------------------------------------------------------

// chattr +a: nothing in the folder may be removed or renamed, so a save
// makes nothing it would have to remove: a file is written in place, a new
// name made straight under its name.
struct TAppendCase {
  const char* Name;
  bool Existing;
  bool NoUnnamedFiles;
};

class AppendOnlyFolder : public ::testing::TestWithParam<TAppendCase> {};

TEST_P(AppendOnlyFolder, CollectsNoTemporaryFile) {
  const TAppendCase& C = GetParam();
  TTempDir Dir;
  const std::string Folder = Dir / "folder", Target = Folder + "/words.dic";
  std::filesystem::create_directory(Folder);
  if (C.Existing) WriteBytes(Target, "\x80old\r\n");
  if (!testmount::RunQuiet({"chattr", "+a", Folder}))
    GTEST_SKIP() << "this file system has no append-only folders (chattr +a)";
  struct TUndo {
    std::string Folder;
    ~TUndo() { testmount::RunQuiet({"chattr", "-a", Folder}); }
  } Undo{Folder};
  struct stat Before {};
  ::stat(Target.c_str(), &Before);
  SetFileCallHook([&](TFileCall Call) {
    return C.NoUnnamedFiles && Call == TFileCall::OpenUnnamed ? EOPNOTSUPP : 0;
  });
  std::string Errors;
  for (const char* Words : {"\x80one\r\n", "\x80two\r\n", "\x80three\r\n"})
    Errors += ErrorOf([&] { ReplaceFile(Target, Words); });
  SetFileCallHook({});
  EXPECT_EQ(Errors, "");
  EXPECT_EQ(ReadBytes(Target), "\x80three\r\n");
  std::vector<std::string> Names;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    Names.push_back(Entry.path().filename().string());
  EXPECT_EQ(Names, std::vector<std::string>{"words.dic"});
  struct stat After {};
  ASSERT_EQ(::stat(Target.c_str(), &After), 0);
  if (C.Existing) {
    EXPECT_EQ(After.st_ino, Before.st_ino) << "replaced, not written in place";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendOnlyFolder,
                         ::testing::Values(TAppendCase{"OverAFile", true, false},
                                           TAppendCase{"NewName", false, false},
                                           TAppendCase{"NewNameWithoutUnnamedFiles", false, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- FIFOs and files the shell's '>' may not open ------------------------------------

// With fs.protected_fifos and fs.protected_regular, the system refuses to
// open for create-or-truncate a FIFO or file in a sticky folder that
// neither the opener nor the folder's owner owns: at level 1 where others
// may write the folder, at 2 where its group may too. A save with --force
// is refused the same. The levels the program reads are the test's own,
// bound over /proc/sys in a private namespace; the kernel's are untouched.
struct TProtectedCase {
  const char* Name;
  bool Fifo;
  mode_t FolderMode;
  uid_t Owner;  // of the FIFO or file; the folder and the saver are root's
  const char* Level;
  bool Refused;
};

class ProtectedInStickyFolder : public ::testing::TestWithParam<TProtectedCase> {};

TEST_P(ProtectedInStickyFolder, IsRefusedWhereTheShellIs) {
  const TProtectedCase& C = GetParam();
  TTempDir Dir;
  CHILD_RESULT(RunInChild(
      [&]() -> std::string {
        if (std::string R = testmount::EnterPrivateMounts(); !R.empty()) return R;
        for (const char* Setting : {"protected_fifos", "protected_regular"})
          if (std::string R = testmount::BindText(std::string(C.Level) + "\n", Dir / Setting,
                                                  std::string("/proc/sys/fs/") + Setting);
              !R.empty())
            return std::string(testmount::SkipMark) + R;
        const std::string Folder = Dir / "sticky", Target = Folder + "/words";
        ::mkdir(Folder.c_str(), 0700);
        if (::chmod(Folder.c_str(), C.FolderMode) != 0) return "chmod";
        int Reader = -1;
        if (C.Fifo) {
          if (::mkfifo(Target.c_str(), 0666) != 0) return "mkfifo";
          Reader = ::open(Target.c_str(), O_RDONLY | O_NONBLOCK);
        } else {
          WriteBytes(Target, "theirs\r\n");
        }
        if (::chown(Target.c_str(), C.Owner, C.Owner) != 0 || ::chmod(Target.c_str(), 0666) != 0)
          return "chown";
        const std::string Error = ErrorOf([&] { ReplaceFile(Target, "\x80mine\r\n"); });
        std::string Got = "theirs\r\n";
        if (C.Fifo) {
          Got.assign(64, '\0');
          const ssize_t n = ::read(Reader, Got.data(), Got.size());
          Got.resize(static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        } else {
          Got = ReadBytes(Target);
        }
        if (C.Refused) {
          if (Error != "Cannot write " + Target + ": Permission denied")
            return "not refused: \"" + Error + "\"";
          if (Got != (C.Fifo ? "" : "theirs\r\n")) return "written although refused";
        } else if (!Error.empty() || Got != "\x80mine\r\n") {
          return "refused or not written: \"" + Error + "\"";
        }
        return "";
      },
      60));
}

constexpr uid_t OtherUser = 5555;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedInStickyFolder,
    ::testing::Values(
        TProtectedCase{"OthersFileLevel0", false, 01777, OtherUser, "0", false},
        TProtectedCase{"OthersFileLevel1", false, 01777, OtherUser, "1", true},
        TProtectedCase{"OthersFifoLevel0", true, 01777, OtherUser, "0", false},
        TProtectedCase{"OthersFifoLevel1", true, 01777, OtherUser, "1", true},
        TProtectedCase{"GroupWritableFolderLevel1", false, 01770, OtherUser, "1", false},
        TProtectedCase{"GroupWritableFolderLevel2", false, 01770, OtherUser, "2", true},
        TProtectedCase{"SaversOwnFileLevel2", false, 01777, 0, "2", false},
        TProtectedCase{"NotStickyLevel2", false, 0777, OtherUser, "2", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Reads have a bound ---------------------------------------------------------------

class ReadBound : public WithState {};

// Eight gigabytes that cost nothing on disk: refused before a byte is read.
TEST_F(ReadBound, AFileOverTheLimitIsRefusedUnread) {
  const std::string Path = Dir / "huge.txt";
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(Fd, 0);
  const bool Sparse = ::ftruncate(Fd, off_t{8} << 30) == 0;
  ::close(Fd);
  if (!Sparse) GTEST_SKIP() << "this file system takes no sparse file of 8 GiB";
  int Reads = 0;
  SetFileCallHook([&](TFileCall Call) {
    Reads += Call == TFileCall::Read;
    return 0;
  });
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  const std::string Error = ErrorOf([&] { Dic.LoadDic(Path); });
  SetFileCallHook({});
  EXPECT_EQ(Error, "Cannot read " + Path + ": it is larger than 256 MiB");
  EXPECT_EQ(Reads, 0);
  EXPECT_TRUE(Dic.Words.empty());
}

// A file that grows while it is read is read no further than the limit.
TEST_F(ReadBound, AFileThatKeepsGrowingIsStopped) {
  const std::string Path = Dir.Write("growing.txt", "cat dog\n");
  const int Grower = ::open(Path.c_str(), O_WRONLY);
  ASSERT_GE(Grower, 0);
  off_t Size = 8;
  SetFileCallHook([&](TFileCall Call) {
    if (Call == TFileCall::Read) {
      Size += off_t{32} << 20;
      if (::ftruncate(Grower, Size) != 0) return EIO;
    }
    return 0;
  });
  const std::string Error = ErrorOf([&] { ReadWholeFile(Path); });
  SetFileCallHook({});
  ::close(Grower);
  EXPECT_EQ(Error, "Cannot read " + Path + ": it grew past 256 MiB while it was read");
}

// No room for the bytes: the failure still names the file, and is still
// an allocation failure to a caller that catches those.
TEST_F(ReadBound, NoRoomNamesTheFile) {
  const std::string Path = Dir.Write("words.txt", "cat dog\n");
  SetFileCallHook([](TFileCall Call) -> int {
    if (Call == TFileCall::Read) throw std::bad_alloc();
    return 0;
  });
  std::string What;
  try {
    ReadWholeFile(Path);
  } catch (const std::bad_alloc& E) {
    What = E.what();
  }
  SetFileCallHook({});
  EXPECT_EQ(What, "Cannot read " + Path + ": " + std::strerror(ENOMEM));
}

// A save in place reads the old words to keep them: the same bound.
TEST_F(ReadBound, AFileOverTheLimitIsNotWrittenInPlace) {
  const std::string Path = Dir / "huge.dic";
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(Fd, 0);
  const bool Sparse = ::ftruncate(Fd, off_t{300} << 20) == 0;
  ::close(Fd);
  if (!Sparse) GTEST_SKIP() << "this file system takes no sparse file of 300 MiB";
  ASSERT_EQ(::link(Path.c_str(), (Dir / "other.name").c_str()), 0);
  EXPECT_EQ(ErrorOf([&] { ReplaceFile(Path, "\x80new\r\n"); }),
            "Cannot write " + Path + ": it is larger than 256 MiB");
  EXPECT_EQ(std::filesystem::file_size(Path), std::uintmax_t{300} << 20);
  EXPECT_TRUE(KeptNames().empty());
}

// --- Without /proc ---------------------------------------------------------------------

// Every save works without /proc, by names and descriptors alone, and the
// rules that /proc/sys would have told are taken at their strictest.
TEST(WithoutProc, EverySaveWorksAndProtectionCountsAsOn) {
  TTempDir Dir, State;
  CHILD_RESULT(RunInChild(
      [&]() -> std::string {
        if (std::string R = testmount::EnterPrivateMounts(); !R.empty()) return R;
        const std::string Fifo = Dir / "words.fifo";
        if (::mkfifo(Fifo.c_str(), 0600) != 0) return "mkfifo";
        const int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const std::string Sticky = Dir / "sticky", Theirs = Sticky + "/theirs.dic";
        ::mkdir(Sticky.c_str(), 0700);
        ::chmod(Sticky.c_str(), 01777);
        WriteBytes(Theirs, "theirs\r\n");
        if (::chown(Theirs.c_str(), 5555, 5555) != 0) return "chown";
        WriteBytes(Dir / "one.dic", "old\r\n");
        WriteBytes(Dir / "two.dic", "old\r\n");
        if (::link((Dir / "two.dic").c_str(), (Dir / "two.other").c_str()) != 0) return "link";
        if (std::string R = testmount::HideProc(); !R.empty()) return R;
        ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1);

        std::string Failures;
        const std::string New = "\x80new\r\n";
        for (const auto& [Name, Over] : {std::pair{"one.dic", TSaveOver::Replace},
                                         {"two.dic", TSaveOver::Replace},
                                         {"new.dic", TSaveOver::Replace},
                                         {"newer.dic", TSaveOver::KeepExisting},
                                         {"words.fifo", TSaveOver::Replace}}) {
          const std::string Error = ErrorOf([&] { ReplaceFile(Dir / Name, New, Over); });
          if (!Error.empty()) Failures += std::string(Name) + ": " + Error + "; ";
        }
        for (const char* Name : {"one.dic", "two.dic", "two.other", "new.dic", "newer.dic"})
          if (ReadBytes(Dir / Name) != New) Failures += std::string(Name) + " not saved; ";
        std::string Got(64, '\0');
        Got.resize(static_cast<std::size_t>(std::max<ssize_t>(::read(Reader, Got.data(), 64), 0)));
        if (Got != New) Failures += "the FIFO did not get the words; ";
        if (ErrorOf([&] { ReplaceFile(Theirs, New); }) !=
            "Cannot write " + Theirs + ": Permission denied")
          Failures += "another user's file in a sticky folder was written; ";
        if (std::filesystem::exists(State / "hangman/kept") &&
            !std::filesystem::is_empty(State / "hangman/kept"))
          Failures += "old words left kept; ";
        return Failures;
      },
      60));
}

// --- What a rename would drop --------------------------------------------------------

// Inode flags stay with the inode: a file that has any is written in place.
struct TFlagCase {
  const char* Name;
  const char* Chattr;
  unsigned Flag;
};

class InodeFlag : public ::testing::TestWithParam<TFlagCase> {};

unsigned FlagsOf(const std::string& Path) {
  const int Fd = ::open(Path.c_str(), O_RDONLY);
  unsigned Flags = 0;
  if (Fd >= 0) {
    if (::ioctl(Fd, FS_IOC_GETFLAGS, &Flags) != 0) Flags = 0;
    ::close(Fd);
  }
  return Flags;
}

TEST_P(InodeFlag, IsKeptByWritingInPlace) {
  const TFlagCase& C = GetParam();
  TTempDir Dir;
  const std::string Path = Dir.Write("words.dic", "\x80old\r\n");
  if (!testmount::RunQuiet({"chattr", std::string("+") + C.Chattr, Path}) ||
      !(FlagsOf(Path) & C.Flag))
    GTEST_SKIP() << "this file system takes no chattr +" << C.Chattr;
  struct stat Before {
  }, After{};
  ASSERT_EQ(::stat(Path.c_str(), &Before), 0);
  EXPECT_EQ(ErrorOf([&] { ReplaceFile(Path, "\x80new\r\n"); }), "");
  ASSERT_EQ(::stat(Path.c_str(), &After), 0);
  EXPECT_EQ(ReadBytes(Path), "\x80new\r\n");
  EXPECT_EQ(After.st_ino, Before.st_ino) << "replaced: the flag went with the old file";
  EXPECT_TRUE(FlagsOf(Path) & C.Flag);
  testmount::RunQuiet({"chattr", std::string("-") + C.Chattr, Path});
}

INSTANTIATE_TEST_SUITE_P(Flags, InodeFlag,
                         ::testing::Values(TFlagCase{"NoDump", "d", FS_NODUMP_FL},
                                           TFlagCase{"NoAccessTime", "A", FS_NOATIME_FL},
                                           TFlagCase{"Synchronous", "S", FS_SYNC_FL},
                                           TFlagCase{"SecureDeletion", "s", FS_SECRM_FL},
                                           TFlagCase{"Undeletable", "u", FS_UNRM_FL},
                                           TFlagCase{"Compressed", "c", FS_COMPR_FL}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A trusted.* attribute, which only a privileged process sees: a user who
// saves their own file cannot tell it is there, so the file is written in
// place and keeps it.
TEST(TrustedAttribute, UnseenByTheSaverIsKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may set a trusted.* attribute";
  constexpr uid_t Saver = 4321;
  TTempDir Top;
  const std::string Folder = Top / "home", Path = Folder + "/words.dic";
  std::filesystem::create_directory(Folder);
  ASSERT_EQ(::chmod(Top.Path().c_str(), 0755), 0);
  ASSERT_EQ(::chown(Folder.c_str(), Saver, Saver), 0);
  WriteBytes(Path, "\x80old\r\n");
  ASSERT_EQ(::chown(Path.c_str(), Saver, Saver), 0);
  if (::setxattr(Path.c_str(), "trusted.note", "kept", 4, 0) != 0)
    GTEST_SKIP() << "this file system takes no trusted.* attribute: " << std::strerror(errno);
  const std::string State = Top / "state";
  std::filesystem::create_directory(State);
  ASSERT_EQ(::chown(State.c_str(), Saver, Saver), 0);
  EXPECT_EQ(RunAsUser(
                Saver, Saver, {},
                [&]() -> std::string {
                  ::setenv("XDG_STATE_HOME", State.c_str(), 1);
                  return ErrorOf([&] { ReplaceFile(Path, "\x80new\r\n"); });
                },
                30),
            "");
  EXPECT_EQ(ReadBytes(Path), "\x80new\r\n");
  char Value[16] = {};
  EXPECT_EQ(::getxattr(Path.c_str(), "trusted.note", Value, sizeof Value), 4)
      << "the attribute was lost";
  EXPECT_STREQ(Value, "kept");
}

// --- Messages -------------------------------------------------------------------------

// The folder where old words are kept is full: the message says it is that
// folder, not the file, that has no room; the file is left as it was.
TEST(FullKeptFolder, IsNamedAsSuch) {
  TTempDir Dir;
  const std::string State = Dir / "state", Target = Dir / "words.dic";
  const std::string Old = Lines(20000, 3);
  WriteBytes(Target, Old);
  ASSERT_EQ(::link(Target.c_str(), (Dir / "other.name").c_str()), 0);
  CHILD_RESULT(RunInChild(
      [&]() -> std::string {
        if (std::string R = testmount::EnterPrivateMounts(); !R.empty()) return R;
        if (std::string R = testmount::MountTmpfs(State, "64k"); !R.empty()) return R;
        std::filesystem::create_directories(State + "/hangman/kept");
        if (std::string R = testmount::FillUp(State); !R.empty()) return R;
        ::setenv("XDG_STATE_HOME", State.c_str(), 1);
        const std::string Error = ErrorOf([&] { ReplaceFile(Target, "\x80new\r\n"); });
        const std::string Want = "Cannot keep the old words of " + Target + " in " + State +
                                 "/hangman/kept: No space left on device";
        if (Error != Want) return "\"" + Error + "\", not \"" + Want + "\"";
        if (ReadBytes(Target) != Old) return "the file changed";
        return "";
      },
      60));
}

// A name with a newline or another control character: every message about
// it stays one line, the character written as an escape.
TEST(NameWithANewline, KeepsEveryMessageOnOneLine) {
  TTempDir Dir;
  const std::string Missing = Dir / "no\nsuch/words.dic", Shown = Dir / "no\\nsuch/words.dic";
  EXPECT_EQ(ErrorOf([&] { ReplaceFile(Missing, "\x80new\r\n"); }),
            "Cannot write " + Shown + ": No such file or directory");
  const std::string Folder = Dir / "tab\there";
  std::filesystem::create_directory(Folder);
  EXPECT_EQ(ErrorOf([&] { ReadWholeFile(Folder); }),
            "Cannot read " + Dir / "tab\\there" + ": Is a directory");
  TDic Dic;
  TRecordingUI UI;
  Dic.UI = &UI;
  Dic.LoadDic(Missing);
  EXPECT_EQ(UI.Messages, std::vector<std::string>{"Dictionary file " + Shown + " not found"});
  EXPECT_EQ(ShownName("a\x01z\x7f"), "a\\x01z\\x7f");
}

}  // namespace
