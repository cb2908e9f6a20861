// Whole-file reading and safe replacement of a file, with errors that name
// the file and the system's reason.
#pragma once

#include <string>
#include <string_view>

// The file's bytes. Throws EFileError when it cannot be opened or read.
std::string ReadWholeFile(const std::string& FileName);

// Writes Bytes to a temporary file in FileName's folder, flushes it to disk
// and renames it over FileName, so that a failure at any point leaves the old
// file as it was. The new file keeps an existing file's permissions; a
// symbolic link is kept and the file it points at is replaced. Throws
// EFileError, after removing the temporary file, when any step fails.
void ReplaceFile(const std::string& FileName, std::string_view Bytes);

// True when something (a file, a folder) exists under that name.
bool FileExists(const std::string& FileName);
