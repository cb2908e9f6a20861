// SPDX-License-Identifier: GPL-3.0-or-later
// What a file name leads to when a save writes it, found the way the
// system's own lookup finds it.
#pragma once

#include <sys/stat.h>

#include <string>

#include "filecalls.h"

namespace fileio {

// Where a save of FileName lands.
struct TTarget {
  enum TKind { Stream, Node, Regular, Absent } Kind = Absent;
  int Descriptor = -1;  // Stream: the process's own descriptor
  TFd Object;           // Node, Regular: what the system's lookup found
  struct stat Old {};   // Node, Regular
  // Absent, and Regular where a walk of the name found it: the folder
  // that holds the last name, and that name; no folder when a Regular file
  // was reached in a way a walk cannot retrace (a deleted file through
  // /proc/PID/fd/N): it can only be written in place.
  TFd Folder;
  std::string Name;
};

// Looks FileName up for a save; throws EFileError ("Cannot write ...") when
// it leads nowhere a save may write, or through a symbolic link to nothing
// ("not writing through dangling symlink").
TTarget FindTarget(const std::string& FileName);

// Opens the node or regular file Target found once more, with Flags:
// through /proc where there is one, otherwise by its name in its folder,
// never through a link, and only if it is still the same file (ENOENT when
// not). Injectable offers the open to the test hook. A descriptor, or -1
// with errno set.
int ReopenTarget(const TTarget& Target, int Flags, bool Injectable = false);

// True when the system would refuse the shell's create-or-truncate ('>')
// of what Target found: a FIFO or a regular file in a sticky folder, owned
// neither by the saver nor by the folder's owner, in a folder that others
// (or, at level 2, the group) may write, while fs.protected_fifos or
// fs.protected_regular says so. Without /proc both are taken as 2.
bool ShellWouldRefuse(const TTarget& Target);

}  // namespace fileio
