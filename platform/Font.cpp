// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Font.h"

#include "platform/Win1251.h"

QString SubstituteFamily(const std::string& Name) {
  // The two faces of the window layout do not exist here; these metric-compatible fonts
  // carry Cyrillic glyphs.
  if (Name == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  if (Name == "Times New Roman") return QStringLiteral("Liberation Serif");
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
