// SPDX-License-Identifier: GPL-3.0-or-later
// What a replacement file takes over from the file it replaces.
#pragma once

#include <sys/stat.h>

#include <string>

namespace fileio {

// Gives the new file open on New everything of the old one open on Old
// that a plain write would keep: owner, group, extended attributes and
// access control list, mode. False when any of it cannot be given.
bool TakeEverything(int New, int Old, const struct stat& Was, const std::string& FileName);

}  // namespace fileio
