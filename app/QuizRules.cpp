// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuizRules.h"

#include "app/QuizTexts.h"
#include "platform/Exceptions.h"
#include "platform/Win1251.h"

// Turns the quiz's counts into a rank score, a rank text and a grade, compares answers and
// shuffles their order. ScaledScore and GradeText both divide through RoundQuotient, which takes
// the floor and then rounds by the remainder. Nothing here keeps state: counts, texts and the
// random source come in as arguments.
int64_t RoundQuotient(int64_t Numerator, int64_t Denominator) {
  if (Denominator == 0) throw EInvalidOp("Invalid floating point operation");
  if (Denominator < 0) {
    Numerator = -Numerator;
    Denominator = -Denominator;
  }
  int64_t q = Numerator / Denominator;
  int64_t r = Numerator % Denominator;
  // Division truncates towards zero; this turns it into a floor with 0 <= r < Denominator, so -7 /
  // 2 goes from q -3, r -1 to q -4, r 1.
  if (r < 0) {
    r += Denominator;
    --q;
  }
  // 5 right of 10 scales to 55 / 10: q 5, r 5 is a tie, and the odd q rises to 6.
  if (2 * r > Denominator || (2 * r == Denominator && (q % 2 != 0))) ++q;
  return q;
}

uint8_t ScaledScore(uint8_t RightCount, uint8_t QuestionTotal) {
  return static_cast<uint8_t>(RoundQuotient(int64_t(RightCount) * 11, QuestionTotal));
}

std::optional<std::string> RankText(uint8_t Score, const std::string& Rank4to5,
                                    const std::string& Rank6to7) {
  if (Score <= 3) return Utf8ToWin1251(kRankText0to3);
  if (Score <= 5) return Rank4to5;
  if (Score <= 7) return Rank6to7;
  if (Score <= 9) return Utf8ToWin1251(kRankText8to9);
  if (Score == 10) return Utf8ToWin1251(kRankText10);
  if (Score == 11) return Utf8ToWin1251(kRankText11);
  return std::nullopt;
}

std::string GradeText(uint8_t RightCount, uint8_t QuestionTotal) {
  if (RightCount == QuestionTotal) return kPerfectGrade;
  return std::to_string(RoundQuotient(int64_t(RightCount) * 10, QuestionTotal));
}

bool IsRightAnswer(const std::string& Caption, const std::string& Right) {
  return Caption == Right;
}

std::array<int, 5> ShuffleOrder(const std::function<int(int)>& Draw) {
  std::array<int, 5> order{};
  for (int k = 0; k < 4; ++k) {
    for (;;) {
      const int d = Draw(6);
      bool taken = d < 1 || d > 5;
      for (int j = 0; j < k && !taken; ++j) taken = order[size_t(j)] == d;
      if (!taken) {
        order[size_t(k)] = d;
        break;
      }
    }
  }
  // 1 to 5 add up to 15, so after 3, 1, 5, 2 this leaves 4.
  order[4] = 15 - order[0] - order[1] - order[2] - order[3];
  return order;
}
