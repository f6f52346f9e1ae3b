// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared pieces of the benchmark: the test pictures, timing, the direct libjpeg decodes that
// the program is measured against, and the child-process runs.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace bench {

enum class TKind { Baseline, Progressive, Grayscale, CMYK, Restart, Truncated };

// One test picture: written once per run into the pictures folder as <Name>.jpg.
struct TPicture {
  TPicture(std::string name, std::string label, int width, int height, TKind kind, bool naive)
      : Name(std::move(name)),
        Label(std::move(label)),
        Width(width),
        Height(height),
        Kind(kind),
        Naive(naive) {}

  std::string Name;
  std::string Label;
  int Width;
  int Height;
  TKind Kind;
  bool Naive;           // also timed against a full-size decode and scale
  size_t FileSize = 0;  // filled in when written
  std::string Path;     // filled in when written
};

// Photo-like content (gradients plus noise), quality 90. Returns false when writing fails.
bool WritePicture(TPicture& picture, const std::string& folder);

// Seconds of a steady clock, as a double in milliseconds.
inline double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The fastest of a run's samples: on a shared machine the minimum is the least disturbed.
double Best(const std::vector<double>& samples);

// The floor: the file read whole with one read, then libjpeg alone decodes it at the scale the
// program would pick for a 227 x 209 picture, into a buffer of the whole output, with the
// program's output colour space. Returns the output size through width/height.
void FloorDecode(const std::string& path, int minWidth, int minHeight, int* width, int* height);

// The naive path: the same read, a full-size decode into a 32-bit image, then a smooth scale.
void NaiveDecodeAndScale(const std::string& path, int width, int height);

// The coefficient buffer a progressive decode needs for this file, in bytes.
size_t CoefficientBufferBytes(const std::string& path);

// The program's latency and the two references, per picture, best of `rounds`.
struct TLatency {
  double Program = 0;
  double Floor = 0;
  double Naive = 0;  // 0 when not measured
  int ScaledWidth = 0;
  int ScaledHeight = 0;
};
// repaintMs gets the best time of repainting the whole window with its picture already
// decoded and scaled: the part of a press that does not depend on the picture.
std::vector<TLatency> MeasureLatency(const std::vector<TPicture>& pictures,
                                     const std::string& folder, int rounds, int argc, char** argv,
                                     double* repaintMs);

// Memory of one child process showing one picture, in kilobytes.
struct TMemory {
  long Idle = 0;   // resident set before the picture
  long Peak = 0;   // high-water mark while the picture is loaded, decoded and painted
  long After = 0;  // resident set once it is shown
};
// Writes the question file the child reads; runs the bench binary in its memory mode.
TMemory MeasureMemory(const std::string& self, const std::string& folder, const TPicture& small,
                      const TPicture& picture);
// The child side: prints "idle peak after" in kB and returns the exit code.
int MemoryChild(int argc, char** argv, const std::string& folder, const std::string& questions);

// Start-up of a child process to its first painted window, in milliseconds.
struct TStartup {
  double Process = 0;  // from spawning the process until it reports the painted window
  double Window = 0;   // inside the child: from creating the window until it is painted
};
TStartup MeasureStartup(const std::string& self, const std::string& mode);
// The child side for "program" or "bare".
int StartupChild(int argc, char** argv, const std::string& mode);

// Absurd texts against ordinary ones, in one child process: "show", "click" and "hover" of a
// question whose answers are "short", "huge" (10 MB) or "huge&" (10 MB with a mnemonic);
// "box short" and "box huge" for the error box of a count line; "count N" and "plain N" for
// reading an N MB count line and for plain reads of the same file. Milliseconds, best of rounds.
std::map<std::string, double> MeasureTexts(const std::string& self, const std::string& folder,
                                           int rounds);
// The child side; the folder must hold Ris/small.jpg.
int TextsChild(int argc, char** argv, const std::string& folder, int rounds);

// One absurd line of a question file, in a child process of its own: "answer", "picture" or
// "count" names the line of the first question that is `megabytes` long, "growing" an answer
// line that a second writer lengthens by three times that while the quiz reads. Milliseconds
// of plain reads of the whole file and of reading it whole into fresh memory (the floors for a
// line passed over and for one kept), of the start press (reading and showing the
// question), of the answer click and of the press that ends the quiz; the resident set before
// the start and its peak over the three, in kB.
struct TLine {
  double Plain = 0;
  double Whole = 0;
  double Press = 0;
  double Answer = 0;
  double End = 0;
  long IdleKb = 0;
  long PeakKb = 0;
};
TLine MeasureLine(const std::string& self, const std::string& folder, const std::string& kind,
                  size_t megabytes);
// The child side; writes Ris/small.jpg when the folder has none.
int LineChild(int argc, char** argv, const std::string& folder, const std::string& kind,
              size_t megabytes);

// The process's own memory, from /proc/self/status: a "Vm...:" line's value in kB (VmRSS,
// VmHWM), or -1. ResetPeak sets the high-water mark back to the current resident set.
long StatusKb(const char* field);
bool ResetPeak();

// Runs the bench binary with arguments; returns its standard output and the time from the
// spawn to the first byte of output through firstOutputMs. Exits the bench on failure.
std::string RunChild(const std::string& self, const std::vector<std::string>& args,
                     double* firstOutputMs);

// The outside run: the real program under an X server of its own, pressed by real key events
// and watched on the screen (velmor_xprobe), beside the floor and a bare Qt window, each in a
// fresh process; prints its table. The children: the floor decode of one file, printing its
// milliseconds, and the bare window.
int RunOutside(const std::string& self, const std::string& folder,
               const std::vector<TPicture>& pictures, int rounds);
void FloorChild(const std::string& path);
int BareWindowChild(int argc, char** argv);

// The quiz window's controls at the same places, built from stock Qt widgets with the same
// texts and fonts; extras adds the five icon sizes and the two pictures (through Qt's image
// plugins).
QWidget* BareWindow(bool extras);

}  // namespace bench
