// SPDX-License-Identifier: GPL-3.0-or-later
// Mounts made for a test in a private mount namespace of a child's own, so
// that the machine's own mounts and settings never change, and whatever the
// child mounted goes with it: a small ext4 file system in an image file
// (through a loop device), a small tmpfs, a file of the test's bound over a
// kernel setting in /proc/sys (what the program reads changes; the kernel's
// setting does not), /proc hidden.
//
// Each returns "" when done, else why not, beginning "skip: " when the
// machine cannot do it (no loop devices, no mkfs.ext4, not root) rather
// than when it went wrong.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace testmount {

inline constexpr char SkipMark[] = "skip: ";

inline bool IsSkip(const std::string& Reason) { return Reason.starts_with(SkipMark); }

// Runs a program found on PATH with its output thrown away; true when it
// ends with 0.
inline bool RunQuiet(const std::vector<std::string>& Args) {
  const pid_t Child = ::fork();
  if (Child == 0) {
    std::vector<char*> Argv;
    for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
    Argv.push_back(nullptr);
    const int Null = ::open("/dev/null", O_WRONLY);
    ::dup2(Null, 1);
    ::dup2(Null, 2);
    ::execvp(Argv[0], Argv.data());
    ::_exit(127);
  }
  int Status = 0;
  while (Child > 0 && ::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  return Child > 0 && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// Call in a child: from now on its mounts are its own.
inline std::string EnterPrivateMounts() {
  if (::geteuid() != 0) return std::string(SkipMark) + "only root may mount here";
  if (::unshare(CLONE_NEWNS) != 0)
    return std::string(SkipMark) + "no mount namespace: " + std::strerror(errno);
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    // In a chroot the root is no mount point: the mounts it lies on cannot
    // be named from inside, and a mount made here could reach the machine's
    // own namespace, so nothing is mounted.
    if (errno == EINVAL)
      return std::string(SkipMark) + "the root is no mount point here (a chroot), " +
             "so its mounts cannot be made private";
    return std::string("cannot make the mounts private: ") + std::strerror(errno);
  }
  return "";
}

// An ext4 file system of MiB mebibytes in the file Image, mounted at At.
inline std::string MountExt4(const std::string& Image, const std::string& At, int MiB) {
  if (::access("/dev/loop-control", F_OK) != 0)
    return std::string(SkipMark) + "no loop devices (/dev/loop-control)";
  const int Fd = ::open(Image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Fd < 0 || ::ftruncate(Fd, off_t{MiB} << 20) != 0) return "cannot make the image";
  ::close(Fd);
  if (!RunQuiet({"mkfs.ext4", "-q", "-F", "-m", "0", Image}))
    return std::string(SkipMark) + "mkfs.ext4 is missing or failed (e2fsprogs)";
  ::mkdir(At.c_str(), 0755);
  if (!RunQuiet({"mount", "-o", "loop", Image, At}))
    return std::string(SkipMark) + "cannot mount a loop device here";
  return "";
}

// A tmpfs of Size ("64k") at At.
inline std::string MountTmpfs(const std::string& At, const std::string& Size) {
  ::mkdir(At.c_str(), 0755);
  if (::mount("tmpfs", At.c_str(), "tmpfs", 0, ("size=" + Size).c_str()) != 0)
    return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
  return "";
}

// The file Scratch, holding Text, bound over the file Over.
inline std::string BindText(const std::string& Text, const std::string& Scratch,
                            const std::string& Over) {
  const int Fd = ::open(Scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (Fd < 0 || ::write(Fd, Text.data(), Text.size()) != static_cast<ssize_t>(Text.size()))
    return "cannot write " + Scratch;
  ::close(Fd);
  if (::mount(Scratch.c_str(), Over.c_str(), nullptr, MS_BIND, nullptr) != 0)
    return "cannot bind over " + Over + ": " + std::strerror(errno);
  return "";
}

// /proc hidden under an empty tmpfs.
inline std::string HideProc() {
  if (::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
    return std::string("cannot hide /proc: ") + std::strerror(errno);
  return "";
}

// Fills the file system that holds Folder: one file grown until no byte
// more fits.
inline std::string FillUp(const std::string& Folder) {
  const std::string Path = Folder + "/filler";
  const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Fd < 0) return "cannot make " + Path;
  const std::string Chunk(1 << 20, 'x');
  for (std::size_t Size = Chunk.size(); Size > 0;) {
    const ssize_t Put = ::write(Fd, Chunk.data(), Size);
    if (Put < 0 && errno == ENOSPC) {
      Size /= 2;
    } else if (Put < 0) {
      return std::string("cannot fill: ") + std::strerror(errno);
    }
  }
  ::fsync(Fd);
  ::close(Fd);
  return "";
}

}  // namespace testmount
