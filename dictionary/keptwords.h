// SPDX-License-Identifier: GPL-3.0-or-later
// The old words of a file that a save writes in place, kept in a file of
// their own until the new ones are on disk.
#pragma once

#include <string>
#include <string_view>

namespace fileio {

// A copy of Words, flushed to disk, in KeptWordsFolder(); returns its path.
std::string KeepOldWords(std::string_view Words, const std::string& FileName);

}  // namespace fileio
