// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What a screen reader says for the quiz window, in the quiz's language: Ukrainian until "Ru"
// is ticked. Every text is Windows-1251, like the window's own.
struct TSpokenTexts {
  bool Russian = false;

  // The counters and bars: what each counts.
  std::string RightCount(int Count) const;
  std::string WrongCount(int Count) const;
  std::string RemainingCount(int Count) const;
  std::string RightBar(int Position, int Max) const;
  std::string WrongBar(int Position, int Max) const;
  // The question picture's place: "Питання 3 з 16".
  std::string QuestionPlace(int Place, int Total) const;
  // The verdict after an answer, with the right answer (Windows-1251, "&" as on its button)
  // after a wrong one.
  std::string Verdict(bool Right, const std::string& RightAnswer) const;
  // What a judged answer button keeps until the next question: the pupil's answer, right or
  // wrong, or the right answer the pupil missed.
  std::string ChosenRight() const;
  std::string ChosenWrong() const;
  std::string MissedRight() const;
  // The grade at the end, and what it means.
  std::string Grade(const std::string& GradeText) const;
  std::string GradeMeaning(int Right, int Total) const;
};
