// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Types.h"

#include <QWidget>

// What every control of a window has, whichever Qt widget it is built on (TCustomControl,
// TPanel, TLabel and TImage on QWidget, TProgressBar on QProgressBar): its place in its
// parent's client area and whether it is shown. Moving or resizing a control, and showing or
// hiding it, is left to Qt, which marks the regions concerned for repaint.
template <class TWidget>
class TControl : public TWidget {
public:
  explicit TControl(TWinControl* Parent) : TWidget(Parent) {}

  // Left and Top in the parent's client area; Width and Height in pixels.
  void SetBounds(int Left, int Top, int Width, int Height) {
    this->setGeometry(Left, Top, Width, Height);
  }
  int Left() const { return this->x(); }
  int Top() const { return this->y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }

  void SetVisible(bool Value) { this->setVisible(Value); }
  // The control's own setting: true until SetVisible(false), whether or not its window has
  // been shown yet, so it reads the same before and after the window appears. (Qt's
  // isVisible() is also false for a control whose window is not shown.)
  bool Visible() const {
    const QWidget* parent = this->parentWidget();
    return parent ? this->isVisibleTo(parent) : this->isVisible();
  }
};
