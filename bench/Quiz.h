// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Driving the quiz window in-process, as a pupil would with the mouse, for the latency run
// and the memory children.

#include "Bench.h"

#include <string>
#include <vector>

class TForm1;
class TImage;

namespace bench {

// Writes a question file for the given picture names (Windows-1251, CR LF): the count line,
// then per question the picture name, the right answer and four wrong ones.
void WriteQuestionFile(const std::string& path, const std::vector<std::string>& pictureNames);

// Processes events until the picture control has painted again since `before`; ends the
// bench when that takes longer than a minute.
void WaitForPaint(TImage* image, int before);

// What the latency run and the memory children both do once the application is initialised:
// makes any error the program reports end the bench (its box would wait for a click), creates
// and shows the window, ticks the Ukrainian box, points the quiz at `questions` and presses the
// start button; returns when the first picture is painted.
TForm1* OpenQuiz(const std::string& questions);

// Answers the current question and lets the window repaint; not timed.
void Answer(TForm1* form);

// Presses the next button and waits until the picture is painted; returns milliseconds.
double NextQuestion(TForm1* form);

}  // namespace bench
