// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RecordingReporter::RecordingReporter() {
  FPrevious = SetErrorReporter([this](const std::string& caption, const std::string& text) {
    Captions.push_back(caption);
    Texts.push_back(text);
  });
}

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
