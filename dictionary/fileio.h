// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and safe saving of a file, with errors that name the
// file and the system's reason.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A file that exists could not be read or written; the message names the
// file and the system's reason.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No room in memory for a file's bytes: an allocation failure (callers that
// catch std::bad_alloc still see one) whose message names the file.
class EFileNoRoom : public std::bad_alloc {
 public:
  explicit EFileNoRoom(std::string Text) : Text(std::move(Text)) {}
  const char* what() const noexcept override { return Text.c_str(); }

 private:
  std::string Text;
};

// The most a read takes: forty times the largest word list Debian ships.
inline constexpr std::size_t ReadLimit = std::size_t{256} << 20;

// The file's bytes. Throws EFileError when it cannot be opened or read,
// when fewer bytes could be read than the file held when it was opened, or
// when it holds more than ReadLimit (refused before reading, or once it has
// grown past it while read); throws EFileNoRoom when there is no room for
// its bytes.
std::string ReadWholeFile(const std::string& FileName);

// FileName as a message shows it, on one line: a control character (a
// newline, a tab) is written as a C escape, \n, \t or \xHH.
std::string ShownName(std::string_view FileName);

// What a save may do with a file already standing under the name.
enum class TSaveOver { Replace, KeepExisting };

// Saves Bytes under FileName where a shell's redirection would write them.
// The name is looked up by the system, so every rule it applies to
// following links applies to a save too.
// - The process's own streams (/dev/stdout, /dev/fd/N, however reached) and
//   anything that is not a regular file (a device, a FIFO with a reader)
//   are written in place, never replaced.
// - A name not taken gets a new file made unnamed in its folder, flushed to
//   disk and then named, with what the system gives a new file (the umask,
//   or the folder's default access control list). A name that is a
//   symbolic link to nothing is refused, as cp refuses it: the file would
//   be made where the system's lookup did not lead.
// - A regular file is replaced by a new one moved over it when nothing of
//   it is lost: the saver may write the folder, the folder is not
//   append-only, the file has one name and no inode flags (chattr), the
//   saver may see all its extended attributes (only a privileged one sees
//   trusted.*), and its owner, group, mode, access control list and
//   extended attributes are all given to the new file. Otherwise it is
//   written in place, as cp writes it, with its old words first kept in
//   KeptWordsFolder(): if the write fails they are put back, and a kill
//   leaves them there, for the next load or save to name.
// - An existing FIFO or regular file in a sticky folder that the shell's
//   '>' may not open (fs.protected_fifos, fs.protected_regular; taken as on
//   where /proc does not say) is refused.
// Either way a failure or a kill leaves the old words whole (the file as it
// was, size included, or its old words kept and named in the message), and
// no file being written under a name of the user's. Through a symbolic
// link, the link stays and the file it leads to is saved.
// With KeepExisting, nothing standing under the name is touched: returns
// false when the name is taken, even if it was taken only meanwhile.
// Returns true once saved; throws EFileError when any step fails.
bool ReplaceFile(const std::string& FileName, std::string_view Bytes,
                 TSaveOver Over = TSaveOver::Replace);

// Where a save that writes a file in place keeps the file's old words until
// the new ones are on disk: $XDG_STATE_HOME/hangman/kept, or
// ~/.local/state/hangman/kept; "" when neither variable is set.
std::string KeptWordsFolder();

// The kept copies of the old words of the file FileName names that saves
// which did not finish (killed, or failed and unable to put them back) left
// in KeptWordsFolder(), whole: a copy is named only once it is written and
// flushed. Sorted by name; none when the file cannot be looked up.
std::vector<std::string> KeptCopiesOf(const std::string& FileName);
// The message that names one of them.
std::string KeptCopyNotice(const std::string& FileName, const std::string& Copy);

// True when something (a file, a folder) exists under that name, or when
// the name cannot be looked up for another reason than its absence (a loop
// of links, a folder that may not be searched): then opening it reports why.
bool FileExists(const std::string& FileName);

// The folder of the running executable, as the bytes the system gives, with
// no slash at the end; "." when the system does not say.
std::string ExecutableFolder();
// The name of the game's word list, which lies in that folder (and, the
// player's own, in the data folder).
inline constexpr char WordsFileName[] = "HangmanWords.txt";

// For tests: the system calls of this file layer, which a hook run before
// each one can make fail.
// Walk: each step of the walk that retraces the system's lookup of a name
// to be saved, made after that lookup.
enum class TFileCall {
  Open,
  OpenUnnamed,
  Fstat,
  Read,
  Write,
  Dup,
  Fsync,
  Close,
  Link,
  Rename,
  Walk
};

// Returns 0 to let the call run, or an errno value that the call then fails
// with without being made (a failed close still frees the descriptor, as
// the system's does). The hook may also throw, as an allocation would.
using TFileCallHook = std::function<int(TFileCall Call)>;

// Installs Hook (an empty one lets every call run); returns the one before.
TFileCallHook SetFileCallHook(TFileCallHook Hook);
