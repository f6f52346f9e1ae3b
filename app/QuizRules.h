// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Rounds Numerator / Denominator to the nearest integer, an exact half to the even neighbour.
// Throws EInvalidOp for a denominator of 0. The quiz divides by its question count, and with a
// count of 0 no answer is ever counted, so the numerator is then 0 as well: 0 / 0.
int64_t RoundQuotient(int64_t Numerator, int64_t Denominator);

// The score so far on the scale of the ranks, 0 to 11 for a consistent file: RightCount * 11 /
// QuestionTotal, rounded, kept in 8 bits. Throws EInvalidOp for a total of 0.
uint8_t ScaledScore(uint8_t RightCount, uint8_t QuestionTotal);

// The status text for a scaled score, or nothing when the status stays as it is (above 11).
std::optional<std::string> RankText(uint8_t Score, const std::string& Rank4to5,
                                    const std::string& Rank6to7);

// The final grade's caption: "11" for all answers right, else RightCount * 10 / QuestionTotal
// rounded.
std::string GradeText(uint8_t RightCount, uint8_t QuestionTotal);

// Whether an answer button's caption is the right answer: byte for byte, "&" included.
bool IsRightAnswer(const std::string& Caption, const std::string& Right);

// A random order of the five answers by rejection: draw(6) gives 0 ... 5; each position takes
// the first draw that is neither 0 nor already taken, the last one takes what is left.
std::array<int, 5> ShuffleOrder(const std::function<int(int)>& Draw);
