// SPDX-License-Identifier: GPL-3.0-or-later
// A list of words with hints, as a teacher types one: every non-empty line
// is a word, one tab, then the hint.
#pragma once

#include <QByteArray>

#include "lexentry.h"

// Whether Bytes reads as such a list: UTF-8 text with at least one line,
// every non-empty line holding a tab after a word without blanks.
bool LooksLikeHintList(const QByteArray& Bytes);

// Every non-empty line's word and hint (each trimmed); a line without a tab
// or with no word before it is an error naming the line.
TLexRead ReadHintList(const QByteArray& Bytes);
