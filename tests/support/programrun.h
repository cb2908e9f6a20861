// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program the way a shell would, to its end, and gives back how it
// ended and what it wrote to standard output and standard error.
#pragma once

#include <string>
#include <vector>

// Where the program's standard output goes.
enum class TStdout {
  Captured,        // read back into TProgramRun::Out
  DevFull,         // /dev/full: every write fails with ENOSPC
  Closed,          // no descriptor 1 at all
  PipeReaderGone,  // a pipe whose reader has already quit
};

struct TRunOptions {
  std::string Folder = {};  // the working folder; "": this process's
  // "NAME=value" each, over this process's environment; "NAME" unsets it.
  std::vector<std::string> Env = {};
  TStdout Stdout = TStdout::Captured;
  bool SigPipeIgnored = false;  // as some shells leave it; else at its default
  unsigned Seconds = 0;         // above 0: ended by SIGALRM after that long, so a hang fails
};

struct TProgramRun {
  int Exit = -1;    // the exit status; -1 when a signal ended it, or it never ran
  int Signal = 0;   // the signal that ended it, or 0
  std::string Out;  // standard output, with TStdout::Captured
  std::string Err;  // standard error; when the program could not be started, why
};

// Runs Argv, whose first item is the program's path, with standard input
// from /dev/null. Every signal starts at its default action and unblocked,
// SIGPIPE as Options say, whatever this process has done with them.
TProgramRun RunProgram(const std::vector<std::string>& Argv, const TRunOptions& Options = {});
