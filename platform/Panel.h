// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Types.h"

#include <QWidget>
#include <string>

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A panel with an outer and an inner bevel and its caption centred in both directions. As with
// the system's visual styles on, it fills no background of its own: what lies beneath shows
// inside its bevels.
class TPanel : public TControl<QWidget> {
  Q_OBJECT

public:
  explicit TPanel(TWinControl* Parent);

  void SetCaption(const std::string& Value);
  const std::string& Caption() const { return FCaption; }
  // The font's attributes take effect at the next paint.
  TFont& Font() { return FFont; }
  void SetColor(TColor Value) { FColor = Value; }
  TColor Color() const { return FColor; }
  void SetBevels(TBevelCut Outer, TBevelCut Inner, int Width);
  void SetTabStop(bool Value) { setFocusPolicy(Value ? Qt::TabFocus : Qt::NoFocus); }

protected:
  void paintEvent(QPaintEvent* Event) override;

private:
  std::string FCaption;
  TFont FFont;
  TColor FColor = clBtnFace;
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
};
