// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and safe saving of a file, with errors that name the
// file and the system's reason.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The file's bytes. Throws EFileError when it cannot be opened or read, or
// when fewer bytes could be read than the file held when it was opened.
std::string ReadWholeFile(const std::string& FileName);

// What a save may do with a file already standing under the name.
enum class TSaveOver { Replace, KeepExisting };

// Saves Bytes under FileName where a shell's redirection would write them:
// - the process's own streams (/dev/stdout, /dev/fd/N, however reached) and
//   anything that is not a regular file (a device, a FIFO with a reader)
//   are written in place, never replaced;
// - a regular file, or a name not taken, gets a new file made unnamed in
//   the same folder, flushed to disk and moved into place whole, so that a
//   failure or a kill at any point leaves the old file as it was and no
//   temporary file. It keeps an old file's mode, owner and group; through a
//   symbolic link, the link stays and the file it leads to is replaced.
// With KeepExisting, nothing standing under the name is touched: returns
// false when the name is taken, even if it was taken only meanwhile.
// Returns true once saved; throws EFileError when any step fails.
bool ReplaceFile(const std::string& FileName, std::string_view Bytes,
                 TSaveOver Over = TSaveOver::Replace);

// True when something (a file, a folder) exists under that name, or when
// the name cannot be looked up for another reason than its absence (a loop
// of links, a folder that may not be searched): then opening it reports why.
bool FileExists(const std::string& FileName);

// The folder of the running executable, as the bytes the system gives, with
// no slash at the end; "." when the system does not say.
std::string ExecutableFolder();

// For tests: the system calls of this file layer, which a hook run before
// each one can make fail.
enum class TFileCall { Open, OpenUnnamed, Fstat, Read, Write, Fsync, Close, Link, Rename };

// Returns 0 to let the call run, or an errno value that the call then fails
// with without being made (a failed close still frees the descriptor, as
// the system's does). The hook may also throw, as an allocation would.
using TFileCallHook = std::function<int(TFileCall Call)>;

// Installs Hook (an empty one lets every call run); returns the one before.
TFileCallHook SetFileCallHook(TFileCallHook Hook);
