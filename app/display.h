// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the game can open a window at all. Without a display Qt's
// platform plugins fail and QGuiApplication aborts; the game says so in one
// line and exits 1 instead.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

inline constexpr int NoDisplayExitCode = 1;

// Why no window can be opened, judged from the environment the way Qt's
// platforms look for a display; empty when one may be there. Platform is
// the -platform given on the command line, if any; Getenv reads a variable
// (null or empty: unset).
std::string NoDisplayReason(const std::string& Platform,
                            const std::function<const char*(const char*)>& Getenv);

// The application, or, when its platform cannot start after all (a display
// named but not reachable), one line on standard error, which begins with
// Program and names the display as Getenv reads it, and exit status 1.
std::unique_ptr<QApplication> MakeApplication(
    int& argc, char* argv[], const std::string& Program,
    const std::function<const char*(const char*)>& Getenv);
