// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/xpControl.h"
#include "platform/Form.h"

#include <cstdint>
#include <functional>

using TKeyEvent = std::function<void(TCustomControl* Sender, uint16_t& Key, int Shift)>;

// A push button that draws itself in the XP style: a light rounded face shaded from top to
// bottom, a dark blue outline, an orange ring under the pointer, a reversed face while held.
// Pointer changes repaint it at once; Enter and Space press it.
class TxpButton : public TxpControl {
  Q_OBJECT

public:
  explicit TxpButton(TWinControl* AOwner);

  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  bool Default() const { return FDefault; }
  void SetDefault(bool Value) { FDefault = Value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  // Stored only: the button's own key handling calls neither.
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

  // The button's click: OnClick, then the owning form's ModalResult.
  void Click();

  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }

protected:
  void Paint() override;

  void Activate() override { Click(); }
  void ShowPointerState() override { Repaint(); }
  bool IsPressKey(uint16_t Key) const override { return Key == VK_RETURN || Key == VK_SPACE; }

  void CMDialogChar(unsigned char Ch) override;
  void CMDialogKey(uint16_t Key) override;

private:
  TCaptionPlacement PaintEnabled();
  TCaptionPlacement PaintDisabled();
  // The steps of the two looks, in the order in which they are drawn.
  void DrawFrame(TColor Fill, TColor Outline);
  void DrawFace();
  void DrawHighlights();
  void DrawHoverRing();
  void DrawDisabledCorners();
  TCaptionPlacement DrawCaption(TColor Color, int Shift);

  TModalResult FModalResult = 0;
  bool FCancel = false;
  bool FDefault = false;
};
