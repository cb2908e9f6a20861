// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the program's heap allocations: the benchmark programs that link
// this replace the global operator new and delete with counting versions, so
// a measurement can say how many blocks a piece of code allocates and how
// many bytes were live at the worst moment.
#pragma once

#include <cstddef>

struct TAllocCounts {
  std::size_t Allocations = 0;  // calls of operator new since the start
  std::size_t LiveBytes = 0;    // bytes allocated and not yet freed
  std::size_t PeakBytes = 0;    // the largest LiveBytes since ResetPeak
};

TAllocCounts AllocCounts();
// Starts a new peak from the bytes live now.
void ResetAllocPeak();
