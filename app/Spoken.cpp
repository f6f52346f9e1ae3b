// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Spoken.h"

#include "platform/CustomControl.h"
#include "platform/Win1251.h"

namespace {

// Builds the phrases a screen reader speaks, picking Russian or Ukrainian wording from the Russian
// flag at each call. The literals are UTF-8 and pass through Text, which converts them to
// Windows-1251, while numbers are joined as plain digits. The bar phrases extend the counter
// phrases, and GradeMeaning reuses the right-answer bar, so a change of wording in RightCount
// reaches all three.
std::string Text(const char* Utf8) { return Utf8ToWin1251(Utf8); }
std::string Number(int Value) { return std::to_string(Value); }

}  // namespace

std::string TSpokenTexts::RightCount(int Count) const {
  return Text(Russian ? "Правильных ответов: " : "Правильних відповідей: ") + Number(Count);
}

std::string TSpokenTexts::WrongCount(int Count) const {
  return Text(Russian ? "Неправильных ответов: " : "Неправильних відповідей: ") + Number(Count);
}

std::string TSpokenTexts::RemainingCount(int Count) const {
  return Text(Russian ? "Осталось вопросов: " : "Залишилось питань: ") + Number(Count);
}

std::string TSpokenTexts::RightBar(int Position, int Max) const {
  return RightCount(Position) + Text(Russian ? " из " : " з ") + Number(Max);
}

std::string TSpokenTexts::WrongBar(int Position, int Max) const {
  return WrongCount(Position) + Text(Russian ? " из " : " з ") + Number(Max);
}

std::string TSpokenTexts::QuestionPlace(int Place, int Total) const {
  return Text(Russian ? "Вопрос " : "Питання ") + Number(Place) + Text(Russian ? " из " : " з ") +
         Number(Total);
}

std::string TSpokenTexts::Verdict(bool Right, const std::string& RightAnswer) const {
  // The word is spelt alike in both languages, so the flag is not consulted.
  if (Right) return Text("Правильно!");
  // RightAnswer is already Windows-1251, so it must not go through Text, which expects UTF-8.
  return Text(Russian ? "Неправильно. Правильный ответ: " : "Неправильно. Правильна відповідь: ") +
         SpokenCaption(RightAnswer);
}

std::string TSpokenTexts::ChosenRight() const {
  return Text(Russian ? "Ваш ответ, правильно" : "Ваша відповідь, правильно");
}

std::string TSpokenTexts::ChosenWrong() const {
  return Text(Russian ? "Ваш ответ, неправильно" : "Ваша відповідь, неправильно");
}

std::string TSpokenTexts::MissedRight() const {
  return Text(Russian ? "Правильный ответ" : "Правильна відповідь");
}

std::string TSpokenTexts::Grade(const std::string& GradeText) const {
  // The 11 is part of the wording and does not follow the question total.
  return Text(Russian ? "Оценка: " : "Оцінка: ") + GradeText + Text(Russian ? " из 11" : " з 11");
}

std::string TSpokenTexts::GradeMeaning(int Right, int Total) const {
  // 12 right of 16 gives "Правильних відповідей: 12 з 16" in Ukrainian.
  return RightBar(Right, Total);
}
