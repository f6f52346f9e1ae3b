// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Types.h"

#include <QApplication>
#include <QPalette>

// Ordinary colours pass through with their top byte cleared, while system colours are looked up in
// the application's palette on each call, so a changed palette takes effect at the next lookup.
TColor ColorToRGB(TColor Color) {
  if (!IsSystemColor(Color)) return Color & 0x00FFFFFFu;
  const QPalette palette = QApplication::palette();
  QColor c;
  // The low byte picks the role: 0x0F is 15, the button face; an unlisted index gets the window
  // colour.
  switch (Color & 0xFF) {
    case 4:
      c = palette.color(QPalette::Active, QPalette::Window);
      break;  // menu
    case 8:
      c = palette.color(QPalette::Active, QPalette::WindowText);
      break;  // window text
    case 15:
      c = palette.color(QPalette::Active, QPalette::Button);
      break;  // button face
    case 16:
      c = palette.color(QPalette::Active, QPalette::Dark);
      break;  // button shadow
    case 20:
      c = palette.color(QPalette::Active, QPalette::Light);
      break;  // button highlight
    default:
      c = palette.color(QPalette::Active, QPalette::Window);
      break;
  }
  return ColorRGB(c.red(), c.green(), c.blue());
}
