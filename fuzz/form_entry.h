// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check of the whole-window fuzz target, which tests/tst_fuzzregress.cpp runs again on the
// committed inputs of tests/data/fuzz/form: a real quiz window, offscreen, plays a question file
// and a picture from the input through its own click handlers, paints after every click, and
// reports its errors through the replaceable reporter.

#include "app/QuizState.h"
#include "app/Unit1.h"
#include "fuzz/entries.h"
#include "platform/ErrorBox.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>

namespace fuzz {

// The application of a fuzz target, offscreen, for the life of the process; a test program
// has its own already. Qt's own temporary files, and every temporary folder the checks make,
// then go below the process's scratch folder.
inline void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TMPDIR", QByteArray::fromStdString(ScratchFolder()));
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(ScratchFolder()));
  // Never destroyed: at exit Qt's clean-up would run after the statics it uses are gone.
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// The input: a byte of rounds (1 + byte % 8 presses of the start button, each followed by an
// answer click), two bytes (little end first) of the question file's length, the question file,
// and the rest as the picture Ris/q.jpg. The window shows and paints between the clicks, so
// that pictures are decoded as on screen.
inline std::string FormFault(const uint8_t* data, size_t size) {
  if (size < 3) return "";
  EnsureApplication();
  const int rounds = 1 + data[0] % 8;
  const size_t length = std::min<size_t>(size_t(data[1]) | size_t(data[2]) << 8, size - 3);
  const char* text = reinterpret_cast<const char*>(data + 3);
  const std::string questions(text, length);
  const std::string picture(text + length, size - 3 - length);

  static QTemporaryDir folder;
  if (!folder.isValid()) return "no scratch folder";
  const QString previous = QDir::currentPath();
  if (!QDir::setCurrent(folder.path())) return "cannot enter the scratch folder";
  const bool written =
      WriteFileBytes("Ris/vopruk.txt", questions) && WriteFileBytes("Ris/q.jpg", picture);
  std::string fault = written ? "" : "cannot write the input's files";

  RecordingReporter errors;
  int clicks = 0;
  if (fault.empty()) {
    // Draws counting up, so that every shuffle ends and every input plays the same way.
    TRandomSource previousRandom =
        SetRandomSource([next = 0](int range) mutable { return next++ % range; });
    auto form = std::make_unique<TForm1>();
    form->show();
    QCoreApplication::processEvents();
    auto paint = [&] {
      form->grab();
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    };
    Guarded([&] { form->xpCheckBox1->Toggle(); });
    paint();
    for (int i = 0; i < rounds && form->xpButton1->Enabled(); ++i) {
      Guarded([&] { form->xpButton1->Click(); });
      paint();
      if (form->xpButton2->Enabled()) {
        ++clicks;
        Guarded([&] { form->xpButton2->Click(); });
        paint();
      }
    }
    if (QuizState.RightCount + QuizState.WrongCount > clicks)
      fault = "more answers judged than clicked";
    for (TProgressBar* bar : {form->ProgressBar1, form->ProgressBar2})
      if (bar->Position() < 0 || bar->Position() > bar->Max()) fault = "a bar outside its range";
    for (const std::string& text : errors.Texts)
      if (text.empty()) fault = "an empty error box";
    form.reset();
    QuizState.Reset();
    SetRandomSource(std::move(previousRandom));
  }
  QDir::setCurrent(previous);
  return fault;
}

}  // namespace fuzz
