// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-dict as a Unix tool: --version, help [COMMAND], "--" ending the
// options, and what happens when standard output cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "programrun.h"
#include "testdir.h"

namespace {

class UnixToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(Dir / "words.txt", "cat can cane dog zoo\n");
    WriteBytes(Dir / "-words.txt", "ant bee\n");
  }

  // Runs the tool in the test's folder, so names beginning with "-" reach it
  // as they are.
  TProgramRun Run(const std::vector<std::string>& Args, TRunOptions Options = {}) const {
    std::vector<std::string> Line{HANGMAN_DICT_TOOL};
    Line.insert(Line.end(), Args.begin(), Args.end());
    Options.Folder = Dir.Path();
    return RunProgram(Line, Options);
  }

  TTempDir Dir;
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
  const TProgramRun Result = Run(Case.Args);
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

const std::string Version = "hangman-dict (Hangman) " HANGMAN_VERSION "\nCopyright (C) ";

INSTANTIATE_TEST_SUITE_P(
    VersionAndHelp, UnixLineTest,
    ::testing::Values(
        TLineCase{"Version", {"--version"}, 0, Version, "Usage", ""},
        // --version stands alone: what else the line asks for would pass unseen.
        TLineCase{"VersionAfterCommand",
                  {"list", "words.txt", "--version"},
                  2,
                  "",
                  "",
                  "hangman-dict: --version takes no other arguments"},
        TLineCase{"VersionThenMore",
                  {"--version", "list"},
                  2,
                  "",
                  "",
                  "hangman-dict: --version takes no other arguments"},
        TLineCase{"HelpCommand", {"help"}, 0, "Usage: hangman-dict COMMAND", "", ""},
        TLineCase{"HelpOfOneCommand",
                  {"help", "flag"},
                  0,
                  "Usage: hangman-dict flag IN OUT [--set F]",
                  "convert",
                  ""},
        TLineCase{
            "DashHAfterCommand", {"list", "-h"}, 0, "Usage: hangman-dict list FILE", "flag", ""},
        // Beside a command alone: more than that is a mistake, not a question.
        TLineCase{"HelpWithMore",
                  {"list", "words.txt", "--help"},
                  2,
                  "",
                  "",
                  "hangman-dict: --help takes no other arguments"},
        TLineCase{"HelpThenCommand",
                  {"--help", "list"},
                  2,
                  "",
                  "",
                  "hangman-dict: --help takes no other arguments"},
        TLineCase{"VersionShort", {"-V"}, 0, Version, "Usage", ""},
        TLineCase{"UnknownOptionBeforeCommand",
                  {"--bogus"},
                  2,
                  "",
                  "",
                  "hangman-dict: unrecognized option '--bogus'; try 'hangman-dict --help'"},
        TLineCase{"UnknownShortOption",
                  {"list", "words.txt", "-q"},
                  2,
                  "",
                  "",
                  "hangman-dict: invalid option -- 'q'"},
        TLineCase{"FlagWithValue",
                  {"convert", "words.txt", "out.dic", "--force=1"},
                  2,
                  "",
                  "",
                  "hangman-dict: option '--force' doesn't allow an argument"},
        TLineCase{"HelpOfHelp", {"help", "help"}, 0, "Usage: hangman-dict help [COMMAND]", "", ""},
        TLineCase{"HelpOfUnknown", {"help", "merge"}, 2, "", "", "help: unknown command 'merge'"},
        TLineCase{"HelpOfTwo", {"help", "list", "flag"}, 2, "", "", "wrong number of arguments"},
        TLineCase{"HelpOfOneThenMore",
                  {"help", "list", "words.txt"},
                  2,
                  "",
                  "",
                  "hangman-dict: help: wrong number of arguments"},
        TLineCase{
            "HelpTakesNoOption", {"help", "--force"}, 2, "", "", "unrecognized option '--force'"}),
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
  const TProgramRun Result = Run({"convert", "--", "-words.txt", "-out.ext"});
  EXPECT_EQ(Result.Exit, 0) << Result.Err;
  EXPECT_EQ(ReadBytes(Dir / "-out.ext"), "ant\r\nbee\r\n");
}

struct TWriteCase {
  const char* Name;
  std::vector<std::string> Args;
  TRunOptions Where;  // where standard output goes, and SIGPIPE
  int Exit;           // -1: killed by SIGPIPE
  std::string Err;
};

void PrintTo(const TWriteCase& Case, std::ostream* Os) { *Os << Case.Name; }

class WriteErrorTest : public UnixToolTest, public ::testing::WithParamInterface<TWriteCase> {};

TEST_P(WriteErrorTest, NeverEndsInSuccess) {
  const TWriteCase& Case = GetParam();
  const TProgramRun Result = Run(Case.Args, Case.Where);
  EXPECT_EQ(Result.Exit, Case.Exit);
  EXPECT_EQ(Result.Signal, Case.Exit == -1 ? SIGPIPE : 0);
  EXPECT_EQ(Result.Err, Case.Err);
}

const std::vector<std::string> ListWords{"list", "words.txt"};

