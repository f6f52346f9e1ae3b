// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/xpControl.h"

#include <cstdint>

enum TCheckBoxAlignment : uint8_t { cbaLeft = 0, cbaRight = 1 };

// A check box that draws itself in the XP style: a shaded 14 x 14 box outlined in dark blue,
// an orange ring under the pointer, a darker shading while held, a green check mark. Pointer
// changes show at its next paint; Space presses it.
class TxpCheckBox : public TxpControl {
  Q_OBJECT

public:
  explicit TxpCheckBox(TWinControl* AOwner);

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  TCheckBoxAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TCheckBoxAlignment Value);

  // Every change of the check mark by the user goes through here.
  void Toggle();

  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::CheckBox; }
  TAccessibleState AccessibleState() const override {
    TAccessibleState state = TxpControl::AccessibleState();
    state.Checked = FChecked;
    return state;
  }

protected:
  void Paint() override;

  void Activate() override { Toggle(); }
  void ShowPointerState() override { Invalidate(); }
  bool IsPressKey(uint16_t Key) const override { return Key == VK_SPACE; }

  void CMDialogChar(unsigned char Ch) override;

private:
  void DrawBox();
  TCaptionPlacement DrawCaption();

  bool FChecked = false;
  TCheckBoxAlignment FAlignment = cbaRight;
  TColor FColor = clBtnFace;
};
