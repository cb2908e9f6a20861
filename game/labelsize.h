// SPDX-License-Identifier: GPL-3.0-or-later
// The size a label of plain text on one line asks for, worked out from its
// font's metrics in one pass: what QLabel::sizeHint gives for a label like
// it that takes no focus, which lays the text out three times over to get
// there. The window weighs every text its changing labels can show at every
// layout, so the difference counts at start-up.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QLabel;

// The size hint with Text of a label with Label's font, alignment, margin,
// indent, frame and least size (and no buddy, no focus, its text format
// left to the text); none where that lays the text out as more than one
// line of plain text (word wrap, rich text), which only a label can tell.
std::optional<QSize> PlainLabelSize(const QLabel* Label, const QString& Text);
