// SPDX-License-Identifier: GPL-3.0-or-later
// WordNet's index and exception files are sorted by their first field, one
// record a line: a look-up halves the file, with no index of our own to
// build or load.
#pragma once

#include <QByteArrayView>

// The line (without its line end) whose first field, up to the first blank,
// is Key byte for byte; empty when there is none. Lines that start with a
// blank (a file's licence header) sort first, as their field is empty.
QByteArrayView FindSortedLine(QByteArrayView Lines, QByteArrayView Key);
