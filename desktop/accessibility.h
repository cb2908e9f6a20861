// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told about the main window beyond Qt's own: the
// roles its controls take where Qt's would mislead (the panels are
// groupings, not window frames, which a reader takes for other windows and
// keeps quiet about; the credit line is a link that can be pressed; the
// picture is an image), and the sentences spoken as the game goes.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// Each takes effect at once, even if Qt had already described the widget.
void ExposeAsGrouping(QWidget* Panel);
void ExposeAsLink(QWidget* Label, std::function<void()> Press);  // Press: its press action
void ExposeAsImage(QWidget* Picture);

// Sets Widget's accessible description and tells screen readers, once, even
// when the text is the one it had: a reader speaks it for the focused widget.
// While Widget has the focus the sentence also appears, for screen readers
// only, as a notification: the child of its window named NoticeName.
void Announce(QWidget* Widget, const QString& Text);
inline constexpr char NoticeName[] = "Notice";
