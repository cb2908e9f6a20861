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
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "childcheck.h"
#include "fileio.h"
#include "privatedev.h"
#include "privatestate.h"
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
const char* const StreamNames[] = {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1",
                                   "/proc/thread-self/fd/1", "link"};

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

// A link to a name that does not exist yet is refused, as cp refuses it:
// the system's lookup did not follow it to a file, so a file made where it
// points would be made where the saver never looked up (a link planted by
// another user may point anywhere). The link stays, and nothing is made.
TEST(DanglingLink, IsRefusedAndNothingIsMade) {
  TSaved S;
  const std::string Link = S.Dir / "link.dic";
  ASSERT_EQ(::symlink("made.dic", Link.c_str()), 0);
  try {
    S.Dic.SaveDic(Link);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& E) {
    EXPECT_EQ(std::string(E.what()),
              "Cannot write " + Link + ": not writing through dangling symlink");
  }
  EXPECT_TRUE(S_ISLNK(LStat(Link).st_mode));
  EXPECT_FALSE(std::filesystem::exists(S.Dir / "made.dic"));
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

// --- A FIFO read slowly -------------------------------------------------------

// More than a pipe holds, to a reader that takes its time: the writes must
// wait for it, not fail because the FIFO was opened without blocking.
TEST(SlowFifoReader, GetsEveryByteOfALargeSave) {
  TTempDir Dir;
  const std::string Fifo = Dir / "words.fifo";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  const int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  ASSERT_EQ(::fcntl(Reader, F_SETFL, 0), 0);
  std::string Bytes;
  for (int i = 0; Bytes.size() < (256u << 10); ++i)
    Bytes += "\x80word" + std::to_string(i) + "\r\n";
  std::string Got;
  // A FIFO with no writer reads as its end, and the save may open it only
  // after the first read: the end counts once the save has returned.
  std::atomic<bool> Returned = false;
  std::thread Slow([&] {
    char Buffer[4096];
    for (;;) {
      ::usleep(2000);
      const bool Last = Returned;
      const ssize_t n = ::read(Reader, Buffer, sizeof Buffer);
      if (n > 0) {
        Got.append(Buffer, static_cast<std::size_t>(n));
      } else if (Last || (n < 0 && errno != EINTR)) {
        break;
      }
    }
  });
  std::string Error;
  try {
    ReplaceFile(Fifo, Bytes);
  } catch (const EFileError& E) {
    Error = E.what();
  }
  Returned = true;
  Slow.join();
  ::close(Reader);
  EXPECT_EQ(Error, "");
  EXPECT_EQ(Got.size(), Bytes.size());
  EXPECT_TRUE(Got == Bytes);
}

// --- Links as the system follows them -----------------------------------------

// Another process's deleted file, reached through /proc/PID/fd/N: the
// system's lookup reaches the file itself, which is written where it is; a
// walk by the link's text would make a new file named "... (deleted)".
TEST(AnotherProcessesDeletedFile, IsWrittenThroughItsDescriptor) {
  TTempDir Dir;
  const std::string Gone = Dir / "gone.dic";
  WriteBytes(Gone, "old words\r\n");
  int Ready[2], Release[2];
  ASSERT_EQ(::pipe(Ready), 0);
  ASSERT_EQ(::pipe(Release), 0);
  const pid_t Child = ::fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    ::close(Ready[0]);
    ::close(Release[1]);
    const int Fd = ::open(Gone.c_str(), O_RDWR);
    ::unlink(Gone.c_str());
    const std::string Number = std::to_string(Fd);
    if (::write(Ready[1], Number.data(), Number.size()) < 0) ::_exit(1);
    ::close(Ready[1]);
    char Wait;
    while (::read(Release[0], &Wait, 1) < 0 && errno == EINTR) {
    }
    ::_exit(0);
  }
  ::close(Ready[1]);
  ::close(Release[0]);
  char Number[16] = {};
  ASSERT_GT(::read(Ready[0], Number, sizeof Number - 1), 0);
  ::close(Ready[0]);
  const std::string Name = "/proc/" + std::to_string(Child) + "/fd/" + Number;
  const std::string New = "\x80gallows\r\n\x80rope\r\n";
  std::string Error;
  try {
    ReplaceFile(Name, New);
  } catch (const EFileError& E) {
    Error = E.what();
  }
  std::string Got;
  {
    std::ifstream In(Name, std::ios::binary);
    Got.assign(std::istreambuf_iterator<char>(In), {});
  }
  ::close(Release[1]);
  ::waitpid(Child, nullptr, 0);
  EXPECT_EQ(Error, "");
  EXPECT_EQ(Got, New) << "the deleted file was not written";
  EXPECT_EQ(Dir.Names(), std::vector<std::string>{}) << "a file was made beside it";
}

