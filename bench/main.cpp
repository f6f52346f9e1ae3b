// SPDX-License-Identifier: GPL-3.0-or-later
// The Velmor benchmark: next-question latency, memory while a picture is shown, and start-up,
// each beside a reference measured in the same run. Run through bench/run.
//
//   velmor_bench                          the whole benchmark (makes its pictures in a temp
//                                         folder, runs children of itself, prints the table)
//   velmor_bench --memory FOLDER FILE     child: memory of showing FILE's second picture
//   velmor_bench --startup program|bare   child: start-up to the first painted window
//   velmor_bench --texts FOLDER ROUNDS    child: absurd answers and count lines
//   velmor_bench --line FOLDER KIND MB    child: one absurd line of MB megabytes, KIND
//                                         answer, picture, count or growing
//   velmor_bench --outside                the real program from outside, under an Xvfb of
//                                         its own (needs velmor and velmor_xprobe beside it)
//   velmor_bench --floor FILE             child: the floor decode of FILE, in milliseconds
//   velmor_bench --bare-window            child: a bare Qt window, the start-up baseline
//
// VELMOR_BENCH_ROUNDS sets how many runs each figure is the best of (7 unless set).

#include "Bench.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace bench;

namespace {

// Dispatches on the arguments: a child mode does one measurement and returns its status, while a
// run with no argument or with --outside is the parent, which makes a temp folder, writes the test
// pictures and measures. In the default run the sections go one after another, and each target
// check passes through one TTally, whose totals close the report. All sections share the folder
// and the path of this executable, which is handed to the functions that start children. A missed
// target changes only the printed text and the totals: the default run still returns 0.
std::string SelfPath() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) {
    std::perror("bench: /proc/self/exe");
    std::exit(1);
  }
  // readlink writes no terminating null, so the string is built from the returned length.
  return std::string(buffer, size_t(n));
}

// Makes a uniquely named folder under TMPDIR, or under /tmp when that is unset or empty, with the
// Ris subfolder the pictures are written to. A failure ends the process, so the caller gets a
// usable path or nothing; removing the folder is left to main.
std::string MakeTempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmor-bench-XXXXXX";
  // mkdtemp replaces the six X's in place, so it gets the string's own buffer, and pattern holds
  // the real path afterwards.
  if (!::mkdtemp(pattern.data())) {
    std::perror("bench: mkdtemp");
    std::exit(1);
  }
  if (::mkdir((pattern + "/Ris").c_str(), 0755) != 0) {
    std::perror("bench: mkdir");
    std::exit(1);
  }
  return pattern;
}

// Callback for nftw. remove deletes files and empty folders alike, which is why the walks below
// pass FTW_DEPTH: a folder's contents must go before the folder itself. A nonzero result stops the
// walk, so one entry that cannot be removed leaves the remaining ones in place.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// Turns kilobytes into units of 2^20 bytes: 8192 becomes 8.0.
double MB(long kb) { return kb / 1024.0; }

// Running score of the targets. Count records the result and hands it back, so it can sit inside a
// Verdict call within a printf; since each call adds one, a target must be passed through it
// exactly once.
struct TTally {
  int Met = 0;
  int Missed = 0;
  bool Count(bool met) {
    (met ? Met : Missed)++;
    return met;
  }
};

}  // namespace

