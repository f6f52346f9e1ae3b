// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-maker: the window in which a teacher makes a quiz with velmor-quiz.
#include "MakerWindow.h"
#include "Translations.h"
#include "platform/RunTime.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The two programs that the window runs lie beside it, installed as built.
QString Beside(const char* Name) {
#ifdef _WIN32
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString(Name) + ".exe");
#else
  return QDir(QCoreApplication::applicationDirPath()).filePath(Name);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::puts("usage: velmor-maker [QUESTIONS-FILE]");
      return 0;
    }
    if (arg == "--version") {
      std::puts("velmor-maker " VELMOR_VERSION);
      return 0;
    }
  }
  QApplication application(argc, argv);
  InstallTranslations(application);
  TMakerWindow window(Beside("velmor-quiz"), Beside("velmor"));
  window.resize(900, 640);
  window.show();
  if (!args.empty()) window.OpenSource(QString::fromStdString(args.front()));
  return application.exec();
}
