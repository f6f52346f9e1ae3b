// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ErrorBox.h"

#include <QString>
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
