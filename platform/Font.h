// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Types.h"

#include <QFont>
#include <string>

// A font as the controls describe it: face name, character height in pixels, style and colour.
class TFont {
public:
  std::string Name = "MS Sans Serif";
  int Height = 11;
  bool Bold = false;
  bool Italic = false;
  TColor Color = clWindowText;

  void Assign(const TFont& Source) { *this = Source; }
  bool operator==(const TFont& O) const {
    return Name == O.Name && Height == O.Height && Bold == O.Bold && Italic == O.Italic &&
           Color == O.Color;
  }

  // The installed font that stands for this one, at the same pixel height.
  QFont ToQFont() const;
};

// The installed family that draws a face name of the window layout: the name itself on
// Windows, a metric-compatible font with Cyrillic glyphs for the Windows faces on Linux.
QString SubstituteFamily(const std::string& Name);
