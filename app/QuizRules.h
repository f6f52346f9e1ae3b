#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Rounds numerator / denominator to the nearest integer, an exact half to the even neighbour.
// Throws EInvalidOp for a denominator of 0. The quiz divides by its question count, and with a
// count of 0 no answer is ever counted, so the numerator is then 0 as well: 0 / 0.
int64_t RoundQuotient(int64_t numerator, int64_t denominator);

// The status text for a scaled score, or nothing when the status stays as it is (above 11).
std::optional<std::string> RankText(uint8_t scaledScore, const std::string& rank4to5,
                                    const std::string& rank6to7);

// The final grade's caption.
std::string GradeText(uint8_t rightCount, uint8_t questionTotal);

// A random order of the five answers by rejection: draw(6) gives 0 ... 5; each position takes
// the first draw that is neither 0 nor already taken, the last one takes what is left.
std::array<int, 5> ShuffleOrder(const std::function<int(int)>& draw);
