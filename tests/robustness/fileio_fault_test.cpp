// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's system calls made to fail, or to be interrupted, once at
// a chosen point through its test hook. A failed load names the file and
// the reason and leaves the dictionary empty; a failed save names the file
// and the reason, leaves the old file byte for byte and no temporary file,
// and keeps the dictionary as it was; an interrupted call is retried. Also
// a file cut short or grown while it is read, and the clean-up of what a
// killed save left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "byrename.h"
#include "childcheck.h"
#include "fileio.h"
#include "privatestate.h"
#include "recordingui.h"
#include "testdir.h"
#include "udict.h"
#include "wordlists.h"

namespace {

// What a call of the file layer raised: the error's text, or "" when it
// raised nothing.
template <class TCall>
std::string FileErrorOf(TCall&& Call) {
  try {
    Call();
  } catch (const EFileError& E) {
    return E.what();
  }
  return {};
}

const char* CallName(TFileCall Call) {
  switch (Call) {
    case TFileCall::Open:
      return "Open";
    case TFileCall::OpenUnnamed:
      return "OpenUnnamed";
    case TFileCall::Fstat:
      return "Fstat";
    case TFileCall::Read:
      return "Read";
    case TFileCall::Write:
      return "Write";
    case TFileCall::Dup:
      return "Dup";
    case TFileCall::Fsync:
      return "Fsync";
    case TFileCall::Close:
      return "Close";
    case TFileCall::Link:
      return "Link";
    case TFileCall::Rename:
      return "Rename";
    case TFileCall::Walk:
      return "Walk";
  }
  return "?";
}

// Fails the Nth call of one kind with Error, once; optionally makes every
// unnamed open fail too, as on a file system without unnamed files. Counts
// the calls it saw. Removed at the end of the scope.
class TInjection {
 public:
  TInjection(TFileCall Call, int Nth, int Error, bool NoUnnamedFiles = false,
             std::function<void()> Before = {}) {
    SetFileCallHook([=, this](TFileCall Made) {
      if (NoUnnamedFiles && Made == TFileCall::OpenUnnamed) return EOPNOTSUPP;
      if (Made != Call || ++Seen != Nth) return 0;
      ++Fired;
      if (Before) Before();
      return Error;
    });
  }
  ~TInjection() { SetFileCallHook({}); }
  TInjection(const TInjection&) = delete;
  TInjection& operator=(const TInjection&) = delete;
  int Seen = 0;
  int Fired = 0;
};

const std::string GoodText = "Hangman gallows ROPE\r\n";
const std::vector<std::string> GoodWords = {"gallows", "hangman", "rope"};

// A dictionary loaded from GoodText in a folder of the test's own, with a UI
// that answers Yes and keeps the messages.
class LoadedDic : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(Dir / "good.txt", GoodText);
    Dic.UI = &UI;
    Dic.LoadDic(Dir / "good.txt");
  }
  TTempDir Dir;
  TRecordingUI UI{TOverwrite::Yes};
  TDic Dic;
};

// --- Saving ------------------------------------------------------------------

enum class TTarget { OldFile, NewName };
enum class TWay { Unnamed, Named };  // Named: as where unnamed files are not supported

struct TSaveFault {
  const char* Name;
  TFileCall Call;
  int Nth;
  int Error;  // EINTR: retried, the save succeeds
  std::vector<TWay> Ways;
  std::vector<TTarget> Targets;
};

const std::vector<TWay> BothWays{TWay::Unnamed, TWay::Named};
const std::vector<TTarget> BothTargets{TTarget::OldFile, TTarget::NewName};

const TSaveFault SaveFaults[] = {
    {"UnnamedOpenFails", TFileCall::OpenUnnamed, 1, EMFILE, {TWay::Unnamed}, BothTargets},
    {"TemporaryOpenFails", TFileCall::Open, 1, EMFILE, {TWay::Named}, BothTargets},
    {"FirstWriteFails", TFileCall::Write, 1, EIO, BothWays, BothTargets},
    {"DiskFull", TFileCall::Write, 1, ENOSPC, BothWays, BothTargets},
    {"WriteInterrupted", TFileCall::Write, 1, EINTR, BothWays, BothTargets},
    {"LockDescriptorFails", TFileCall::Dup, 1, EMFILE, BothWays, BothTargets},
    {"FsyncFails", TFileCall::Fsync, 1, EIO, BothWays, BothTargets},
    {"CloseFails", TFileCall::Close, 1, EIO, BothWays, BothTargets},
    {"LinkFails", TFileCall::Link, 1, EIO, {TWay::Unnamed}, BothTargets},
    {"NoLinksLeft", TFileCall::Link, 1, EMLINK, {TWay::Unnamed}, BothTargets},
    {"RenameFails", TFileCall::Rename, 1, EIO, BothWays, {TTarget::OldFile}},
    {"RenameFailsForANewName", TFileCall::Rename, 1, EIO, {TWay::Named}, {TTarget::NewName}},
};

