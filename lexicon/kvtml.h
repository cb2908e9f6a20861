// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the vocabulary files of KDE's education programs (KVTML, as
// KWordQuiz, Parley and KHangman write them): version 2 (entries holding
// translations, each a text and a comment) and the older version 1 (an <e>
// element a word, its original in <o>). Only the first translation of an
// entry is taken, with its comment as the hint. The file is untrusted: a
// broken document is an error, entities expand within a small limit, and a
// word or hint of absurd length is left out rather than kept whole.
#pragma once

#include <QByteArray>
#include <QString>

#include "lexentry.h"

struct TKvtml {
  QString Title;  // <information><title>, trimmed; may be empty
  TLexEntries Entries;
};

// Longest word text kept (longer entries are skipped) and longest hint kept
// (longer ones are cut at a word boundary).
inline constexpr qsizetype KvtmlLongestText = 64;
inline constexpr qsizetype KvtmlLongestHint = 300;

// Whether Bytes is an XML document whose root element is <kvtml>.
bool LooksLikeKvtml(const QByteArray& Bytes);

TReadResult<TKvtml> ReadKvtml(const QByteArray& Bytes);

// The title alone, read no further than the <information> block; empty
// when the document has none or cannot be read.
QString ReadKvtmlTitle(const QByteArray& Bytes);
