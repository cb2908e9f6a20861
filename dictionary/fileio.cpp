// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "filecalls.h"

using fileio::Fail;
using fileio::FailTooLarge;
using fileio::ReadLinkAt;
using fileio::ReadRest;
using fileio::SysFstat;
using fileio::SysOpenAt;
using fileio::TFd;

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
  if (!S_ISREG(St.st_mode))
    throw EFileError("Cannot read " + ShownName(FileName) + ": not a regular file");
  // Refused before a byte is read (a sparse file costs nothing to make).
  if (static_cast<std::uintmax_t>(St.st_size) > ReadLimit) FailTooLarge("Cannot read", FileName);

  // Read straight into the result; one spare byte lets the read that finds
  // the end do so without growing it. A file that grows meanwhile is read on.
  const auto Size = static_cast<std::size_t>(std::max<off_t>(St.st_size, 0));
  std::string Bytes;
  try {
    Bytes = ReadRest(Fd.Fd, Size, "Cannot read", FileName);
  } catch (const std::bad_alloc&) {
    throw EFileNoRoom("Cannot read " + ShownName(FileName) + ": " + std::strerror(ENOMEM));
  }
  // Cut short while it was read: what was read is not the file.
  if (Bytes.size() < Size)
    throw EFileError("Cannot read " + ShownName(FileName) + ": the file changed while it was read");
  return Bytes;
}
