// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xpControl.h"

// Turns pointer, focus and key events into hover, press and focus flags, and a completed press
// into Activate. Handlers return early when their flag already has the new value, so repeated
// events cause no extra drawing. Pointer and keys share one pressed flag: whichever release comes
// first completes the press, and a later one does nothing.
TxpControl::TxpControl(TWinControl* AOwner, const std::string& ACaption, int AWidth, int AHeight)
    : TCustomControl(AOwner), FCaption(ACaption), FFont(std::make_unique<TFont>()) {
  SetBounds(Left(), Top(), AWidth, AHeight);
  SetEnabled(true);
  SetTabStop(true);
}

TxpControl::~TxpControl() = default;

void TxpControl::SetCaption(const TText& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  Repaint();
}

void TxpControl::SetFont(const TFont& Value) {
  FFont->Assign(Value);
  Repaint();
}

void TxpControl::CMMouseEnter() {
  if (FMouseIn) return;
  FMouseIn = true;
  ShowPointerState();
}

void TxpControl::CMMouseLeave() {
  if (!FMouseIn) return;
  FMouseIn = false;
  ShowPointerState();
}

void TxpControl::WMLButtonDown() {
  if (FPressed) return;
  FPressed = true;
  if (!Focused() && Enabled()) SetFocus();
  ShowPointerState();
}

void TxpControl::WMLButtonUp() {
  if (!FPressed) return;
  // Cleared before Activate, so a click handler finds the control released.
  FPressed = false;
  ShowPointerState();
  Activate();
}

// The second press of a double click neither tests nor changes the pressed state.
void TxpControl::WMLButtonDblClk() { Activate(); }

void TxpControl::WMSetFocus() {
  if (FFocused) return;
  FFocused = true;
  Invalidate();
}

void TxpControl::WMKillFocus() {
  if (!FFocused) return;
  FFocused = false;
  Invalidate();
}

void TxpControl::CMEnter() {
  if (OnEnter) OnEnter(this);
}

void TxpControl::CMExit() {
  if (OnExit) OnExit(this);
}

void TxpControl::WMKeyDown(uint16_t Key) {
  // A held key's repeats stop here, so one hold gives one click.
  if (FPressed || !IsPressKey(Key)) return;
  FPressed = true;
  Invalidate();
}

void TxpControl::WMKeyUp(uint16_t) {
  if (!FPressed) return;
  FPressed = false;
  Invalidate();
  Activate();
}

void TxpControl::DrawMnemonicUnderline(const TCaptionPlacement& Caption) {
  const size_t amp = FCaption.Str().find('&');
  if (amp == std::string::npos) return;
  TCanvas& c = Canvas();
  const TDrawnText& s = DrawnCaption();
  const int y = Caption.Y + Caption.Extent.cy;
  c.Pen = TPen{Caption.Color};
  // With the "&" removed, its index is that of the marked character: in "Sa&ve" it is 2, so the
  // line runs from the width of "Sa" to that of "Sav".
  c.MoveTo(Caption.X + c.TextWidth(s, amp), y);
  c.LineTo(Caption.X + c.TextWidth(s, amp + 1), y);
}
