// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xpButton.h"

#include "controls/XPGraphUtil.h"

TxpButton::TxpButton(TWinControl* AOwner) : TxpControl(AOwner, "XP Button", 75, 25) {}

void TxpButton::Click() {
  if (OnClick) OnClick(this);
  if (FModalResult != 0) {
    if (TCustomForm* form = OwnerForm()) form->SetModalResult(FModalResult);
  }
}

// Enabled is not tested: a disabled button still clicks on its mnemonic.
void TxpButton::CMDialogChar(unsigned char Ch) {
  if (IsAccel(Ch, Caption())) Click();
}

void TxpButton::CMDialogKey(uint16_t Key) {
  if (Enabled() && ((FCancel && Key == VK_ESCAPE) || (FDefault && Key == VK_RETURN))) Click();
}

void TxpButton::Paint() {
  const TCaptionPlacement caption = Enabled() ? PaintEnabled() : PaintDisabled();
  DrawMnemonicUnderline(caption);
}

TCaptionPlacement TxpButton::PaintEnabled() {
  DrawFrame(ColorRGB(214, 211, 211), ColorRGB(0, 60, 116));
  DrawFace();
  DrawHighlights();
  if (MouseIn()) DrawHoverRing();
  const TCaptionPlacement caption = DrawCaption(Font().Color, Pressed() ? 1 : 0);
  if (FocusRecorded()) Canvas().DrawFocusRect(Rect(4, 4, Width() - 4, Height() - 4));
  return caption;
}

TCaptionPlacement TxpButton::PaintDisabled() {
  DrawFrame(ColorRGB(241, 241, 237), ColorRGB(196, 195, 191));
  DrawDisabledCorners();
  return DrawCaption(ColorRGB(161, 161, 146), 0);
}

// The light outer frame filled with Fill, and the outline inside it.
void TxpButton::DrawFrame(TColor Fill, TColor Outline) {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  c.Pen = TPen{ColorRGB(214, 211, 211)};
  c.Brush = TBrush{Fill, bsSolid};
  c.RoundRect(0, 0, W, H, 3, 3);
  c.Pen = TPen{Outline};
  c.Brush.Style = bsClear;
  c.RoundRect(1, 1, W - 1, H - 1, 5, 5);
}

// The face, reversed while held down under the pointer.
void TxpButton::DrawFace() {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  if (Pressed() && MouseIn())
    GradientFill(c, Rect(4, 4, W - 4, H - 4), ColorRGB(253, 253, 253), ColorRGB(205, 204, 223),
                 gdBottomToTop, static_cast<uint8_t>(H / 2));
  else
    GradientFill(c, Rect(4, 4, W - 4, H - 4), ColorRGB(253, 253, 253), ColorRGB(205, 204, 223),
                 gdTopToBottom, static_cast<uint8_t>(H / 3));
}

// The highlight lines around the face.
void TxpButton::DrawHighlights() {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  auto line = [&c](int X1, int Y1, int X2, int Y2, TColor Color) {
    c.Pen = TPen{Color};
    c.MoveTo(X1, Y1);
    c.LineTo(X2, Y2);
  };
  line(3, 2, W - 3, 2, ColorRGB(206, 231, 255));
  line(3, H - 3, W - 3, H - 3, ColorRGB(105, 130, 238));
  c.Pen = TPen{ColorRGB(188, 212, 246)};
  c.Brush.Style = bsClear;
  c.Rectangle(2, 3, W - 2, H - 3);
  line(3, 4, 3, H - 4, clWhite);
  line(W - 4, 4, W - 4, H - 4, clWhite);
  line(3, H - 1, W - 3, H - 1, clWhite);
  line(W - 1, H - 4, W - 1, 2, clWhite);
}

void TxpButton::DrawHoverRing() {
  TCanvas& c = Canvas();
  c.Pen = TPen{ColorRGB(248, 179, 48)};
  c.Brush.Style = bsClear;
  c.RoundRect(3, 3, Width() - 3, Height() - 3, 2, 2);
}

// The disabled look's four corner pixels, in the button-face colour. The outline inside the
// frame does not reach them.
void TxpButton::DrawDisabledCorners() {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  c.SetPixel(0, 0, clBtnFace);
  c.SetPixel(W - 1, 0, clBtnFace);
  c.SetPixel(W - 1, H - 1, clBtnFace);
  c.SetPixel(0, H - 1, clBtnFace);
}

// The caption centred on the face, glyphs only, moved by Shift pixels right and down.
TCaptionPlacement TxpButton::DrawCaption(TColor Color, int Shift) {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  const TDrawnText& s = DrawnCaption();
  c.Font.Assign(Font());
  c.Font.Color = Color;
  TCaptionPlacement caption;
  caption.Extent = c.TextExtent(s);
  caption.X = (W - caption.Extent.cx) / 2 + Shift;
  caption.Y = (H - caption.Extent.cy) / 2 + Shift;
  caption.Color = Color;
  c.Brush.Style = bsClear;
  c.TextRect(Rect(4, 4, W - 4, H - 4), caption.X, caption.Y, s);
  return caption;
}
