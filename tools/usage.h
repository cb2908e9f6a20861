// SPDX-License-Identifier: GPL-3.0-or-later
// What hangman-dict prints for --help, `help [COMMAND]` and --version.
#pragma once

#include <string>
#include <string_view>

// The usage of every command, or of Command alone; empty for an unknown one.
std::string UsageText(std::string_view Command = {});

std::string VersionText();
