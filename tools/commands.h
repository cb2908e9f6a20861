// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of hangman-dict over the dictionary core. Each writes its
// results to Out and at most one error line to Err, and returns the exit
// status. File errors (EFileError) are left to the caller.
#pragma once

#include <ostream>

#include "cmdline.h"

constexpr int ExitSuccess = 0;
constexpr int ExitMiss = 1;   // a looked-up word is not in the dictionary
constexpr int ExitError = 2;  // a usage or file error

int RunCommand(const TDictCommandLine& Line, std::ostream& Out, std::ostream& Err);
