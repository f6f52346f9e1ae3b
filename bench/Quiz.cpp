// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quiz.h"

#include "app/QuizState.h"
#include "app/Unit1.h"
#include "platform/ErrorBox.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace bench {

// Drives the quiz window inside the calling process and times it by its paints. OpenQuiz comes
// first, on a file such as WriteQuestionFile makes; after that Answer and NextQuestion take turns.
// Each wait compares the picture's PaintCount with a value read before the action, since a paint
// delivered during the click itself would otherwise be missed. Failures end the process, so
// callers get no error to handle.
void WriteQuestionFile(const std::string& path, const std::vector<std::string>& pictureNames) {
  std::string text = std::to_string(pictureNames.size()) + "\r\n";
  for (const std::string& name : pictureNames)
    text += name + "\r\nright\r\nwrong 1\r\nwrong 2\r\nwrong 3\r\nwrong 4\r\n";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "bench: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void WaitForPaint(TImage* image, int before) {
  const double deadline = NowMs() + 60000;
  while (image->PaintCount() == before) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Tested only between event rounds, so one long handler can overrun the minute.
    if (NowMs() > deadline) {
      std::fprintf(stderr, "bench: the picture was not painted within a minute\n");
      std::exit(1);
    }
  }
}

namespace {

// Creates the window, shows it and waits for its first paint.
TForm1* OpenQuizWindow() {
  auto* form = new TForm1();
  const int before = form->Image1->PaintCount();
  form->ShowCentered();
  WaitForPaint(form->Image1, before);
  return form;
}

// Ticks the Ukrainian box, points the quiz at `questions` and presses the start button;
// returns when the first picture is painted.
void StartQuiz(TForm1* form, const std::string& questions) {
  form->xpCheckBox1->Toggle();
  QCoreApplication::processEvents();
  // Set before the click below, which starts the quiz from it.
  QuizState.QuestionFileName = questions;
  const int before = form->Image1->PaintCount();
  form->xpButton1->Click();
  WaitForPaint(form->Image1, before);
}

}  // namespace

TForm1* OpenQuiz(const std::string& questions) {
  // Installed before the window is created, so errors from its construction end the run too.
  SetErrorReporter([](const std::string&, const std::string& text) {
    std::fprintf(stderr, "bench: the program reported an error: %s\n", text.c_str());
    std::exit(1);
  });
  TForm1* form = OpenQuizWindow();
  StartQuiz(form, questions);
  return form;
}

void Answer(TForm1* form) {
  form->xpButton2->Click();
  QCoreApplication::processEvents();
  // The second round takes up events posted during the first; a repaint left over could end the
  // next wait too early.
  QCoreApplication::processEvents();
}

// The time covers the click handler as well as the paint.
double NextQuestion(TForm1* form) {
  const int before = form->Image1->PaintCount();
  const double start = NowMs();
  form->xpButton1->Click();
  WaitForPaint(form->Image1, before);
  return NowMs() - start;
}

}  // namespace bench
