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
  // Qt shows a busy animation for the range 0..0.
  if (FMax == 0) {
    setRange(0, 1);
    setValue(0);
  } else {
    setRange(0, FMax);
    setValue(FPosition);
  }
}
