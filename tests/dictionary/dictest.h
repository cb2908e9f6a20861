// SPDX-License-Identifier: GPL-3.0-or-later
// What the dictionary tests include: the helpers every test program shares
// (a scratch folder, a recording TDicUI, word lists written as "bee/40/10",
// checks in a child process) and names for tables of cases.
#pragma once

#include <gtest/gtest.h>

#include "casename.h"
#include "childcheck.h"
#include "recordingui.h"
#include "testdir.h"
#include "wordlists.h"
