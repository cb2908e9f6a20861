// SPDX-License-Identifier: GPL-3.0-or-later
#include "childcheck.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

std::string RunInChild(const std::function<std::string()>& Check, unsigned Seconds) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t Child = ::fork();
  if (Child < 0) return std::string("fork: ") + std::strerror(errno);
  if (Child == 0) {
    ::close(Pipe[0]);
    if (Seconds) ::alarm(Seconds);
    std::string Failure;
    try {
      Failure = Check();
    } catch (const std::exception& E) {
      Failure = std::string("an exception escaped: ") + E.what();
    } catch (...) {
      Failure = "an exception escaped";
    }
    for (std::size_t Done = 0; Done < Failure.size();) {
      const ssize_t n = ::write(Pipe[1], Failure.data() + Done, Failure.size() - Done);
      if (n <= 0) break;
      Done += static_cast<std::size_t>(n);
    }
    ::_exit(Failure.empty() ? 0 : 1);
  }
  ::close(Pipe[1]);
  std::string Failure;
  char Buffer[256];
  for (ssize_t n; (n = ::read(Pipe[0], Buffer, sizeof Buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    Failure.append(Buffer, static_cast<std::size_t>(n));
  }
  ::close(Pipe[0]);
  int Status = 0;
  while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(Status)) {
    const int Signal = WTERMSIG(Status);
    return std::string("the child was killed by signal ") + std::to_string(Signal) + " (" +
           ::strsignal(Signal) + ")" + (Signal == SIGALRM ? ": it hung" : "");
  }
  if (Failure.empty() && WEXITSTATUS(Status) != 0)
    return "the child exited with " + std::to_string(WEXITSTATUS(Status));
  return Failure;
}

std::string RunAsUser(uid_t Uid, gid_t Gid, const std::vector<gid_t>& Groups,
                      const std::function<std::string()>& Check, unsigned Seconds) {
  if (::geteuid() != 0) return "only root may run a check as another user";
  return RunInChild(
      [&]() -> std::string {
        if (::setgroups(Groups.size(), Groups.data()) != 0 || ::setresgid(Gid, Gid, Gid) != 0 ||
            ::setresuid(Uid, Uid, Uid) != 0)
          return std::string("cannot become the user: ") + std::strerror(errno);
        return Check();
      },
      Seconds);
}
