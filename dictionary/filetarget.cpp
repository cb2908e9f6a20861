// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace fileio {
namespace {

// True when the folder open on Dir is this process's list of open
// descriptors: /proc/PID/fd, or /proc/PID/task/TID/fd for a thread.
bool IsOwnDescriptorFolder(int Dir) {
  const std::string Folder = DescriptorPath(Dir);
  const std::string Process = "/proc/" + std::to_string(::getpid());
  if (Folder == Process + "/fd") return true;
  const std::string Tasks = Process + "/task/";
  return Folder.starts_with(Tasks) && Folder.ends_with("/fd") &&
         Folder.find('/', Tasks.size()) == Folder.size() - 3;
}

bool IsDescriptorNumber(const std::string& Name) {
  return !Name.empty() && Name.size() <= 9 &&
         std::all_of(Name.begin(), Name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The same walk as the system's, one symbolic link at a time, to learn the
// folder and the last name the system's lookup ended at, and to see a link
// into this process's open descriptors as the stream it is rather than as
// the file behind it. Each folder is opened by the system, relative to the
// one before, so no path grows beyond what one link holds. Returns 0 and
// sets Folder, Name and (when something is there) Found, or an errno value;
// Linked tells whether a symbolic link led to the last name.
int Walk(const std::string& FileName, TTarget& Target, std::optional<struct stat>& Found,
         bool& Linked) {
  std::string Name = FileName;
  TFd Base;
  Linked = false;
  for (int Links = 0; Links <= 40; ++Links) {
    if (WalkStep() != 0) return errno;
    const auto Slash = Name.rfind('/');
    const std::string Folder = Slash == std::string::npos ? "."
                               : Slash == 0               ? "/"
                                                          : Name.substr(0, Slash);
    const std::string Last = Slash == std::string::npos ? Name : Name.substr(Slash + 1);
    if (Last.empty() || Last == "." || Last == "..") return EISDIR;
    TFd Dir(::openat(Base.Fd >= 0 ? Base.Fd : AT_FDCWD, Folder.c_str(),
                     O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (Dir.Fd < 0) return errno;
    if (IsDescriptorNumber(Last) && IsOwnDescriptorFolder(Dir.Fd)) {
      Target.Kind = TTarget::Stream;
      Target.Descriptor = std::stoi(Last);
      return 0;
    }
    struct stat St {};
    if (::fstatat(Dir.Fd, Last.c_str(), &St, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return errno;
      Target.Folder = std::move(Dir);
      Target.Name = Last;
      return 0;
    }
    if (!S_ISLNK(St.st_mode)) {
      Target.Folder = std::move(Dir);
      Target.Name = Last;
      Found = St;
      return 0;
    }
    if (!ReadLinkAt(Dir.Fd, Last, Name)) return errno;
    Linked = true;
    Base = std::move(Dir);
  }
  return ELOOP;
}

// One lookup and one walk; false when the name changed between the two (a
// concurrent save moved its file into place), so that they found different
// files.
bool FindTargetOnce(const std::string& FileName, TTarget& Target) {
  Target = TTarget();
  // The system's own lookup decides what the name leads to, refusing any
  // link it would refuse to follow.
  Target.Object.Fd = ::open(FileName.c_str(), O_PATH | O_CLOEXEC);
  const int LookupError = Target.Object.Fd < 0 ? errno : 0;
  std::optional<struct stat> Found;
  bool Linked = false;
  const int WalkError = Walk(FileName, Target, Found, Linked);

  if (Target.Kind == TTarget::Stream) {
    if (::fcntl(Target.Descriptor, F_GETFD) < 0) CannotWrite(FileName);
    return true;
  }
  if (LookupError == ENOENT) {
    // Nothing there: where the walk ended, a new file is made, but never
    // at the end of a link: the system's lookup did not follow it there,
    // and a link planted since may lead anywhere the saver may write.
    if (WalkError != 0) CannotWrite(FileName, WalkError);
    if (Found) return false;
    if (Linked)
      throw EFileError("Cannot write " + ShownName(FileName) +
                       ": not writing through dangling symlink");
    Target.Kind = TTarget::Absent;
    return true;
  }
  if (LookupError != 0) CannotWrite(FileName, LookupError);
  if (::fstat(Target.Object.Fd, &Target.Old) != 0) CannotWrite(FileName);
  if (S_ISDIR(Target.Old.st_mode)) CannotWrite(FileName, EISDIR);
  Target.Kind = S_ISREG(Target.Old.st_mode) ? TTarget::Regular : TTarget::Node;
  if (WalkError == 0 && Found && !SameFile(*Found, Target.Old)) return false;
  if (WalkError != 0 || !Found) {
    // Reached where no walk leads: only the file itself can be written.
    Target.Folder = TFd();
    Target.Name.clear();
  }
  return true;
}

}  // namespace

TTarget FindTarget(const std::string& FileName) {
  if (FileName.empty()) CannotWrite(FileName, ENOENT);
  TTarget Target;
  for (int Tries = 0; Tries < 100; ++Tries)
    if (FindTargetOnce(FileName, Target)) return Target;
  CannotWrite(FileName, EAGAIN);
}

int ReopenTarget(const TTarget& Target, int Flags, bool Injectable) {
  if (HaveProc())
    return Injectable ? SysOpenAt(AT_FDCWD, SelfPath(Target.Object.Fd).c_str(), Flags, 0)
                      : ::open(SelfPath(Target.Object.Fd).c_str(), Flags);
  if (Target.Folder.Fd < 0) {
    errno = ENOENT;
    return -1;
  }
  TFd Fd(Injectable ? SysOpenAt(Target.Folder.Fd, Target.Name.c_str(), Flags | O_NOFOLLOW, 0)
                    : ::openat(Target.Folder.Fd, Target.Name.c_str(), Flags | O_NOFOLLOW));
  struct stat St {};
  if (Fd.Fd < 0 || ::fstat(Fd.Fd, &St) != 0) return -1;
  if (!SameFile(St, Target.Old)) {
    errno = ENOENT;
    return -1;
  }
  return std::exchange(Fd.Fd, -1);
}

namespace {

// The level of fs.protected_NAME; 2, the strictest, when it cannot be read.
int ProtectionLevel(const char* Name) {
  const std::string Path = std::string("/proc/sys/fs/") + Name;
  TFd Fd(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
  char Text[8] = {};
  if (Fd.Fd < 0 || ::read(Fd.Fd, Text, sizeof Text - 1) <= 0) return 2;
  return Text[0] >= '0' && Text[0] <= '9' ? Text[0] - '0' : 2;
}

}  // namespace

bool ShellWouldRefuse(const TTarget& Target) {
  const bool Fifo = S_ISFIFO(Target.Old.st_mode);
  if (Target.Folder.Fd < 0 || !(Fifo || S_ISREG(Target.Old.st_mode))) return false;
  struct stat Folder {};
  if (::fstat(Target.Folder.Fd, &Folder) != 0 || !(Folder.st_mode & S_ISVTX)) return false;
  if (Folder.st_uid == Target.Old.st_uid || ::geteuid() == Target.Old.st_uid) return false;
  const int Level = ProtectionLevel(Fifo ? "protected_fifos" : "protected_regular");
  if (Level == 0) return false;
  return (Folder.st_mode & S_IWOTH) != 0 || (Level >= 2 && (Folder.st_mode & S_IWGRP) != 0);
}

}  // namespace fileio
