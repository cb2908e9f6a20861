// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark programs' own arguments, --NAME=VALUE, read once Google
// Benchmark has taken its flags out of argv.
#pragma once

#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

// Fills each option's string from "PREFIXVALUE" (PREFIX such as "--words=").
// Returns false, having said so on standard error, at an argument that is
// none of them.
inline bool ReadBenchArguments(
    int argc, char** argv, std::string_view Program,
    std::initializer_list<std::pair<std::string_view, std::string*>> Options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view Arg = argv[i];
    bool Known = false;
    for (const auto& [Prefix, Value] : Options)
      if (Arg.starts_with(Prefix)) {
        *Value = Arg.substr(Prefix.size());
        Known = true;
        break;
      }
    if (!Known) {
      std::cerr << Program << ": unknown argument " << Arg << '\n';
      return false;
    }
  }
  return true;
}
