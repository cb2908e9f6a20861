// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "udict.h"

namespace {

TFileCallHook CallHook;

// The system calls, each first offered to the test hook.
int Injected(TFileCall Call) {
  if (!CallHook) return 0;
  const int Error = CallHook(Call);
  errno = Error;
  return Error;
}

int SysOpen(const char* Path, int Flags, mode_t Mode, TFileCall Call = TFileCall::Open) {
  return Injected(Call) ? -1 : ::open(Path, Flags, Mode);
}
int SysFstat(int Fd, struct stat* St) { return Injected(TFileCall::Fstat) ? -1 : ::fstat(Fd, St); }
ssize_t SysRead(int Fd, void* Buffer, std::size_t Size) {
  return Injected(TFileCall::Read) ? -1 : ::read(Fd, Buffer, Size);
}
ssize_t SysWrite(int Fd, const void* Buffer, std::size_t Size) {
  return Injected(TFileCall::Write) ? -1 : ::write(Fd, Buffer, Size);
}
int SysFsync(int Fd) { return Injected(TFileCall::Fsync) ? -1 : ::fsync(Fd); }
int SysClose(int Fd) {
  const int Error = Injected(TFileCall::Close);
  const int Result = ::close(Fd);
  if (Error == 0) return Result;
  errno = Error;
  return -1;
}
// Gives the unnamed file open on Fd the name To; fails with EEXIST when
// To is taken.
int SysLinkUnnamed(int Fd, const std::string& To) {
  if (Injected(TFileCall::Link)) return -1;
  const std::string Self = "/proc/self/fd/" + std::to_string(Fd);
  if (::linkat(AT_FDCWD, Self.c_str(), AT_FDCWD, To.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  // Without /proc, the privileged way.
  if (errno != ENOENT) return -1;
  return ::linkat(Fd, "", AT_FDCWD, To.c_str(), AT_EMPTY_PATH);
}
int SysRename(const std::string& From, const std::string& To, unsigned Flags) {
  if (Injected(TFileCall::Rename)) return -1;
  return ::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), Flags);
}

[[noreturn]] void Fail(const char* What, const std::string& FileName, int Error) {
  throw EFileError(std::string(What) + " " + FileName + ": " + std::strerror(Error));
}

// Closes a descriptor unless released.
struct TFd {
  int Fd = -1;
  explicit TFd(int Fd_) : Fd(Fd_) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
  // Closes it now, reporting the error.
  int Close() { return SysClose(std::exchange(Fd, -1)); }
};

// Unlinks a temporary name unless released.
struct TTempName {
  std::string Path;
  ~TTempName() {
    if (!Path.empty()) ::unlink(Path.c_str());
  }
};

std::string FolderOf(const std::string& FileName) {
  const auto Slash = FileName.rfind('/');
  if (Slash == std::string::npos) return ".";
  if (Slash == 0) return "/";
  return FileName.substr(0, Slash);
}

std::string BaseNameOf(const std::string& FileName) {
  const auto Slash = FileName.rfind('/');
  return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

// The start of the temporary names beside Target: ".NAME.hangman-" and six
// characters. The mark keeps a file of the user's such as ".NAME.backup" out
// of the clean-up below; NAME is cut short so that the whole fits where
// Target's fits.
std::string TempPrefixFor(const std::string& Target) {
  // Appended piece by piece: GCC 12 warns wrongly of overlap in "." + name.
  std::string Prefix = ".";
  Prefix += BaseNameOf(Target).substr(0, 200);
  Prefix += ".hangman-";
  return Prefix;
}
constexpr std::size_t TempSuffixSize = 6;

// A name beside Target for a file about to be moved over it.
std::string TempNameFor(const std::string& Target) {
  static std::mt19937 Random(static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
  static constexpr char Letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string Name = FolderOf(Target) + "/" + TempPrefixFor(Target);
  std::uniform_int_distribution<std::size_t> Pick(0, sizeof Letters - 2);
  for (std::size_t i = 0; i < TempSuffixSize; ++i) Name += Letters[Pick(Random)];
  return Name;
}

// A save holds an exclusive lock on its new file for as long as the file
// has a temporary name, so a temporary file beside Target that is not
// locked was left by a save that died in that instant; it is removed.
void RemoveDeadTempFiles(const std::string& Target) {
  const std::string Folder = FolderOf(Target), Prefix = TempPrefixFor(Target);
  DIR* Dir = ::opendir(Folder.c_str());
  if (!Dir) return;
  while (const dirent* Entry = ::readdir(Dir)) {
    const std::string_view Name = Entry->d_name;
    if (Name.size() != Prefix.size() + TempSuffixSize || !Name.starts_with(Prefix)) continue;
    const std::string Path = Folder + "/" + std::string(Name);
    TFd Fd(::open(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat Open {
    }, Named{};
    if (Fd.Fd < 0 || ::fstat(Fd.Fd, &Open) != 0 || !S_ISREG(Open.st_mode) ||
        ::flock(Fd.Fd, LOCK_EX | LOCK_NB) != 0)
      continue;
    // Still the same file under that name: it was not moved into place meanwhile.
    if (::lstat(Path.c_str(), &Named) == 0 && Named.st_ino == Open.st_ino &&
        Named.st_dev == Open.st_dev)
      ::unlink(Path.c_str());
  }
  ::closedir(Dir);
}

// The number N when Path names /proc/self/fd/N, /dev/fd/N or the like: one
// of this process's open descriptors.
std::optional<int> OwnDescriptor(const std::string& Path) {
  const std::string Base = BaseNameOf(Path);
  if (Base.empty() || Base.size() > 9 ||
      !std::all_of(Base.begin(), Base.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  char* Resolved = ::realpath(FolderOf(Path).c_str(), nullptr);
  if (!Resolved) return std::nullopt;
  const std::string Folder = Resolved;
  std::free(Resolved);
  const std::string Process = "/proc/" + std::to_string(::getpid());
  const bool ProcessFds = Folder == Process + "/fd";
  // /proc/thread-self/fd: /proc/PID/task/TID/fd.
  const std::string Tasks = Process + "/task/";
  const bool ThreadFds = Folder.starts_with(Tasks) && Folder.ends_with("/fd") &&
                         Folder.find('/', Tasks.size()) == Folder.size() - 3;
  if (!ProcessFds && !ThreadFds) return std::nullopt;
  return std::stoi(Base);
}

std::string ReadLink(const std::string& Path, const std::string& FileName) {
  std::string Target(256, '\0');
  for (;;) {
    const ssize_t Size = ::readlink(Path.c_str(), Target.data(), Target.size());
    if (Size < 0) Fail("Cannot write", FileName, errno);
    if (static_cast<std::size_t>(Size) < Target.size()) {
      Target.resize(static_cast<std::size_t>(Size));
      return Target;
    }
    Target.resize(Target.size() * 2);
  }
}

// Where a save of FileName lands, found by following its symbolic links one
// at a time, so that a link into the process's open descriptors is seen as
// the stream it is rather than as the file behind it.
struct TTarget {
  enum TKind { Stream, InPlace, Regular, Absent } Kind;
  std::string Path;
  int Descriptor = -1;  // Stream
  struct stat Old {};   // Regular
};

TTarget FindTarget(const std::string& FileName) {
  std::string Path = FileName;
  for (int Links = 0; Links <= 40; ++Links) {
    if (const auto Fd = OwnDescriptor(Path)) {
      if (::fcntl(*Fd, F_GETFD) < 0) Fail("Cannot write", FileName, errno);
      return {TTarget::Stream, Path, *Fd};
    }
    struct stat St {};
    if (::lstat(Path.c_str(), &St) != 0) {
      if (errno == ENOENT) return {TTarget::Absent, Path};
      Fail("Cannot write", FileName, errno);
    }
    if (S_ISDIR(St.st_mode)) Fail("Cannot write", FileName, EISDIR);
    if (S_ISREG(St.st_mode)) return {TTarget::Regular, Path, -1, St};
    if (!S_ISLNK(St.st_mode)) return {TTarget::InPlace, Path};
    const std::string Link = ReadLink(Path, FileName);
    Path = Link.starts_with('/') ? Link : FolderOf(Path) + "/" + Link;
  }
  Fail("Cannot write", FileName, ELOOP);
}

void WriteAll(int Fd, std::string_view Bytes, const std::string& FileName) {
  std::size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Put = SysWrite(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Put < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", FileName, errno);
    }
    Done += static_cast<std::size_t>(Put);
  }
}

// Writes to a stream or a node where it stands: no truncation, no new file.
// A pipe or a terminal has nothing to flush to disk.
void WriteInPlace(TFd& Fd, std::string_view Bytes, const std::string& FileName) {
  WriteAll(Fd.Fd, Bytes, FileName);
  if (SysFsync(Fd.Fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    Fail("Cannot write", FileName, errno);
  if (Fd.Close() != 0) Fail("Cannot write", FileName, errno);
}

mode_t UmaskedMode() {
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  return 0666 & ~Mask;
}

// The old file's owner, group and mode, as far as this user may give them.
void TakeOwnerAndMode(int Fd, const TTarget& Target) {
  if (Target.Kind != TTarget::Regular) {
    ::fchmod(Fd, UmaskedMode());
    return;
  }
  const struct stat& Old = Target.Old;
  if (Old.st_uid != ::geteuid() || Old.st_gid != ::getegid()) {
    if (::fchown(Fd, Old.st_uid, Old.st_gid) != 0)
      (void)::fchown(Fd, static_cast<uid_t>(-1), Old.st_gid);
  }
  // After the owner: a change of owner clears the set-user-ID bits.
  ::fchmod(Fd, Old.st_mode & 07777);
}

// Moves the new file at Temp into place; false when Over keeps an existing
// file and one took the name.
bool MoveIntoPlace(const std::string& Temp, const std::string& Path, TSaveOver Over,
                   const std::string& FileName) {
  if (Over == TSaveOver::Replace) {
    if (SysRename(Temp, Path, 0) != 0) Fail("Cannot write", FileName, errno);
    return true;
  }
  if (SysRename(Temp, Path, RENAME_NOREPLACE) == 0) return true;
  if (errno == EINVAL && ::link(Temp.c_str(), Path.c_str()) == 0) {
    // A file system without it: a hard link cannot replace either.
    ::unlink(Temp.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  Fail("Cannot write", FileName, errno);
}

}  // namespace

TFileCallHook SetFileCallHook(TFileCallHook Hook) {
  return std::exchange(CallHook, std::move(Hook));
}

bool FileExists(const std::string& FileName) {
  struct stat St {};
  if (FileName.empty()) return false;
  return ::stat(FileName.c_str(), &St) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string ExecutableFolder() {
  std::string Path(256, '\0');
  for (;;) {
    const ssize_t Size = ::readlink("/proc/self/exe", Path.data(), Path.size());
    if (Size < 0) return ".";
    if (static_cast<std::size_t>(Size) < Path.size()) {
      Path.resize(static_cast<std::size_t>(Size));
      break;
    }
    Path.resize(Path.size() * 2);
  }
  const auto Slash = Path.rfind('/');
  return Slash == std::string::npos ? "." : Path.substr(0, Slash);
}

std::string ReadWholeFile(const std::string& FileName) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  TFd Fd(SysOpen(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
  if (Fd.Fd < 0) Fail("Cannot read", FileName, errno);
  struct stat St {};
  if (SysFstat(Fd.Fd, &St) != 0) Fail("Cannot read", FileName, errno);
  if (S_ISDIR(St.st_mode)) Fail("Cannot read", FileName, EISDIR);
  // A pipe or a device could block or never end.
  if (!S_ISREG(St.st_mode)) throw EFileError("Cannot read " + FileName + ": not a regular file");

  // Read straight into the result; one spare byte lets the read that finds
  // the end do so without growing it. A file that grows meanwhile is read on.
  const auto Size = static_cast<std::size_t>(std::max<off_t>(St.st_size, 0));
  std::string Bytes(Size + 1, '\0');
  std::size_t Done = 0;
  for (;;) {
    if (Done == Bytes.size()) Bytes.resize(Bytes.size() + (1 << 16));
    const ssize_t Got = SysRead(Fd.Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Got == 0) break;
    if (Got < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", FileName, errno);
    }
    Done += static_cast<std::size_t>(Got);
  }
  // Cut short while it was read: what was read is not the file.
  if (Done < Size)
    throw EFileError("Cannot read " + FileName + ": the file changed while it was read");
  Bytes.resize(Done);
  return Bytes;
}

bool ReplaceFile(const std::string& FileName, std::string_view Bytes, TSaveOver Over) {
  const TTarget Target = FindTarget(FileName);
  if (Over == TSaveOver::KeepExisting && Target.Kind != TTarget::Absent) return false;

  if (Target.Kind == TTarget::Stream) {
    TFd Fd(::fcntl(Target.Descriptor, F_DUPFD_CLOEXEC, 0));
    if (Fd.Fd < 0) Fail("Cannot write", FileName, errno);
    WriteInPlace(Fd, Bytes, FileName);
    return true;
  }
  if (Target.Kind == TTarget::InPlace) {
    // Without O_NONBLOCK, a FIFO with no reader would wait for one.
    TFd Fd(SysOpen(Target.Path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0));
    if (Fd.Fd < 0) Fail("Cannot write", FileName, errno);
    const int Flags = ::fcntl(Fd.Fd, F_GETFL);
    if (Flags >= 0) ::fcntl(Fd.Fd, F_SETFL, Flags & ~O_NONBLOCK);
    WriteInPlace(Fd, Bytes, FileName);
    return true;
  }

  // Renaming only needs the folder's permission; a file that may not be
  // written stays as it is, as it would with a plain write.
  if (Target.Kind == TTarget::Regular && ::access(Target.Path.c_str(), W_OK) != 0)
    Fail("Cannot write", FileName, errno);
  const std::string Folder = FolderOf(Target.Path);
  RemoveDeadTempFiles(Target.Path);
  TTempName Temp;
  TFd Fd(SysOpen(Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600, TFileCall::OpenUnnamed));
  const bool Unnamed = Fd.Fd >= 0;
  if (!Unnamed) {
    // A file system without unnamed files: a named one, as long as needed.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      Fail("Cannot write", FileName, errno);
    std::string Template = Folder + "/" + TempPrefixFor(Target.Path) + "XXXXXX";
    Fd.Fd = Injected(TFileCall::Open) ? -1 : ::mkostemp(Template.data(), O_CLOEXEC);
    if (Fd.Fd < 0) Fail("Cannot write", FileName, errno);
    Temp.Path = Template;
  }
  // The lock lives on this second descriptor until the file is in place.
  TFd Lock(::fcntl(Fd.Fd, F_DUPFD_CLOEXEC, 0));
  if (Lock.Fd >= 0) ::flock(Lock.Fd, LOCK_EX);
  TakeOwnerAndMode(Fd.Fd, Target);
  WriteAll(Fd.Fd, Bytes, FileName);
  if (SysFsync(Fd.Fd) != 0) Fail("Cannot write", FileName, errno);

  if (Unnamed && Over == TSaveOver::KeepExisting) {
    // Linking fails if the name was taken: nothing is replaced.
    if (SysLinkUnnamed(Fd.Fd, Target.Path) != 0) {
      if (errno == EEXIST) return false;
      Fail("Cannot write", FileName, errno);
    }
    Temp.Path = Target.Path;  // taken back if the close fails
    if (Fd.Close() != 0) Fail("Cannot write", FileName, errno);
    Temp.Path.clear();
    return true;
  }
  if (Unnamed) {
    // A name only for the moment before the rename.
    for (int Tries = 0;; ++Tries) {
      const std::string Name = TempNameFor(Target.Path);
      if (SysLinkUnnamed(Fd.Fd, Name) == 0) {
        Temp.Path = Name;
        break;
      }
      if (errno != EEXIST || Tries == 100) Fail("Cannot write", FileName, errno);
    }
  }
  if (Fd.Close() != 0) Fail("Cannot write", FileName, errno);
  if (!MoveIntoPlace(Temp.Path, Target.Path, Over, FileName)) return false;
  Temp.Path.clear();
  return true;
}
