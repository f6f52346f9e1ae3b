// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <stdexcept>

// Helpers shared by the generators. Every failure throws ToolError, which main() prints and
// turns into a non-zero exit status, so that a regeneration never leaves a half-written set
// of files unnoticed.

class ToolError : public std::runtime_error {
public:
  explicit ToolError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A font of the given installed family. Throws when fontconfig would substitute another
// family, because the committed pictures must look the same on every machine that rebuilds
// them.
QFont RequireFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Saves the image as "JPG" (with the quality) or "PNG", creating nothing else; throws when the
// file cannot be written.
void SaveImage(const QImage& image, const QString& path, const char* format, int quality = -1);

// The path of a file in a folder, with the folder created when it does not exist yet.
QString OutputPath(const QString& folder, const QString& fileName);
