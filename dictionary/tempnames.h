// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary names a save gives its new file beside the old one, and the
// clean-up of those a killed save left behind.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

namespace fileio {

// The start of the temporary names beside a file Name: ".NAME.hangman-" and
// six characters. The mark keeps a file of the user's such as ".NAME.backup"
// out of the clean-up below; NAME is cut short so that the whole stays
// within the longest name a folder takes.
std::string TempPrefixFor(const std::string& Name);
inline constexpr std::size_t TempSuffixSize = 6;

// Six random letters and digits.
std::string RandomSuffix();

// The temporary name of the new file File beside Name: the prefix and six
// characters that mark that very file (its device and inode), so that the
// clean-up can tell a file a save made from one of the user's.
std::string TempNameFor(const std::string& Name, const struct stat& File);

// Removes from the folder open on Dir the temporary files beside Name that
// a save which died left there; touches nothing else.
void RemoveDeadTempFiles(int Dir, const std::string& Name);

}  // namespace fileio
