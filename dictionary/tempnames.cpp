// SPDX-License-Identifier: GPL-3.0-or-later
#include "tempnames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <string_view>

#include "filecalls.h"

namespace fileio {

namespace {
// Mixed into the mark, so that a name of the user's matches it by chance only.
constexpr std::uint64_t MarkKey = 0x68616e676d616e31u;
}  // namespace

std::string TempPrefixFor(const std::string& Name) {
  // Appended piece by piece: GCC 12 warns wrongly of overlap in "." + name.
  std::string Prefix;
  Prefix.reserve(216);
  Prefix += '.';
  Prefix.append(Name, 0, 200);
  Prefix += ".hangman-";
  return Prefix;
}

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

std::string TempNameFor(const std::string& Name, const struct stat& File) {
  // FNV-1a over the file's device and inode, mixed, in six letters and
  // digits.
  std::uint64_t Hash = 14695981039346656037u;
  for (const std::uint64_t Part :
       {static_cast<std::uint64_t>(File.st_dev), static_cast<std::uint64_t>(File.st_ino), MarkKey})
    for (int Byte = 0; Byte < 8; ++Byte)
      Hash = (Hash ^ ((Part >> (8 * Byte)) & 0xff)) * 1099511628211u;
  static constexpr char Letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string Marked = TempPrefixFor(Name);
  for (std::size_t i = 0; i < TempSuffixSize; ++i) {
    Marked += Letters[Hash % (sizeof Letters - 1)];
    Hash /= sizeof Letters - 1;
  }
  return Marked;
}

namespace {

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

}  // namespace

// A save holds a lock on its new file for as long as the file has a
// temporary name, so a file in Dir named as a save names its own new file
// beside Name (the mark of that very file's device and inode), this user's,
// over an hour old and locked by nobody was left by a save that died; it is
// removed. Anything else, a look-alike name of the user's among them, is
// not this save's to touch.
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
        Left != TempNameFor(Name, Open) || Open.st_uid != ::geteuid() || Open.st_nlink != 1 ||
        Now - Open.st_mtime < LeftOverAge || !LockedByNobody(Fd.Fd))
      continue;
    // Still the same file under that name: it was not moved into place meanwhile.
    if (::fstatat(Dir, Left.c_str(), &Named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(Named, Open))
      ::unlinkat(Dir, Left.c_str(), 0);
  }
  ::closedir(List);
}

}  // namespace fileio
