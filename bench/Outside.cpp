// SPDX-License-Identifier: GPL-3.0-or-later
// The outside measurements: the real program, a fresh process for every sample, under an X
// server of the benchmark's own (Xvfb), pressed with real key events and watched on the screen
// by velmor_xprobe. Each figure is a ratio against a baseline sampled right after it, so that
// both sides of every pair meet the same load; min and median of the ratios are printed, with
// the spread of the ratios between the fastest and the slowest pair.

#include "Bench.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// RunOutside starts the display, writes one quiz folder per picture and lets the probe run the
// program in each. Every child hands its times back as text, which Numbers turns into doubles and
// TRatios divides pair by pair. BareWindowChild and FloorChild supply the baselines for start-up
// and for the shown picture; the answer times use the first picture instead. The display must be
// up and DISPLAY set before the first child starts, since children inherit the environment.
extern char** environ;

namespace bench {
namespace {

// "/opt/bin/bench" gives "/opt/bin". A path without a slash comes back whole, because npos as a
// length means up to the end, so callers need a path with a directory part.
std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/')); }

// An X server for the run: Xvfb on a display number it picks itself.
class TXServer {
public:
  TXServer() {
    int ends[2];
    if (::pipe(ends) != 0) Fail("pipe");
    // The child inherits the write end under the same descriptor number, so that number can be
    // passed as text.
    const std::string fd = std::to_string(ends[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd",  fd,          "-screen",
                                     "0",    "1024x768x24", "-nolisten", "tcp"};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn;
    // exec wants a null pointer at the end.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&FPid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
      Fail("cannot start Xvfb (scripts/setup --tests installs it)");
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    char number[32] = {};
    // Blocks until Xvfb has chosen its display. With the write end closed on this side, an Xvfb
    // that dies early gives end of file here instead of an endless wait. One byte stays zero to
    // end the string.
    const ssize_t got = ::read(ends[0], number, sizeof number - 1);
    ::close(ends[0]);
    if (got <= 0) Fail("Xvfb named no display");
    // "99\n" becomes ":99".
    FDisplay = ":" + std::string(number, size_t(std::strcspn(number, "\n")));
  }
  // Waiting after the signal reaps the child, so no zombie stays behind.
  ~TXServer() {
    ::kill(FPid, SIGTERM);
    ::waitpid(FPid, nullptr, 0);
  }
  // A copy would signal and reap the same process a second time.
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;
  const std::string& Display() const { return FDisplay; }

private:
  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(1);
  }
  pid_t FPid = 0;
  std::string FDisplay;
};

// strtod skips leading white space and leaves end at p when it finds no number, which ends the
// loop: "12.5 30.1\n" gives 12.5 and 30.1. Text without a number gives an empty vector, on which
// the callers' at(0) throws.
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  const char* p = text.c_str();
  char* end = nullptr;
  for (double v = std::strtod(p, &end); end != p; v = std::strtod(p, &end)) {
    numbers.push_back(v);
    p = end;
  }
  return numbers;
}

// Holds one ratio per accepted pair. Min, Max and Median need at least one.
struct TRatios {
  std::vector<double> Values;
  void Add(double a, double b) {
    // A baseline of zero or less has no usable ratio, so the pair is dropped.
    if (b > 0) Values.push_back(a / b);
  }
  double Min() const { return *std::min_element(Values.begin(), Values.end()); }
  double Max() const { return *std::max_element(Values.begin(), Values.end()); }
  // Sorts a copy, so Values keeps its order. Ratios 1.3, 1.1, 1.4 and 1.2 give (1.2 + 1.3) / 2 =
  // 1.25.
  double Median() const {
    std::vector<double> v = Values;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The verdict uses the median of the ratios, not the ratio of the two printed medians: 110 against
// 100 and 240 against 200 give 1.15, while the medians 175 and 150 would give 1.17. A target of
// zero or less prints no verdict.
void PrintRatio(const char* label, const std::vector<double>& a, const std::vector<double>& b,
                const TRatios& r, double target) {
  std::printf("  %-26s %8.1f ms %8.1f ms   %5.2fx %5.2fx   %5.2f-%5.2f   %s\n", label, Median(a),
              Median(b), r.Min(), r.Median(), r.Min(), r.Max(),
              target <= 0            ? ""
              : r.Median() <= target ? "met"
                                     : "MISSED");
}

}  // namespace

// The clock runs inside the child, so starting the process is not part of the floor.
void FloorChild(const std::string& path) {
  const double start = NowMs();
  int width = 0, height = 0;
  FloorDecode(path, 227, 209, &width, &height);
  std::printf("%.3f\n", NowMs() - start);
  std::fflush(stdout);
}

int BareWindowChild(int argc, char** argv) {
  QApplication application(argc, argv);
  // Declared after the application, so the window is destroyed first; Qt needs widgets gone before
  // their QApplication.
  std::unique_ptr<QWidget> window(BareWindow(false));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() - QPoint(283 / 2, 422 / 2));
  window->show();
  return application.exec();
}

int RunOutside(const std::string& self, const std::string& folder,
               const std::vector<TPicture>& pictures, int rounds) {
  const std::string bin = Folder(self);
  const std::string probe = bin + "/velmor_xprobe";
  const std::string program = bin + "/velmor";
  // Checked before the server starts, so a missing program costs nothing to report.
  if (::access(probe.c_str(), X_OK) != 0 || ::access(program.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "bench: %s or %s is missing (libxcb-xtest0-dev not installed?)\n",
                 probe.c_str(), program.c_str());
    return 1;
  }
  // Lives until the function returns, so the display outlasts every child started below.
  TXServer server;
  ::setenv("DISPLAY", server.Display().c_str(), 1);
  ::unsetenv("QT_QPA_PLATFORM");

  // One quiz folder per picture, its only question showing that picture.
  std::vector<std::string> quizzes;
  for (const TPicture& p : pictures) {
    const std::string quiz = folder + "/outside-" + p.Name;
    ::mkdir(quiz.c_str(), 0755);
    ::mkdir((quiz + "/Ris").c_str(), 0755);
    const std::string text =
        "1\r\n" + p.Name + "\r\nright\r\nwrong 1\r\nwrong 2\r\nwrong 3\r\nwrong 4\r\n";
    FILE* file = std::fopen((quiz + "/Ris/vopruk.txt").c_str(), "wb");
    // The close is checked too, because buffered bytes may fail only then. The link's target is
    // taken as written, so a relative p.Path would be looked up from the Ris folder and not from
    // the current one.
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
        std::fclose(file) != 0 ||
        ::symlink(p.Path.c_str(), (quiz + "/Ris/" + p.Name + ".jpg").c_str()) != 0) {
      std::fprintf(stderr, "bench: cannot write the quiz in %s\n", quiz.c_str());
      return 1;
    }
    quizzes.push_back(quiz);
  }

