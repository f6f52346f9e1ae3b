// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The run-time library's random generator: Randomize seeds it from the clock, Random(n) draws
// a uniform integer 0 ... n-1. Tests replace the source with one of their own.
using TRandomSource = std::function<int(int Range)>;

void Randomize();
int Random(int Range);

// Installs a source for Random and returns the one it replaces; an empty source restores the
// clock-seeded generator. Randomize does not reseed a replaced source.
TRandomSource SetRandomSource(TRandomSource NewSource);
