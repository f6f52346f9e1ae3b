// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"
#include "Quiz.h"

#include "app/Unit1.h"
#include "platform/Application.h"

#include <unistd.h>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// A "Vm...:" line of /proc/self/status, in kB.
long StatusKb(const char* field) {
  FILE* file = std::fopen("/proc/self/status", "r");
  if (!file) return -1;
  char line[256];
  long value = -1;
  const size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, file)) {
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
      value = std::strtol(line + length + 1, nullptr, 10);
      break;
    }
  }
  std::fclose(file);
  return value;
}

// Sets the high-water mark back to the current resident set.
bool ResetPeak() {
  FILE* file = std::fopen("/proc/self/clear_refs", "w");
  if (!file) return false;
  const bool ok = std::fputs("5", file) >= 0;
  return std::fclose(file) == 0 && ok;
}

TMemory MeasureMemory(const std::string& self, const std::string& folder, const TPicture& small,
                      const TPicture& picture) {
  const std::string questions = "Ris/memory-" + picture.Name + ".txt";
  WriteQuestionFile(folder + "/" + questions, {small.Name, picture.Name});
  const std::string output = RunChild(self, {"--memory", folder, questions}, nullptr);
  TMemory m;
  if (std::sscanf(output.c_str(), "%ld %ld %ld", &m.Idle, &m.Peak, &m.After) != 3) {
    std::fprintf(stderr, "bench: unexpected output of the memory child: %s\n", output.c_str());
    std::exit(1);
  }
  return m;
}

// The window is brought to its quiz state with a small first picture: what it holds then is
// the program's idle memory. The peak is taken over the press of the next button that loads,
// decodes, scales and paints the picture under test.
int MemoryChild(int argc, char** argv, const std::string& folder, const std::string& questions) {
  if (::chdir(folder.c_str()) != 0) return 2;
  TApplication application(argc, argv);
  application.Initialize();
  TForm1* form = OpenQuiz(questions);
  Answer(form);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();

  const long idle = StatusKb("VmRSS");
  if (!ResetPeak()) {
    std::fprintf(stderr, "bench: cannot reset the peak through /proc/self/clear_refs\n");
    return 3;
  }
  NextQuestion(form);
  const long peak = StatusKb("VmHWM");
  const long after = StatusKb("VmRSS");
  std::printf("%ld %ld %ld\n", idle, peak, after);
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace bench
