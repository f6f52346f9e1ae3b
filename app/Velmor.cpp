// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "platform/RunTime.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  // The quiz takes no arguments; these two answer before any window or display is needed, and
  // every other argument is ignored.
  for (int i = 1; i < argc; ++i) {
    const bool version = std::strcmp(argv[i], "--version") == 0;
    const bool help = std::strcmp(argv[i], "--help") == 0;
    if (!version && !help) continue;
    UseParentConsole();
    std::puts(version ? "velmor " VELMOR_VERSION
                      : "usage: velmor [--version | --help]: the quiz, reading Ris/vopruk.txt or "
                        "Ris/voprru.txt below the current folder");
    return 0;
  }
  TApplication application(argc, argv);
  application.Initialize();
  if (!Guarded([&application] { application.CreateForm(Form1); })) return 1;
  return application.Run();
}
