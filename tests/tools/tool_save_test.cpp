// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-dict's saves under pressure: a file-size limit, two runs racing
// for the same new name, and standard output (a file opened for appending,
// a pipe) as the target.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "privatedev.h"
#include "testdir.h"

namespace {

namespace fs = std::filesystem;

struct TChild {
  pid_t Pid = -1;
  fs::path ErrPath;
};

// Starts the tool with Args; standard output goes to Out (appended to),
// standard error to Err. FileLimit, if not 0, is the file-size limit in
// bytes, with SIGXFSZ at its default action as a shell leaves it. With
// PrivateDev, the tool sees a /dev of its own (see privatedev.h). Stdout,
// if given, is the descriptor standard output goes to instead of Out.
constexpr int NoPrivateDev = 125;

TChild StartTool(const std::vector<std::string>& Args, const fs::path& Out, const fs::path& Err,
                 rlim_t FileLimit = 0, bool PrivateDev = false, int Stdout = -1) {
  std::vector<std::string> Line{HANGMAN_DICT_TOOL};
  Line.insert(Line.end(), Args.begin(), Args.end());
  std::vector<char*> Argv;
  for (std::string& Arg : Line) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  const pid_t Pid = ::fork();
  if (Pid == 0) {
    if (PrivateDev && !testdev::EnterPrivateDev()) ::_exit(NoPrivateDev);
    const int OutFd =
        Stdout >= 0 ? Stdout : ::open(Out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int ErrFd = ::open(Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (OutFd < 0 || ErrFd < 0 || ::dup2(OutFd, 1) < 0 || ::dup2(ErrFd, 2) < 0) ::_exit(126);
    ::signal(SIGXFSZ, SIG_DFL);
    if (FileLimit != 0) {
      rlimit Limit{FileLimit, FileLimit};
      if (::setrlimit(RLIMIT_FSIZE, &Limit) != 0) ::_exit(126);
    }
    ::execv(Argv[0], Argv.data());
    ::_exit(127);
  }
  return {Pid, Err};
}

// The exit status, or 128 + the signal that ended the tool.
int Wait(const TChild& Child) {
  int Status = 0;
  if (::waitpid(Child.Pid, &Status, 0) != Child.Pid) return -1;
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
}

// Distinct made-up words: Count of them, about 9 bytes each when packed.
std::string Words(int Count) {
  std::string Text;
  for (int i = 0; i < Count; ++i) {
    int n = i;
    std::string Word = "w";
    for (int k = 0; k < 5; ++k, n /= 26) Word += static_cast<char>('a' + n % 26);
    Text += Word + "\n";
  }
  return Text;
}

// --- A file-size limit --------------------------------------------------------

class FileSizeLimit : public ::testing::TestWithParam<bool> {};

TEST_P(FileSizeLimit, FailsWithAMessageAndLeavesNoTemporaryFile) {
  const bool TargetExists = GetParam();
  TTempDir Dir;
  WriteBytes(Dir / "words.txt", Words(20000));  // some 180 KB packed
  const fs::path Target = Dir / "words.dic";
  if (TargetExists) WriteBytes(Target.string(), "old\r\n");
  const auto Before = Dir.Names();

  const TChild Child = StartTool({"convert", Dir / "words.txt", Target.string(), "--force"},
                                 Dir / "out", Dir / "err", 64 * 1024);
  EXPECT_EQ(Wait(Child), 2) << "128 + 25 is death by SIGXFSZ";
  EXPECT_EQ(ReadBytes(Child.ErrPath.string()),
            "hangman-dict: cannot write " + Target.string() + ": " + std::strerror(EFBIG) + "\n");
  auto After = Dir.Names();
  After.erase(std::remove_if(After.begin(), After.end(),
                             [](const std::string& N) { return N == "out" || N == "err"; }),
              After.end());
  EXPECT_EQ(After, Before) << "a temporary file was left";
  if (TargetExists) {
    EXPECT_EQ(ReadBytes(Target.string()), "old\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FileSizeLimit, ::testing::Bool(), [](const auto& Info) {
  return std::string(Info.param ? "OverAnOldFile" : "NewFile");
});

// --- Two runs without --force racing for one new name -------------------------

// The loser is refused before its work or, the name taken meanwhile, at its
// save; either way in the same words, the name shown escaped (a newline in
// it would split the message).
struct TRaceCase {
  const char* Name;
  const char* Command;
  const char* Target;
  const char* Shown;
};

const TRaceCase RaceCases[] = {
    {"Convert", "convert", "words.dic", "words.dic"},
    {"WordsToAnOddName", "words", "new\nwords.txt", "new\\nwords.txt"},
};

class NoForceRace : public ::testing::TestWithParam<TRaceCase> {};

TEST_P(NoForceRace, ExactlyOneRunSucceeds) {
  const TRaceCase& C = GetParam();
  TTempDir Dir;
  const fs::path In = Dir / "words.txt", Target = Dir / C.Target;
  WriteBytes(In.string(), Words(5000));
  const std::vector<std::string> Args{C.Command, In.string(), Target.string()};
  const std::string Refusal =
      "hangman-dict: " + (Dir / C.Shown) + " exists; use --force to overwrite it\n";
  const int Rounds = 30;
  int Wrong = 0;
  for (int Round = 0; Round < Rounds; ++Round) {
    fs::remove(Target);
    const TChild A = StartTool(Args, Dir / "out", Dir / "errA");
    const TChild B = StartTool(Args, Dir / "out", Dir / "errB");
    const int ExitA = Wait(A), ExitB = Wait(B);
    const bool OneWon = (ExitA == 0 && ExitB == 2) || (ExitA == 2 && ExitB == 0);
    if (!OneWon) {
      ++Wrong;
      ADD_FAILURE() << "round " << Round << ": exits " << ExitA << " and " << ExitB;
      continue;
    }
    EXPECT_EQ(ReadBytes((ExitA == 0 ? B.ErrPath : A.ErrPath).string()), Refusal);
    EXPECT_EQ(ReadBytes((ExitA == 0 ? A.ErrPath : B.ErrPath).string()), "");
  }
  EXPECT_EQ(Wrong, 0) << "of " << Rounds << " rounds";
  std::vector<std::string> Names{"errA", "errB", "out", C.Target, "words.txt"};
  std::sort(Names.begin(), Names.end());
  EXPECT_EQ(Dir.Names(), Names);
}

INSTANTIATE_TEST_SUITE_P(Commands, NoForceRace, ::testing::ValuesIn(RaceCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- Standard output appended to a file ---------------------------------------

const std::string ThreeWords = "zoo cat dog\n";
const std::string ThreePacked =
    "\x80"
    "cat\r\n\x80"
    "dog\r\n\x80"
    "zoo\r\n";

TEST(StandardOutput, AppendedFileKeepsItsContentAndItsLinks) {
  TTempDir Dir;
  WriteBytes(Dir / "words.txt", ThreeWords);
  const fs::path Kept = Dir / "keep.txt";
  WriteBytes(Kept.string(), "kept\n");
  fs::create_hard_link(Kept, Dir / "keep.hard");
  const TChild Child = StartTool({"convert", Dir / "words.txt", "/dev/stdout", "--force"}, Kept,
                                 Dir / "err", 0, true);
  const int Exit = Wait(Child);
  if (Exit == NoPrivateDev) GTEST_SKIP() << "no private /dev may be made here";
  EXPECT_EQ(Exit, 0) << ReadBytes(Child.ErrPath.string());
  EXPECT_EQ(ReadBytes(Kept.string()), "kept\n" + ThreePacked);
  EXPECT_EQ(fs::hard_link_count(Kept), 2u);
}

TEST(StandardOutput, PipeGetsTheDictionary) {
  TTempDir Dir;
  WriteBytes(Dir / "words.txt", ThreeWords);
  int Pipe[2];
  ASSERT_EQ(::pipe(Pipe), 0);
  const TChild Child = StartTool({"convert", Dir / "words.txt", "/dev/stdout", "--force"}, {},
                                 Dir / "err", 0, true, Pipe[1]);
  ::close(Pipe[1]);
  std::string Got;
  char Buffer[256];
  for (ssize_t n; (n = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Got.append(Buffer, n);
  ::close(Pipe[0]);
  const int Exit = Wait(Child);
  if (Exit == NoPrivateDev) GTEST_SKIP() << "no private /dev may be made here";
  EXPECT_EQ(Exit, 0) << ReadBytes(Child.ErrPath.string());
  EXPECT_EQ(Got, ThreePacked);
}

}  // namespace
