// SPDX-License-Identifier: GPL-3.0-or-later
// Names parameterised GoogleTest cases after their table row.
#pragma once

#include <gtest/gtest.h>

#include <string>

// For test names built from a case's Name.
template <class TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
  return Info.param.Name;
}
