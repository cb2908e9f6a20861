// SPDX-License-Identifier: GPL-3.0-or-later
// The seed of a game's random draws when none is given: the clock's count
// now, the one place the program takes it from.
#pragma once

#include <chrono>
#include <random>

inline std::mt19937::result_type ClockSeed() {
  return static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count());
}
