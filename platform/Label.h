// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"

#include <QWidget>
#include <string>

// A transparent line of text drawn from the control's top-left corner.
class TLabel : public QWidget {
  Q_OBJECT

public:
  explicit TLabel(TWinControl* Parent);

  void SetBounds(int Left, int Top, int Width, int Height) {
    setGeometry(Left, Top, Width, Height);
  }
  void SetCaption(const std::string& Value);
  const std::string& Caption() const { return FCaption; }
  TFont& Font() { return FFont; }
  void SetVisible(bool Value) { setVisible(Value); }
  bool Visible() const { return isVisible(); }

protected:
  void paintEvent(QPaintEvent* Event) override;

private:
  std::string FCaption;
  TFont FFont;
};
