// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptwords.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "filecalls.h"
#include "tempnames.h"

namespace fileio {
namespace {

// Makes the folders of Path that are missing, for this user only.
bool MakeFolders(const std::string& Path) {
  for (std::size_t Slash = Path.find('/', 1);; Slash = Path.find('/', Slash + 1)) {
    const std::string Part = Path.substr(0, Slash);
    if (::mkdir(Part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (Slash == std::string::npos) return true;
  }
}

// The start of the names of the kept copies of the file File under
// FileName: "NAME.DEVICE-INODE.", then six random characters. NAME is cut
// short so that the whole, hidden and with ".part", fits in a folder.
std::string KeptPrefix(const std::string& FileName, const struct stat& File) {
  return BaseNameOf(FileName).substr(0, 180) + "." + std::to_string(File.st_dev) + "-" +
         std::to_string(File.st_ino) + ".";
}

[[noreturn]] void CannotKeep(const std::string& FileName, const std::string& Folder, int Error) {
  throw EFileError("Cannot keep the old words of " + ShownName(FileName) + " in " +
                   ShownName(Folder) + ": " + std::strerror(Error));
}

}  // namespace

std::string KeepOldWords(std::string_view Words, const std::string& FileName,
                         const struct stat& File) {
  const std::string Folder = KeptWordsFolder();
  if (Folder.empty())
    throw EFileError(
        "Cannot write " + ShownName(FileName) +
        ": no folder to keep its old words in (neither XDG_STATE_HOME nor HOME is set)");
  if (!MakeFolders(Folder)) CannotKeep(FileName, Folder, errno);
  TFd Dir(::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Dir.Fd < 0) CannotKeep(FileName, Folder, errno);
  const std::string Prefix = KeptPrefix(FileName, File);
  for (int Tries = 0;; ++Tries) {
    const std::string Name = Prefix + RandomSuffix();
    TTempName Partial;
    Partial.Dir = Dir.Fd;
    const std::string PartialName = "." + Name + ".part";
    TFd Fd(::openat(Dir.Fd, PartialName.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (Fd.Fd < 0) {
      if (errno == EEXIST && Tries < 100) continue;
      CannotKeep(FileName, Folder, errno);
    }
    Partial.Name = PartialName;
    for (std::size_t Done = 0; Done < Words.size();) {
      const ssize_t Put = ::write(Fd.Fd, Words.data() + Done, Words.size() - Done);
      if (Put < 0 && errno != EINTR) CannotKeep(FileName, Folder, errno);
      if (Put > 0) Done += static_cast<std::size_t>(Put);
    }
    if (SysFsync(Fd.Fd) != 0 || ::close(std::exchange(Fd.Fd, -1)) != 0)
      CannotKeep(FileName, Folder, errno);
    if (::renameat2(Dir.Fd, PartialName.c_str(), Dir.Fd, Name.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST && Tries < 100) continue;
      CannotKeep(FileName, Folder, errno);
    }
    Partial.Name.clear();
    // The new name on disk too before the file is touched.
    if (::fsync(Dir.Fd) != 0 && errno != EINVAL) {
      const int Error = errno;
      ::unlinkat(Dir.Fd, Name.c_str(), 0);
      CannotKeep(FileName, Folder, Error);
    }
    return Folder + "/" + Name;
  }
}

}  // namespace fileio

std::string KeptWordsFolder() {
  const char* State = std::getenv("XDG_STATE_HOME");
  if (State && State[0] == '/') return std::string(State) + "/hangman/kept";
  const char* Home = std::getenv("HOME");
  if (Home && Home[0] == '/') return std::string(Home) + "/.local/state/hangman/kept";
  return "";
}

std::vector<std::string> KeptCopiesOf(const std::string& FileName) {
  std::vector<std::string> Copies;
  struct stat File {};
  const std::string Folder = KeptWordsFolder();
  if (Folder.empty() || FileName.empty() || ::stat(FileName.c_str(), &File) != 0) return Copies;
  const std::string Prefix = fileio::KeptPrefix(FileName, File);
  DIR* List = ::opendir(Folder.c_str());
  if (!List) return Copies;
  while (const dirent* Entry = ::readdir(List)) {
    const std::string_view Name = Entry->d_name;
    if (Name.size() == Prefix.size() + fileio::TempSuffixSize && Name.starts_with(Prefix))
      Copies.push_back(Folder + "/" + std::string(Name));
  }
  ::closedir(List);
  std::sort(Copies.begin(), Copies.end());
  return Copies;
}

std::string KeptCopyNotice(const std::string& FileName, const std::string& Copy) {
  return "The old words of " + ShownName(FileName) +
         " from a save that did not finish are kept in " + ShownName(Copy);
}
