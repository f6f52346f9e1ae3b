// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Control.h"
#include "platform/Types.h"

#include <QProgressBar>

// A vertical, smooth progress bar whose position stays within 0 ... Max, drawn by the platform
// itself: a sunken one-pixel edge around the button face, filled from the bottom in the bar
// colour in proportion to Position / Max. A maximum of 0 shows an empty bar, never a busy
// animation.
class TProgressBar : public TControl<QProgressBar> {
  Q_OBJECT

public:
  explicit TProgressBar(TWinControl* Parent);

  void SetMax(int Value);
  int Max() const { return FMax; }
  void SetPosition(int Value);
  int Position() const { return FPosition; }
  void SetStep(int Value) { FStep = Value; }
  // Advances the position by one step, stopping at the maximum.
  void StepIt();
  // The colour of the filled part; shows at the bar's next paint.
  void SetBarColor(TColor Value) { FBarColor = Value; }
  TColor BarColor() const { return FBarColor; }

protected:
  void paintEvent(QPaintEvent* Event) override;

private:
  void ApplyRange();

  int FMax = 100;
  int FPosition = 0;
  int FStep = 10;
  TColor FBarColor = clNavy;
};
