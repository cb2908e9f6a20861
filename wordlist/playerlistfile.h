// SPDX-License-Identifier: GPL-3.0-or-later
// A player's list read from its file, and whether it can be played: a
// missing or unreadable file, a packed file damaged within, or a list with
// no word of 3 to 10 letters cannot. The wording is the caller's.
#pragma once

#include <cstddef>
#include <string>

#include "playerlist.h"

enum class TListFailure { None, Missing, Unreadable, Damaged, NoWordToPlay };

struct TPlayerList {
  TListFailure Failure = TListFailure::None;
  std::string SystemMessage;    // Unreadable: the reason, naming the file
  std::size_t DamagedLine = 0;  // Damaged: the first bad line, from 1
  TPlayerWords Read;            // a packed list's words are left to the dictionary
};

TPlayerList ReadPlayerList(const std::string& FileName,
                           const TLetterFold& Fold = TLetterFold::Common());
