// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check of the teacher's-tool fuzz target, which tests/tst_fuzzregress.cpp runs again on
// the committed inputs of tests/data/fuzz/quiztool. The tool and the quiz must agree:
// - a source that make accepts gives a folder that check finds no error in, and that the quiz
//   window plays to its grade, every answer right, with no error box;
// - in a quiz folder of the input's bytes, every error box the quiz shows while it is played
//   is one that check told of.

#include "Check.h"
#include "Make.h"
#include "app/QuizState.h"
#include "fuzz/form_entry.h"
#include "platform/Win1251.h"
#include "support/QuizWindow.h"

#include <QDir>
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

namespace fuzz {

// Sources with more lines than this are passed over, so that make draws a few pictures at most.
constexpr int kToolSourceLines = 48;
// Presses of the start and next button while a quiz folder is played.
constexpr int kToolPresses = 40;

// The first answer button showing the right answer, or null.
inline TxpButton* RightButton(TQuizWindow& window) {
  for (TxpButton* button : window.AnswerButtons())
    if (button->Caption() == QuizState.Answer(1)) return button;
  return nullptr;
}

// Ticks the language box, then presses start and next (answering with the right answer when
// right is set, else with the top button) until the grade shows, the start button stays off or
// the presses run out.
inline void PlayToGrade(TQuizWindow& window, bool russian, bool right) {
  TForm1& form = *window.form;
  window.Click(russian ? form.xpCheckBox2 : form.xpCheckBox1);
  for (int press = 0; press < kToolPresses && form.xpButton1->Enabled(); ++press) {
    window.Click(form.xpButton1);
    if (!QuizState.AnswerPending) continue;
    TxpButton* answer = right ? RightButton(window) : form.xpButton2;
    if (!answer || !answer->Enabled()) return;
    window.Click(answer);
  }
}

// A source made into a quiz, checked and played.
inline std::string SourceFault(const std::string& source, bool russian) {
  // The source's own folder is the scratch folder of the window; a picture it names lies there
  // or nowhere.
  if (source.find('/') != std::string::npos) return "";
  if (std::count(source.begin(), source.end(), '\n') >= kToolSourceLines) return "";
  TQuizWindow window({1, 2, 3, 4, 5});
  if (!window.Ready()) return "no quiz window";
  if (!WriteFileBytes("quiz.txt", source)) return "cannot write the source";
  TMakeOptions options;
  options.Source = "quiz.txt";
  options.Folder = QDir::currentPath().toStdString();
  options.Language = russian ? "ru" : "uk";
  std::ostringstream out, err;
  // In a folder of its own, with its fonts installed, make always runs: 2 would hide every
  // source from the checks below.
  const int status = MakeQuiz(options, out, err);
  if (status == 2) return "make could not run: " + err.str();
  if (status != 0) return "";

  const std::string file = russian ? "Ris/voprru.txt" : "Ris/vopruk.txt";
  TCheckReport report;
  try {
    report = CheckFolder(options.Folder);
  } catch (const TCheckFailure& failure) {
    return "check cannot run on what make wrote: " + failure.Text;
  }
  for (const TFinding& f : report.Findings)
    if (f.Severity == TSeverity::Error && f.File == file)
      return "check finds an error in what make wrote: " + f.Text;
  const TFileSummary& summary = report.Files[russian ? 1 : 0];

  PlayToGrade(window, russian, true);
  if (!window.Errors.Texts.empty())
    return "a quiz made by make shows the error box " +
           Win1251ToUnicode(window.Errors.Texts.front()).toStdString();
  if (window.form->Image1->Visible()) return "a quiz made by make does not play to its grade";
  if (QuizState.QuestionsShown != summary.Questions || QuizState.RightCount != summary.Questions ||
      QuizState.WrongCount != 0)
    return "a quiz made by make asks " + std::to_string(QuizState.QuestionsShown) + " of " +
           std::to_string(summary.Questions) + " questions, " +
           std::to_string(QuizState.RightCount) + " judged right";
  return "";
}

// Whether check told of an error box with this text: some finding of the file quotes it, a
// long one by its beginning at least.
inline bool Foretold(const TCheckReport& report, const std::string& file, const QString& box) {
  const std::string whole = "\"" + box.toStdString() + "\"";
  const std::string start = "\"" + box.left(40).toStdString();
  for (const TFinding& f : report.Findings) {
    if (f.File != file) continue;
    if (f.Text.find(whole) != std::string::npos) return true;
    if (box.size() > 80 && f.Text.find(start) != std::string::npos) return true;
  }
  return false;
}

// A quiz folder of the input's bytes, checked and played.
inline std::string FolderFault(const uint8_t* data, size_t size, bool russian) {
  size_t p = 0;
  auto part = [&]() {
    const size_t length =
        p + 2 <= size ? std::min<size_t>(size_t(data[p]) | size_t(data[p + 1]) << 8, size - p - 2)
                      : 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + std::min(p + 2, size), length);
    p = std::min(p + 2, size) + length;
    return bytes;
  };
  const std::string questions = part();
  const std::string first = part();
  const std::string second(reinterpret_cast<const char*>(data) + p, size - p);

  TQuizWindow window({3, 1, 5, 2, 4});
  if (!window.Ready()) return "no quiz window";
  const std::string file = russian ? "Ris/voprru.txt" : "Ris/vopruk.txt";
  if (!WriteFileBytes(QString::fromStdString(file), questions) ||
      !WriteFileBytes("Ris/q1.jpg", first) || !WriteFileBytes("Ris/q2.jpg", second))
    return "cannot write the quiz folder";
  TCheckReport report;
  try {
    report = CheckFolder(QDir::currentPath().toStdString());
  } catch (const TCheckFailure& failure) {
    return "check cannot run on a folder with a Ris: " + failure.Text;
  }
  PlayToGrade(window, russian, false);
  for (const std::string& text : window.Errors.Texts) {
    const QString box = Win1251ToUnicode(text);
    if (!Foretold(report, file, box))
      return "the quiz shows an error box that check did not tell of: " + box.toStdString();
  }
  return "";
}

// The input: a byte of flags (bit 0: a quiz folder rather than a source, bit 1: Russian),
// then either the source's UTF-8 text, or the question file and the pictures Ris/q1.jpg and
// Ris/q2.jpg, the file and the first picture each after two bytes (low byte first) of length.
inline std::string QuizToolFault(const uint8_t* data, size_t size) {
  if (size < 1) return "";
  EnsureApplication();
  const bool folder = data[0] & 1;
  const bool russian = data[0] & 2;
  std::string fault;
  if (folder)
    fault = FolderFault(data + 1, size - 1, russian);
  else
    fault = SourceFault(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), russian);
  QuizState.Reset();
  return fault;
}

}  // namespace fuzz
