// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both fuzz targets share: the checks, a crash on a failed check, and extra coverage
// counters for the outcomes that happen inside the uninstrumented decoder library.

#include "fuzz/entries.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// libFuzzer counts every nonzero byte of this section as a feature of the input.
// Each target is one source file, so the header's static objects exist once per target.
__attribute__((used, section("__libfuzzer_extra_counters"))) static uint8_t ExtraCounters[4096];

inline void CountOutcome(int kind, long value) {
  const unsigned long slot =
      static_cast<unsigned long>(kind) * 1021u + static_cast<unsigned long>(value);
  uint8_t& counter = ExtraCounters[slot % sizeof ExtraCounters];
  if (counter < 255) ++counter;
}

// Runs one check with the outcome counters installed; a failed check aborts, so that the fuzzer
// keeps the input as a crash.
inline void Run(std::string (*check)(const uint8_t*, size_t), const uint8_t* data, size_t size) {
  Observe = CountOutcome;
  const std::string fault = check(data, size);
  if (fault.empty()) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", fault.c_str());
  std::abort();
}

}  // namespace fuzz