struct TSaveCase {
  TSaveFault Fault;
  TWay Way;
  TTarget Target;
  std::string Ext;  // ".dic" packed, ".ext" expanded
};

void PrintTo(const TSaveCase& C, std::ostream* Out) { *Out << C.Fault.Name << ' ' << C.Ext; }

std::vector<TSaveCase> SaveCases() {
  std::vector<TSaveCase> Out;
  for (const TSaveFault& F : SaveFaults)
    for (TWay Way : F.Ways)
      for (TTarget Target : F.Targets)
        for (const char* Ext : {".dic", ".ext"}) Out.push_back({F, Way, Target, Ext});
  return Out;
}

std::string SaveCaseName(const ::testing::TestParamInfo<TSaveCase>& Info) {
  const TSaveCase& C = Info.param;
  return std::string(C.Fault.Name) + (C.Way == TWay::Unnamed ? "_Unnamed" : "_Named") +
         (C.Target == TTarget::OldFile ? "_OverOldFile" : "_NewName") +
         (C.Ext == ".dic" ? "_Packed" : "_Expanded");
}

class SaveCallFault : public LoadedDic, public ::testing::WithParamInterface<TSaveCase> {
 protected:
  void Check();
};

// Over an old file, by a new file moved into place, as root saves anywhere
// and an ordinary user where no attribute could be lost by it.
TEST_P(SaveCallFault, ReportsLeavesTheOldFileAndNoTemporaryFile) {
  if (GetParam().Target == TTarget::NewName) return Check();
  WhereSavesGoByRename(Dir.Path(), [this] { Check(); });
}

void SaveCallFault::Check() {
  const TSaveCase& C = GetParam();
  const std::string Target = Dir / ("words" + C.Ext);
  if (C.Target == TTarget::OldFile) WriteBytes(Target, "the old dictionary\r\n");
  Dic.Modified = true;
  const auto Before = Snapshot(Dir.Path());

  std::string Error;
  {
    TInjection Injection(C.Fault.Call, C.Fault.Nth, C.Fault.Error, C.Way == TWay::Named);
    Error = FileErrorOf([&] { Dic.SaveDic(Target); });
    ASSERT_EQ(Injection.Fired, 1) << CallName(C.Fault.Call) << " was called " << Injection.Seen
                                  << " times";
  }

  if (C.Fault.Error == EINTR) {
    EXPECT_EQ(Error, "");
    EXPECT_FALSE(Dic.Modified);
    TDic Back;
    Back.UI = &UI;
    Back.LoadDic(Target);
    EXPECT_EQ(AllWords(Back), GoodWords);
    auto After = Snapshot(Dir.Path());
    After.erase("words" + C.Ext);
    auto Expected = Before;
    Expected.erase("words" + C.Ext);
    EXPECT_TRUE(After == Expected) << "a temporary file was left";
  } else {
    EXPECT_EQ(Error, "Cannot write " + Target + ": " + std::strerror(C.Fault.Error));
    EXPECT_TRUE(Dic.Modified) << "a failed save counts as saved";
    EXPECT_TRUE(Snapshot(Dir.Path()) == Before) << "a file changed, or a temporary file was left";
  }
  EXPECT_TRUE(UI.Messages.empty());
  // The dictionary is as it was and saves again.
  EXPECT_EQ(AllWords(Dic), GoodWords);
  Dic.SaveDic(Dir / ("again" + C.Ext));
  TDic Again;
  Again.UI = &UI;
  Again.LoadDic(Dir / ("again" + C.Ext));
  EXPECT_EQ(AllWords(Again), GoodWords);
}

INSTANTIATE_TEST_SUITE_P(Calls, SaveCallFault, ::testing::ValuesIn(SaveCases()), SaveCaseName);

// Which way a save over an old file goes, for a saver in a user namespace
// of its own: the capabilities it holds there do not open trusted.*
// attributes, so on a file system that keeps attributes it saves in place,
// and by a new file only where the file system keeps none (which lists no
// attributes rather than refusing to).
struct TRouteCase {
  const char* Name;
  bool WithoutAttributes;  // the folder on a ramfs
  bool ByRename;
};

