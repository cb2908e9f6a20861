// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's own tools: the system calls it makes, each first offered
// to the test hook, descriptors and temporary names that clean up after
// themselves, whole writes and reads, and the errors that name the file.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "fileio.h"

namespace fileio {

int SysOpenAt(int Dir, const char* Path, int Flags, mode_t Mode, TFileCall Call = TFileCall::Open);
int SysFstat(int Fd, struct stat* St);
ssize_t SysRead(int Fd, void* Buffer, std::size_t Size);
ssize_t SysWrite(int Fd, const void* Buffer, std::size_t Size);
int SysDup(int Fd);
int SysFsync(int Fd);
int SysClose(int Fd);
// Gives the unnamed file open on Fd the name To in the folder Dir, through
// /proc; fails with EEXIST when To is taken.
int SysLinkUnnamed(int Fd, int Dir, const std::string& To);
int SysRename(int Dir, const std::string& From, const std::string& To, unsigned Flags);

// Offers a step of the walk to the test hook; an errno value when it fails it.
int WalkStep();

// True when this process's own view of /proc (/proc/self/fd) is there. The
// whole file layer asks this one question: without /proc nothing is tried
// through it, and what it would have told is taken as the strictest answer.
bool HaveProc();
// The path through which the system reopens descriptor Fd.
std::string SelfPath(int Fd);
// True when the process may see every extended attribute (trusted.* needs
// CAP_SYS_ADMIN in the system's first user namespace).
bool SeesEveryAttribute();

// "What FileName: reason".
[[noreturn]] void Fail(const char* What, const std::string& FileName, int Error);
// Every failure of a save: "Cannot write FileName: reason", the reason
// errno's unless given.
[[noreturn]] void CannotWrite(const std::string& FileName, int Error = errno);
// The same with words after the reason ("; its old words are kept in ...").
[[noreturn]] void CannotWrite(const std::string& FileName, int Error, const std::string& After);

// Closes a descriptor unless released.
struct TFd {
  int Fd = -1;
  TFd() = default;
  explicit TFd(int Fd_) : Fd(Fd_) {}
  TFd(TFd&& Other) noexcept : Fd(std::exchange(Other.Fd, -1)) {}
  TFd& operator=(TFd&& Other) noexcept {
    if (this != &Other) {
      if (Fd >= 0) ::close(Fd);
      Fd = std::exchange(Other.Fd, -1);
    }
    return *this;
  }
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
  // Closes it now, reporting the error.
  int Close() { return SysClose(std::exchange(Fd, -1)); }
};

// Unlinks a temporary name in a folder unless released.
struct TTempName {
  int Dir = -1;
  std::string Name;
  ~TTempName() {
    if (!Name.empty()) ::unlinkat(Dir, Name.c_str(), 0);
  }
};

inline bool SameFile(const struct stat& A, const struct stat& B) {
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

std::string BaseNameOf(const std::string& FileName);

// The text of the symbolic link Name in Dir; false when it cannot be read.
bool ReadLinkAt(int Dir, const std::string& Name, std::string& Text);
// The path the system gives for what descriptor Fd has open; "" when it
// gives none.
std::string DescriptorPath(int Fd);

// Writes Bytes whole; Injectable offers each write to the test hook, which
// aims at the saved file's writes only.
void WriteAll(int Fd, std::string_view Bytes, const std::string& FileName, bool Injectable = true);
// Reads what is left of the file open on Fd, Expected bytes or more but
// never more than ReadLimit; a failure is "What FileName: reason", a file
// that grew past the limit "What FileName: it grew past 256 MiB while it
// was read".
std::string ReadRest(int Fd, std::size_t Expected, const char* What, const std::string& FileName);
// "What FileName: it is larger than 256 MiB".
[[noreturn]] void FailTooLarge(const char* What, const std::string& FileName);

}  // namespace fileio
