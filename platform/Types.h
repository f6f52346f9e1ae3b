// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QWidget;

// A control that holds other controls: the window, a panel. Every control is created on one,
// its owner, which frees it.
using TWinControl = QWidget;

// Rectangles in pixels; Right and Bottom are exclusive.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TRect& O) const {
    return Left == O.Left && Top == O.Top && Right == O.Right && Bottom == O.Bottom;
  }
};

inline TRect Rect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  return TRect{Left, Top, Right, Bottom};
}

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
};

// A colour: red + 256 * green + 65536 * blue for a plain colour; a high byte of 0xFF marks a
// system colour whose index is in the low byte, resolved to the desktop's value when drawn.
using TColor = uint32_t;

constexpr TColor ColorRGB(int R, int G, int B) {
  return TColor(R & 0xFF) | (TColor(G & 0xFF) << 8) | (TColor(B & 0xFF) << 16);
}
constexpr int GetRValue(TColor C) { return int(C & 0xFF); }
constexpr int GetGValue(TColor C) { return int((C >> 8) & 0xFF); }
constexpr int GetBValue(TColor C) { return int((C >> 16) & 0xFF); }
constexpr bool IsSystemColor(TColor C) { return (C >> 24) == 0xFF; }

constexpr TColor clBlack = ColorRGB(0, 0, 0);
constexpr TColor clRed = ColorRGB(255, 0, 0);
constexpr TColor clLime = ColorRGB(0, 255, 0);
constexpr TColor clGreen = ColorRGB(0, 128, 0);
constexpr TColor clNavy = ColorRGB(0, 0, 128);
constexpr TColor clGray = ColorRGB(128, 128, 128);
constexpr TColor clSilver = ColorRGB(192, 192, 192);
constexpr TColor clWhite = ColorRGB(255, 255, 255);

constexpr TColor clSystemColor = 0xFF000000u;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnHighlight = clSystemColor | 20;

// Resolves a system colour to the current palette's plain value; plain colours pass unchanged.
TColor ColorToRGB(TColor Color);
