// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CustomControl.h"
#include "platform/Font.h"

#include <cstdint>
#include <memory>
#include <string>

// Where a caption was drawn: the top-left corner of its first character cell, the caption's
// extent and the colour of its glyphs. The mnemonic underline is placed from it.
struct TCaptionPlacement {
  int X = 0;
  int Y = 0;
  TSize Extent;
  TColor Color = clBlack;
};

// What the XP-style button and check box have in common: a caption with an optional mnemonic,
// an owned font, the pointer, press and focus state, and the handling of the pointer, focus
// and key events that drive that state. Each control draws itself and says, through the
// hooks below, how it shows a change of the pointer state, which keys press it and what its
// click does.
class TxpControl : public TCustomControl {
  Q_OBJECT

public:
  ~TxpControl() override;

  const std::string& Caption() const { return FCaption; }
  // An equal caption changes nothing; another one is stored and drawn at once. A shared text
  // is kept, not copied.
  void SetCaption(const std::string& Value) { SetCaption(TText(Value)); }
  void SetCaption(const TText& Value);
  // The font itself: a change made through it shows at the next paint.
  TFont& Font() { return *FFont; }
  // Copies every attribute and draws at once, even when nothing changed.
  void SetFont(const TFont& Value);

  TNotifyEvent OnClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  bool Pressed() const { return FPressed; }
  bool MouseIn() const { return FMouseIn; }

  TAccessibleState AccessibleState() const override { return {FCaption, false, FPressed}; }

protected:
  TxpControl(TWinControl* AOwner, const std::string& ACaption, int AWidth, int AHeight);

  // The control's click: every press that completes, and a double click, goes through it.
  virtual void Activate() = 0;
  // Shows a change of the hover or pointer press state: at once, or at the next paint.
  virtual void ShowPointerState() = 0;
  // Whether a key going down presses the control.
  virtual bool IsPressKey(uint16_t Key) const = 0;
  // A screen reader's press or toggle is the control's click.
  void AccessibleAction() override { Activate(); }

  // The pointer is not captured: a release elsewhere never reaches the control, so a press
  // released outside stays pressed until the next release over it.
  void CMMouseEnter() override;
  void CMMouseLeave() override;
  void WMLButtonDown() override;
  void WMLButtonUp() override;
  void WMLButtonDblClk() override;
  void WMSetFocus() override;
  void WMKillFocus() override;
  void CMEnter() override;
  void CMExit() override;
  void WMKeyDown(uint16_t Key) override;
  // Any key going up ends a press begun by a key, not only that key.
  void WMKeyUp(uint16_t Key) override;

  // The caption as drawn: its first "&" removed.
  std::string CaptionText() const { return StripFirstAmpersand(FCaption); }
  // The same without a copy, for a caption of any length.
  const TDrawnText& DrawnCaption() const { return FCaption.Drawn(); }
  // Underlines the character after the caption's first "&", in the caption's colour, on the
  // row below its character cell.
  void DrawMnemonicUnderline(const TCaptionPlacement& Caption);

  // The control's own record that it has the focus, kept by the focus events.
  bool FocusRecorded() const { return FFocused; }

private:
  TText FCaption;
  bool FMouseIn = false;
  bool FPressed = false;
  std::unique_ptr<TFont> FFont;
  bool FFocused = false;
};
