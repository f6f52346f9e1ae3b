// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"
#include "platform/Types.h"

#include <cstdint>

enum TGradientDirection : uint8_t {
  gdTopToBottom = 0,
  gdBottomToTop = 1,
  gdLeftToRight = 2,
  gdRightToLeft = 3
};

int32_t Max(int32_t A, int32_t B);
int32_t Min(int32_t A, int32_t B);
int32_t RectHeight(const TRect& R);
int32_t RectWidth(const TRect& R);

// Shades ARect in up to Steps bands from StartColor to EndColor along Direction.
void GradientFill(TCanvas& Canvas, const TRect& ARect, TColor StartColor, TColor EndColor,
                  TGradientDirection Direction, uint8_t Steps);
