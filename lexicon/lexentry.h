// SPDX-License-Identifier: GPL-3.0-or-later
// One word of a vocabulary file as it was written, with its one-line hint
// (empty when the file gives none), before any spelling rule has seen it.
#pragma once

#include <QString>
#include <expected>
#include <vector>

struct TLexEntry {
  QString Text;
  QString Hint;
};

using TLexEntries = std::vector<TLexEntry>;

// A vocabulary file's words, or one line saying what is wrong with it.
using TLexRead = std::expected<TLexEntries, QString>;
