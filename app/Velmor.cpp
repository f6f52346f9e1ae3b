// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuizTexts.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "platform/RunTime.h"

#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef _WIN32
namespace {

// Qt ends the program with an abort and a long text when its platform plugin finds no display
// to connect to; a pupil's or teacher's terminal gets one line and the exit status 1 instead.
// Windows always has its desktop. The plugin's notes before that end are held back, and shown
// only when the window system starts after all.
QStringList HeldNotes;

void NoDisplay(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type != QtFatalMsg) {
    HeldNotes << Message;
    return;
  }
  const char* display = std::getenv("DISPLAY");
  if (display && *display)
    std::fprintf(stderr,
                 "velmor: cannot open a window: the display %s cannot be reached; start the quiz "
                 "from the desktop\n",
                 display);
  else
    std::fprintf(stderr,
                 "velmor: cannot open a window: there is no display (DISPLAY is not set); start "
                 "the quiz from the desktop\n");
  std::_Exit(1);
}

}  // namespace
#endif

int main(int argc, char** argv) {
  // The quiz takes no arguments; these two answer before any window or display is needed, and
  // every other argument is ignored.
  for (int i = 1; i < argc; ++i) {
    const bool version = std::strcmp(argv[i], "--version") == 0;
    const bool help = std::strcmp(argv[i], "--help") == 0;
    if (!version && !help) continue;
    UseParentConsole();
    if (version)
      std::puts("velmor " VELMOR_VERSION);
    else
      std::printf(
          "usage: velmor [--version | --help]: the quiz, reading %s or %s below the "
          "current folder\n",
          kUkrainian.QuestionFileName, kRussian.QuestionFileName);
    return 0;
  }
#ifndef _WIN32
  const QtMessageHandler previous = qInstallMessageHandler(NoDisplay);
#endif
  TApplication application(argc, argv);
#ifndef _WIN32
  qInstallMessageHandler(previous);
  for (const QString& note : HeldNotes) std::fprintf(stderr, "%s\n", qPrintable(note));
#endif
  application.Initialize();
  if (!Guarded([&application] { application.CreateForm(Form1); })) return 1;
  return application.Run();
}