// A link planted by another user in a sticky folder that anyone may write:
// the system refuses to follow it for anyone else (fs.protected_symlinks),
// and so must a save, even root's.
TEST(PlantedLink, IsRefusedWhereTheSystemRefusesToFollowIt) {
  std::string Protected;
  std::ifstream("/proc/sys/fs/protected_symlinks") >> Protected;
  if (Protected != "1" && Protected != "2")
    GTEST_SKIP() << "fs.protected_symlinks is off on this machine";
  if (::geteuid() != 0) GTEST_SKIP() << "only root may plant a link as another user";
  TTempDir Dir;
  const std::string Shared = Dir / "shared", Victim = Dir / "victim.dic";
  std::filesystem::create_directory(Shared);
  ASSERT_EQ(::chmod(Shared.c_str(), 01777), 0);
  WriteBytes(Victim, "root's words\r\n");
  const std::string Link = Shared + "/words.dic";
  ASSERT_EQ(::symlink(Victim.c_str(), Link.c_str()), 0);
  ASSERT_EQ(::lchown(Link.c_str(), 4321, 4321), 0);
  try {
    ReplaceFile(Link, "\x80planted\r\n");
    ADD_FAILURE() << "the link was followed";
  } catch (const EFileError& E) {
    EXPECT_EQ(std::string(E.what()), "Cannot write " + Link + ": " + std::strerror(EACCES));
  }
  EXPECT_EQ(ReadBytes(Victim), "root's words\r\n");
  EXPECT_TRUE(S_ISLNK(LStat(Link).st_mode));
}

// --- Long paths -------------------------------------------------------------------

// Folders of 250-letter names down to a target path of Length bytes.
std::string DeepPath(const TTempDir& Dir, std::size_t Length) {
  std::string Path = Dir.Path();
  while (Path.size() + 252 + 20 < Length) {
    Path += "/" + std::string(250, 'd');
    std::filesystem::create_directory(Path);
  }
  Path += "/";
  Path += std::string(Length - Path.size() - 4, 'w');
  Path += ".dic";
  return Path;
}

// The system takes a path of up to 4,095 bytes, and a chain of links each
// up to that long; so must a save, new and over the old file: its
// temporary names must not make the path longer.
TEST(LongPath, OfFourThousandNinetyBytesIsSavedNewAndOver) {
  TTempDir Dir;
  const std::string Target = DeepPath(Dir, 4090);
  ASSERT_EQ(Target.size(), 4090u);
  for (const char* Words : {"\x80new\r\n", "\x80over\r\n"}) {
    try {
      ReplaceFile(Target, Words);
    } catch (const EFileError& E) {
      ADD_FAILURE() << E.what();
    }
    EXPECT_EQ(ReadBytes(Target), Words);
  }
}

TEST(LongPath, ThroughThreeLinksOfTwoThousandBytes) {
  TTempDir Dir;
  const std::string Target = Dir / "words.dic";
  WriteBytes(Target, "\x80old\r\n");
  // Each link's text is about 2,000 bytes of "./" before the next name.
  std::string Padding;
  while (Padding.size() < 2000) Padding += "./";
  for (const char* Link : {"one", "two", "three"}) {
    const std::string Next = std::string(Link) == "one"   ? "two"
                             : std::string(Link) == "two" ? "three"
                                                          : "words.dic";
    ASSERT_EQ(::symlink((Padding + Next).c_str(), (Dir / Link).c_str()), 0);
  }
  try {
    ReplaceFile(Dir / "one", "\x80new\r\n");
  } catch (const EFileError& E) {
    ADD_FAILURE() << E.what();
  }
  EXPECT_EQ(ReadBytes(Target), "\x80new\r\n");
  EXPECT_TRUE(S_ISLNK(LStat(Dir / "one").st_mode));
}

}  // namespace
