// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-dict as a Unix tool: --version, help [COMMAND], "--" ending the
// options, and what happens when standard output cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Where the tool's standard output goes.
enum class TStdout {
  File,                 // a file, read back afterwards
  DevFull,              // /dev/full: every write fails with ENOSPC
  Closed,               // no descriptor 1 at all
  PipeReaderGone,       // a pipe whose reader has quit, SIGPIPE at its default
  PipeReaderGoneNoSig,  // the same with SIGPIPE ignored, as some shells leave it
};

struct TRun {
  int Exit = -1;    // the exit status, or -1 when killed
  int Signal = 0;   // the signal that killed it
  std::string Out;  // with TStdout::File only
  std::string Err;
};

// Ignores SIGPIPE in this process while alive, so that a child inherits it.
class TIgnoreSigPipe {
 public:
  TIgnoreSigPipe() {
    struct sigaction Ignore {};
    Ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &Ignore, &Saved);
  }
  ~TIgnoreSigPipe() { sigaction(SIGPIPE, &Saved, nullptr); }
  TIgnoreSigPipe(const TIgnoreSigPipe&) = delete;
  TIgnoreSigPipe& operator=(const TIgnoreSigPipe&) = delete;

 private:
  struct sigaction Saved {};
};

class UnixToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Template = (fs::temp_directory_path() / "hangman-dict-unix.XXXXXX").string();
    ASSERT_NE(mkdtemp(Template.data()), nullptr);
    Dir = Template;
    std::ofstream(Dir / "words.txt") << "cat can cane dog zoo\n";
    std::ofstream(Dir / "-words.txt") << "ant bee\n";
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs the tool in the test's folder, so names beginning with "-" reach it as they are.
  TRun Run(const std::vector<std::string>& Args, TStdout Where = TStdout::File) const {
    const std::string OutPath = (Dir / ".stdout").string(), ErrPath = (Dir / ".stderr").string();
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addchdir_np(&Actions, Dir.c_str());
    posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
    int Pipe[2] = {-1, -1};
    switch (Where) {
      case TStdout::File:
        posix_spawn_file_actions_addopen(&Actions, 1, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        break;
      case TStdout::DevFull:
        posix_spawn_file_actions_addopen(&Actions, 1, "/dev/full", O_WRONLY, 0);
        break;
      case TStdout::Closed:
        posix_spawn_file_actions_addclose(&Actions, 1);
        break;
      case TStdout::PipeReaderGone:
      case TStdout::PipeReaderGoneNoSig:
        EXPECT_EQ(pipe(Pipe), 0);
        close(Pipe[0]);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
        posix_spawn_file_actions_addclose(&Actions, Pipe[1]);
        break;
    }
    posix_spawn_file_actions_addopen(&Actions, 2, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // SIGPIPE at its default unless the case asks otherwise, whatever the test runner left.
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    sigset_t Default;
    sigemptyset(&Default);
    if (Where != TStdout::PipeReaderGoneNoSig) sigaddset(&Default, SIGPIPE);
    posix_spawnattr_setsigdefault(&Attributes, &Default);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> Line{HANGMAN_DICT_TOOL};
    Line.insert(Line.end(), Args.begin(), Args.end());
    std::vector<char*> Argv;
    for (std::string& Arg : Line) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);

    TRun Result;
    pid_t Pid = -1;
    int Spawned = 0;
    {
      std::optional<TIgnoreSigPipe> Ignore;
      if (Where == TStdout::PipeReaderGoneNoSig) Ignore.emplace();
      Spawned = posix_spawn(&Pid, Argv[0], &Actions, &Attributes, Argv.data(), environ);
    }
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
    if (Pipe[1] >= 0) close(Pipe[1]);
    if (Spawned != 0) return Result;
    int Status = 0;
    if (waitpid(Pid, &Status, 0) == Pid) {
      if (WIFEXITED(Status)) Result.Exit = WEXITSTATUS(Status);
      if (WIFSIGNALED(Status)) Result.Signal = WTERMSIG(Status);
    }
    if (Where == TStdout::File) Result.Out = ReadFile(OutPath);
    Result.Err = ReadFile(ErrPath);
    return Result;
  }

  fs::path Dir;
};

struct TLineCase {
  const char* Name;
  std::vector<std::string> Args;
  int Exit;
  std::string OutStart;  // what stdout begins with
  std::string OutLacks;  // "" or text stdout must not hold
  std::string Err;       // "" or text of the one line of stderr
};

void PrintTo(const TLineCase& Case, std::ostream* Os) { *Os << Case.Name; }

class UnixLineTest : public UnixToolTest, public ::testing::WithParamInterface<TLineCase> {};

TEST_P(UnixLineTest, OutputAndStatus) {
  const TLineCase& Case = GetParam();
  const TRun Result = Run(Case.Args);
  EXPECT_EQ(Result.Exit, Case.Exit);
  EXPECT_EQ(Result.Out.substr(0, Case.OutStart.size()), Case.OutStart) << Result.Out;
  if (!Case.OutLacks.empty()) {
    EXPECT_EQ(Result.Out.find(Case.OutLacks), std::string::npos) << Result.Out;
  }
  if (Case.Err.empty()) {
    EXPECT_EQ(Result.Err, "");
  } else {
    EXPECT_NE(Result.Err.find(Case.Err), std::string::npos) << Result.Err;
    EXPECT_EQ(std::count(Result.Err.begin(), Result.Err.end(), '\n'), 1) << Result.Err;
  }
}

