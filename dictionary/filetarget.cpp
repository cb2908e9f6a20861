// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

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
// sets Folder, Name and (when something is there) Found, or an errno value.
int Walk(const std::string& FileName, TTarget& Target, std::optional<struct stat>& Found) {
  std::string Name = FileName;
  TFd Base;
  for (int Links = 0; Links <= 40; ++Links) {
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
  const int WalkError = Walk(FileName, Target, Found);

  if (Target.Kind == TTarget::Stream) {
    if (::fcntl(Target.Descriptor, F_GETFD) < 0) CannotWrite(FileName);
    return true;
  }
  if (LookupError == ENOENT) {
    // Nothing there: where the walk ended, a new file is made.
    if (WalkError != 0) CannotWrite(FileName, WalkError);
    if (Found) return false;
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

}  // namespace fileio
