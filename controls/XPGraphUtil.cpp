// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/XPGraphUtil.h"

#include <cstdlib>

// Small integer and rectangle helpers, and a gradient painter built on them. GradientFill cuts the
// rectangle into equal solid bands, blends each band's colour channel by channel with MulDiv, and
// covers the pixels left over by the division with the far colour. Nothing is kept between calls,
// but the canvas's pen is left solid and in copy mode.
int32_t Max(int32_t A, int32_t B) { return A > B ? A : B; }
int32_t Min(int32_t A, int32_t B) { return A < B ? A : B; }
int32_t RectHeight(const TRect& R) { return R.Bottom - R.Top; }
int32_t RectWidth(const TRect& R) { return R.Right - R.Left; }

namespace {

// A * B / C rounded to the nearest integer, halves away from zero.
int MulDiv(int A, int B, int C) {
  // The product is formed in 64 bits so that it cannot overflow. Rounding works on magnitudes and
  // the sign is put back last: -5 / 2 becomes (10 + 2) / 4 = 3, then -3. C must not be zero.
  const long long num = static_cast<long long>(A) * B;
  const long long q =
      (std::llabs(num) * 2 + std::llabs(C)) / (2 * std::llabs(static_cast<long long>(C)));
  return static_cast<int>((num < 0) != (C < 0) ? -q : q);
}

}  // namespace

void GradientFill(TCanvas& Canvas, const TRect& ARect, TColor StartColor, TColor EndColor,
                  TGradientDirection Direction, uint8_t Steps) {
  if (ARect.IsEmpty()) return;
  if (Steps < 2) {
    Canvas.FillSolid(ARect, StartColor);
    return;
  }
  // Swapping the end colours lets the loop below run from the top or left edge for all four
  // directions.
  const bool reversed = Direction == gdBottomToTop || Direction == gdRightToLeft;
  const TColor nearColor = ColorToRGB(reversed ? EndColor : StartColor);
  const TColor farColor = ColorToRGB(reversed ? StartColor : EndColor);
  const int dR = GetRValue(farColor) - GetRValue(nearColor);
  const int dG = GetGValue(farColor) - GetGValue(nearColor);
  const int dB = GetBValue(farColor) - GetBValue(nearColor);

  const bool vertical = Direction == gdTopToBottom || Direction == gdBottomToTop;
  const int extent = vertical ? RectHeight(ARect) : RectWidth(ARect);
  // Never more bands than pixels, yet at least 2 so that n - 1 can divide. An extent of 1 gives
  // band 0, so the loop is skipped and the rest paints that pixel.
  const int n = Max(2, Min(Steps, extent));
  const int band = extent / n;

  Canvas.Pen.Style = psSolid;
  Canvas.Pen.Mode = pmCopy;

  if (band > 0) {
    for (int i = 0; i < n; ++i) {
      const TColor color = ColorRGB(GetRValue(nearColor) + MulDiv(i, dR, n - 1),
                                    GetGValue(nearColor) + MulDiv(i, dG, n - 1),
                                    GetBValue(nearColor) + MulDiv(i, dB, n - 1));
      if (vertical)
        Canvas.FillSolid(
            Rect(ARect.Left, ARect.Top + i * band, ARect.Right, ARect.Top + (i + 1) * band), color);
      else
        Canvas.FillSolid(
            Rect(ARect.Left + i * band, ARect.Top, ARect.Left + (i + 1) * band, ARect.Bottom),
            color);
    }
  }
  // With 100 pixels and 16 steps, the bands are 6 pixels each and cover 96; the last 4 are filled
  // here.
  const int rest = extent % n;
  if (rest > 0) {
    if (vertical)
      Canvas.FillSolid(Rect(ARect.Left, ARect.Bottom - rest, ARect.Right, ARect.Bottom), farColor);
    else
      Canvas.FillSolid(Rect(ARect.Right - rest, ARect.Top, ARect.Right, ARect.Bottom), farColor);
  }
}
