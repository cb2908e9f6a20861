// SPDX-License-Identifier: GPL-3.0-or-later
// What a save does with targets that are not plain files: device nodes and
// FIFOs are written in place, as cp and the shell write there, and keep
// their kind; the process's own streams (/dev/stdout, /dev/fd/N, however
// reached) are written where they stand, so an appended file keeps its old
// content. Whatever cannot be written in place is refused with a message
// that names it. Also the owner kept by a save over someone else's file,
// and a loop of symbolic links given to a load.
//
// Every node and FIFO is made inside the test's own temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "privatedev.h"
#include "recordingui.h"
#include "testdir.h"
#include "udict.h"
#include "wordlists.h"

namespace {

const std::string Words = "rope gallows hangman noose\r\n";

// A dictionary loaded from Words, and the bytes its save writes to a plain file.
struct TSaved {
  TTempDir Dir;
  TRecordingUI UI{TOverwrite::Yes};  // says Yes to the overwrite question
  TDic Dic;
  std::string Bytes;
  TSaved() {
    Dic.UI = &UI;
    WriteBytes(Dir / "words.txt", Words);
    Dic.LoadDic(Dir / "words.txt");
    Dic.SaveDic(Dir / "expected.dic");
    Bytes = ReadBytes(Dir / "expected.dic");
  }
};

struct stat LStat(const std::string& Path) {
  struct stat St {};
  EXPECT_EQ(::lstat(Path.c_str(), &St), 0) << Path << ": " << std::strerror(errno);
  return St;
}

// Makes a character device node like the null device (writes vanish) or the
// full device (writes fail); false when this user may not.
bool MakeCharDevice(const std::string& Path, unsigned Minor) {
  return ::mknod(Path.c_str(), S_IFCHR | 0600, ::makedev(1, Minor)) == 0;
}

// --- Nodes written in place --------------------------------------------------

struct TNodeCase {
  const char* Name;
  bool Fifo;         // else a character device that swallows what is written
  bool ThroughLink;  // saved through a symbolic link to the node
};

class NodeTarget : public ::testing::TestWithParam<TNodeCase> {};

TEST_P(NodeTarget, IsWrittenInPlaceAndKeepsItsKind) {
  const TNodeCase& C = GetParam();
  TSaved S;
  const std::string Node = S.Dir / "node";
  int Reader = -1;
  if (C.Fifo) {
    ASSERT_EQ(::mkfifo(Node.c_str(), 0600), 0) << std::strerror(errno);
    Reader = ::open(Node.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(Reader, 0) << std::strerror(errno);
  } else if (!MakeCharDevice(Node, 3)) {
    GTEST_SKIP() << "this user may not make device nodes: " << std::strerror(errno);
  }
  const struct stat Before = LStat(Node);
  const std::string Target = C.ThroughLink ? S.Dir / "link.dic" : Node;
  if (C.ThroughLink) {
    ASSERT_EQ(::symlink("node", Target.c_str()), 0);
  }

  S.Dic.Modified = true;
  S.Dic.SaveDic(Target);
  EXPECT_FALSE(S.Dic.Modified);

  const struct stat After = LStat(Node);
  EXPECT_EQ(After.st_mode, Before.st_mode) << "the node changed its kind or mode";
  EXPECT_EQ(After.st_ino, Before.st_ino) << "the node was replaced";
  EXPECT_EQ(After.st_rdev, Before.st_rdev);
  if (C.ThroughLink) {
    EXPECT_TRUE(S_ISLNK(LStat(Target).st_mode));
  }
  if (Reader >= 0) {
    std::string Got(S.Bytes.size() + 1, '\0');
    const ssize_t Read = ::read(Reader, Got.data(), Got.size());
    ::close(Reader);
    ASSERT_GE(Read, 0) << std::strerror(errno);
    Got.resize(static_cast<std::size_t>(Read));
    EXPECT_EQ(Got, S.Bytes) << "the reader did not get the dictionary";
  }
  std::vector<std::string> Names;
  for (const auto& Entry : std::filesystem::directory_iterator(S.Dir.Path()))
    Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  std::vector<std::string> Expected{"expected.dic", "node", "words.txt"};
  if (C.ThroughLink) Expected.insert(Expected.begin() + 1, "link.dic");
  EXPECT_EQ(Names, Expected) << "a file was left beside the node";
}

const TNodeCase NodeCases[] = {
    {"CharDevice", false, false},
    {"LinkToCharDevice", false, true},
    {"FifoWithReader", true, false},
    {"LinkToFifo", true, true},
};

INSTANTIATE_TEST_SUITE_P(Nodes, NodeTarget, ::testing::ValuesIn(NodeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- The process's own streams ----------------------------------------------

// The names under which a save reaches standard output.
const char* const StreamNames[] = {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "link"};

class StreamTarget : public ::testing::TestWithParam<const char*> {};

// Standard output is a file opened for appending that has a second hard
// link; the save, in a child with a /dev of its own, must add to it, not
// replace it.
TEST_P(StreamTarget, AppendsToTheOpenFile) {
  TSaved S;
  const std::string Kept = S.Dir / "keep.txt";
  WriteBytes(Kept, "kept line\n");
  ASSERT_EQ(::link(Kept.c_str(), (S.Dir / "keep.hard").c_str()), 0);
  std::string Name = GetParam();
  if (Name == "link") {
    Name = S.Dir / "out.dic";
    ASSERT_EQ(::symlink("/dev/stdout", Name.c_str()), 0);
  }
  const ino_t Inode = LStat(Kept).st_ino;

  std::fflush(stdout);
  const pid_t Child = ::fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    if (!testdev::EnterPrivateDev()) ::_exit(4);
    const int Fd = ::open(Kept.c_str(), O_WRONLY | O_APPEND);
    if (Fd < 0 || ::dup2(Fd, 1) != 1) ::_exit(3);
    try {
      S.Dic.SaveDic(Name);
    } catch (const EFileError&) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int Status = 0;
  ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
  ASSERT_TRUE(WIFEXITED(Status));
  if (WEXITSTATUS(Status) == 4) GTEST_SKIP() << "no private /dev may be made here";
  EXPECT_EQ(WEXITSTATUS(Status), 0) << "the save raised an error";
  EXPECT_EQ(ReadBytes(Kept), "kept line\n" + S.Bytes);
  const struct stat After = LStat(Kept);
  EXPECT_EQ(After.st_ino, Inode) << "the file was replaced";
  EXPECT_EQ(After.st_nlink, 2u) << "the hard link was broken";
  if (GetParam() == std::string("link")) {
    EXPECT_TRUE(S_ISLNK(LStat(Name).st_mode));
  }
}

INSTANTIATE_TEST_SUITE_P(Names, StreamTarget, ::testing::ValuesIn(StreamNames),
                         [](const auto& Info) {
                           std::string Out;
                           for (const char* c = Info.param; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) Out += *c;
                           return Out;
                         });

// --- Targets refused ----------------------------------------------------------

struct TRefusedCase {
  const char* Name;
  // Makes the target in Dir; returns false to skip (not permitted here).
  bool (*Make)(const std::string& Path, int& Keep);
  int Errno;
};

bool MakeFullDevice(const std::string& Path, int&) { return MakeCharDevice(Path, 7); }
bool MakeFifoWithoutReader(const std::string& Path, int&) {
  return ::mkfifo(Path.c_str(), 0600) == 0;
}
bool MakeSocket(const std::string& Path, int& Keep) {
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  if (Path.size() >= sizeof Address.sun_path) return false;
  std::strcpy(Address.sun_path, Path.c_str());
  Keep = ::socket(AF_UNIX, SOCK_STREAM, 0);
  return Keep >= 0 && ::bind(Keep, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
}

const TRefusedCase RefusedCases[] = {
    {"FullDevice", MakeFullDevice, ENOSPC},
    {"FifoWithoutReader", MakeFifoWithoutReader, ENXIO},
    {"Socket", MakeSocket, ENXIO},
};

class RefusedTarget : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(RefusedTarget, RaisesNamingItAndLeavesItAsItWas) {
  const TRefusedCase& C = GetParam();
  TSaved S;
  const std::string Target = S.Dir / "node";
  int Keep = -1;
  if (!C.Make(Target, Keep)) GTEST_SKIP() << "cannot make it here: " << std::strerror(errno);
  const struct stat Before = LStat(Target);
  S.Dic.Modified = true;
  try {
    S.Dic.SaveDic(Target);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& E) {
    EXPECT_EQ(std::string(E.what()), "Cannot write " + Target + ": " + std::strerror(C.Errno));
  }
  if (Keep >= 0) ::close(Keep);
  EXPECT_TRUE(S.Dic.Modified);
  const struct stat After = LStat(Target);
  EXPECT_EQ(After.st_mode, Before.st_mode);
  EXPECT_EQ(After.st_ino, Before.st_ino);
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTarget, ::testing::ValuesIn(RefusedCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- Links and owners ---------------------------------------------------------

// A link to a name that does not exist yet: the file is made where the link
// points, as the shell's redirection makes it, and the link stays.
TEST(DanglingLink, MakesTheFileItPointsAt) {
  TSaved S;
  const std::string Link = S.Dir / "link.dic";
  ASSERT_EQ(::symlink("made.dic", Link.c_str()), 0);
  S.Dic.SaveDic(Link);
  EXPECT_TRUE(S_ISLNK(LStat(Link).st_mode));
  EXPECT_EQ(ReadBytes(S.Dir / "made.dic"), S.Bytes);
}

// A file where the path needs a folder.
TEST(FileInThePath, IsReportedAndLeftAlone) {
  TSaved S;
  WriteBytes(S.Dir / "plain", "kept");
  const std::string Target = S.Dir / "plain/words.dic";
  try {
    S.Dic.SaveDic(Target);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& E) {
    EXPECT_EQ(std::string(E.what()), "Cannot write " + Target + ": " + std::strerror(ENOTDIR));
  }
  EXPECT_EQ(ReadBytes(S.Dir / "plain"), "kept");
}

TEST(LinkLoop, LoadSaysSoAndLeavesTheDictionaryEmpty) {
  TSaved S;
  const std::string One = S.Dir / "one", Two = S.Dir / "two";
  ASSERT_EQ(::symlink("two", One.c_str()), 0);
  ASSERT_EQ(::symlink("one", Two.c_str()), 0);
  try {
    S.Dic.LoadDic(One);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& E) {
    EXPECT_EQ(std::string(E.what()), "Cannot read " + One + ": " + std::strerror(ELOOP));
  }
  EXPECT_TRUE(S.UI.Messages.empty());
  EXPECT_TRUE(S.Dic.Words.empty());
  try {
    S.Dic.SaveDic(One);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& E) {
    EXPECT_EQ(std::string(E.what()), "Cannot write " + One + ": " + std::strerror(ELOOP));
  }
}

TEST(SaveOverAnotherUsersFile, KeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TSaved S;
  const std::string Target = S.Dir / "theirs.dic";
  WriteBytes(Target, "old\r\n");
  ASSERT_EQ(::chown(Target.c_str(), 1234, 2345), 0);
  ASSERT_EQ(::chmod(Target.c_str(), 0640), 0);
  S.Dic.SaveDic(Target);
  const struct stat After = LStat(Target);
  EXPECT_EQ(After.st_uid, 1234u);
  EXPECT_EQ(After.st_gid, 2345u);
  EXPECT_EQ(After.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(Target), S.Bytes);
}

}  // namespace
