// SPDX-License-Identifier: GPL-3.0-or-later
// A WordNet category's words worked out once, when the game is built, so
// that a start-up in that category reads one short file in place of ranking
// every sense count or looking names up in the noun index. Each list notes
// the sizes and times of the WordNet files it came from; a list made from
// other files (WordNet installed or upgraded after the build) is not used.
#pragma once

#include <QString>
#include <optional>

#include "lexentry.h"

// What a prepared list was made from: the sizes and times of the WordNet
// files the categories read, in one line.
QString WordNetStamp(const QString& WordNetFolder);

// The list in Path, when it is there and Stamp is its own.
std::optional<TLexEntries> ReadPreparedList(const QString& Path, const QString& Stamp);
bool WritePreparedList(const QString& Path, const QString& Stamp, const TLexEntries& Entries);
