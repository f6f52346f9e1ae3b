// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace {

// A default-constructed mt19937 starts from a fixed seed, so until Randomize runs, the built-in
// generator gives the same sequence in each run.
std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

TRandomSource& Source() {
  static TRandomSource source;
  return source;
}

}  // namespace

void Randomize() {
  Generator().seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random(int Range) {
  if (Range <= 0) return 0;
  if (Source()) return Source()(Range);
  // Both bounds are inclusive, so Random(6) draws 0 to 5; the early return above keeps the upper
  // bound from going negative.
  return std::uniform_int_distribution<int>(0, Range - 1)(Generator());
}

TRandomSource SetRandomSource(TRandomSource NewSource) {
  TRandomSource previous = std::move(Source());
  Source() = std::move(NewSource);
  return previous;
}
