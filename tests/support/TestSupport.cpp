// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Supports the tests with a recorder for error reports, whole-file reading and writing, and runs
// of the quiz tool. The recorder swaps itself in as the error reporter when made, and its handler
// appends to the recorder's own lists. A tool run starts the program, waits for it, and turns its
// exit and output into one record that can be printed on failure. On Windows there are also
// helpers for system error sentences and for telling Wine apart.
RecordingReporter::RecordingReporter() {
  FPrevious = SetErrorReporter([this](const std::string& caption, const std::string& text) {
    Captions.push_back(caption);
    Texts.push_back(text);
  });
}

// Puts back the reporter found at construction, so nested recorders must go in reverse order of
// their making.
RecordingReporter::~RecordingReporter() { SetErrorReporter(std::move(FPrevious)); }

QString TestDataPath(const QString& name) {
  return QDir(qEnvironmentVariable("VELMOR_TEST_DATA")).filePath(name);
}

bool WriteFileBytes(const QString& path, const std::string& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PrintedText(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
#ifdef _WIN32
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
  return text;
}

TToolRun FinishedToolRun(QProcess& process, int TimeoutMs) {
  TToolRun run;
  // A timeout or a failed start returns the untouched record: status -1 and no output.
  if (!process.waitForFinished(TimeoutMs)) return run;
  run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.Out = PrintedText(process.readAllStandardOutput());
  run.Err = PrintedText(process.readAllStandardError());
  return run;
}

TToolRun RunQuizTool(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(qEnvironmentVariable("VELMOR_QUIZ"), arguments);
  return FinishedToolRun(process);
}

QString Describe(const TToolRun& run) {
  // The two outputs go in with one call, so a "%3" printed by the tool stays as it is.
  return QString("status %1\nstdout:\n%2\nstderr:\n%3").arg(run.Status).arg(run.Out, run.Err);
}

#ifdef _WIN32
bool RunsUnderWine() {
  // Wine's own system library names its version; Windows' has no such entry.
  const HMODULE system = GetModuleHandleW(L"ntdll.dll");
  return system && GetProcAddress(system, "wine_get_version");
}

QString SystemText(int code) {
  wchar_t* text = nullptr;
  // The system allocates the buffer and stores its address in text, hence the cast and the
  // LocalFree below. Inserts are ignored because no arguments are passed for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, DWORD(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  QString sentence = length ? QString::fromWCharArray(text, qsizetype(length)).trimmed()
                            : QStringLiteral("System error %1").arg(code);
  if (text) LocalFree(text);
  // The trimming above has removed the line break, so a full stop is now the last character.
  if (sentence.endsWith('.')) sentence.chop(1);
  return sentence;
}
#endif
