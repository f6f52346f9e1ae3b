// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Control.h"
#include "platform/Font.h"

#include <QWidget>
#include <string>

// A transparent line of text drawn from the control's top-left corner.
class TLabel : public TControl<QWidget> {
  Q_OBJECT

public:
  explicit TLabel(TWinControl* Parent);

  void SetCaption(const std::string& Value);
  const std::string& Caption() const { return FCaption; }
  TFont& Font() { return FFont; }

protected:
  void paintEvent(QPaintEvent* Event) override;

private:
  std::string FCaption;
  TFont FFont;
};
