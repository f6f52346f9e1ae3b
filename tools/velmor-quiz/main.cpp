// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz: makes and checks quiz folders for the quiz program.
#include "Check.h"
#include "Describe.h"
#include "Make.h"
#include "ToolTranslation.h"
#include "platform/RunTime.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The usage text, translated where it is printed, once the application exists.
const char kUsage[] = QT_TRANSLATE_NOOP(
    "velmor-quiz",
    "usage: velmor-quiz check [FOLDER]\n"
    "       velmor-quiz make SOURCE [FOLDER] [--lang uk|ru] [--from velmor|aiken]\n"
    "                        [--substitute] [--force] [--launcher]\n"
    "       velmor-quiz describe [--output FILE] FOLDER\n"
    "       velmor-quiz describe --apply FILE FOLDER\n"
    "       velmor-quiz --help | --version\n"
    "\n"
    "check  reads FOLDER/Ris (default: the current folder) as the quiz will and reports every\n"
    "       problem as FILE:LINE: question N: error|warning: TEXT [kind], then one line per\n"
    "       question file. Exit status 0: no errors, 1: errors found, 2: could not run.\n"
    "make   turns the UTF-8 text SOURCE into FOLDER/Ris (default: the current folder): the\n"
    "       question file of the language (--lang, default uk) and one picture per question.\n"
    "       See man velmor-quiz for the source format.\n"
    "describe  writes a text file (default FOLDER/questions-described.txt) with each question's\n"
    "       picture name and its text, as the picture carries it or read by OCR, to correct;\n"
    "       --apply stores the texts of FILE in the pictures, for screen readers to read.\n");

// Qt needs a platform even to measure text; a tool that runs over SSH or on a server must not
// depend on a display, so the offscreen platform is the default. Windows always has its
// desktop, whose fonts the quiz there draws with, so the tool measures with them too.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  // Qt's notes about the session (no runtime folder, no display) are no concern of a teacher.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::cerr << "velmor-quiz: " << message.toStdString() << "\n";
  });
#ifndef _WIN32
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  return std::make_unique<QApplication>(argc, argv);
}

int UsageError(const std::string& text) {
  std::cerr << "velmor-quiz: " << text << "\n"
            << QCoreApplication::translate("velmor-quiz", kUsage).toStdString();
  return 2;
}

// Whether an argument is an option rather than a file or folder: "-" alone names no option.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

int UnknownOption(const std::string& arg) {
  return UsageError(QCoreApplication::translate("velmor-quiz", "unknown option %1")
                        .arg(QString::fromStdString(arg))
                        .toStdString());
}

int Check(const std::vector<std::string>& args) {
  if (args.size() > 1)
    return UsageError(
        QCoreApplication::translate("velmor-quiz", "check takes at most one folder").toStdString());
  const std::string folder = args.empty() ? "." : args[0];
  try {
    const TCheckReport report = CheckFolder(folder);
    PrintReport(report, std::cout);
    return report.Errors() > 0 ? 1 : 0;
  } catch (const TCheckFailure& failure) {
    std::cerr << "velmor-quiz: " << failure.Text << "\n";
    return 2;
  }
}

int Make(const std::vector<std::string>& args) {
  TMakeOptions options;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i], value;
    const size_t equals = arg.find('=');
    const bool takesValue = arg.rfind("--lang", 0) == 0 || arg.rfind("--from", 0) == 0;
    if (takesValue && equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg.resize(equals);
    } else if (takesValue) {
      if (i + 1 >= args.size())
        return UsageError(QCoreApplication::translate("velmor-quiz", "%1 needs a value")
                              .arg(QString::fromStdString(arg))
                              .toStdString());
      value = args[++i];
    }
    if (arg == "--lang") {
      if (value != "uk" && value != "ru")
        return UsageError(
            QCoreApplication::translate("velmor-quiz", "--lang is uk or ru").toStdString());
      options.Language = value;
    } else if (arg == "--from") {
      if (value == "velmor")
        options.Format = TSourceFormat::Velmor;
      else if (value == "aiken")
        options.Format = TSourceFormat::Aiken;
      else
        return UsageError(
            QCoreApplication::translate("velmor-quiz", "--from is velmor or aiken").toStdString());
    } else if (arg == "--substitute") {
      options.Substitute = true;
    } else if (arg == "--force") {
      options.Force = true;
    } else if (arg == "--launcher") {
      options.Launcher = true;
    } else if (arg == "--progress") {
      options.Progress = true;
    } else if (IsOption(arg)) {
      return UnknownOption(arg);
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty() || positional.size() > 2)
    return UsageError(QCoreApplication::translate("velmor-quiz",
                                                  "make takes a source file and at most one folder")
                          .toStdString());
  options.Source = positional[0];
  if (positional.size() == 2) options.Folder = positional[1];
  return MakeQuiz(options, std::cout, std::cerr);
}

int Describe(const std::vector<std::string>& args) {
  std::string apply, output;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--apply" || arg == "--output") {
      if (i + 1 >= args.size())
        return UsageError(QCoreApplication::translate("velmor-quiz", "%1 needs a file")
                              .arg(QString::fromStdString(arg))
                              .toStdString());
      (arg == "--apply" ? apply : output) = args[++i];
    } else if (arg.rfind("--apply=", 0) == 0) {
      apply = arg.substr(8);
    } else if (arg.rfind("--output=", 0) == 0) {
      output = arg.substr(9);
    } else if (IsOption(arg)) {
      return UnknownOption(arg);
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 1)
    return UsageError(
        QCoreApplication::translate("velmor-quiz", "describe takes one quiz folder").toStdString());
  if (!apply.empty() && !output.empty())
    return UsageError(
        QCoreApplication::translate("velmor-quiz", "--apply takes no --output").toStdString());
  if (!apply.empty()) return ApplyDescriptions(apply, positional[0], std::cout, std::cerr);
  return DescribeFolder(positional[0], output, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  UseUtf8Console();
  std::vector<std::string> args = ProgramArguments(argc, argv);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      // No application exists yet to install a translator in, so the usage text is looked up
      // in one of its own.
      QTranslator translator;
      QString usage;
      if (translator.load(QLocale::system(), "velmor-quiz", "_", ":/translations"))
        usage = translator.translate("velmor-quiz", kUsage);
      std::fputs(usage.isEmpty() ? kUsage : usage.toStdString().c_str(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::puts("velmor-quiz " VELMOR_VERSION);
      return 0;
    }
  }
  // The application comes first, so that even a usage error speaks the teacher's language.
  auto application = MakeApplication(argc, argv);
  InstallToolTranslation(*application, QLocale::system());
  if (args.empty())
    return UsageError(QCoreApplication::translate("velmor-quiz", "no command given").toStdString());
  const std::string command = args[0];
  args.erase(args.begin());
  if (command != "check" && command != "make" && command != "describe")
    return UsageError(QCoreApplication::translate("velmor-quiz", "unknown command \"%1\"")
                          .arg(QString::fromStdString(command))
                          .toStdString());

#ifndef _WIN32
  // A write beyond the session's file-size limit then fails with an error that make reports,
  // instead of ending the tool without a word.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  try {
    if (command == "describe") return Describe(args);
    return command == "check" ? Check(args) : Make(args);
  } catch (const std::exception& error) {
    std::cerr << "velmor-quiz: " << error.what() << "\n";
    return 2;
  }
}
