// SPDX-License-Identifier: GPL-3.0-or-later
// Root passes every permission check, so a test about a refusal proves
// nothing as root: under root, the check runs in a child that is a user
// without rights of its own (nobody) and owns the test's folder.
#pragma once

#include <functional>
#include <string>

// Runs Check as RunInChild does: as it is for an ordinary user; for root,
// as nobody after Folder and everything in it were given to nobody.
std::string AsUnprivileged(const std::string& Folder, const std::function<std::string()>& Check,
                           unsigned Seconds = 0);