// Each mode is matched on its exact argument count as well as its name, so a known option with too
// few or too many arguments ends at the usage message with status 2.
int main(int argc, char** argv) {
  // The outside run's children: a bare window on the run's X server, and the floor.
  if (argc == 2 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindowChild(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--floor") == 0) {
    FloorChild(argv[2]);
    return 0;
  }
  // The two modes above return before QT_QPA_PLATFORM is overwritten, so the bare window keeps the
  // platform it inherits. Moving the setenv above them would force that window offscreen.
  const bool outside = argc == 2 && std::strcmp(argv[1], "--outside") == 0;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (argc == 4 && std::strcmp(argv[1], "--memory") == 0)
    return MemoryChild(argc, argv, argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "--startup") == 0) return StartupChild(argc, argv, argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "--texts") == 0)
    return TextsChild(argc, argv, argv[2], std::atoi(argv[3]));
  if (argc == 5 && std::strcmp(argv[1], "--line") == 0)
    return LineChild(argc, argv, argv[2], argv[3], std::strtoull(argv[4], nullptr, 10));
  if (argc != 1 && !outside) {
    std::fprintf(stderr, "usage: %s [--outside | --memory FOLDER FILE | --startup program|bare]\n",
                 argv[0]);
    return 2;
  }

  const char* roundsText = std::getenv("VELMOR_BENCH_ROUNDS");
  // atoi gives 0 for text that does not start with a number, so unset, unreadable, zero and
  // negative values all fall back to 7. The result is at least 1, which gives the loops below at
  // least one sample for Best.
  const int rounds = roundsText && std::atoi(roundsText) > 0 ? std::atoi(roundsText) : 7;
  const std::string self = SelfPath();
  const std::string folder = MakeTempFolder();
  // Qt wants a private runtime folder; a fresh one keeps its complaint out of the output.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // The folder sits inside the temp folder so that the cleanup at the end takes it along. The
    // variable is set only when mkdir succeeded, and a value already in the environment is left
    // alone.
    const std::string runtime = folder + "/runtime";
    if (::mkdir(runtime.c_str(), 0700) == 0) ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  const double runStart = NowMs();

  // Order and names matter here: the first entry is also passed to MeasureMemory as the idle
  // picture for every row, and the name "photo" selects the row that is held to the naive target.
  std::vector<TPicture> pictures = {
      {"small", "227x209 baseline", 227, 209, TKind::Baseline, true},
      {"photo", "6000x4000 baseline", 6000, 4000, TKind::Baseline, true},
      {"big", "8000x8000 baseline", 8000, 8000, TKind::Baseline, true},
      {"progressive", "8000x8000 progressive", 8000, 8000, TKind::Progressive, false},
      {"grayscale", "8000x8000 grayscale", 8000, 8000, TKind::Grayscale, false},
      {"cmyk", "8000x8000 CMYK (YCCK)", 8000, 8000, TKind::CMYK, false},
      {"restart", "8000x8000 restart rows", 8000, 8000, TKind::Restart, false},
      {"truncated", "8000x8000 truncated 1/2", 8000, 8000, TKind::Truncated, false},
  };

  std::printf(
      "Velmor benchmark: every figure is the fastest (or, for memory, the one) of %d runs;\n"
      "each ratio compares figures measured in this same run.\n\n",
      rounds);
  std::printf("Test pictures (gradients plus noise, quality 90, 4:2:0) in %s/Ris\n",
              folder.c_str());
  // Must run before any measurement: later sections read Path and FileSize, which the table above
  // does not set. The loop takes a reference so that what is filled in stays in the vector.
  for (TPicture& p : pictures) {
    const double start = NowMs();
    if (!WritePicture(p, folder + "/Ris")) {
      std::fprintf(stderr, "bench: cannot write %s\n", p.Path.c_str());
      return 1;
    }
    std::printf("  %-24s %8.2f MB   written in %5.0f ms\n", p.Label.c_str(), p.FileSize / 1048576.0,
                NowMs() - start);
    // stdout is fully buffered when it goes to a file or pipe; flushing shows each row as soon as
    // it is done.
    std::fflush(stdout);
  }
  // The outside run needs only the pictures. It returns the status of RunOutside and skips the
  // sections and the tally below.
  if (outside) {
    const int status = RunOutside(self, folder, pictures, rounds);
    std::printf("\nWhole run: %.0f s.\n", (NowMs() - runStart) / 1000.0);
    // The variable counts by its presence, so even an empty value keeps the folder. FTW_PHYS stops
    // the walk from following symbolic links, which keeps the removal inside the temp folder.
    if (!std::getenv("VELMOR_BENCH_KEEP"))
      ::nftw(folder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    return status;
  }
  TTally tally;

  // Start-up first, while the machine is least warmed up by the bench's own work; the two
  // kinds of child alternate so that both see the same spells of load.
  std::vector<double> programProcess, programWindow, bareProcess, bareWindow;
  for (int r = 0; r < rounds; ++r) {
    const TStartup program = MeasureStartup(self, "program");
    const TStartup bare = MeasureStartup(self, "bare");
    programProcess.push_back(program.Process);
    programWindow.push_back(program.Window);
    bareProcess.push_back(bare.Process);
    bareWindow.push_back(bare.Window);
  }
  std::printf(
      "\nStart-up to the first painted window (offscreen), program vs a bare Qt window\n"
      "with stock widgets at the same places; target: within 1.2x\n");
  std::printf("  %-34s %9s %9s %7s %7s\n", "", "program", "bare Qt", "ratio", "target");
  {
    // Each best is picked on its own, so p and b may come from different rounds. With a bare
    // window at 50 ms the program may take about 60 ms.
    const double p = Best(programProcess), b = Best(bareProcess);
    std::printf("  %-34s %6.1f ms %6.1f ms %6.2fx  %s\n", "process spawn -> window painted", p, b,
                p / b, Verdict(tally.Count(p <= 1.2 * b)));
    // This span is already contained in the figure above, so it is printed without a target and
    // not counted in the tally.
    const double pw = Best(programWindow), bw = Best(bareWindow);
    std::printf("  %-34s %6.1f ms %6.1f ms %6.2fx  (part of the above)\n",
                "window created -> window painted", pw, bw, pw / bw);
  }
  std::fflush(stdout);

  std::printf(
      "\nPeak memory while the program shows each picture (one child process per picture,\n"
      "VmHWM over the press of the next button, reset through clear_refs; idle = VmRSS\n"
      "with a 227x209 picture shown); target: at most 8 MB above idle for baseline\n"
      "pictures; the file is read whole into memory by design, its size is shown beside;\n"
      "\"less file\" is the rise above idle without the file's bytes; MB = 2^20 bytes\n");
  std::printf("  %-24s %8s %8s %8s %10s %11s %10s  %s\n", "picture", "file", "idle", "peak",
              "above idle", "less file", "kept after", "target");
  for (const TPicture& p : pictures) {
    const TMemory m = MeasureMemory(self, folder, pictures.front(), p);
    const double file = p.FileSize / 1048576.0;
    // For example, an idle of 40960 KB and a peak of 51200 KB give 10.0 MB above idle. With a 4 MB
    // file that is 6.0 MB less the file, so the row reads MISSED with the note that it is met less
    // the file.
    const double above = MB(m.Peak - m.Idle);
    std::printf("  %-24s %5.1f MB %5.1f MB %5.1f MB %7.1f MB %8.1f MB %7.1f MB  ", p.Label.c_str(),
                file, MB(m.Idle), MB(m.Peak), above, above - file, MB(m.After - m.Idle));
    // A progressive picture spreads its coefficients over several scans, so the decoder has to
    // hold them all. The row shows the size of that buffer instead of a verdict and stays out of
    // the tally.
    if (p.Kind == TKind::Progressive)
      std::printf("none (coefficient buffer %.1f MB)\n",
                  CoefficientBufferBytes(p.Path) / 1048576.0);
    else if (tally.Count(above <= 8.0))
      std::printf("met\n");
    else
      std::printf("MISSED%s\n", above - file <= 8.0 ? " (met less the file)" : "");
    std::fflush(stdout);
  }

  double repaint = 0;
  const std::vector<TLatency> latency =
      MeasureLatency(pictures, folder, rounds, argc, argv, &repaint);
  std::printf(
      "\nNext-question latency: press of the next button until the picture is painted\n"
      "(227x209), against the floor (libjpeg alone decoding the same file at the same\n"
      "scale) and the naive path (full-size decode, then a smooth scale to 227x209);\n"
      "targets: within 1.1x of the floor; at least 2x faster than naive for 6000x4000\n");
  std::printf("  %-24s %5s %9s %9s %6s %7s %9s %8s %7s\n", "picture", "scale", "program", "floor",
              "ratio", "target", "naive", "speed-up", "target");
  // The two vectors are matched by index, so MeasureLatency has to return one entry per picture in
  // the same order.
  for (size_t i = 0; i < pictures.size(); ++i) {
    const TPicture& p = pictures[i];
    const TLatency& l = latency[i];
    // Division rounded up, giving the decode scale in eighths: 8000 pixels decoded to 1000 give
    // (8000 + 7999) / 8000 = 1, and 227 decoded to 227 give (1816 + 226) / 227 = 8.
    const int eighths = (l.ScaledWidth * 8 + p.Width - 1) / p.Width;
    std::printf("  %-24s %3d/8 %6.2f ms %6.2f ms %5.2fx %7s", p.Label.c_str(), eighths, l.Program,
                l.Floor, l.Program / l.Floor, Verdict(tally.Count(l.Program <= 1.1 * l.Floor)));
    // Without a positive naive figure the last columns stay blank. For "photo", a naive time of
    // 200 ms allows the program at most 100 ms.
    if (l.Naive > 0) {
      std::printf(" %6.1f ms %7.2fx", l.Naive, l.Naive / l.Program);
      if (p.Name == "photo") std::printf(" %7s", Verdict(tally.Count(l.Naive >= 2 * l.Program)));
    }
    std::printf("\n");
  }
  std::printf("  (a repaint of the whole window with its picture already decoded: %.2f ms)\n",
              repaint);

  const std::map<std::string, double> texts = MeasureTexts(self, folder, rounds);
  // The map is const, so operator[] is not available; a key that is absent reads as 0.0 instead of
  // throwing.
  auto text = [&](const std::string& key) { return texts.count(key) ? texts.at(key) : 0.0; };
  std::printf(
      "\nAbsurd answers against ordinary ones (interleaved in one child process): a question\n"
      "with five answers of 10 MB, plain or with an \"&\" near the start, against one with five\n"
      "of 8 characters; a hover is one repaint at once of an answer button as the pointer passes\n"
      "over the five; targets: a hover within 5 ms of the ordinary one, showing the question and\n"
      "a click within 100 ms\n");
  std::printf("  %-34s %9s %9s %8s %7s\n", "", "10 MB", "ordinary", "ratio", "target");
  for (const char* step : {"show", "click", "hover"}) {
    const double ordinary = text(std::string(step) + " short");
    // The limit is a margin in milliseconds added to the ordinary time, not a factor: an ordinary
    // hover of 2 ms allows 7 ms.
    const double limit = std::strcmp(step, "hover") == 0 ? 5.0 : 100.0;
    for (const char* kind : {"huge", "huge&"}) {
      const double huge = text(std::string(step) + " " + kind);
      // kind[4] is the terminating null for "huge" and the ampersand for "huge&", so it tells the
      // two labels apart.
      const std::string label = std::string(step) + (kind[4] ? ", with an \"&\"" : "");
      std::printf("  %-34s %6.2f ms %6.2f ms %7.1fx  %s\n", label.c_str(), huge, ordinary,
                  huge / ordinary, Verdict(tally.Count(huge <= ordinary + limit)));
    }
  }
  {
    const double huge = text("box huge"), ordinary = text("box short");
    std::printf(
        "\nError box of a count line that is no number (shown, then closed by a zero-time\n"
        "timer), a 10 MB line against \"twelve\"; target: within 100 ms\n");
    std::printf("  %-34s %6.2f ms %6.2f ms %7.1fx  %s\n", "10 MB count line", huge, ordinary,
                huge / ordinary, Verdict(tally.Count(huge <= ordinary + 100)));
  }
  std::printf(
      "\nReading a count line of zeros and \"12\" (open, read the line, convert), against plain\n"
      "reads of the same file; target: linear, each size's time per MB within 3x of 1 MB's\n");
  std::printf("  %-34s %9s %9s %8s %10s %7s\n", "", "program", "plain", "ratio", "per MB",
              "target");
  // The 1 MB row is the yardstick for the larger ones and is also checked against itself. If it
  // takes 8 ms, 10 MB may take 240 ms and 100 MB 2400 ms.
  const double perMB1 = text("count 1");
  for (int mb : {1, 10, 100}) {
    const double program = text("count " + std::to_string(mb));
    const double plain = text("plain " + std::to_string(mb));
    const std::string label = std::to_string(mb) + " MB count line";
    std::printf("  %-34s %6.1f ms %6.1f ms %7.1fx %7.2f ms  %s\n", label.c_str(), program, plain,
                program / plain, program / mb, Verdict(tally.Count(program / mb <= 3 * perMB1)));
  }

  std::printf(
      "\nAbsurd lines of 100 MB (a child process per run): the start press that reads and shows\n"
      "the question plus the answer click, against the same file read whole into fresh memory\n"
      "for a line that is kept (\"floor\") or read with plain reads for one that is not; peak\n"
      "memory above idle; \"growing\" is an answer line that a second writer lengthens by 300 MB\n"
      "while the quiz reads; targets: within 5x of the floor (4x of plain reads) and 100 ms, and\n"
      "a peak of at most the line's size and 48 MB (16 MB for a line that is not kept)\n");
  std::printf("  %-26s %9s %9s %7s %9s %7s\n", "", "program", "floor", "target", "peak", "target");
  for (const char* kind : {"answer", "growing", "picture", "count"}) {
    constexpr size_t kLineMb = 100;
    // Decides the reference, the time factor and the memory limit together. With a reference of 40
    // ms, a kept line may take 5 * 40 + 100 = 300 ms and peak at 148 MB; one that is not kept gets
    // 4 * 40 + 100 = 260 ms and 16 MB.
    const bool kept = std::strcmp(kind, "answer") == 0 || std::strcmp(kind, "growing") == 0;
    std::vector<double> program, floor;
    long peakKb = 0;
    for (int r = 0; r < rounds; ++r) {
      const TLine line = MeasureLine(self, folder, kind, kLineMb);
      program.push_back(line.Press + line.Answer);
      floor.push_back(kept ? line.Whole : line.Plain);
      // Memory takes the worst round where time takes the best, so a single run over the limit
      // misses the target. Starting from 0 means a peak below idle shows as 0.
      peakKb = std::max(peakKb, line.PeakKb - line.IdleKb);
    }
    const double p = Best(program), f = Best(floor), peak = MB(peakKb);
    const std::string label = std::string(kind) + (kept ? " line" : " line (not kept)");
    std::printf("  %-26s %6.1f ms %6.1f ms %7s %6.1f MB %7s\n", label.c_str(), p, f,
                Verdict(tally.Count(p <= (kept ? 5 : 4) * f + 100)), peak,
                Verdict(tally.Count(peak <= (kept ? kLineMb + 48.0 : 16.0))));
    std::fflush(stdout);
  }

  std::printf("\nTargets: %d met, %d missed. Whole run: %.0f s.\n", tally.Met, tally.Missed,
              (NowMs() - runStart) / 1000.0);
  if (std::getenv("VELMOR_BENCH_KEEP"))
    std::printf("Pictures kept in %s\n", folder.c_str());
  else
    ::nftw(folder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  return 0;
}
