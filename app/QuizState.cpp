// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuizState.h"

// Holds the one quiz record the form's handlers share, and returns it to its starting values.
TQuizState QuizState;

void TQuizState::Reset() {
  AnswerPending = false;
  RightCount = WrongCount = QuestionTotal = Remaining = 0;
  QuestionsShown = 0;
  for (TText& a : Answers) a = TText();
  QuestionFileName.clear();
  RankText4to5.clear();
  RankText6to7.clear();
  // Close throws when no file is open.
  if (QuestionFile.IsOpen()) QuestionFile.Close();
}
