// SPDX-License-Identifier: GPL-3.0-or-later
#include "programrun.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

extern char** environ;

namespace {

// A descriptor closed when it goes.
class TFd {
 public:
  explicit TFd(int Fd = -1) : Fd(Fd) {}
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return Fd; }

 private:
  int Fd;
};

std::string ReadAll(const TFd& File) {
  std::string Bytes;
  char Buffer[4096];
  for (off_t At = 0;;) {
    const ssize_t n = ::pread(File.Get(), Buffer, sizeof Buffer, At);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Bytes;
    Bytes.append(Buffer, static_cast<std::size_t>(n));
    At += n;
  }
}

// This process's environment, with Env's entries in place of those of the
// same name; an entry without '=' takes its variable away.
std::vector<std::string> Environment(const std::vector<std::string>& Env) {
  const auto NameOf = [](const std::string& Entry) { return Entry.substr(0, Entry.find('=')); };
  const auto SetByEnv = [&](const std::string& Entry) {
    return std::any_of(Env.begin(), Env.end(),
                       [&](const std::string& Own) { return NameOf(Own) == NameOf(Entry); });
  };
  std::vector<std::string> Result;
  for (char** Entry = environ; *Entry; ++Entry)
    if (!SetByEnv(*Entry)) Result.push_back(*Entry);
  for (const std::string& Own : Env)
    if (Own.find('=') != std::string::npos) Result.push_back(Own);
  return Result;
}

// The null-terminated array of pointers that execve takes.
std::vector<char*> Pointers(std::vector<std::string>& Strings) {
  std::vector<char*> Result;
  for (std::string& String : Strings) Result.push_back(String.data());
  Result.push_back(nullptr);
  return Result;
}

// The descriptor for standard output, opened so that no other child
// inherits it; -1 for TStdout::Closed or on failure.
int OpenStdout(TStdout Where) {
  switch (Where) {
    case TStdout::Captured:
      return ::memfd_create("stdout", MFD_CLOEXEC);
    case TStdout::DevFull:
      return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    case TStdout::Closed:
      break;
    case TStdout::PipeReaderGone: {
      int Pipe[2] = {-1, -1};
      if (::pipe2(Pipe, O_CLOEXEC) == 0) ::close(Pipe[0]);
      return Pipe[1];
    }
  }
  return -1;
}

// In the child: says on its standard error why it cannot go on, and ends it
// as a shell ends a command it cannot run. Writes only, no allocation, as
// after a fork.
[[noreturn]] void GiveUp(const std::string& What) {
  const char* Reason = std::strerror(errno);
  for (const std::string_view Piece : {std::string_view(What), std::string_view(": "),
                                       std::string_view(Reason), std::string_view("\n")})
    if (::write(2, Piece.data(), Piece.size()) < 0) break;
  ::_exit(127);
}

}  // namespace

TProgramRun RunProgram(const std::vector<std::string>& Argv, const TRunOptions& Options) {
  TProgramRun Run;
  std::vector<std::string> Line = Argv, Env = Environment(Options.Env);
  const std::vector<char*> LinePointers = Pointers(Line), EnvPointers = Pointers(Env);

  // What the child says when it cannot go on, written before the fork.
  const std::string CannotStart = "cannot set up the streams of " + Argv.at(0);
  const std::string CannotChange = "cannot change to " + Options.Folder;
  const std::string CannotRun = "cannot run " + Argv.at(0);

  const TFd In(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  const TFd Out(OpenStdout(Options.Stdout));
  const TFd Err(::memfd_create("stderr", MFD_CLOEXEC));
  if (In.Get() < 0 || Err.Get() < 0 || (Options.Stdout != TStdout::Closed && Out.Get() < 0)) {
    Run.Err = std::string("cannot set up the program's streams: ") + std::strerror(errno);
    return Run;
  }

  const pid_t Child = ::fork();
  if (Child < 0) {
    Run.Err = std::string("fork: ") + std::strerror(errno);
    return Run;
  }
  if (Child == 0) {
    sigset_t None;
    sigemptyset(&None);
    ::sigprocmask(SIG_SETMASK, &None, nullptr);
    for (int Signal = 1; Signal < NSIG; ++Signal) ::signal(Signal, SIG_DFL);
    if (Options.SigPipeIgnored) ::signal(SIGPIPE, SIG_IGN);
    if (::dup2(In.Get(), 0) < 0 || ::dup2(Err.Get(), 2) < 0) GiveUp(CannotStart);
    if (Options.Stdout == TStdout::Closed)
      ::close(1);
    else if (::dup2(Out.Get(), 1) < 0)
      GiveUp(CannotStart);
    if (!Options.Folder.empty() && ::chdir(Options.Folder.c_str()) != 0) GiveUp(CannotChange);
    if (Options.Seconds) ::alarm(Options.Seconds);
    ::execve(LinePointers[0], LinePointers.data(), EnvPointers.data());
    GiveUp(CannotRun);
  }

  int Status = 0;
  while (::waitpid(Child, &Status, 0) < 0)
    if (errno != EINTR) return Run;
  if (WIFEXITED(Status)) Run.Exit = WEXITSTATUS(Status);
  if (WIFSIGNALED(Status)) Run.Signal = WTERMSIG(Status);
  if (Options.Stdout == TStdout::Captured) Run.Out = ReadAll(Out);
  Run.Err = ReadAll(Err);
  return Run;
}