const TRouteCase RouteCases[] = {
    {"FileSystemWithAttributes", false, false},
    {"FileSystemWithoutAttributes", true, true},
};

class SaveRoute : public LoadedDic, public ::testing::WithParamInterface<TRouteCase> {};

TEST_P(SaveRoute, InAUserNamespaceOfItsOwnKeepsWhatItCannotSee) {
  const TRouteCase& C = GetParam();
  const std::string Target = Dir / "words.dic";
  const std::string Failure = RunInChild(
      [&]() -> std::string {
        const std::string Why = C.WithoutAttributes ? testmount::MountWithoutAttributes(Dir.Path())
                                                    : testmount::EnterOwnNamespaces();
        if (!Why.empty()) return Why;
        WriteBytes(Target, "the old dictionary\r\n");
        struct stat Before {
        }, After{};
        if (::stat(Target.c_str(), &Before) != 0) return "cannot stat " + Target;
        if (std::string Error = FileErrorOf([&] { Dic.SaveDic(Target); }); !Error.empty())
          return Error;
        if (::stat(Target.c_str(), &After) != 0) return "cannot stat " + Target;
        const bool Renamed = Before.st_ino != After.st_ino;
        if (Renamed != C.ByRename)
          return std::string("the save went ") + (Renamed ? "by rename" : "in place");
        TDic Back;
        Back.UI = &UI;
        Back.LoadDic(Target);
        if (AllWords(Back) != GoodWords) return "the new words are not in " + Target;
        return "";
      },
      30);
  if (testmount::IsSkip(Failure)) GTEST_SKIP() << Failure;
  EXPECT_EQ(Failure, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRoute, ::testing::ValuesIn(RouteCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A file only its owner may read is never, not even for a moment, a file
// that others may open: its replacement starts private and only then takes
// the old file's mode. With a umask of 0 a new file is open to all, so a
// replacement made as a new file would be seen at the next call.
std::string ModeText(mode_t Mode) {
  char Text[8];
  std::snprintf(Text, sizeof Text, "%03o", static_cast<unsigned>(Mode & 0777));
  return Text;
}

class PrivateFileReplaced : public LoadedDic, public ::testing::WithParamInterface<TWay> {};

TEST_P(PrivateFileReplaced, IsNeverOpenToOthersMeanwhile) {
  const std::string Target = Dir / "private.dic";
  WriteBytes(Target, "\x80secret\r\n");
  ASSERT_EQ(::chmod(Target.c_str(), 0600), 0);
  std::vector<std::string> OpenToOthers;  // each as "path mode"
  int Looks = 0;
  SetFileCallHook([&](TFileCall Made) {
    if (GetParam() == TWay::Named && Made == TFileCall::OpenUnnamed) return EOPNOTSUPP;
    ++Looks;
    std::error_code Ignored;
    for (const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd", Ignored)) {
      const std::string Path = std::filesystem::read_symlink(Entry.path(), Ignored).string();
      struct stat St {};
      if (Path.starts_with(Dir.Path() + "/") && ::stat(Entry.path().c_str(), &St) == 0 &&
          S_ISREG(St.st_mode) && (St.st_mode & 077) != 0)
        OpenToOthers.push_back(Path + " mode " + ModeText(St.st_mode));
    }
    return 0;
  });
  const mode_t WasMask = ::umask(0);
  const std::string Error = FileErrorOf([&] { ReplaceFile(Target, "\x80new\r\n"); });
  ::umask(WasMask);
  SetFileCallHook({});
  EXPECT_EQ(Error, "");
  EXPECT_GE(Looks, 3);
  EXPECT_EQ(OpenToOthers, std::vector<std::string>{});
  struct stat St {};
  ASSERT_EQ(::stat(Target.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadBytes(Target), "\x80new\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, PrivateFileReplaced, ::testing::Values(TWay::Unnamed, TWay::Named),
                         [](const auto& Info) {
                           return std::string(Info.param == TWay::Unnamed ? "Unnamed" : "Named");
                         });

// A save that must not replace anything, beaten to the name by a file made
// just before its new file is named: it says so and leaves that file be.
struct TRaceCase {
  const char* Name;
  TWay Way;
  TFileCall NamedBy;  // the call that gives the new file the name
};

const TRaceCase RaceCases[] = {
    {"UnnamedFileLinked", TWay::Unnamed, TFileCall::Link},
    {"NamedFileRenamed", TWay::Named, TFileCall::Rename},
};

class NoOverwriteRace : public LoadedDic, public ::testing::WithParamInterface<TRaceCase> {};

TEST_P(NoOverwriteRace, LosesAndLeavesTheWinnersFile) {
  const TRaceCase& C = GetParam();
  const std::string Target = Dir / "words.dic";
  bool Saved = true;
  {
    TInjection Injection(C.NamedBy, 1, 0, C.Way == TWay::Named,
                         [&] { WriteBytes(Target, "the winner's words\r\n"); });
    Saved = ReplaceFile(Target, "\x80loser\r\n", TSaveOver::KeepExisting);
    EXPECT_EQ(Injection.Fired, 1);
  }
  EXPECT_FALSE(Saved);
  EXPECT_EQ(ReadBytes(Target), "the winner's words\r\n");
  EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"good.txt", "words.dic"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, NoOverwriteRace, ::testing::ValuesIn(RaceCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class SaveOutOfMemory : public LoadedDic {};

// Out of memory in the middle of a save: an error that names the file, and
// the old file as it was.
TEST_F(SaveOutOfMemory, NamesTheFileAndKeepsTheOldOne) {
  const std::string Target = Dir / "words.dic";
  WriteBytes(Target, "old\r\n");
  SetFileCallHook([](TFileCall Call) -> int {
    if (Call == TFileCall::Write) throw std::bad_alloc();
    return 0;
  });
  const std::string Error = FileErrorOf([&] { ReplaceFile(Target, "\x80new\r\n"); });
  SetFileCallHook({});
  EXPECT_EQ(Error, "Cannot write " + Target + ": " + std::strerror(ENOMEM));
  EXPECT_EQ(ReadBytes(Target), "old\r\n");
  EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"good.txt", "words.dic"}));
}

// Saves from several processes at once where unnamed files are missing:
// each names its new file before it can lock it, and none may take
// another's for a dead one's.
TEST(ConcurrentNamedSaves, AllSucceed) {
  TTempDir Dir;
  const std::string Target = Dir / "words.dic";
  WriteBytes(Target, "\x80old\r\n");
  constexpr int Savers = 6, Saves = 2000;
  std::vector<pid_t> Children;
  for (int i = 0; i < Savers; ++i) {
    const pid_t Child = ::fork();
    if (Child == 0) {
      SetFileCallHook(
          [](TFileCall Call) { return Call == TFileCall::OpenUnnamed ? EOPNOTSUPP : 0; });
      int Failed = 0;
      for (int n = 0; n < Saves; ++n) {
        try {
          ReplaceFile(Target, "\x80saver" + std::to_string(i) + "\r\n");
        } catch (const EFileError&) {
          ++Failed;
        }
      }
      ::_exit(std::min(Failed, 255));
    }
    Children.push_back(Child);
  }
  int Failed = 0;
  for (const pid_t Child : Children) {
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    Failed += WIFEXITED(Status) ? WEXITSTATUS(Status) : Saves;
  }
  std::printf("%d of %d saves failed\n", Failed, Savers * Saves);
  EXPECT_EQ(Failed, 0);
  EXPECT_EQ(Dir.Names(), std::vector<std::string>{"words.dic"});
}

// --- Writing a regular file in place -------------------------------------------

// A file with a second name is written in place. A failed write puts the
// old words back under both names and keeps no copy; when putting them back
// fails too, the message says where they are kept.
struct TRegularInPlaceFault {
  const char* Name;
  TFileCall Call;
  int Error;
  bool RestoreFails;  // every later write fails too
  int Nth = 1;        // the call of that kind that fails first
  // The save stops before the file is touched: the old words could not be
  // kept (the copy's own flush failed).
  bool KeepFails = false;
};

void PrintTo(const TRegularInPlaceFault& F, std::ostream* Out) { *Out << F.Name; }

const TRegularInPlaceFault RegularInPlaceFaults[] = {
    {"OpenFails", TFileCall::Open, EMFILE, false},
    {"WriteFails", TFileCall::Write, EIO, false},
    {"DiskFull", TFileCall::Write, ENOSPC, false},
    // The first flush is the kept copy's, the second the file's.
    {"KeptCopyFsyncFails", TFileCall::Fsync, EIO, false, 1, true},
    {"FsyncFails", TFileCall::Fsync, EIO, false, 2},
    {"ReadFails", TFileCall::Read, EIO, false},
    {"WriteAndRestoreFail", TFileCall::Write, EIO, true},
};

class RegularInPlaceFault : public LoadedDic,
                            public ::testing::WithParamInterface<TRegularInPlaceFault> {
 protected:
  void SetUp() override {
    LoadedDic::SetUp();
    const char* Was = std::getenv("XDG_STATE_HOME");
    if (Was) WasState = Was;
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
  TTempDir State;
  std::optional<std::string> WasState;
};

TEST_P(RegularInPlaceFault, PutsTheOldWordsBackOrSaysWhereTheyAre) {
  const TRegularInPlaceFault& F = GetParam();
  const std::string Target = Dir / "words.dic", Other = Dir / "other.name";
  const std::string Old = "\x80the\r\n\x80old\r\n\x80words\r\n";
  WriteBytes(Target, Old);
  ASSERT_EQ(::link(Target.c_str(), Other.c_str()), 0);
  int Seen = 0;
  SetFileCallHook([&](TFileCall Call) {
    if (Call != F.Call) return 0;
    ++Seen;
    return Seen == F.Nth || (Seen > F.Nth && F.RestoreFails) ? F.Error : 0;
  });
  const std::string Error = FileErrorOf([&] { ReplaceFile(Target, "\x80new\r\n"); });
  SetFileCallHook({});
  EXPECT_GE(Seen, F.Nth) << "the call was not made";
  const std::string Kept = State / "hangman/kept";
  std::vector<std::string> KeptFiles;
  if (std::filesystem::exists(Kept))
    for (const auto& Entry : std::filesystem::directory_iterator(Kept))
      KeptFiles.push_back(Entry.path().string());
  const std::string Reason = (F.KeepFails ? "Cannot keep the old words of " + Target + " in " + Kept
                                          : "Cannot write " + Target) +
                             ": " + std::strerror(F.Error);
  if (F.RestoreFails) {
    ASSERT_EQ(KeptFiles.size(), 1u);
    EXPECT_EQ(Error, Reason + "; its old words are kept in " + KeptFiles[0]);
    EXPECT_EQ(ReadBytes(KeptFiles[0]), Old);
  } else {
    EXPECT_EQ(Error, Reason);
    EXPECT_EQ(ReadBytes(Target), Old);
    EXPECT_EQ(ReadBytes(Other), Old);
    EXPECT_TRUE(KeptFiles.empty()) << "the old words were kept once put back";
  }
  EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"good.txt", "other.name", "words.dic"}));
}

INSTANTIATE_TEST_SUITE_P(Calls, RegularInPlaceFault, ::testing::ValuesIn(RegularInPlaceFaults),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- Writing in place ----------------------------------------------------------

struct TInPlaceFault {
  const char* Name;
  TFileCall Call;
  int Error;  // EINVAL from fsync: a pipe has nothing to flush, the save succeeds
};

void PrintTo(const TInPlaceFault& F, std::ostream* Out) { *Out << F.Name; }

const TInPlaceFault InPlaceFaults[] = {
    {"OpenFails", TFileCall::Open, EMFILE},         {"WriteFails", TFileCall::Write, EIO},
    {"WriteInterrupted", TFileCall::Write, EINTR},  {"FsyncFails", TFileCall::Fsync, EIO},
    {"FsyncNotForAPipe", TFileCall::Fsync, EINVAL}, {"CloseFails", TFileCall::Close, EIO},
};

class InPlaceCallFault : public LoadedDic, public ::testing::WithParamInterface<TInPlaceFault> {};

// A FIFO with a reader, written where it stands.
TEST_P(InPlaceCallFault, ReportsNamingTheTargetAndKeepsIt) {
  const TInPlaceFault& F = GetParam();
  const std::string Fifo = Dir / "words.fifo";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  const int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  Dic.Modified = true;

  std::string Error;
  {
    TInjection Injection(F.Call, 1, F.Error);
    Error = FileErrorOf([&] { Dic.SaveDic(Fifo); });
    EXPECT_EQ(Injection.Fired, 1);
  }
  std::string Got(256, '\0');
  const ssize_t Read = ::read(Reader, Got.data(), Got.size());
  ::close(Reader);
  Got.resize(static_cast<std::size_t>(std::max<ssize_t>(Read, 0)));
  if (F.Error == EINTR || F.Error == EINVAL) {
    EXPECT_EQ(Error, "");
    EXPECT_FALSE(Dic.Modified);
    EXPECT_EQ(Got, "\x80gallows\r\n\x80hangman\r\n\x80rope\r\n");
  } else {
    EXPECT_EQ(Error, "Cannot write " + Fifo + ": " + std::strerror(F.Error));
    EXPECT_TRUE(Dic.Modified);
  }
  struct stat St {};
  ASSERT_EQ(::lstat(Fifo.c_str(), &St), 0);
  EXPECT_TRUE(S_ISFIFO(St.st_mode));
  const auto Entries = std::distance(std::filesystem::directory_iterator(Dir.Path()),
                                     std::filesystem::directory_iterator());
  EXPECT_EQ(Entries, 2) << "a file was left beside the FIFO";
  EXPECT_EQ(AllWords(Dic), GoodWords);
}

INSTANTIATE_TEST_SUITE_P(Calls, InPlaceCallFault, ::testing::ValuesIn(InPlaceFaults),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A stream of this process's that cannot be taken up: no descriptor left.
TEST(StreamDescriptor, ThatCannotBeCopiedIsReported) {
  int Pipe[2];
  ASSERT_EQ(::pipe(Pipe), 0);
  const std::string Name = "/proc/self/fd/" + std::to_string(Pipe[1]);
  std::string Error;
  {
    TInjection Injection(TFileCall::Dup, 1, EMFILE);
    Error = FileErrorOf([&] { ReplaceFile(Name, "\x80words\r\n"); });
    EXPECT_EQ(Injection.Fired, 1);
  }
  ::close(Pipe[1]);
  char Byte;
  EXPECT_EQ(::read(Pipe[0], &Byte, 1), 0) << "something was written";
  ::close(Pipe[0]);
  EXPECT_EQ(Error, "Cannot write " + Name + ": " + std::strerror(EMFILE));
}

// A descriptor of this process's that is not open.
TEST(ClosedDescriptor, IsReportedAndNothingIsMade) {
  TDic Dic;
  const std::string Name = "/proc/self/fd/987";
  ASSERT_EQ(::fcntl(987, F_GETFD), -1);
  try {
    Dic.SaveDic(Name);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& E) {
    EXPECT_EQ(std::string(E.what()), "Cannot write " + Name + ": " + std::strerror(EBADF));
  }
}

// --- Loading -----------------------------------------------------------------

struct TLoadFault {
  const char* Name;
  TFileCall Call;
  int Nth;
  int Error;  // 0 with an Action: the call runs after it
  // Done to the source just before the failing call.
  void (*Action)(const std::string& Source);
  std::optional<std::string> Reason;  // nullopt: loads, with the words of GrownWords
};

void PrintTo(const TLoadFault& F, std::ostream* Out) { *Out << F.Name; }

const std::string PlainSource = "cat house gallows rope noose hangman convict\n";
const std::string PackedSource =
    "\x80"
    "cat\r\n\x80"
    "convict\r\n\x80"
    "gallows\r\n";

void CutToHalf(const std::string& Source) {
  ASSERT_EQ(::truncate(Source.c_str(), static_cast<off_t>(ReadBytes(Source).size() / 2)), 0);
}
void CutToNothing(const std::string& Source) { ASSERT_EQ(::truncate(Source.c_str(), 0), 0); }
void Grow(const std::string& Source) {
  std::string Bytes = ReadBytes(Source);
  Bytes += Bytes[0] == 'c' ? " zebra\n" : "\x80zebra\r\n";
  WriteBytes(Source, Bytes);
}

const std::string Changed = "the file changed while it was read";

const TLoadFault LoadFaults[] = {
    {"OpenFails", TFileCall::Open, 1, EMFILE, nullptr, std::strerror(EMFILE)},
    {"FstatFails", TFileCall::Fstat, 1, EIO, nullptr, std::strerror(EIO)},
    {"ReadFails", TFileCall::Read, 1, EIO, nullptr, std::strerror(EIO)},
    {"ReadInterrupted", TFileCall::Read, 1, EINTR, nullptr, std::nullopt},
    {"CutToHalfWhileRead", TFileCall::Read, 1, 0, CutToHalf, Changed},
    {"CutToNothingWhileRead", TFileCall::Read, 1, 0, CutToNothing, Changed},
    {"GrownWhileRead", TFileCall::Read, 1, 0, Grow, std::nullopt},
};

// The good words loaded first, so that a failed load has something to clear.
class LoadCallFault : public LoadedDic,
                      public ::testing::WithParamInterface<std::tuple<TLoadFault, bool>> {};

TEST_P(LoadCallFault, ReportsAndLeavesTheDictionaryEmpty) {
  const TLoadFault& F = std::get<0>(GetParam());
  const bool Packed = std::get<1>(GetParam());
  const std::string Source = Dir / "source.txt";
  WriteBytes(Source, Packed ? PackedSource : PlainSource);

  std::string Error;
  {
    TInjection Injection(
        F.Call, F.Nth, F.Error, false,
        F.Action ? std::function<void()>([&] { F.Action(Source); }) : std::function<void()>());
    Error = FileErrorOf([&] { Dic.LoadDic(Source); });
    EXPECT_EQ(Injection.Fired, 1);
  }
  EXPECT_TRUE(UI.Messages.empty());
  if (F.Reason) {
    EXPECT_EQ(Error, "Cannot read " + Source + ": " + *F.Reason);
    EXPECT_TRUE(Dic.Words.empty());
    EXPECT_TRUE(AllWords(Dic).empty());
  } else {
    EXPECT_EQ(Error, "");
    std::vector<std::string> Words =
        Packed ? std::vector<std::string>{"cat", "convict", "gallows"}
               : std::vector<std::string>{"cat",   "convict", "gallows", "hangman",
                                          "house", "noose",   "rope"};
    if (F.Action == Grow) Words.push_back("zebra");
    EXPECT_EQ(AllWords(Dic), Words);
  }
  Dic.LoadDic(Dir / "good.txt");
  EXPECT_EQ(AllWords(Dic), GoodWords);
}

INSTANTIATE_TEST_SUITE_P(Calls, LoadCallFault,
                         ::testing::Combine(::testing::ValuesIn(LoadFaults), ::testing::Bool()),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Name) +
                                  (std::get<1>(Info.param) ? "_Packed" : "_Plain");
                         });

class LoadOutOfMemory : public LoadedDic {};

TEST_F(LoadOutOfMemory, ThrowsAndLeavesTheDictionaryEmpty) {
  SetFileCallHook([](TFileCall Call) -> int {
    if (Call == TFileCall::Read) throw std::bad_alloc();
    return 0;
  });
  EXPECT_THROW(Dic.LoadDic(Dir / "good.txt"), std::bad_alloc);
  SetFileCallHook({});
  EXPECT_TRUE(Dic.Words.empty());
  EXPECT_TRUE(AllWords(Dic).empty());
  Dic.LoadDic(Dir / "good.txt");
  EXPECT_EQ(AllWords(Dic), GoodWords);
}

// --- What a killed save left ---------------------------------------------------

enum class TLock { None, Flock, Posix, OpenFileDescription };

// Another process holding a lock of one kind on a file, until destroyed.
class TLockHolder {
 public:
  TLockHolder(const std::string& Path, TLock Kind) {
    if (Kind == TLock::None) return;
    int Ready[2];
    if (::pipe(Ready) != 0 || ::pipe(Release) != 0) return;
    Child = ::fork();
    if (Child == 0) {
      ::close(Release[1]);
      ::close(Ready[0]);
      const int Fd = ::open(Path.c_str(), O_RDWR);
      struct flock Range {};
      Range.l_type = F_WRLCK;
      Range.l_whence = SEEK_SET;
      const bool Locked =
          Fd >= 0 && (Kind == TLock::Flock   ? ::flock(Fd, LOCK_EX) == 0
                      : Kind == TLock::Posix ? ::fcntl(Fd, F_SETLK, &Range) == 0
                                             : ::fcntl(Fd, F_OFD_SETLK, &Range) == 0);
      const char Answer = Locked ? 'y' : 'n';
      if (::write(Ready[1], &Answer, 1) != 1) ::_exit(1);
      char Wait;
      while (::read(Release[0], &Wait, 1) < 0 && errno == EINTR) {
      }
      ::_exit(0);
    }
    ::close(Ready[1]);
    ::close(Release[0]);
    char Answer = 'n';
    Held = Child > 0 && ::read(Ready[0], &Answer, 1) == 1 && Answer == 'y';
    ::close(Ready[0]);
  }
  ~TLockHolder() {
    if (Child <= 0) return;
    ::close(Release[1]);
    ::waitpid(Child, nullptr, 0);
  }
  TLockHolder(const TLockHolder&) = delete;
  TLockHolder& operator=(const TLockHolder&) = delete;
  bool Held = false;

 private:
  pid_t Child = -1;
  int Release[2] = {-1, -1};
};

struct TLeftCase {
  const char* Name;
  // A name of the user's that looks like a temporary one; none: the file a
  // save really left when it was killed before its rename.
  const char* LookAlike;
  uid_t Owner;  // 0: the saver's own
  int AgeSeconds;
  TLock Lock;
  bool Removed;
  bool Named = false;                // left by a save without unnamed files
  const char* Beside = "words.dic";  // the file whose save left it
};

void PrintTo(const TLeftCase& C, std::ostream* Out) { *Out << C.Name; }

constexpr int TwoHours = 2 * 60 * 60;

const TLeftCase LeftCases[] = {
    {"LeftByAKilledSave", nullptr, 0, TwoHours, TLock::None, true},
    {"LeftByAKilledSaveWithoutUnnamedFiles", nullptr, 0, TwoHours, TLock::None, true, true},
    {"HeldByFlock", nullptr, 0, TwoHours, TLock::Flock, false},
    {"HeldByAPosixLock", nullptr, 0, TwoHours, TLock::Posix, false},
    {"HeldByAnOpenFileDescriptionLock", nullptr, 0, TwoHours, TLock::OpenFileDescription, false},
    // A save without unnamed files names its new file before it can lock it.
    {"JustMade", nullptr, 0, 10, TLock::None, false, true},
    {"AnotherUsers", nullptr, 4321, TwoHours, TLock::None, false},
    {"BesideAnotherFile", nullptr, 0, TwoHours, TLock::None, false, false, "other.dic"},
    // The user's own files, named like temporary ones.
    {"UsersBackup", ".words.dic.hangman-backup", 0, TwoHours, TLock::None, false},
    {"UsersVersion", ".words.dic.hangman-2024v1", 0, TwoHours, TLock::None, false},
    {"UsersSixCharacters", ".words.dic.hangman-Dead01", 0, TwoHours, TLock::None, false},
    {"SevenLetters", ".words.dic.hangman-notours", 0, TwoHours, TLock::None, false},
    {"NoMark", ".words.dic.backup", 0, TwoHours, TLock::None, false},
};

class LeftTemporaryFile : public LoadedDic, public ::testing::WithParamInterface<TLeftCase> {
 protected:
  void Check();
};

// What a save of Target, killed in the instant before its rename, left
// beside it; "" when it left nothing.
std::string LeftBySaveKilledBeforeItsRename(const TTempDir& Dir, const std::string& Target,
                                            bool Named) {
  const auto Before = Dir.Names();
  RunInChild([&]() -> std::string {
    SetFileCallHook([Named](TFileCall Call) {
      if (Named && Call == TFileCall::OpenUnnamed) return EOPNOTSUPP;
      if (Call == TFileCall::Rename) ::_exit(9);
      return 0;
    });
    ReplaceFile(Dir / Target, "\x80new\r\n");
    return "not killed";
  });
  for (const std::string& Name : Dir.Names())
    if (std::find(Before.begin(), Before.end(), Name) == Before.end()) return Dir / Name;
  return "";
}

// A file named as a save names its new file, with the mark of that very
// file, that is the saver's, old, and locked by nobody was left by a save
// killed in the instant before its rename: the next save removes it.
// Anything else is not its own, the user's look-alike names above all.
TEST_P(LeftTemporaryFile, IsRemovedByTheNextSaveOnlyWhenItIsItsOwn) {
  WhereSavesGoByRename(Dir.Path(), [this] { Check(); });
}

void LeftTemporaryFile::Check() {
  const TLeftCase& C = GetParam();
  WriteBytes(Dir / "words.dic", "old\r\n");
  WriteBytes(Dir / "other.dic", "old\r\n");
  std::string Left;
  if (C.LookAlike) {
    Left = Dir / C.LookAlike;
    WriteBytes(Left, "the user's own");
  } else {
    Left = LeftBySaveKilledBeforeItsRename(Dir, C.Beside, C.Named);
    ASSERT_NE(Left, "") << "the killed save left nothing";
  }
  if (C.Owner != 0) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ASSERT_EQ(::chown(Left.c_str(), C.Owner, C.Owner), 0);
  }
  const timespec Times[2] = {{std::time(nullptr) - C.AgeSeconds, 0},
                             {std::time(nullptr) - C.AgeSeconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Left.c_str(), Times, 0), 0);
  TLockHolder Holder(Left, C.Lock);
  ASSERT_EQ(Holder.Held, C.Lock != TLock::None);

  Dic.SaveDic(Dir / "words.dic");
  EXPECT_EQ(std::filesystem::exists(Left), !C.Removed);
  EXPECT_EQ(Dir.Names().size(), C.Removed ? 3u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftTemporaryFile, ::testing::ValuesIn(LeftCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