INSTANTIATE_TEST_SUITE_P(
    Stdout, WriteErrorTest,
    ::testing::Values(TWriteCase{"DiskFull",
                                 ListWords,
                                 {.Stdout = TStdout::DevFull},
                                 2,
                                 "hangman-dict: write error: No space left on device\n"},
                      TWriteCase{"HelpOnFullDisk",
                                 {"--help"},
                                 {.Stdout = TStdout::DevFull},
                                 2,
                                 "hangman-dict: write error: No space left on device\n"},
                      TWriteCase{"Closed",
                                 ListWords,
                                 {.Stdout = TStdout::Closed},
                                 2,
                                 "hangman-dict: write error: Bad file descriptor\n"},
                      TWriteCase{"NothingWrittenNothingFails",
                                 {"convert", "words.txt", "out.dic"},
                                 {.Stdout = TStdout::DevFull},
                                 0,
                                 ""},
                      // The reader quit: quiet either way, and never status 0.
                      TWriteCase{
                          "ReaderGone", ListWords, {.Stdout = TStdout::PipeReaderGone}, -1, ""},
                      TWriteCase{"ReaderGoneSigPipeIgnored",
                                 ListWords,
                                 {.Stdout = TStdout::PipeReaderGone, .SigPipeIgnored = true},
                                 2,
                                 ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The tool run with a terminal of the test's own (a pseudo-terminal) as its
// standard output, as a person at a shell runs it; standard error apart.
struct TTerminalRun {
  int Exit = -1;
  std::string Screen;  // what reached the terminal
  std::string Err;
};

std::string ReadAll(int Fd) {
  std::string Bytes;
  char Buffer[4096];
  for (;;) {
    pollfd Ready{Fd, POLLIN, 0};
    if (::poll(&Ready, 1, 10000) <= 0) break;  // a hang ends the read, and fails the test
    const ssize_t Got = ::read(Fd, Buffer, sizeof Buffer);
    if (Got <= 0) break;  // EIO once the terminal's last writer has gone
    Bytes.append(Buffer, static_cast<std::size_t>(Got));
  }
  return Bytes;
}

TTerminalRun RunOnTerminal(const std::string& Folder, const std::vector<std::string>& Args) {
  TTerminalRun Result;
  int Master = -1, Slave = -1;
  if (::openpty(&Master, &Slave, nullptr, nullptr, nullptr) != 0) return Result;
  int ErrPipe[2];
  if (::pipe(ErrPipe) != 0) return Result;
  std::vector<std::string> Line{HANGMAN_DICT_TOOL};
  Line.insert(Line.end(), Args.begin(), Args.end());
  std::vector<char*> Argv;
  for (std::string& Arg : Line) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  const pid_t Child = ::fork();
  if (Child == 0) {
    ::dup2(Slave, STDOUT_FILENO);
    ::dup2(ErrPipe[1], STDERR_FILENO);
    const int Null = ::open("/dev/null", O_RDONLY);
    ::dup2(Null, STDIN_FILENO);
    ::close(Master);
    ::alarm(20);
    if (::chdir(Folder.c_str()) == 0) ::execv(Argv[0], Argv.data());
    ::_exit(127);
  }
  ::close(Slave);
  ::close(ErrPipe[1]);
  Result.Err = ReadAll(ErrPipe[0]);
  Result.Screen = ReadAll(Master);
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  if (WIFEXITED(Status)) Result.Exit = WEXITSTATUS(Status);
  ::close(Master);
  ::close(ErrPipe[0]);
  return Result;
}

struct TTerminalCase {
  const char* Name;
  std::vector<std::string> Args;
  int Exit;
  std::string ScreenHas;  // "" for nothing on the terminal
  std::string Err;        // the whole of stderr
};

void PrintTo(const TTerminalCase& Case, std::ostream* Os) { *Os << Case.Name; }

class TerminalTest : public UnixToolTest, public ::testing::WithParamInterface<TTerminalCase> {};

// Packed bytes are not for a screen: refused as gzip refuses, unless forced;
// text is.
TEST_P(TerminalTest, BinaryOutputIsRefused) {
  const TTerminalCase& Case = GetParam();
  const TTerminalRun Run = RunOnTerminal(Dir.Path(), Case.Args);
  EXPECT_EQ(Run.Exit, Case.Exit) << Run.Err;
  if (Case.ScreenHas.empty())
    EXPECT_EQ(Run.Screen, "");
  else
    EXPECT_NE(Run.Screen.find(Case.ScreenHas), std::string::npos) << Run.Screen;
  EXPECT_EQ(Run.Err, Case.Err);
}

const std::string Refused =
    "hangman-dict: a packed dictionary is not written to a terminal; use --force to write it "
    "anyway\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalTest,
    ::testing::Values(
        TTerminalCase{"Convert", {"convert", "words.txt", "-"}, 2, "", Refused},
        TTerminalCase{"ConvertMissingFile", {"convert", "missing.txt", "-"}, 2, "", Refused},
        TTerminalCase{"Flag", {"flag", "words.txt", "-", "--set", "40", "cat"}, 2, "", Refused},
        TTerminalCase{"ConvertForced", {"convert", "words.txt", "-", "--force"}, 0, "can", ""},
        TTerminalCase{"ConvertToFile", {"convert", "words.txt", "out.dic"}, 0, "", ""},
        TTerminalCase{"ListIsText", {"list", "words.txt"}, 0, "cane", ""},
        TTerminalCase{"WordsAreText", {"words", "words.txt", "-"}, 0, "zoo", ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
