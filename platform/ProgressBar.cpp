#include "platform/ProgressBar.h"

#include <algorithm>

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
  setOrientation(Qt::Vertical);
  setTextVisible(false);
  setFocusPolicy(Qt::TabFocus);
  ApplyRange();
}

void TProgressBar::SetMax(int max) {
  FMax = std::max(0, max);
  FPosition = std::min(FPosition, FMax);
  ApplyRange();
}

void TProgressBar::SetPosition(int position) {
  FPosition = std::clamp(position, 0, FMax);
  ApplyRange();
}

void TProgressBar::StepIt() { SetPosition(FPosition + FStep); }

void TProgressBar::ApplyRange() {
  // QProgressBar paints at once on a new value, and a paint at once also draws every control
  // of the window that is marked for repaint, in the middle of the handler that marked them.
  // With updates held off the bar is only marked, when they are turned on again.
  const bool updates = updatesEnabled();
  setUpdatesEnabled(false);
  // Qt shows a busy animation for the range 0..0.
  if (FMax == 0) {
    setRange(0, 1);
    setValue(0);
  } else {
    setRange(0, FMax);
    setValue(FPosition);
  }
  setUpdatesEnabled(updates);
}