const std::string Version = "hangman-dict (Hangman) " HANGMAN_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(
    VersionAndHelp, UnixLineTest,
    ::testing::Values(
        TLineCase{"Version", {"--version"}, 0, Version, "Usage", ""},
        TLineCase{"VersionAfterCommand", {"list", "words.txt", "--version"}, 0, Version, "", ""},
        TLineCase{"HelpCommand", {"help"}, 0, "Usage: hangman-dict COMMAND", "", ""},
        TLineCase{"HelpOfOneCommand",
                  {"help", "flag"},
                  0,
                  "Usage: hangman-dict flag IN OUT [--set F]",
                  "convert",
                  ""},
        TLineCase{
            "DashHAfterCommand", {"list", "-h"}, 0, "Usage: hangman-dict list FILE", "flag", ""},
        TLineCase{"HelpOfHelp", {"help", "help"}, 0, "Usage: hangman-dict help [COMMAND]", "", ""},
        TLineCase{"HelpOfUnknown", {"help", "merge"}, 2, "", "", "help: unknown command 'merge'"},
        TLineCase{"HelpOfTwo", {"help", "list", "flag"}, 2, "", "", "wrong number of arguments"},
        TLineCase{"HelpTakesNoOption", {"help", "--force"}, 2, "", "", "unknown option"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    EndOfOptions, UnixLineTest,
    ::testing::Values(
        TLineCase{"DashWordIsAnOption", {"lookup", "words.txt", "-cat"}, 2, "", "", "'-cat'"},
        TLineCase{"DashWordAfterDashDash",
                  {"lookup", "words.txt", "--", "-cat", "cat"},
                  1,
                  "-cat: not found\ncat: found\n",
                  "",
                  ""},
        TLineCase{"HelpAfterDashDashIsAWord",
                  {"lookup", "words.txt", "--", "--help"},
                  1,
                  "--help: not found\n",
                  "",
                  ""},
        TLineCase{"VersionAfterDashDashIsAWord",
                  {"lookup", "words.txt", "--", "--version"},
                  1,
                  "--version: not found\n",
                  "",
                  ""},
        TLineCase{"SecondDashDashIsAWord",
                  {"lookup", "words.txt", "--", "--"},
                  1,
                  "--: not found\n",
                  "",
                  ""},
        TLineCase{"OptionsBeforeDashDashStillCount",
                  {"list", "--letters", "a-b", "--", "-words.txt"},
                  0,
                  "ant\nbee\n",
                  "",
                  ""},
        TLineCase{"DashFileAfterDashDash",
                  {"list", "--", "-words.txt", "--lengths", "3"},
                  2,
                  "",
                  "",
                  "wrong number of arguments"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(UnixToolTest, ConvertsAFileNamedWithADash) {
  const TRun Result = Run({"convert", "--", "-words.txt", "-out.ext"});
  EXPECT_EQ(Result.Exit, 0) << Result.Err;
  EXPECT_EQ(ReadFile(Dir / "-out.ext"), "ant\r\nbee\r\n");
}

struct TWriteCase {
  const char* Name;
  std::vector<std::string> Args;
  TStdout Where;
  int Exit;  // -1: killed by SIGPIPE
  std::string Err;
};

void PrintTo(const TWriteCase& Case, std::ostream* Os) { *Os << Case.Name; }

class WriteErrorTest : public UnixToolTest, public ::testing::WithParamInterface<TWriteCase> {};

TEST_P(WriteErrorTest, NeverEndsInSuccess) {
  const TWriteCase& Case = GetParam();
  const TRun Result = Run(Case.Args, Case.Where);
  EXPECT_EQ(Result.Exit, Case.Exit);
  EXPECT_EQ(Result.Signal, Case.Exit == -1 ? SIGPIPE : 0);
  EXPECT_EQ(Result.Err, Case.Err);
}

const std::vector<std::string> ListWords{"list", "words.txt"};

INSTANTIATE_TEST_SUITE_P(
    Stdout, WriteErrorTest,
    ::testing::Values(TWriteCase{"DiskFull", ListWords, TStdout::DevFull, 2,
                                 "hangman-dict: write error: No space left on device\n"},
                      TWriteCase{"HelpOnFullDisk",
                                 {"--help"},
                                 TStdout::DevFull,
                                 2,
                                 "hangman-dict: write error: No space left on device\n"},
                      TWriteCase{"Closed", ListWords, TStdout::Closed, 2,
                                 "hangman-dict: write error: Bad file descriptor\n"},
                      TWriteCase{"NothingWrittenNothingFails",
                                 {"convert", "words.txt", "out.dic"},
                                 TStdout::DevFull,
                                 0,
                                 ""},
                      // The reader quit: quiet either way, and never status 0.
                      TWriteCase{"ReaderGone", ListWords, TStdout::PipeReaderGone, -1, ""},
                      TWriteCase{"ReaderGoneSigPipeIgnored", ListWords,
                                 TStdout::PipeReaderGoneNoSig, 2, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
