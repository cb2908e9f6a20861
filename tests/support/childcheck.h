// SPDX-License-Identifier: GPL-3.0-or-later
// A check run in a forked child, for what may not happen in the test's own
// process: a write limit, a load that might hang.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Runs Check in a child process and returns what it found: "" when it
// passed, otherwise the failure Check returned or how the child died. Check
// must not use the test framework. With Seconds above 0 the child is killed
// by an alarm after that long, so a hang fails instead of waiting for ever.
std::string RunInChild(const std::function<std::string()>& Check, unsigned Seconds = 0);

// Runs Check as RunInChild does, in a child that first becomes the user Uid
// with the group Gid and the supplementary Groups, for what only a user
// without root's rights shows. Needs root; says so when it is not.
std::string RunAsUser(uid_t Uid, gid_t Gid, const std::vector<gid_t>& Groups,
                      const std::function<std::string()>& Check, unsigned Seconds = 0);
