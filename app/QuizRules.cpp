#include "app/QuizRules.h"

#include "platform/Exceptions.h"
#include "platform/Win1251.h"

int64_t RoundQuotient(int64_t numerator, int64_t denominator) {
  if (denominator == 0) throw EInvalidOp("Invalid floating point operation");
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  int64_t q = numerator / denominator;
  int64_t r = numerator % denominator;
  if (r < 0) {
    r += denominator;
    --q;
  }
  if (2 * r > denominator || (2 * r == denominator && (q % 2 != 0))) ++q;
  return q;
}

std::optional<std::string> RankText(uint8_t scaledScore, const std::string& rank4to5,
                                    const std::string& rank6to7) {
  if (scaledScore <= 3) return Utf8ToWin1251("Ваш статус: \"Профан!\"");
  if (scaledScore <= 5) return rank4to5;
  if (scaledScore <= 7) return rank6to7;
  if (scaledScore <= 9) return Utf8ToWin1251("Статус: \"Оператор ПК!\"");
  if (scaledScore == 10) return Utf8ToWin1251("Статус: \"Хакер!\"");
  if (scaledScore == 11) return Utf8ToWin1251("Статус: \"Директор Microsoft!\"");
  return std::nullopt;
}

std::string GradeText(uint8_t rightCount, uint8_t questionTotal) {
  if (rightCount == questionTotal) return "11";
  return std::to_string(RoundQuotient(int64_t(rightCount) * 10, questionTotal));
}

std::array<int, 5> ShuffleOrder(const std::function<int(int)>& draw) {
  std::array<int, 5> order{};
  for (int k = 0; k < 4; ++k) {
    for (;;) {
      const int d = draw(6);
      bool taken = d < 1 || d > 5;
      for (int j = 0; j < k && !taken; ++j) taken = order[size_t(j)] == d;
      if (!taken) {
        order[size_t(k)] = d;
        break;
      }
    }
  }
  order[4] = 15 - order[0] - order[1] - order[2] - order[3];
  return order;
}
