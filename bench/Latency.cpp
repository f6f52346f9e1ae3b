// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"
#include "Quiz.h"

#include "app/Unit1.h"
#include "platform/Application.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

namespace bench {

std::vector<TLatency> MeasureLatency(const std::vector<TPicture>& pictures,
                                     const std::string& folder, int rounds, int argc, char** argv,
                                     double* repaintMs) {
  // The question file is named relative to the current folder, and the change lasts after the
  // return, so each picture's Path must still resolve from there.
  if (::chdir(folder.c_str()) != 0) {
    std::perror("bench: chdir");
    std::exit(1);
  }
  // The rounds go through every picture in turn, so that a busy spell on the machine hits
  // all of them alike; the first question only brings the window into its quiz state.
  std::vector<std::string> names = {pictures.front().Name};
  // With 6 pictures and 3 rounds the file holds 19 questions: the opening one and one for each
  // timed press. The loops below must ask in this same order.
  for (int r = 0; r < rounds; ++r)
    for (const TPicture& p : pictures) names.push_back(p.Name);
  WriteQuestionFile("Ris/latency.txt", names);

  TApplication application(argc, argv);
  application.Initialize();
  TForm1* form = OpenQuiz("Ris/latency.txt");

  std::vector<std::vector<double>> program(pictures.size()), floor(pictures.size()),
      naive(pictures.size());
  std::vector<double> repaint;
  std::vector<TLatency> result(pictures.size());
  for (int r = 0; r < rounds; ++r) {
    for (size_t i = 0; i < pictures.size(); ++i) {
      const TPicture& p = pictures[i];
      // The answer is given outside the timed step, so its cost stays out of the program's figure.
      Answer(form);
      program[i].push_back(NextQuestion(form));
      // Compares the source width, not the scaled one, to catch a picture that failed to load or a
      // question out of step.
      if (form->Image1->Picture().Width() != p.Width) {
        std::fprintf(stderr, "bench: the window shows the wrong picture for %s\n", p.Name.c_str());
        std::exit(1);
      }

      double start = NowMs();
      FloorDecode(p.Path, 227, 209, &result[i].ScaledWidth, &result[i].ScaledHeight);
      floor[i].push_back(NowMs() - start);

      if (p.Naive) {
        start = NowMs();
        NaiveDecodeAndScale(p.Path, 227, 209);
        naive[i].push_back(NowMs() - start);
      }
    }
    // repaint() paints before it returns, so the interval covers the whole painting; the round's
    // last picture is already showing.
    for (int i = 0; i < 3; ++i) {
      const double start = NowMs();
      form->repaint();
      repaint.push_back(NowMs() - start);
    }
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    result[i].Program = Best(program[i]);
    result[i].Floor = Best(floor[i]);
    result[i].Naive = Best(naive[i]);
  }
  *repaintMs = Best(repaint);
  // The window has to go before application, which is destroyed on return.
  delete form;
  return result;
}

}  // namespace bench
