// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's X client: runs a program under the X server named by DISPLAY (an Xvfb with no
// window manager), presses keys through the XTEST extension as a keyboard would, and times
// what reaches the screen by reading the window's pixels back, over and over.
//
//   velmor_xprobe frame <folder> <program> [<args>...]
//     starts the program in the folder, waits until its window has stayed unchanged for half a
//     second, prints the window's size and writes its pixels to <folder>/frame.raw.
//   velmor_xprobe startup <frame.raw> <folder> <program> [<args>...]
//     starts the program and prints the milliseconds from the start until its window shows
//     exactly the frame written before: the first full frame.
//   velmor_xprobe press <folder> <program> [<args>...]
//     starts the quiz, ticks "Uk" with Space, holds Space down on the start button and prints
//     the milliseconds from the key's release (which clicks the button) until the first answer
//     caption shows and until the question picture shows.
//
// Every program is ended once measured. Exits 1 when something does not happen in time.

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The program under measurement, ended on every way out.
pid_t Child = 0;

void EndChild() {
  if (Child <= 0) return;
  ::kill(Child, SIGTERM);
  int status = 0;
  while (::waitpid(Child, &status, 0) < 0 && errno == EINTR) {
  }
  Child = 0;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "xprobe: %s\n", what);
  EndChild();
  std::exit(1);
}

struct TRect {
  int X, Y, W, H;
};

