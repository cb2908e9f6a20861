// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio.h"

#include <attr/libattr.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

TFileCallHook CallHook;

// The system calls, each first offered to the test hook.
int Injected(TFileCall Call) {
  if (!CallHook) return 0;
  const int Error = CallHook(Call);
  errno = Error;
  return Error;
}

int SysOpenAt(int Dir, const char* Path, int Flags, mode_t Mode, TFileCall Call = TFileCall::Open) {
  return Injected(Call) ? -1 : ::openat(Dir, Path, Flags, Mode);
}
int SysFstat(int Fd, struct stat* St) { return Injected(TFileCall::Fstat) ? -1 : ::fstat(Fd, St); }
ssize_t SysRead(int Fd, void* Buffer, std::size_t Size) {
  return Injected(TFileCall::Read) ? -1 : ::read(Fd, Buffer, Size);
}
ssize_t SysWrite(int Fd, const void* Buffer, std::size_t Size) {
  return Injected(TFileCall::Write) ? -1 : ::write(Fd, Buffer, Size);
}
int SysDup(int Fd) { return Injected(TFileCall::Dup) ? -1 : ::fcntl(Fd, F_DUPFD_CLOEXEC, 0); }
int SysFsync(int Fd) { return Injected(TFileCall::Fsync) ? -1 : ::fsync(Fd); }
int SysClose(int Fd) {
  const int Error = Injected(TFileCall::Close);
  const int Result = ::close(Fd);
  if (Error == 0) return Result;
  errno = Error;
  return -1;
}

// The path through which the system reopens descriptor Fd.
std::string SelfPath(int Fd) { return "/proc/self/fd/" + std::to_string(Fd); }

