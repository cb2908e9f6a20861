// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileattrs.h"

#include <attr/libattr.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace fileio {
namespace {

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

}  // namespace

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

}  // namespace fileio
