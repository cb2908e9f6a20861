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
// it leads nowhere a save may write.
TTarget FindTarget(const std::string& FileName);

}  // namespace fileio