// Gives the unnamed file open on Fd the name To in the folder Dir; fails
// with EEXIST when To is taken.
int SysLinkUnnamed(int Fd, int Dir, const std::string& To) {
  if (Injected(TFileCall::Link)) return -1;
  if (::linkat(AT_FDCWD, SelfPath(Fd).c_str(), Dir, To.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  // Without /proc, the privileged way.
  if (errno != ENOENT) return -1;
  return ::linkat(Fd, "", Dir, To.c_str(), AT_EMPTY_PATH);
}
int SysRename(int Dir, const std::string& From, const std::string& To, unsigned Flags) {
  if (Injected(TFileCall::Rename)) return -1;
  return ::renameat2(Dir, From.c_str(), Dir, To.c_str(), Flags);
}

[[noreturn]] void Fail(const char* What, const std::string& FileName, int Error) {
  throw EFileError(std::string(What) + " " + FileName + ": " + std::strerror(Error));
}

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

bool SameFile(const struct stat& A, const struct stat& B) {
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

std::string BaseNameOf(const std::string& FileName) {
  const auto Slash = FileName.rfind('/');
  return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

// The start of the temporary names beside a file Name: ".NAME.hangman-" and
// six characters. The mark keeps a file of the user's such as ".NAME.backup"
// out of the clean-up below; NAME is cut short so that the whole stays
// within the longest name a folder takes.
std::string TempPrefixFor(const std::string& Name) {
  // Appended piece by piece: GCC 12 warns wrongly of overlap in "." + name.
  std::string Prefix;
  Prefix.reserve(216);
  Prefix += '.';
  Prefix.append(Name, 0, 200);
  Prefix += ".hangman-";
  return Prefix;
}
constexpr std::size_t TempSuffixSize = 6;

// Six random letters and digits.
std::string RandomSuffix() {
  static std::mt19937 Random(static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
  static constexpr char Letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> Pick(0, sizeof Letters - 2);
  std::string Suffix;
  for (std::size_t i = 0; i < TempSuffixSize; ++i) Suffix += Letters[Pick(Random)];
  return Suffix;
}

// A save without unnamed files names its new file before it can lock it,
// so a temporary file younger than this may belong to a save in progress.
constexpr std::time_t LeftOverAge = 60 * 60;

// True when nobody holds a lock on the file open on Fd: flock, POSIX or
// open-file-description locks; on return the caller holds the flock.
bool LockedByNobody(int Fd) {
  if (::flock(Fd, LOCK_EX | LOCK_NB) != 0) return false;
  struct flock Probe {};
  Probe.l_type = F_WRLCK;
  Probe.l_whence = SEEK_SET;
  // Open-file-description locks are seen against POSIX locks of every
  // process, this one's too.
  return ::fcntl(Fd, F_OFD_GETLK, &Probe) == 0 && Probe.l_type == F_UNLCK;
}

// A save holds a lock on its new file for as long as the file has a
// temporary name, so such a file in Dir beside Name that is this user's,
// over an hour old and locked by nobody was left by a save that died; it is
// removed. Anything else is not this save's to touch.
void RemoveDeadTempFiles(int Dir, const std::string& Name) {
  const std::string Prefix = TempPrefixFor(Name);
  const int ListFd = ::openat(Dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ListFd < 0) return;
  DIR* List = ::fdopendir(ListFd);
  if (!List) {
    ::close(ListFd);
    return;
  }
  const std::time_t Now = std::time(nullptr);
  while (const dirent* Entry = ::readdir(List)) {
    const std::string_view Found = Entry->d_name;
    if (Found.size() != Prefix.size() + TempSuffixSize || !Found.starts_with(Prefix)) continue;
    const std::string Left(Found);
    TFd Fd(::openat(Dir, Left.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat Open {
    }, Named{};
    if (Fd.Fd < 0 || ::fstat(Fd.Fd, &Open) != 0 || !S_ISREG(Open.st_mode) ||
        Open.st_uid != ::geteuid() || Open.st_nlink != 1 || Now - Open.st_mtime < LeftOverAge ||
        !LockedByNobody(Fd.Fd))
      continue;
    // Still the same file under that name: it was not moved into place meanwhile.
    if (::fstatat(Dir, Left.c_str(), &Named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(Named, Open))
      ::unlinkat(Dir, Left.c_str(), 0);
  }
  ::closedir(List);
}

// The text of the symbolic link Name in Dir; false when it cannot be read.
bool ReadLinkAt(int Dir, const std::string& Name, std::string& Text) {
  Text.assign(256, '\0');
  for (;;) {
    const ssize_t Size = ::readlinkat(Dir, Name.c_str(), Text.data(), Text.size());
    if (Size < 0) return false;
    if (static_cast<std::size_t>(Size) < Text.size()) {
      Text.resize(static_cast<std::size_t>(Size));
      return true;
    }
    Text.resize(Text.size() * 2);
  }
}

// The path the system gives for what descriptor Fd has open; "" when it
// gives none.
std::string DescriptorPath(int Fd) {
  std::string Path;
  return ReadLinkAt(AT_FDCWD, SelfPath(Fd), Path) ? Path : std::string();
}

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

// Where a save of FileName lands.
struct TTarget {
  enum TKind { Stream, Node, Regular, Absent } Kind = Absent;
  int Descriptor = -1;  // Stream: the process's own descriptor
  TFd Object;           // Node, Regular: what the system's lookup found
  struct stat Old {};   // Node, Regular
  // Absent, and Regular where it was found by the walk below: the folder
  // that holds the last name, and that name; no folder when a Regular file
  // was reached in a way a walk cannot retrace (a deleted file through
  // /proc/PID/fd/N): it can only be written in place.
  TFd Folder;
  std::string Name;
};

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
    if (::fcntl(Target.Descriptor, F_GETFD) < 0) Fail("Cannot write", FileName, errno);
    return true;
  }
  if (LookupError == ENOENT) {
    // Nothing there: where the walk ended, a new file is made.
    if (WalkError != 0) Fail("Cannot write", FileName, WalkError);
    if (Found) return false;
    Target.Kind = TTarget::Absent;
    return true;
  }
  if (LookupError != 0) Fail("Cannot write", FileName, LookupError);
  if (::fstat(Target.Object.Fd, &Target.Old) != 0) Fail("Cannot write", FileName, errno);
  if (S_ISDIR(Target.Old.st_mode)) Fail("Cannot write", FileName, EISDIR);
  Target.Kind = S_ISREG(Target.Old.st_mode) ? TTarget::Regular : TTarget::Node;
  if (WalkError == 0 && Found && !SameFile(*Found, Target.Old)) return false;
  if (WalkError != 0 || !Found) {
    // Reached where no walk leads: only the file itself can be written.
    Target.Folder = TFd();
    Target.Name.clear();
  }
  return true;
}

TTarget FindTarget(const std::string& FileName) {
  if (FileName.empty()) Fail("Cannot write", FileName, ENOENT);
  TTarget Target;
  for (int Tries = 0; Tries < 100; ++Tries)
    if (FindTargetOnce(FileName, Target)) return Target;
  Fail("Cannot write", FileName, EAGAIN);
}

// Writes Bytes whole; Injectable offers each write to the test hook, which
// aims at the saved file's writes only.
void WriteAll(int Fd, std::string_view Bytes, const std::string& FileName, bool Injectable = true) {
  std::size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Put = Injectable ? SysWrite(Fd, Bytes.data() + Done, Bytes.size() - Done)
                                   : ::write(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Put < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", FileName, errno);
    }
    Done += static_cast<std::size_t>(Put);
  }
}

// Reads what is left of the file open on Fd.
std::string ReadRest(int Fd, std::size_t Expected, const char* What, const std::string& FileName) {
  // The bytes are read into room that is not cleared first; a file that
  // grew meanwhile gets more room, 64 KiB at a time.
  std::string Bytes;
  std::size_t Room = Expected + 1;
  bool More = true;
  int Error = 0;
  while (More && Error == 0) {
    const std::size_t Kept = Bytes.size();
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
    Room = Bytes.size() + (1 << 16);
  }
  if (Error != 0) Fail(What, FileName, Error);
  return Bytes;
}

// Writes to a stream or a node where it stands: no truncation, no new file.
// A pipe or a terminal has nothing to flush to disk.
void WriteInPlace(TFd& Fd, std::string_view Bytes, const std::string& FileName) {
  WriteAll(Fd.Fd, Bytes, FileName);
  if (SysFsync(Fd.Fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    Fail("Cannot write", FileName, errno);
  if (Fd.Close() != 0) Fail("Cannot write", FileName, errno);
}

// The names of the extended attributes (access control lists among them)
// of the file open on Fd.
bool AttributeNames(int Fd, std::vector<std::string>& Names) {
  Names.clear();
  std::string List;
  for (;;) {
    const ssize_t Size = ::flistxattr(Fd, nullptr, 0);
    if (Size < 0) return errno == ENOTSUP;  // a file system without any
    List.resize(static_cast<std::size_t>(Size));
    const ssize_t Got = ::flistxattr(Fd, List.data(), List.size());
    if (Got >= 0) {
      List.resize(static_cast<std::size_t>(Got));
      break;
    }
    if (errno != ERANGE) return false;
  }
  for (std::size_t At = 0; At < List.size();) {
    const std::size_t End = List.find('\0', At);
    Names.push_back(List.substr(At, End - At));
    At = End == std::string::npos ? List.size() : End + 1;
  }
  return true;
}

// Every attribute but those the system's list (/etc/xattr.conf) says a copy
// skips; with them the access control lists, which that list counts among
// the permissions.
int CopiedAttribute(const char* Name, struct error_context* Context) {
  return attr_copy_action(Name, Context) != ATTR_ACTION_SKIP;
}

// Gives the new file open on New everything of the old one open on Old
// that a plain write would keep: owner, group, extended attributes and
// access control list, mode. False when any of it cannot be given.
bool TakeEverything(int New, int Old, const struct stat& Was, const std::string& FileName) {
  struct stat Now {};
  if (::fstat(New, &Now) != 0) return false;
  // The group too: a folder's set-group-ID bit gives a new file its group.
  if ((Now.st_uid != Was.st_uid || Now.st_gid != Was.st_gid) &&
      ::fchown(New, Was.st_uid, Was.st_gid) != 0)
    return false;
  if (attr_copy_fd(FileName.c_str(), Old, FileName.c_str(), New, CopiedAttribute, nullptr) != 0)
    return false;
  // What the new file got from the folder (its default access control
  // list) and the old one had not.
  std::vector<std::string> OldNames, NewNames;
  if (!AttributeNames(Old, OldNames) || !AttributeNames(New, NewNames)) return false;
  for (const std::string& Name : NewNames)
    if (std::find(OldNames.begin(), OldNames.end(), Name) == OldNames.end() &&
        ::fremovexattr(New, Name.c_str()) != 0)
      return false;
  // After the owner: a change of owner clears the set-user-ID bits.
  if (::fchmod(New, Was.st_mode & 07777) != 0 || ::fstat(New, &Now) != 0) return false;
  // The system drops a set-group-ID bit that the saver may not give.
  return Now.st_uid == Was.st_uid && Now.st_gid == Was.st_gid &&
         (Now.st_mode & 07777) == (Was.st_mode & 07777);
}

// Makes the folders of Path that are missing, for this user only.
bool MakeFolders(const std::string& Path) {
  for (std::size_t Slash = Path.find('/', 1);; Slash = Path.find('/', Slash + 1)) {
    const std::string Part = Path.substr(0, Slash);
    if (::mkdir(Part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (Slash == std::string::npos) return true;
  }
}

// A copy of Words, flushed to disk, in KeptWordsFolder(); returns its path.
std::string KeepOldWords(std::string_view Words, const std::string& FileName) {
  const std::string Folder = KeptWordsFolder();
  if (Folder.empty())
    throw EFileError(
        "Cannot write " + FileName +
        ": no folder to keep its old words in (neither XDG_STATE_HOME nor HOME is set)");
  if (!MakeFolders(Folder)) Fail("Cannot keep the old words of", FileName, errno);
  const std::string Base = BaseNameOf(FileName).substr(0, 200);
  for (int Tries = 0;; ++Tries) {
    const std::string Path = Folder + "/" + Base + "." + RandomSuffix();
    TFd Fd(::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (Fd.Fd < 0) {
      if (errno == EEXIST && Tries < 100) continue;
      Fail("Cannot keep the old words of", FileName, errno);
    }
    try {
      WriteAll(Fd.Fd, Words, FileName, false);
      if (::fsync(Fd.Fd) != 0 || ::close(std::exchange(Fd.Fd, -1)) != 0)
        Fail("Cannot keep the old words of", FileName, errno);
    } catch (...) {
      ::unlink(Path.c_str());
      throw;
    }
    return Path;
  }
}

// Writes Bytes over the regular file of Target where it stands, as cp
// does, for a file that a new one cannot replace without losing something.
// Its old words are kept in a file of their own first; when the write
// fails they are put back, and only if that fails too does the message
// name where they are.
void WriteFileInPlace(TTarget& Target, std::string_view Bytes, const std::string& FileName) {
  const std::string Self = SelfPath(Target.Object.Fd);
  TFd Fd(SysOpenAt(AT_FDCWD, Self.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC, 0));
  if (Fd.Fd < 0) Fail("Cannot write", FileName, errno);
  TFd Reader(::open(Self.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
  if (Reader.Fd < 0) Fail("Cannot write", FileName, errno);
  // One save of this program's at a time writes the file; a lock that some
  // other program holds for longer than a save takes is not waited out.
  for (int Waited = 0; ::flock(Fd.Fd, LOCK_EX | LOCK_NB) != 0; ++Waited) {
    if (errno != EWOULDBLOCK && errno != EINTR) Fail("Cannot write", FileName, errno);
    if (Waited == 1000) Fail("Cannot write", FileName, EWOULDBLOCK);
    ::usleep(10000);
  }
  const std::string Old =
      ReadRest(Reader.Fd, static_cast<std::size_t>(std::max<off_t>(Target.Old.st_size, 0)),
               "Cannot write", FileName);
  const std::string Kept = KeepOldWords(Old, FileName);

  // Room for the new words first, where the file system can promise it: a
  // full disk then stops the save before anything is changed.
  if (Bytes.size() > Old.size() &&
      ::fallocate(Fd.Fd, 0, 0, static_cast<off_t>(Bytes.size())) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    const int Error = errno;
    ::unlink(Kept.c_str());
    Fail("Cannot write", FileName, Error);
  }
  auto Put = [&](std::string_view Words) {
    if (::lseek(Fd.Fd, 0, SEEK_SET) != 0) Fail("Cannot write", FileName, errno);
    WriteAll(Fd.Fd, Words, FileName);
    if (::ftruncate(Fd.Fd, static_cast<off_t>(Words.size())) != 0 || SysFsync(Fd.Fd) != 0)
      Fail("Cannot write", FileName, errno);
  };
  try {
    Put(Bytes);
  } catch (const EFileError& Failed) {
    try {
      Put(Old);
    } catch (const EFileError&) {
      throw EFileError(std::string(Failed.what()) + "; its old words are kept in " + Kept);
    }
    ::unlink(Kept.c_str());
    throw;
  }
  if (Fd.Close() != 0) {
    // The new words were flushed; whether they stay, the system does not say.
    throw EFileError("Cannot write " + FileName + ": " + std::strerror(errno) +
                     "; its old words are kept in " + Kept);
  }
  ::unlink(Kept.c_str());
}

// What a save by a new file came to.
enum class TReplaced { Done, Taken, CannotKeep };

// The errors with which the system refuses to make a new file in a folder
// or to move it over the old one where the old one can still be written:
// a folder the saver may not write, a sticky folder, a file that is a
// mount point, a folder of another file system.
bool WritableInPlace(int Error) {
  return Error == EACCES || Error == EPERM || Error == EBUSY || Error == EXDEV;
}

// Saves Bytes in a new file moved into place; CannotKeep when the old file
// (Target Regular) would lose something by it, before anything is changed.
TReplaced SaveByNewFile(TTarget& Target, std::string_view Bytes, TSaveOver Over,
                        const std::string& FileName) {
  const bool Replacing = Target.Kind == TTarget::Regular;
  const int Dir = Target.Folder.Fd;
  TFd Old;
  if (Replacing) {
    // A file that may not be written stays as it is, as it would with a
    // plain write; its attributes are read through this descriptor.
    Old.Fd = ::open(SelfPath(Target.Object.Fd).c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (Old.Fd < 0) Fail("Cannot write", FileName, errno);
    if (Target.Old.st_nlink != 1) return TReplaced::CannotKeep;
  }
  RemoveDeadTempFiles(Dir, Target.Name);
  // A new name takes what the system gives a new file; a replacement
  // starts private and is then given the old file's mode.
  const mode_t Mode = Replacing ? 0600 : 0666;
  TTempName Temp;
  Temp.Dir = Dir;
  TFd Fd(SysOpenAt(Dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, Mode, TFileCall::OpenUnnamed));
  const bool Unnamed = Fd.Fd >= 0;
  if (!Unnamed) {
    if (Replacing && WritableInPlace(errno)) return TReplaced::CannotKeep;
    // A file system without unnamed files: a named one, as long as needed.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      Fail("Cannot write", FileName, errno);
    for (int Tries = 0;; ++Tries) {
      const std::string Name = TempPrefixFor(Target.Name) + RandomSuffix();
      Fd.Fd =
          SysOpenAt(Dir, Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, Mode);
      if (Fd.Fd >= 0) {
        Temp.Name = Name;
        break;
      }
      if (Replacing && WritableInPlace(errno)) return TReplaced::CannotKeep;
      if (errno != EEXIST || Tries == 100) Fail("Cannot write", FileName, errno);
    }
  }
  // The lock lives on this second descriptor until the file is in place;
  // an unnamed file is locked before it has a name.
  TFd Lock(SysDup(Fd.Fd));
  if (Lock.Fd < 0 || ::flock(Lock.Fd, LOCK_EX) != 0) Fail("Cannot write", FileName, errno);
  if (Replacing && !TakeEverything(Fd.Fd, Old.Fd, Target.Old, FileName))
    return TReplaced::CannotKeep;
  WriteAll(Fd.Fd, Bytes, FileName);
  if (SysFsync(Fd.Fd) != 0) Fail("Cannot write", FileName, errno);

  if (Unnamed && Over == TSaveOver::KeepExisting) {
    // Linking fails if the name was taken: nothing is replaced.
    if (SysLinkUnnamed(Fd.Fd, Dir, Target.Name) != 0) {
      if (errno == EEXIST) return TReplaced::Taken;
      Fail("Cannot write", FileName, errno);
    }
    Temp.Name = Target.Name;  // taken back if the close fails
    if (Fd.Close() != 0) Fail("Cannot write", FileName, errno);
    Temp.Name.clear();
    return TReplaced::Done;
  }
  if (Unnamed) {
    // A name only for the moment before the rename.
    for (int Tries = 0;; ++Tries) {
      const std::string Name = TempPrefixFor(Target.Name) + RandomSuffix();
      if (SysLinkUnnamed(Fd.Fd, Dir, Name) == 0) {
        Temp.Name = Name;
        break;
      }
      if (errno != EEXIST || Tries == 100) Fail("Cannot write", FileName, errno);
    }
  }
  if (Fd.Close() != 0) Fail("Cannot write", FileName, errno);
  if (Over == TSaveOver::Replace) {
    if (SysRename(Dir, Temp.Name, Target.Name, 0) != 0) {
      if (Replacing && WritableInPlace(errno)) return TReplaced::CannotKeep;
      Fail("Cannot write", FileName, errno);
    }
  } else if (SysRename(Dir, Temp.Name, Target.Name, RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return TReplaced::Taken;
    // A file system without it: a hard link cannot replace either.
    if (errno != EINVAL) Fail("Cannot write", FileName, errno);
    if (::linkat(Dir, Temp.Name.c_str(), Dir, Target.Name.c_str(), 0) != 0) {
      if (errno == EEXIST) return TReplaced::Taken;
      Fail("Cannot write", FileName, errno);
    }
    return TReplaced::Done;  // the temporary name goes with Temp
  }
  Temp.Name.clear();
  return TReplaced::Done;
}

bool Save(const std::string& FileName, std::string_view Bytes, TSaveOver Over) {
  TTarget Target = FindTarget(FileName);
  if (Over == TSaveOver::KeepExisting && Target.Kind != TTarget::Absent) return false;

  if (Target.Kind == TTarget::Stream) {
    TFd Fd(SysDup(Target.Descriptor));
    if (Fd.Fd < 0) Fail("Cannot write", FileName, errno);
    WriteInPlace(Fd, Bytes, FileName);
    return true;
  }
  if (Target.Kind == TTarget::Node) {
    // Without O_NONBLOCK, a FIFO with no reader would wait for one.
    TFd Fd(SysOpenAt(AT_FDCWD, SelfPath(Target.Object.Fd).c_str(),
                     O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0));
    if (Fd.Fd < 0) Fail("Cannot write", FileName, errno);
    // Then blocking writes: a reader slower than the pipe is waited for.
    const int Flags = ::fcntl(Fd.Fd, F_GETFL);
    if (Flags < 0 || ::fcntl(Fd.Fd, F_SETFL, Flags & ~O_NONBLOCK) != 0)
      Fail("Cannot write", FileName, errno);
    WriteInPlace(Fd, Bytes, FileName);
    return true;
  }
  if (Target.Kind == TTarget::Regular && Target.Folder.Fd < 0) {
    WriteFileInPlace(Target, Bytes, FileName);
    return true;
  }
  switch (SaveByNewFile(Target, Bytes, Over, FileName)) {
    case TReplaced::Done:
      return true;
    case TReplaced::Taken:
      return false;
    case TReplaced::CannotKeep:
      break;
  }
  WriteFileInPlace(Target, Bytes, FileName);
  return true;
}

}  // namespace

TFileCallHook SetFileCallHook(TFileCallHook Hook) {
  return std::exchange(CallHook, std::move(Hook));
}

std::string KeptWordsFolder() {
  const char* State = std::getenv("XDG_STATE_HOME");
  if (State && State[0] == '/') return std::string(State) + "/hangman/kept";
  const char* Home = std::getenv("HOME");
  if (Home && Home[0] == '/') return std::string(Home) + "/.local/state/hangman/kept";
  return "";
}

bool FileExists(const std::string& FileName) {
  struct stat St {};
  if (FileName.empty()) return false;
  return ::stat(FileName.c_str(), &St) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string ExecutableFolder() {
  std::string Path;
  if (!ReadLinkAt(AT_FDCWD, "/proc/self/exe", Path)) return ".";
  const auto Slash = Path.rfind('/');
  return Slash == std::string::npos ? "." : Path.substr(0, Slash);
}

std::string ReadWholeFile(const std::string& FileName) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  TFd Fd(SysOpenAt(AT_FDCWD, FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
  if (Fd.Fd < 0) Fail("Cannot read", FileName, errno);
  struct stat St {};
  if (SysFstat(Fd.Fd, &St) != 0) Fail("Cannot read", FileName, errno);
  if (S_ISDIR(St.st_mode)) Fail("Cannot read", FileName, EISDIR);
  // A pipe or a device could block or never end.
  if (!S_ISREG(St.st_mode)) throw EFileError("Cannot read " + FileName + ": not a regular file");

  // Read straight into the result; one spare byte lets the read that finds
  // the end do so without growing it. A file that grows meanwhile is read on.
  const auto Size = static_cast<std::size_t>(std::max<off_t>(St.st_size, 0));
  std::string Bytes = ReadRest(Fd.Fd, Size, "Cannot read", FileName);
  // Cut short while it was read: what was read is not the file.
  if (Bytes.size() < Size)
    throw EFileError("Cannot read " + FileName + ": the file changed while it was read");
  return Bytes;
}

bool ReplaceFile(const std::string& FileName, std::string_view Bytes, TSaveOver Over) {
  try {
    return Save(FileName, Bytes, Over);
  } catch (const std::bad_alloc&) {
    Fail("Cannot write", FileName, ENOMEM);
  }
}
