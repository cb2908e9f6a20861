// SPDX-License-Identifier: GPL-3.0-or-later
// The routes of a save: into a stream or a node where it stands, by a new
// file moved over the old one, or over a regular file in place with its old
// words kept meanwhile.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

#include "fileattrs.h"
#include "filecalls.h"
#include "fileio.h"
#include "filetarget.h"
#include "keptwords.h"
#include "tempnames.h"

namespace {

using namespace fileio;

// Writes to a stream or a node where it stands: no truncation, no new file.
// A pipe or a terminal has nothing to flush to disk.
void WriteInPlace(TFd& Fd, std::string_view Bytes, const std::string& FileName) {
  WriteAll(Fd.Fd, Bytes, FileName);
  if (SysFsync(Fd.Fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    CannotWrite(FileName);
  if (Fd.Close() != 0) CannotWrite(FileName);
}

// Writes Bytes over the regular file of Target where it stands, as cp
// does, for a file that a new one cannot replace without losing something.
// Its old words are kept in a file of their own first; when the write
// fails they are put back, and only if that fails too does the message
// name where they are.
void WriteFileInPlace(TTarget& Target, std::string_view Bytes, const std::string& FileName) {
  // Its old words are read whole and kept: no more than a load would read.
  if (static_cast<std::uintmax_t>(Target.Old.st_size) > ReadLimit)
    FailTooLarge("Cannot write", FileName);
  TFd Fd(ReopenTarget(Target, O_WRONLY | O_NOCTTY | O_CLOEXEC, true));
  if (Fd.Fd < 0) CannotWrite(FileName);
  TFd Reader(ReopenTarget(Target, O_RDONLY | O_NOCTTY | O_CLOEXEC));
  if (Reader.Fd < 0) CannotWrite(FileName);
  // One save of this program's at a time writes the file; a lock that some
  // other program holds for longer than a save takes is not waited out.
  for (int Waited = 0; ::flock(Fd.Fd, LOCK_EX | LOCK_NB) != 0; ++Waited) {
    if (errno != EWOULDBLOCK && errno != EINTR) CannotWrite(FileName);
    if (Waited == 1000) CannotWrite(FileName, EWOULDBLOCK);
    ::usleep(10000);
  }
  const std::string Old =
      ReadRest(Reader.Fd, static_cast<std::size_t>(std::max<off_t>(Target.Old.st_size, 0)),
               "Cannot write", FileName);
  const std::string Kept = KeepOldWords(Old, FileName, Target.Old);

  // Room for the new words first, where the file system can promise it: a
  // full disk then stops the save before anything is changed. The size is
  // left as it is (some file systems grow a file to the end of the room
  // they found before they give up), and put back should it have changed.
  if (Bytes.size() > Old.size() &&
      ::fallocate(Fd.Fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(Bytes.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    const int Error = errno;
    // Also gives back the room found past the end.
    if (::ftruncate(Fd.Fd, static_cast<off_t>(Old.size())) != 0)
      CannotWrite(FileName, Error, "; its old words are kept in " + ShownName(Kept));
    ::unlink(Kept.c_str());
    CannotWrite(FileName, Error);
  }
  auto Put = [&](std::string_view Words) {
    if (::lseek(Fd.Fd, 0, SEEK_SET) != 0) CannotWrite(FileName);
    WriteAll(Fd.Fd, Words, FileName);
    if (::ftruncate(Fd.Fd, static_cast<off_t>(Words.size())) != 0 || SysFsync(Fd.Fd) != 0)
      CannotWrite(FileName);
  };
  try {
    Put(Bytes);
  } catch (const EFileError& Failed) {
    try {
      Put(Old);
    } catch (const EFileError&) {
      throw EFileError(std::string(Failed.what()) + "; its old words are kept in " +
                       ShownName(Kept));
    }
    ::unlink(Kept.c_str());
    throw;
  }
  if (Fd.Close() != 0) {
    // The new words were flushed; whether they stay, the system does not say.
    CannotWrite(FileName, errno, "; its old words are kept in " + ShownName(Kept));
  }
  ::unlink(Kept.c_str());
}

// What a save by a new file came to.
enum class TReplaced { Done, Taken, CannotKeep };

// True when the folder open (as a path) on Dir is append-only (chattr +a).
bool IsAppendOnly(int Dir) {
  TFd Folder(::openat(Dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  unsigned Flags = 0;  // the system's ioctl takes an int's room
  return Folder.Fd >= 0 && ::ioctl(Folder.Fd, FS_IOC_GETFLAGS, &Flags) == 0 &&
         (Flags & FS_APPEND_FL) != 0;
}

// The inode flags (chattr) a file keeps only where it stands: a new file
// would not have them.
constexpr unsigned KeptOnlyInPlace = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL |
                                     FS_IMMUTABLE_FL | FS_APPEND_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                                     FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_DIRSYNC_FL |
                                     FS_NOCOW_FL | FS_NOCOMP_FL | FS_PROJINHERIT_FL;

// False when a new file moved over the one open on Old would lose what no
// save can give it: inode flags, or extended attributes that this saver
// cannot see (trusted.*, on a file system that has attributes at all).
bool RenameKeepsAll(int Old) {
  unsigned Flags = 0;
  if (::ioctl(Old, FS_IOC_GETFLAGS, &Flags) == 0 && (Flags & KeptOnlyInPlace) != 0) return false;
  if (SeesEveryAttribute()) return true;
  // Listing says nothing here: a file system without attributes lists none
  // rather than refusing. Asking for a security.* one, which any saver may,
  // is refused only where the file system keeps no attributes at all.
  return ::fgetxattr(Old, "security.hangman", nullptr, 0) < 0 && errno == EOPNOTSUPP;
}

// Gives the named new file open on Fd, made as Name in Dir, the name that
// marks it as a save's beside Target; returns its name now (Name itself
// should a file of the user's hold that one).
std::string MarkTempName(int Fd, int Dir, const std::string& Name, const std::string& Target) {
  struct stat Made {};
  if (::fstat(Fd, &Made) != 0) return Name;
  const std::string Marked = TempNameFor(Target, Made);
  return ::renameat2(Dir, Name.c_str(), Dir, Marked.c_str(), RENAME_NOREPLACE) == 0 ? Marked : Name;
}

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
    Old.Fd = ReopenTarget(Target, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (Old.Fd < 0) CannotWrite(FileName);
    if (Target.Old.st_nlink != 1 || !RenameKeepsAll(Old.Fd)) return TReplaced::CannotKeep;
  }
  // A folder where nothing may be removed would keep every temporary name.
  const bool AppendOnly = IsAppendOnly(Dir);
  if (Replacing && AppendOnly) return TReplaced::CannotKeep;
  RemoveDeadTempFiles(Dir, Target.Name);
  // A new name takes what the system gives a new file; a replacement
  // starts private and is then given the old file's mode. Unnamed files
  // are named through /proc.
  const mode_t Mode = Replacing ? 0600 : 0666;
  TTempName Temp;
  Temp.Dir = Dir;
  TFd Fd;
  if (HaveProc()) {
    Fd.Fd = SysOpenAt(Dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, Mode, TFileCall::OpenUnnamed);
  } else {
    errno = EOPNOTSUPP;
  }
  const bool Unnamed = Fd.Fd >= 0;
  if (!Unnamed) {
    if (Replacing && WritableInPlace(errno)) return TReplaced::CannotKeep;
    // A file system without unnamed files: a named one, as long as needed.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) CannotWrite(FileName);
    for (int Tries = 0;; ++Tries) {
      // In an append-only folder, the new name itself: no other could go.
      const std::string Name =
          AppendOnly ? Target.Name : TempPrefixFor(Target.Name) + RandomSuffix();
      Fd.Fd =
          SysOpenAt(Dir, Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, Mode);
      if (Fd.Fd >= 0) {
        if (!AppendOnly) Temp.Name = Name;
        break;
      }
      if (Replacing && WritableInPlace(errno)) return TReplaced::CannotKeep;
      if (AppendOnly && errno == EEXIST && Over == TSaveOver::KeepExisting) return TReplaced::Taken;
      if (errno != EEXIST || Tries == 100 || AppendOnly) CannotWrite(FileName);
    }
  }
  // The lock lives on this second descriptor until the file is in place;
  // an unnamed file is locked before it has a name.
  TFd Lock(SysDup(Fd.Fd));
  if (Lock.Fd < 0 || ::flock(Lock.Fd, LOCK_EX) != 0) CannotWrite(FileName);
  if (!Unnamed && !AppendOnly) Temp.Name = MarkTempName(Fd.Fd, Dir, Temp.Name, Target.Name);
  if (Replacing && !TakeEverything(Fd.Fd, Old.Fd, Target.Old, FileName))
    return TReplaced::CannotKeep;
  WriteAll(Fd.Fd, Bytes, FileName);
  if (SysFsync(Fd.Fd) != 0) CannotWrite(FileName);
  if (!Unnamed && AppendOnly) {
    if (Fd.Close() != 0) CannotWrite(FileName);
    return TReplaced::Done;
  }

  if (Unnamed && (Over == TSaveOver::KeepExisting || AppendOnly)) {
    // Linking fails if the name was taken: nothing is replaced.
    if (SysLinkUnnamed(Fd.Fd, Dir, Target.Name) != 0) {
      if (errno == EEXIST) return TReplaced::Taken;
      CannotWrite(FileName);
    }
    Temp.Name = Target.Name;  // taken back if the close fails
    if (Fd.Close() != 0) CannotWrite(FileName);
    Temp.Name.clear();
    return TReplaced::Done;
  }
  if (Unnamed) {
    // A name only for the moment before the rename, the one that marks
    // this file as a save's; a random one should a file of the user's hold
    // that name.
    struct stat Made {};
    if (SysFstat(Fd.Fd, &Made) != 0) CannotWrite(FileName);
    for (int Tries = 0;; ++Tries) {
      const std::string Name =
          Tries == 0 ? TempNameFor(Target.Name, Made) : TempPrefixFor(Target.Name) + RandomSuffix();
      if (SysLinkUnnamed(Fd.Fd, Dir, Name) == 0) {
        Temp.Name = Name;
        break;
      }
      if (errno != EEXIST || Tries == 100) CannotWrite(FileName);
    }
  }
  if (Fd.Close() != 0) CannotWrite(FileName);
  if (Over == TSaveOver::Replace) {
    if (SysRename(Dir, Temp.Name, Target.Name, 0) != 0) {
      if (Replacing && WritableInPlace(errno)) return TReplaced::CannotKeep;
      CannotWrite(FileName);
    }
  } else if (SysRename(Dir, Temp.Name, Target.Name, RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return TReplaced::Taken;
    // A file system without it: a hard link cannot replace either.
    if (errno != EINVAL) CannotWrite(FileName);
    if (::linkat(Dir, Temp.Name.c_str(), Dir, Target.Name.c_str(), 0) != 0) {
      if (errno == EEXIST) return TReplaced::Taken;
      CannotWrite(FileName);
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
    if (Fd.Fd < 0) CannotWrite(FileName);
    WriteInPlace(Fd, Bytes, FileName);
    return true;
  }
  // Where the shell's '>' would be refused, so is a save.
  if (ShellWouldRefuse(Target)) CannotWrite(FileName, EACCES);
  if (Target.Kind == TTarget::Node) {
    // Without O_NONBLOCK, a FIFO with no reader would wait for one.
    TFd Fd(ReopenTarget(Target, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, true));
    if (Fd.Fd < 0) CannotWrite(FileName);
    // Then blocking writes: a reader slower than the pipe is waited for.
    const int Flags = ::fcntl(Fd.Fd, F_GETFL);
    if (Flags < 0 || ::fcntl(Fd.Fd, F_SETFL, Flags & ~O_NONBLOCK) != 0) CannotWrite(FileName);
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

bool ReplaceFile(const std::string& FileName, std::string_view Bytes, TSaveOver Over) {
  try {
    return Save(FileName, Bytes, Over);
  } catch (const std::bad_alloc&) {
    CannotWrite(FileName, ENOMEM);
  }
}
