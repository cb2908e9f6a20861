// SPDX-License-Identifier: GPL-3.0-or-later
// The old words of a file that a save writes in place, kept in a file of
// their own until the new ones are on disk.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace fileio {

// A copy of Words, the old words of the file File under FileName, in
// KeptWordsFolder(); returns its path. The copy is written and flushed
// under a hidden temporary name and only then given its own, which names
// the file's device and inode, so that KeptCopiesOf finds it and never
// takes a copy cut short by a kill for a whole one. A failure names the
// folder: "Cannot keep the old words of FILE in FOLDER: reason".
std::string KeepOldWords(std::string_view Words, const std::string& FileName,
                         const struct stat& File);

}  // namespace fileio
