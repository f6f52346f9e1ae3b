// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Source.h"

#include <QWidget>
#include <array>

class QLabel;
class TxpButton;

// One question as the pupil will see it: its picture as make draws it, and its five answers on
// the quiz's own answer buttons, in the quiz's font and size.
class TQuestionPreview : public QWidget {
  Q_OBJECT

public:
  explicit TQuestionPreview(QWidget* Parent = nullptr);

  // Shows the question; SourceFolder is where its picture's name is looked up.
  void ShowQuestion(const TSourceQuestion& Question, const QString& SourceFolder);
  void Clear();

  // The reason when the picture could not be drawn, empty when it was.
  QString Problem() const { return FProblem; }
  const std::array<TxpButton*, 5>& Answers() const { return FAnswers; }

private:
  QLabel* FPicture = nullptr;
  QLabel* FNote = nullptr;
  std::array<TxpButton*, 5> FAnswers{};
  QString FProblem;
};
