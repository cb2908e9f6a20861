// SPDX-License-Identifier: GPL-3.0-or-later
#include "filecalls.h"

#include <linux/capability.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Holds the primitives that the load and save code build on: thin wrappers over system calls,
// /proc lookups, whole reads and writes, and the throwing error helpers. The wrappers consult the
// one process-wide hook kept here and follow the system's convention, -1 with the reason in errno,
// so callers handle an injected failure and a real one alike. The read and write loops retry
// interrupted calls and turn other failures into exceptions that carry the escaped file name.
TFileCallHook CallHook;

// The system calls, each first offered to the test hook.
int Injected(TFileCall Call) {
  if (!CallHook) return 0;
  const int Error = CallHook(Call);
  // Set after the hook has run, so that nothing the hook did to errno shows. A hook that returns 0
  // leaves errno at 0; with no hook it is untouched.
  errno = Error;
  return Error;
}

}  // namespace

namespace fileio {

int SysOpenAt(int Dir, const char* Path, int Flags, mode_t Mode, TFileCall Call) {
  return Injected(Call) ? -1 : ::openat(Dir, Path, Flags, Mode);
}
int SysFstat(int Fd, struct stat* St) { return Injected(TFileCall::Fstat) ? -1 : ::fstat(Fd, St); }
ssize_t SysRead(int Fd, void* Buffer, std::size_t Size) {
  return Injected(TFileCall::Read) ? -1 : ::read(Fd, Buffer, Size);
}
ssize_t SysWrite(int Fd, const void* Buffer, std::size_t Size) {
  return Injected(TFileCall::Write) ? -1 : ::write(Fd, Buffer, Size);
}
// The duplicate shares the open file description, so a flock taken through it lasts until both
// descriptors are closed.
int SysDup(int Fd) { return Injected(TFileCall::Dup) ? -1 : ::fcntl(Fd, F_DUPFD_CLOEXEC, 0); }
int SysFsync(int Fd) { return Injected(TFileCall::Fsync) ? -1 : ::fsync(Fd); }
int SysClose(int Fd) {
  const int Error = Injected(TFileCall::Close);
  // Closed even when a failure is injected, or the descriptor would leak; errno is set afterwards
  // because this call may overwrite it.
  const int Result = ::close(Fd);
  if (Error == 0) return Result;
  errno = Error;
  return -1;
}

int WalkStep() { return Injected(TFileCall::Walk); }

bool HaveProc() { return ::access("/proc/self/fd", X_OK) == 0; }

std::string SelfPath(int Fd) { return "/proc/self/fd/" + std::to_string(Fd); }

// True in the system's first user namespace, the one that maps every id to
// itself. Capabilities held in any other (a rootless container, `unshare
// -r`) do not open trusted.* attributes. Without /proc: not known, so no.
static bool InFirstUserNamespace() {
  TFd Map(::open("/proc/self/uid_map", O_RDONLY | O_CLOEXEC));
  if (Map.Fd < 0) return false;
  char Text[256] = {};
  const ssize_t Got = ::read(Map.Fd, Text, sizeof Text - 1);
  unsigned long Inside = 1, Outside = 1, Count = 0;
  int Used = 0;
  // %n is not counted in sscanf's result, hence 3. "0 0 4294967295" passes; "0 100000 65536" fails
  // on Outside, and text after the first range fails the last test.
  return Got > 0 && std::sscanf(Text, "%lu %lu %lu%n", &Inside, &Outside, &Count, &Used) == 3 &&
         Inside == 0 && Outside == 0 && Count == 4294967295UL &&
         std::string_view(Text + Used).find_first_not_of(" \n") == std::string_view::npos;
}

bool SeesEveryAttribute() {
  if (!InFirstUserNamespace()) return false;
  __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 spreads the capability bits over two 32-bit words: CAP_SYS_ADMIN, number 21, is bit
  // 21 of word 0.
  __user_cap_data_struct Data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &Header, Data) != 0) return false;
  return (Data[CAP_SYS_ADMIN / 32].effective & (1u << (CAP_SYS_ADMIN % 32))) != 0;
}

int SysLinkUnnamed(int Fd, int Dir, const std::string& To) {
  if (Injected(TFileCall::Link)) return -1;
  // The /proc entry is a symbolic link; without AT_SYMLINK_FOLLOW the call would try to link that
  // entry instead of the open file.
  return ::linkat(AT_FDCWD, SelfPath(Fd).c_str(), Dir, To.c_str(), AT_SYMLINK_FOLLOW);
}
int SysRename(int Dir, const std::string& From, const std::string& To, unsigned Flags) {
  if (Injected(TFileCall::Rename)) return -1;
  return ::renameat2(Dir, From.c_str(), Dir, To.c_str(), Flags);
}

