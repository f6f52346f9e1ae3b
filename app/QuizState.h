// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/QuestionFile.h"
#include "platform/TextLayout.h"

#include <array>
#include <cstdint>
#include <string>

// The quiz's variables: one record for the program's lifetime. Counts are 8-bit and wrap.
struct TQuizState {
  bool AnswerPending = false;
  uint8_t RightCount = 0;
  uint8_t WrongCount = 0;
  uint8_t QuestionTotal = 0;
  uint8_t Remaining = 0;
  // The questions shown since the start, for a screen reader's "question 3 of 16".
  int QuestionsShown = 0;
  // The current question's answers in file order; Answer(1) is the right one. Each is kept
  // once, shared with the button that shows it.
  std::array<TText, 5> Answers;
  std::string QuestionFileName;
  std::string RankText4to5;
  std::string RankText6to7;
  TQuestionFile QuestionFile;

  TText& Answer(int Position) { return Answers[size_t(Position - 1)]; }
  // Back to the zeroed state of a program start, closing a file left open.
  void Reset();
};

extern TQuizState QuizState;
