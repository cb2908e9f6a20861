// SPDX-License-Identifier: GPL-3.0-or-later
// A private /dev for a test's child process, holding only the links to the
// process's own streams, so that a save to /dev/stdout that goes wrong (one
// that replaced the name instead of writing to the stream) cannot touch the
// machine's own /dev. Root gets a mount namespace; another user a user
// namespace too, where the system allows one.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace testdev {

inline bool WriteProcFile(const char* Path, const std::string& Text) {
  const int Fd = ::open(Path, O_WRONLY);
  if (Fd < 0) return false;
  const bool Done = ::write(Fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
  ::close(Fd);
  return Done;
}

// Call in a child after fork; false when no namespace may be made here.
inline bool EnterPrivateDev() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t Uid = ::geteuid();
    const gid_t Gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map",
                       std::to_string(Uid) + " " + std::to_string(Uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map",
                       std::to_string(Gid) + " " + std::to_string(Gid) + " 1"))
      return false;
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount("tmpfs", "/dev", "tmpfs", MS_NOSUID | MS_NOEXEC, "mode=0755") != 0) return false;
  return ::symlink("/proc/self/fd", "/dev/fd") == 0 &&
         ::symlink("/proc/self/fd/1", "/dev/stdout") == 0 &&
         ::symlink("/proc/self/fd/2", "/dev/stderr") == 0;
}

}  // namespace testdev
