// SPDX-License-Identifier: GPL-3.0-or-later
// Absurd lines: one line of many megabytes in a question file, as an answer, a picture name or
// the count line, or an answer line that a second writer keeps lengthening while the quiz
// reads it. Each run is a child process of its own, so that its peak memory is its own.

#include "Bench.h"

#include "app/QuizState.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/ErrorBox.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace bench {
namespace {

constexpr size_t kWriteChunk = 4 << 20;

void WriteAll(int handle, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t done = ::write(handle, data, size);
    if (done <= 0) {
      std::perror("bench: write");
      std::exit(1);
    }
    data += done;
    size -= size_t(done);
  }
}

// Bytes of one letter, written in large pieces so that the file is never held in memory.
void WriteRun(int handle, char letter, size_t count) {
  const std::string chunk(std::min(count, kWriteChunk), letter);
  for (size_t left = count; left > 0;) {
    const size_t piece = std::min(left, chunk.size());
    WriteAll(handle, chunk.data(), piece);
    left -= piece;
  }
}

void WriteText(int handle, const std::string& text) { WriteAll(handle, text.data(), text.size()); }

const char* const kWrongAnswers = "wrong 1\r\nwrong 2\r\nwrong 3\r\nwrong 4\r\n";

// Writes the question file of one kind with its absurd line of `bytes` bytes; "growing" starts
// with an answer line of `bytes` that a writer lengthens while the quiz reads.
void WriteQuestions(const std::string& path, const std::string& kind, size_t bytes) {
  const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0) {
    std::perror("bench: open");
    std::exit(1);
  }
  if (kind == "answer") {
    WriteText(handle, "1\r\nsmall\r\n");
    WriteRun(handle, 'x', bytes);
    WriteText(handle, std::string("\r\n") + kWrongAnswers);
  } else if (kind == "picture") {
    WriteText(handle, "1\r\n");
    WriteRun(handle, 'q', bytes);
    WriteText(handle, std::string("\r\nright\r\n") + kWrongAnswers);
  } else if (kind == "count") {
    // Zeros before the number: the slowest whole number to convert.
    WriteRun(handle, '0', bytes);
    WriteText(handle, std::string("1\r\nsmall\r\nright\r\n") + kWrongAnswers);
  } else if (kind == "growing") {
    WriteText(handle, "1\r\nsmall\r\n");
    WriteRun(handle, 'x', bytes);
  } else {
    std::fprintf(stderr, "bench: no line kind %s\n", kind.c_str());
    std::exit(2);
  }
  ::close(handle);
}

// The floors, in milliseconds: the same file read to its end with plain reads of 1 MB, and
// read whole into fresh memory of its size, which a line that is kept cannot cost less than.
double ReadPlain(const std::string& path, bool whole) {
  const double start = NowMs();
  const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const size_t size = whole ? size_t(::lseek(handle, 0, SEEK_END)) : size_t(1) << 20;
  ::lseek(handle, 0, SEEK_SET);
  std::unique_ptr<char[]> buffer(new char[size]);
  for (size_t filled = 0; filled < size || !whole;) {
    const ssize_t got = ::read(handle, buffer.get() + (whole ? filled : 0), size - filled);
    if (got <= 0) break;
    if (whole) filled += size_t(got);
  }
  ::close(handle);
  return NowMs() - start;
}

}  // namespace

// The window is shown with the language ticked; then the start press reads the count line and
// the first question and paints it, the answer click judges the first button's caption and
// the next press ends the quiz. Prints the milliseconds of each and the memory in kB.
int LineChild(int argc, char** argv, const std::string& folder, const std::string& kind,
              size_t megabytes) {
  if (::chdir(folder.c_str()) != 0) return 2;
  TPicture small("small", "small", 227, 209, TKind::Baseline, false);
  if (::access("Ris/small.jpg", F_OK) != 0 && !WritePicture(small, "Ris")) return 2;
  const std::string path = "Ris/line-" + kind + ".txt";
  const size_t bytes = megabytes << 20;
  WriteQuestions(path, kind, bytes);
  const double plain = ReadPlain(path, false);
  const double whole = ReadPlain(path, true);

  SetErrorReporter([](const std::string&, const std::string& text) {
    std::fprintf(stderr, "bench: the program reported an error: %s\n", text.c_str());
    std::exit(1);
  });
  TApplication application(argc, argv);
  application.Initialize();
  auto* form = new TForm1();
  form->ShowCentered();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  form->xpCheckBox1->Toggle();
  QCoreApplication::processEvents();
  QuizState.QuestionFileName = path;
  const long idle = StatusKb("VmRSS");
  if (!ResetPeak()) return 3;

  // A second writer lengthens the answer line by three times its size while the quiz reads.
  std::atomic<bool> stop{false};
  std::thread writer;
  if (kind == "growing") {
    writer = std::thread([&] {
      const int handle = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      const std::string chunk(kWriteChunk, 'x');
      for (size_t written = 0; written < 3 * bytes && !stop; written += chunk.size())
        WriteAll(handle, chunk.data(), chunk.size());
      WriteText(handle, std::string("\r\n") + kWrongAnswers);
      ::close(handle);
    });
  }

  auto timed = [](const auto& step) {
    const double start = NowMs();
    step();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return NowMs() - start;
  };
  const double press = timed([&] { form->xpButton1->Click(); });
  const double answer = timed([&] { form->xpButton2->Click(); });
  const double end = timed([&] { form->xpButton1->Click(); });
  const long peak = StatusKb("VmHWM");
  stop = true;
  if (writer.joinable()) writer.join();
  std::printf("plain=%.1f\nwhole=%.1f\npress=%.1f\nanswer=%.1f\nend=%.1f\nidle=%ld\npeak=%ld\n",
              plain, whole, press, answer, end, idle, peak);
  std::fflush(stdout);
  std::_Exit(0);
}

TLine MeasureLine(const std::string& self, const std::string& folder, const std::string& kind,
                  size_t megabytes) {
  const std::string output =
      RunChild(self, {"--line", folder, kind, std::to_string(megabytes)}, nullptr);
  TLine line;
  std::istringstream lines(output);
  for (std::string text; std::getline(lines, text);) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = text.substr(0, equals);
    const double value = std::atof(text.c_str() + equals + 1);
    if (key == "plain") line.Plain = value;
    if (key == "whole") line.Whole = value;
    if (key == "press") line.Press = value;
    if (key == "answer") line.Answer = value;
    if (key == "end") line.End = value;
    if (key == "idle") line.IdleKb = long(value);
    if (key == "peak") line.PeakKb = long(value);
  }
  ::unlink((folder + "/Ris/line-" + kind + ".txt").c_str());
  return line;
}

}  // namespace bench
