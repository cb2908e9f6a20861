// SPDX-License-Identifier: GPL-3.0-or-later
// A word list read on a thread of its own while the program starts, and the
// load that takes it: the game's list is read while the windows are built.
// Only a read that came to Loaded with nothing to tell the person is taken;
// any other (a missing or damaged file, a kept copy to name, a read error)
// is thrown away and the load is done again where it is asked for, so that
// it says what it says as it always has.
#pragma once

#include <string>

#include "udict.h"

// Starts reading FileName into a dictionary of its own; at most one read is
// ahead at a time (a second one replaces the first).
void ReadAhead(const std::string& FileName);

// Dic.LoadDic(FileName), or the dictionary read ahead for FileName where it
// may stand in for it: Dic holds no changes to be asked about, and the read
// came to Loaded. Dic keeps its UI.
TLoadResult LoadReadAhead(TDic& Dic, const std::string& FileName);