void Fail(const char* What, const std::string& FileName, int Error) {
  throw EFileError(std::string(What) + " " + ShownName(FileName) + ": " + std::strerror(Error));
}

void FailTooLarge(const char* What, const std::string& FileName) {
  throw EFileError(std::string(What) + " " + ShownName(FileName) + ": it is larger than 256 MiB");
}

void CannotWrite(const std::string& FileName, int Error) { Fail("Cannot write", FileName, Error); }

void CannotWrite(const std::string& FileName, int Error, const std::string& After) {
  throw EFileError("Cannot write " + ShownName(FileName) + ": " + std::strerror(Error) + After);
}

std::string BaseNameOf(const std::string& FileName) {
  const auto Slash = FileName.rfind('/');
  return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

bool ReadLinkAt(int Dir, const std::string& Name, std::string& Text) {
  Text.assign(256, '\0');
  for (;;) {
    const ssize_t Size = ::readlinkat(Dir, Name.c_str(), Text.data(), Text.size());
    if (Size < 0) return false;
    // readlinkat cuts long text without saying so, so a full buffer proves nothing: a text of
    // exactly 256 bytes is read again with room for 512.
    if (static_cast<std::size_t>(Size) < Text.size()) {
      Text.resize(static_cast<std::size_t>(Size));
      return true;
    }
    Text.resize(Text.size() * 2);
  }
}

std::string DescriptorPath(int Fd) {
  std::string Path;
  return ReadLinkAt(AT_FDCWD, SelfPath(Fd), Path) ? Path : std::string();
}

void WriteAll(int Fd, std::string_view Bytes, const std::string& FileName, bool Injectable) {
  std::size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Put = Injectable ? SysWrite(Fd, Bytes.data() + Done, Bytes.size() - Done)
                                   : ::write(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Put < 0) {
      if (errno == EINTR) continue;
      CannotWrite(FileName);
    }
    // A write may take only part of the bytes; the next one starts where it stopped.
    Done += static_cast<std::size_t>(Put);
  }
}

std::string ReadRest(int Fd, std::size_t Expected, const char* What, const std::string& FileName) {
  // The bytes are read into room that is not cleared first; a file that
  // grew meanwhile gets more room, 64 KiB at a time, up to one byte past the
  // limit: a file that fills that byte has grown past it.
  std::string Bytes;
  // For 100 expected bytes the room is 101, so the read that finds the end still has a byte to ask
  // for.
  std::size_t Room = std::min(Expected, ReadLimit) + 1;
  bool More = true;
  int Error = 0;
  while (More && Error == 0) {
    // Must come before the next pass: with the room capped at ReadLimit + 1, a full string would
    // leave nothing to read, and the loop would never end.
    if (Bytes.size() > ReadLimit)
      throw EFileError(std::string(What) + " " + ShownName(FileName) +
                       ": it grew past 256 MiB while it was read");
    const std::size_t Kept = Bytes.size();
    // The first Kept bytes survive the resize, and the returned Done becomes the new length, so
    // unfilled room is never part of the result.
    Bytes.resize_and_overwrite(Room, [&](char* Data, std::size_t Size) {
      std::size_t Done = Kept;
      while (Done < Size) {
        const ssize_t Got = SysRead(Fd, Data + Done, Size - Done);
        if (Got > 0) {
          Done += static_cast<std::size_t>(Got);
        } else if (Got == 0) {
          More = false;
          break;
        } else if (errno != EINTR) {
          Error = errno;
          break;
        }
      }
      return Done;
    });
    Room = std::min(Bytes.size() + (1 << 16), ReadLimit + 1);
  }
  if (Bytes.size() > ReadLimit)
    throw EFileError(std::string(What) + " " + ShownName(FileName) +
                     ": it grew past 256 MiB while it was read");
  if (Error != 0) Fail(What, FileName, Error);
  return Bytes;
}

}  // namespace fileio

TFileCallHook SetFileCallHook(TFileCallHook Hook) {
  return std::exchange(CallHook, std::move(Hook));
}

std::string ShownName(std::string_view FileName) {
  std::string Shown;
  Shown.reserve(FileName.size());
  for (const char c : FileName) {
    // Unsigned, so bytes from 0x80 up, as in UTF-8 names, pass unchanged instead of comparing as
    // negative.
    const auto Byte = static_cast<unsigned char>(c);
    if (Byte >= 0x20 && Byte != 0x7f) {
      Shown += c;
    } else if (c == '\n') {
      Shown += "\\n";
    } else if (c == '\t') {
      Shown += "\\t";
    } else {
      // Backslash, x, two hex digits and the closing zero: byte 0x1b becomes \x1b.
      char Escape[5];
      std::snprintf(Escape, sizeof Escape, "\\x%02x", Byte);
      Shown += Escape;
    }
  }
  return Shown;
}
