// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ErrorBox.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

// Records what would have gone into the error box, for the life of the object.
class RecordingReporter {
public:
  RecordingReporter();
  ~RecordingReporter();
  RecordingReporter(const RecordingReporter&) = delete;
  RecordingReporter& operator=(const RecordingReporter&) = delete;

  std::vector<std::string> Texts;
  std::vector<std::string> Captions;

private:
  TErrorReporter FPrevious;
};

// The folder of committed test inputs (tests/data).
QString TestDataPath(const QString& name);

// Writes bytes to a file, creating its folder; returns false when that fails.
bool WriteFileBytes(const QString& path, const std::string& bytes);
// The bytes of a file; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);

// What a program printed, read as UTF-8 with LF line ends: a Windows console program ends its
// lines with CR LF.
QString PrintedText(const QByteArray& bytes);

// How a run of the teacher's tool (the program VELMOR_QUIZ names) ended: its exit status (-1
// when it crashed or did not end in time) and what it printed.
struct TToolRun {
  int Status = -1;
  QString Out;
  QString Err;
};

// Waits for a started run of the tool to end, at most TimeoutMs.
TToolRun FinishedToolRun(QProcess& process, int TimeoutMs = 120000);
// Runs the tool with these arguments and waits for it.
TToolRun RunQuizTool(const QStringList& arguments, const QProcessEnvironment& environment =
                                                       QProcessEnvironment::systemEnvironment());
// The run's status and output, for a failure message.
QString Describe(const TToolRun& run);

#ifdef _WIN32
// Whether the Windows program runs under Wine, whose system calls differ from Windows' in a
// few error codes.
bool RunsUnderWine();
// The system's own sentence for a Windows error code, from its message table, as error texts
// quote it: without its closing full stop and line break; "System error N" where it has none.
QString SystemText(int code);
#endif
