// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolSupport.h"

#include <QDir>
#include <QFontInfo>

// Turns the quiet failures of Qt's font matching, image saving and folder creation into ToolError
// exceptions, so callers need not check results.
QFont RequireFont(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  // QFontInfo reports the family actually matched, while the QFont itself would just repeat the
  // requested name.
  const QFontInfo info(font);
  if (info.family() != family)
    throw ToolError(
        QStringLiteral("font \"%1\" is not installed (got \"%2\")").arg(family, info.family()));
  return font;
}

void SaveImage(const QImage& image, const QString& path, const char* format, int quality) {
  if (!image.save(path, format, quality))
    throw ToolError(QStringLiteral("cannot write %1").arg(path));
}

QString OutputPath(const QString& folder, const QString& fileName) {
  QDir dir(folder);
  // The path "." makes mkpath create the folder itself, along with missing parents.
  if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
    throw ToolError(QStringLiteral("cannot create folder %1").arg(folder));
  // Only joins the names; an absolute fileName would come back without the folder.
  return dir.filePath(fileName);
}
