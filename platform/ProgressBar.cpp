// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgressBar.h"

#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

TProgressBar::TProgressBar(TWinControl* Parent) : TControl(Parent) {
  setOrientation(Qt::Vertical);
  setTextVisible(false);
  setFocusPolicy(Qt::TabFocus);
  ApplyRange();
}

void TProgressBar::SetMax(int Value) {
  FMax = std::max(0, Value);
  FPosition = std::min(FPosition, FMax);
  ApplyRange();
}

void TProgressBar::SetPosition(int Value) {
  FPosition = std::clamp(Value, 0, FMax);
  ApplyRange();
}

void TProgressBar::StepIt() { SetPosition(FPosition + FStep); }

void TProgressBar::ApplyRange() {
  // A new range can make QProgressBar reset itself, which paints at once, and a paint at once
  // also draws every control of the window that is marked for repaint, in the middle of the
  // handler that marked them. With updates held off the bar is only marked, when they are
  // turned on again.
  const bool updates = updatesEnabled();
  setUpdatesEnabled(false);
  // Qt shows a busy animation for the range 0..0. Only the range is given to Qt: the bar draws
  // its position itself, and a screen reader reads it in the bar's name, so Qt's value is left
  // unset; its value events would reach the screen reader for a bar that offers no value.
  setRange(0, FMax == 0 ? 1 : FMax);
  setUpdatesEnabled(updates);
}

// Qt's styles draw the bar in their own colours and shading; the bar colour must show as it is.
void TProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return;
  painter.fillRect(0, 0, w, h, ToQColor(clBtnHighlight));
  painter.fillRect(0, 0, w - 1, 1, ToQColor(clBtnShadow));
  painter.fillRect(0, 0, 1, h - 1, ToQColor(clBtnShadow));
  const int innerW = w - 2, innerH = h - 2;
  if (innerW <= 0 || innerH <= 0) return;
  painter.fillRect(1, 1, innerW, innerH, ToQColor(clBtnFace));
  if (FMax <= 0) return;
  // Rounded to the nearest row, a half away from zero.
  const int filled = int((int64_t(innerH) * FPosition * 2 + FMax) / (int64_t(FMax) * 2));
  if (filled > 0) painter.fillRect(1, 1 + innerH - filled, innerW, filled, ToQColor(FBarColor));
}