  std::printf(
      "\nFrom outside (Xvfb %s, a fresh process per sample, %d rounds, interleaved): medians of\n"
      "the times, and min, median and spread (fastest to slowest pair) of the ratios\n",
      server.Display().c_str(), rounds);

  // Start-up: spawn until the window shows its full frame, the quiz against a bare Qt window.
  const std::string bareFolder = folder + "/outside-bare";
  ::mkdir(bareFolder.c_str(), 0755);
  // One "frame" run per window comes before the loop, whose startup runs are given the frame.raw
  // path in the same folder.
  RunChild(probe, {"frame", quizzes.front(), program}, nullptr);
  RunChild(probe, {"frame", bareFolder, self, "--bare-window"}, nullptr);
  std::vector<double> quiz, bare;
  TRatios startup;
  for (int r = 0; r < rounds; ++r) {
    quiz.push_back(
        Numbers(RunChild(probe,
                         {"startup", quizzes.front() + "/frame.raw", quizzes.front(), program},
                         nullptr))
            .at(0));
    // Taken straight after the quiz sample, so ratio r compares two neighbours in time.
    bare.push_back(
        Numbers(RunChild(probe,
                         {"startup", bareFolder + "/frame.raw", bareFolder, self, "--bare-window"},
                         nullptr))
            .at(0));
    startup.Add(quiz.back(), bare.back());
  }
  std::printf("\n  %-26s %11s %11s   %6s %6s   %11s   %s\n", "start to first full frame", "program",
              "bare Qt", "min", "median", "spread", "target 1.2x");
  PrintRatio("exec -> full frame", quiz, bare, startup, 1.2);
  std::fflush(stdout);

  // The first press: the start button's release until the first answer caption and the
  // question picture are on screen, then the floor on the same file in a fresh process.
  const size_t n = pictures.size();
  // Indexed by picture, then by round; equal indices in two tables form a pair.
  std::vector<std::vector<double>> answers(n), shown(n), floors(n);
  for (int r = 0; r < rounds; ++r) {
    for (size_t i = 0; i < n; ++i) {
      // The probe prints the time of the answers first and that of the picture second.
      const std::vector<double> t =
          Numbers(RunChild(probe, {"press", quizzes[i], program}, nullptr));
      answers[i].push_back(t.at(0));
      shown[i].push_back(t.at(1));
      floors[i].push_back(Numbers(RunChild(self, {"--floor", pictures[i].Path}, nullptr)).at(0));
    }
  }
  std::printf("\n  %-26s %11s %11s   %6s %6s   %11s   %s\n", "first press: picture shown",
              "program", "floor", "min", "median", "spread", "target 1.1x");
  for (size_t i = 0; i < n; ++i) {
    TRatios ratio;
    for (int r = 0; r < rounds; ++r) ratio.Add(shown[i][size_t(r)], floors[i][size_t(r)]);
    // Only baseline JPEGs wider than 227 pixels are held to the target; the others pass 0 and show
    // their figures without a verdict.
    PrintRatio(pictures[i].Label.c_str(), shown[i], floors[i], ratio,
               pictures[i].Kind == TKind::Baseline && pictures[i].Width > 227 ? 1.1 : 0);
  }
  std::printf("\n  %-26s %11s %11s   %6s %6s   %11s   %s\n", "first press: answers shown",
              "program", "227x209", "min", "median", "spread", "target 1.2x");
  // Picture 0 is the baseline here, so the loop starts at 1 and divides by picture 0's time from
  // the same round.
  for (size_t i = 1; i < n; ++i) {
    TRatios ratio;
    for (int r = 0; r < rounds; ++r) ratio.Add(answers[i][size_t(r)], answers[0][size_t(r)]);
    PrintRatio(pictures[i].Label.c_str(), answers[i], answers[0], ratio, 1.2);
  }
  std::printf(
      "  (answers before the picture: the first caption shows that many ms after the\n"
      "  release, the picture later; a small picture's answers show in %.1f ms)\n",
      Median(answers[0]));
  return 0;
}

}  // namespace bench
