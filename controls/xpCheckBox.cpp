// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xpCheckBox.h"

#include "controls/XPGraphUtil.h"

// Draws a check box and flips its mark on a click or mnemonic. The base class turns pointer and
// key presses into Activate, which calls Toggle, as the mnemonic does; SetChecked changes the same
// flag without OnClick. Painting goes from back to front: background, box and mark, caption,
// mnemonic underline, focus rectangle. The last two are placed from what DrawCaption returns.
TxpCheckBox::TxpCheckBox(TWinControl* AOwner) : TxpControl(AOwner, "XP Checkbox", 97, 17) {}

void TxpCheckBox::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Invalidate();
}

// A change from code repaints at once and does not report a click.
void TxpCheckBox::SetChecked(bool Value) {
  if (Value == FChecked) return;
  FChecked = Value;
  Repaint();
}

void TxpCheckBox::SetAlignment(TCheckBoxAlignment Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Repaint();
}

// OnClick reads the new state while the screen still shows the old one.
void TxpCheckBox::Toggle() {
  FChecked = !FChecked;
  Invalidate();
  if (OnClick) OnClick(this);
}

void TxpCheckBox::CMDialogChar(unsigned char Ch) {
  if (!Enabled() || !IsAccel(Ch, Caption())) return;
  // The focus is requested before the toggle, so OnClick runs after that request.
  if (!FocusRecorded()) SetFocus();
  Toggle();
}

void TxpCheckBox::Paint() {
  const int W = Width(), H = Height();
  Canvas().FillSolid(Rect(0, 0, W, H), FColor);
  DrawBox();
  const TCaptionPlacement caption = DrawCaption();
  DrawMnemonicUnderline(caption);
  if (Enabled() && FocusRecorded()) {
    const int tw = caption.Extent.cx;
    // The right edge follows the text: with cbaRight the caption starts at 20, so a 60-pixel text
    // ends at 80 and the rectangle at 85.
    Canvas().DrawFocusRect(FAlignment == cbaRight ? Rect(17, 1, tw + 25, H - 1)
                                                  : Rect(1, 1, tw + 8, H - 1));
  }
}

void TxpCheckBox::DrawBox() {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  // Centred on half the height: at height 17, H / 2 is 8 and the box spans 1 to 15.
  const TRect B = FAlignment == cbaRight ? Rect(1, H / 2 - 7, 15, H / 2 + 7)
                                         : Rect(W - 15, H / 2 - 7, W - 1, H / 2 + 7);
  if (Enabled()) {
    if (Pressed()) {
      GradientFill(c, B, ColorRGB(176, 176, 167), ColorRGB(241, 239, 223), gdTopToBottom, 10);
    } else if (MouseIn()) {
      GradientFill(c, B, ColorRGB(255, 240, 207), ColorRGB(248, 179, 48), gdTopToBottom, 10);
      // With no pen the inner fill gets no edge, and the gradient stays visible only as a ring
      // around it.
      c.Pen.Style = psClear;
      c.Brush = TBrush{FColor, bsSolid};
      c.Rectangle(B.Left + 2, B.Top + 2, B.Right - 2, B.Bottom - 2);
    } else {
      GradientFill(c, B, ColorRGB(220, 220, 215), ColorRGB(255, 255, 255), gdTopToBottom, 10);
    }
    c.Pen = TPen{ColorRGB(28, 81, 128)};
    c.Brush.Style = bsClear;
  } else {
    c.Pen = TPen{clGray};
    c.Brush = TBrush{clWhite, bsSolid};
  }
  c.Rectangle(B.Left, B.Top, B.Right, B.Bottom);

  if (FChecked) {
    c.Pen = TPen{Enabled() ? ColorRGB(0, 160, 0) : clSilver, 3};
    c.MoveTo(B.Left + 3, B.Top + 6);
    c.LineTo(B.Left + 5, B.Bottom - 5);
    c.LineTo(B.Right - 5, B.Top + 4);
  }
}

// The caption beside the box, on the control's own colour; grey while disabled.
TCaptionPlacement TxpCheckBox::DrawCaption() {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  const std::string s = CaptionText();
  c.Font.Assign(Font());
  if (!Enabled()) c.Font.Color = clGray;
  const bool right = FAlignment == cbaRight;
  TCaptionPlacement caption;
  caption.Extent = c.TextExtent(s);
  caption.X = right ? 20 : 2;
  caption.Y = (H - caption.Extent.cy) / 2;
  caption.Color = c.Font.Color;
  // DrawBox leaves the brush clear when enabled and white when disabled, so the caption sets its
  // own background.
  c.Brush = TBrush{FColor, bsSolid};
  c.TextRect(right ? Rect(20, 2, W - 2, H) : Rect(2, 2, W - 20, H), caption.X, caption.Y, s);
  return caption;
}
