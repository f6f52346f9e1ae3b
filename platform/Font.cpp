// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Font.h"

#include "platform/Win1251.h"

QString SubstituteFamily(const std::string& Name) {
#ifndef _WIN32
  // The two faces of the window layout are Windows fonts; on Linux these metric-compatible
  // fonts with Cyrillic glyphs stand for them. Windows has its own.
  if (Name == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  if (Name == "Times New Roman") return QStringLiteral("Liberation Serif");
#endif
  return Win1251ToUnicode(Name);
}

QFont TFont::ToQFont() const {
  QFont font(SubstituteFamily(Name));
  font.setPixelSize(Height > 0 ? Height : 1);
  font.setBold(Bold);
  font.setItalic(Italic);
  font.setKerning(false);
  return font;
}
