#include "fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "udict.h"

namespace {

[[noreturn]] void Fail(const char* What, const std::string& FileName, int Error) {
  throw EFileError(std::string(What) + " " + FileName + ": " + std::strerror(Error));
}

// Closes a descriptor, and unlinks a temporary file, unless released.
struct TTempFile {
  int Fd = -1;
  std::string Path;
  ~TTempFile() {
    if (Fd >= 0) ::close(Fd);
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

// The file a save replaces: through a symbolic link, the file it points at,
// so that the link stays and the data lands where it always did.
std::string ReplacedPath(const std::string& FileName) {
  struct stat St {};
  if (::lstat(FileName.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) return FileName;
  char* Resolved = ::realpath(FileName.c_str(), nullptr);
  if (!Resolved) return FileName;  // a dangling link is replaced itself
  std::string Path = Resolved;
  std::free(Resolved);
  return Path;
}

mode_t NewFileMode(const std::string& FileName) {
  struct stat Old {};
  if (::stat(FileName.c_str(), &Old) == 0 && S_ISREG(Old.st_mode)) return Old.st_mode & 07777;
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  return 0666 & ~Mask;
}

}  // namespace

bool FileExists(const std::string& FileName) {
  struct stat St {};
  return !FileName.empty() && ::stat(FileName.c_str(), &St) == 0;
}

std::string ReadWholeFile(const std::string& FileName) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Fd < 0) Fail("Cannot open", FileName, errno);
  TTempFile Guard{Fd, {}};
  struct stat St {};
  if (::fstat(Fd, &St) != 0) Fail("Cannot read", FileName, errno);
  if (S_ISDIR(St.st_mode)) Fail("Cannot read", FileName, EISDIR);
  // A pipe or a device could block or never end.
  if (!S_ISREG(St.st_mode)) throw EFileError("Cannot read " + FileName + ": not a regular file");

  // Read straight into the result; one spare byte lets the read that finds
  // the end do so without growing it. A file that grows meanwhile is read on.
  std::string Bytes(static_cast<std::size_t>(std::max<off_t>(St.st_size, 0)) + 1, '\0');
  std::size_t Done = 0;
  for (;;) {
    if (Done == Bytes.size()) Bytes.resize(Bytes.size() + (1 << 16));
    const ssize_t Got = ::read(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Got == 0) break;
    if (Got < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", FileName, errno);
    }
    Done += static_cast<std::size_t>(Got);
  }
  Bytes.resize(Done);
  return Bytes;
}

void ReplaceFile(const std::string& FileName, std::string_view Bytes) {
  const std::string Target = ReplacedPath(FileName);
  // Renaming only needs the folder's permission; a file that may not be
  // written stays as it is, as it would with a plain write.
  if (::access(Target.c_str(), W_OK) != 0 && errno != ENOENT) Fail("Cannot write", FileName, errno);
  TTempFile Temp;
  // The name is cut short so that the temporary name fits where the file's fits.
  std::string Template = FolderOf(Target) + "/." + BaseNameOf(Target).substr(0, 200) + ".XXXXXX";
  Temp.Fd = ::mkstemp(Template.data());
  if (Temp.Fd < 0) Fail("Cannot write", FileName, errno);
  Temp.Path = Template;
  ::fchmod(Temp.Fd, NewFileMode(Target));

  std::size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t Put = ::write(Temp.Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (Put < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", FileName, errno);
    }
    Done += static_cast<std::size_t>(Put);
  }
  if (::fsync(Temp.Fd) != 0) Fail("Cannot write", FileName, errno);
  const int Fd = Temp.Fd;
  Temp.Fd = -1;
  if (::close(Fd) != 0) Fail("Cannot write", FileName, errno);
  if (::rename(Temp.Path.c_str(), Target.c_str()) != 0) Fail("Cannot write", FileName, errno);
  Temp.Path.clear();
}
