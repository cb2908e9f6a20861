// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptwords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

}  // namespace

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
      if (SysFsync(Fd.Fd) != 0 || ::close(std::exchange(Fd.Fd, -1)) != 0)
        Fail("Cannot keep the old words of", FileName, errno);
    } catch (...) {
      ::unlink(Path.c_str());
      throw;
    }
    return Path;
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
