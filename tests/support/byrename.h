// SPDX-License-Identifier: GPL-3.0-or-later
// A save over an old file goes by a new file moved into place only where
// nothing the saver cannot see could be lost by it: for root always, for an
// ordinary user (who cannot see trusted.* attributes) only on a file system
// that keeps no extended attributes at all. Tests of that route run, for an
// ordinary user, in a forked child with their folder on such a file system:
// a ramfs mounted in a user and mount namespace of the child's own, so that
// nothing outside the child ever sees it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "privatemount.h"
#include "testdir.h"

namespace testmount {

// Call in a child with one thread: from now on it is in a user and mount
// namespace of its own, as the same user. "" when done, else why not,
// beginning "skip: " when the machine does not let a user make namespaces.
inline std::string EnterOwnNamespaces() {
  const uid_t Uid = ::geteuid();
  const gid_t Gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
    return std::string("skip: no user namespace of its own for an ordinary user: ") +
           std::strerror(errno);
  const auto Put = [](const char* File, const std::string& Text) {
    const int Fd = ::open(File, O_WRONLY | O_CLOEXEC);
    const bool Done =
        Fd >= 0 && ::write(Fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
    if (Fd >= 0) ::close(Fd);
    return Done;
  };
  if (!Put("/proc/self/setgroups", "deny") ||
      !Put("/proc/self/uid_map", std::to_string(Uid) + " " + std::to_string(Uid) + " 1") ||
      !Put("/proc/self/gid_map", std::to_string(Gid) + " " + std::to_string(Gid) + " 1"))
    return std::string("cannot map the user into its namespace: ") + std::strerror(errno);
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("cannot make the mounts private: ") + std::strerror(errno);
  return "";
}

// The same, then a ramfs over the folder At holding copies of its files.
inline std::string MountWithoutAttributes(const std::string& At) {
  if (std::string Why = EnterOwnNamespaces(); !Why.empty()) return Why;
  // The files the folder holds come along.
  std::vector<std::pair<std::string, std::string>> Files;
  for (const auto& Entry : std::filesystem::directory_iterator(At))
    if (Entry.is_regular_file())
      Files.emplace_back(Entry.path().string(), ReadBytes(Entry.path().string()));
  if (::mount("ramfs", At.c_str(), "ramfs", 0, "mode=0700") != 0)
    return std::string("cannot mount a ramfs: ") + std::strerror(errno);
  for (const auto& [Path, Bytes] : Files) WriteBytes(Path, Bytes);
  return "";
}

}  // namespace testmount

// Runs Body where a save over an old file goes by a new file moved into
// place: as root right here; as anyone else in a forked child whose Folder
// (still empty) is a ramfs, saying so in the test's output. The child's
// failures are printed as they happen and fail the test; its skip skips it.
inline void WhereSavesGoByRename(const std::string& Folder, const std::function<void()>& Body) {
  if (::geteuid() == 0) {
    std::printf("route: by a new file moved into place, as root saves\n");
    return Body();
  }
  std::fflush(nullptr);
  const pid_t Child = ::fork();
  ASSERT_GE(Child, 0) << "fork: " << std::strerror(errno);
  if (Child == 0) {
    const std::string Why = testmount::MountWithoutAttributes(Folder);
    if (!Why.empty()) {
      std::printf("%s\n", Why.c_str());
      std::fflush(nullptr);
      ::_exit(testmount::IsSkip(Why) ? 77 : 1);
    }
    std::printf(
        "route: by a new file moved into place, the folder on a ramfs (no extended "
        "attributes) in a namespace of the test's own, as an ordinary user saves there\n");
    Body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : ::testing::Test::IsSkipped() ? 77 : 0);
  }
  int Status = 0;
  while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(Status) && WEXITSTATUS(Status) == 77)
    GTEST_SKIP() << "skipped in the child, as it printed above";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0)
      << "the child where saves go by rename failed (its failures are printed above)";
}