class TProbe {
public:
  TProbe() : FConnection(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(FConnection)) Fail("cannot connect to the X server");
    FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
    for (xcb_window_t w : Children()) FBefore.insert(w);
  }
  ~TProbe() {
    Stop();
    xcb_disconnect(FConnection);
  }
  TProbe(const TProbe&) = delete;
  TProbe& operator=(const TProbe&) = delete;

  // Starts the program in the folder; returns the time of the start.
  double Start(const std::string& folder, char** argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const double start = NowMs();
    if (posix_spawn(&Child, argv[0], &actions, nullptr, argv, environ) != 0)
      Fail("cannot start the program");
    posix_spawn_file_actions_destroy(&actions);
    return start;
  }

  void Stop() { EndChild(); }

  // The program's window once it is mapped: a top-level window that was not there before.
  xcb_window_t FindWindow(double deadline) {
    for (;;) {
      for (xcb_window_t w : Children()) {
        if (FBefore.count(w)) continue;
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
            FConnection, xcb_get_window_attributes(FConnection, w), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (!viewable) continue;
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, w), nullptr);
        if (g) {
          FWindow = w;
          FSize = {0, 0, g->width, g->height};
          std::free(g);
          return w;
        }
      }
      if (NowMs() > deadline) Fail("no window appeared");
    }
  }

  TRect Size() const { return FSize; }

  // The pixels of a rectangle of the window, as the server holds them.
  std::vector<uint8_t> Grab(const TRect& r) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        FConnection,
        xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FWindow, int16_t(r.X), int16_t(r.Y),
                      uint16_t(r.W), uint16_t(r.H), ~0u),
        nullptr);
    if (!image) return {};
    const uint8_t* data = xcb_get_image_data(image);
    std::vector<uint8_t> pixels(data, data + xcb_get_image_data_length(image));
    std::free(image);
    return pixels;
  }

  // Waits until the whole window has not changed for quietMs.
  std::vector<uint8_t> Settle(double quietMs, double deadline) {
    std::vector<uint8_t> last = Grab(FSize);
    double since = NowMs();
    while (NowMs() - since < quietMs) {
      if (NowMs() > deadline) Fail("the window does not settle");
      ::usleep(5000);
      std::vector<uint8_t> now = Grab(FSize);
      if (now != last) {
        last = std::move(now);
        since = NowMs();
      }
    }
    return last;
  }

  void Focus() {
    xcb_set_input_focus(FConnection, XCB_INPUT_FOCUS_POINTER_ROOT, FWindow, XCB_CURRENT_TIME);
    Sync();
  }

  void Key(bool press) {
    xcb_test_fake_input(FConnection, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, SpaceKeycode(),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(FConnection);
  }

  void Sync() {
    std::free(xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
  }

private:
  std::vector<xcb_window_t> Children() {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(FConnection, xcb_query_tree(FConnection, FRoot), nullptr);
    if (!tree) Fail("cannot list the windows");
    const xcb_window_t* c = xcb_query_tree_children(tree);
    std::vector<xcb_window_t> children(c, c + xcb_query_tree_children_length(tree));
    std::free(tree);
    return children;
  }

  xcb_keycode_t SpaceKeycode() {
    if (FSpace) return FSpace;
    const xcb_setup_t* setup = xcb_get_setup(FConnection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        FConnection, xcb_get_keyboard_mapping(FConnection, setup->min_keycode, uint8_t(count)),
        nullptr);
    if (!map) Fail("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    for (int k = 0; k < count && !FSpace; ++k) {
      for (int i = 0; i < map->keysyms_per_keycode; ++i) {
        if (syms[k * map->keysyms_per_keycode + i] == 0x20)
          FSpace = xcb_keycode_t(setup->min_keycode + k);
      }
    }
    std::free(map);
    if (!FSpace) Fail("no key for Space");
    return FSpace;
  }

  xcb_connection_t* FConnection;
  xcb_window_t FRoot = 0;
  xcb_window_t FWindow = 0;
  TRect FSize{};
  std::set<xcb_window_t> FBefore;
  xcb_keycode_t FSpace = 0;
};

int Frame(const std::string& folder, char** program) {
  TProbe probe;
  const double start = probe.Start(folder, program);
  probe.FindWindow(start + 30000);
  const std::vector<uint8_t> frame = probe.Settle(500, start + 60000);
  std::ofstream(folder + "/frame.raw", std::ios::binary)
      .write(reinterpret_cast<const char*>(frame.data()), std::streamsize(frame.size()));
  std::printf("%d %d\n", probe.Size().W, probe.Size().H);
  return 0;
}

int Startup(const std::string& framePath, const std::string& folder, char** program) {
  std::ifstream file(framePath, std::ios::binary);
  const std::vector<uint8_t> frame((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  if (frame.empty()) Fail("no frame to wait for");
  TProbe probe;
  const double start = probe.Start(folder, program);
  probe.FindWindow(start + 30000);
  while (probe.Grab(probe.Size()) != frame) {
    if (NowMs() > start + 30000) Fail("the window never showed its full frame");
  }
  std::printf("%.3f\n", NowMs() - start);
  return 0;
}

// The quiz window's answer caption (xpButton2) and the middle of its question picture, between
// the credit lines that the start press hides.
const TRect kAnswer = {14, 245, 255, 27};
const TRect kPicture = {29, 90, 227, 100};

int Press(const std::string& folder, char** program) {
  TProbe probe;
  const double start = probe.Start(folder, program);
  probe.FindWindow(start + 30000);
  probe.Settle(300, start + 60000);
  probe.Focus();
  // The first tab stop, the "Uk" box, has the focus: Space ticks it and moves the focus to
  // the start button.
  probe.Key(true);
  probe.Key(false);
  probe.Settle(300, NowMs() + 30000);
  probe.Key(true);
  probe.Settle(200, NowMs() + 30000);
  const std::vector<uint8_t> answer = probe.Grab(kAnswer);
  const std::vector<uint8_t> picture = probe.Grab(kPicture);
  const double pressed = NowMs();
  probe.Key(false);
  double answerMs = 0, pictureMs = 0;
  while (answerMs == 0 || pictureMs == 0) {
    const bool answerChanged = answerMs == 0 && probe.Grab(kAnswer) != answer;
    const bool pictureChanged = pictureMs == 0 && probe.Grab(kPicture) != picture;
    const double now = NowMs() - pressed;
    if (answerChanged) answerMs = now;
    if (pictureChanged) pictureMs = now;
    if (now > 60000) Fail("the question did not show");
  }
  std::printf("%.3f %.3f\n", answerMs, pictureMs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "frame" && argc >= 4) return Frame(argv[2], argv + 3);
  if (mode == "startup" && argc >= 5) return Startup(argv[2], argv[3], argv + 4);
  if (mode == "press" && argc >= 4) return Press(argv[2], argv + 3);
  std::fprintf(stderr,
               "usage: velmor_xprobe frame FOLDER PROGRAM... | startup FRAME FOLDER PROGRAM... | "
               "press FOLDER PROGRAM...\n");
  return 2;
}
