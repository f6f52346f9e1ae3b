#include "controls/xpButton.h"

#include "controls/XPGraphUtil.h"

TxpButton::TxpButton(QWidget* AOwner) : TCustomControl(AOwner), FFont(std::make_unique<TFont>()) {
  SetBounds(Left(), Top(), 75, 25);
  SetEnabled(true);
  SetTabStop(true);
}

TxpButton::~TxpButton() = default;

void TxpButton::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  Repaint();
}

void TxpButton::SetFont(const TFont& Value) {
  FFont->Assign(Value);
  Repaint();
}

void TxpButton::Click() {
  if (OnClick) OnClick(this);
  if (FModalResult != 0) {
    if (auto* form = qobject_cast<TCustomForm*>(parentWidget())) form->SetModalResult(FModalResult);
  }
}

void TxpButton::CMMouseEnter() {
  if (FMouseIn) return;
  FMouseIn = true;
  Repaint();
}

void TxpButton::CMMouseLeave() {
  if (!FMouseIn) return;
  FMouseIn = false;
  Repaint();
}

// The pointer is not captured: a release elsewhere never reaches the button.
void TxpButton::WMLButtonDown() {
  if (FPressed) return;
  FPressed = true;
  if (!Focused() && Enabled()) SetFocus();
  Repaint();
}

void TxpButton::WMLButtonUp() {
  if (!FPressed) return;
  FPressed = false;
  Repaint();
  Click();
}

void TxpButton::WMLButtonDblClk() { Click(); }

void TxpButton::WMSetFocus() {
  if (FFocused) return;
  FFocused = true;
  Invalidate();
}

void TxpButton::WMKillFocus() {
  if (!FFocused) return;
  FFocused = false;
  Invalidate();
}

void TxpButton::CMEnter() {
  if (OnEnter) OnEnter(this);
}

void TxpButton::CMExit() {
  if (OnExit) OnExit(this);
}

void TxpButton::WMKeyDown(uint16_t Key) {
  if (!FPressed && (Key == VK_RETURN || Key == VK_SPACE)) {
    FPressed = true;
    Invalidate();
  }
}

// Any key going up ends a press begun by Enter or Space, not only that key.
void TxpButton::WMKeyUp(uint16_t) {
  if (!FPressed) return;
  FPressed = false;
  Invalidate();
  Click();
}

// Enabled is not tested: a disabled button still clicks on its mnemonic.
void TxpButton::CMDialogChar(unsigned char Ch) {
  if (IsAccel(Ch, FCaption)) Click();
}

void TxpButton::CMDialogKey(uint16_t Key) {
  if (Enabled() && ((FCancel && Key == VK_ESCAPE) || (FDefault && Key == VK_RETURN))) Click();
}

void TxpButton::Paint() {
  int x0 = 0, y0 = 0;
  TColor textColor = clBlack;
  if (Enabled())
    PaintEnabled(x0, y0, textColor);
  else
    PaintDisabled(x0, y0, textColor);
  PaintMnemonic(x0, y0, textColor);
}

void TxpButton::PaintEnabled(int& X0, int& Y0, TColor& TextColor) {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  const int P = FPressed ? 1 : 0;

  // Outer frame and dark blue outline.
  c.Pen = TPen{ColorRGB(214, 211, 211)};
  c.Brush = TBrush{ColorRGB(214, 211, 211), bsSolid};
  c.RoundRect(0, 0, W, H, 3, 3);
  c.Pen = TPen{ColorRGB(0, 60, 116)};
  c.Brush.Style = bsClear;
  c.RoundRect(1, 1, W - 1, H - 1, 5, 5);

  // The face, reversed while held down under the pointer.
  if (FPressed && FMouseIn)
    GradientFill(c, Rect(4, 4, W - 4, H - 4), ColorRGB(253, 253, 253), ColorRGB(205, 204, 223),
                 gdBottomToTop, static_cast<uint8_t>(H / 2));
  else
    GradientFill(c, Rect(4, 4, W - 4, H - 4), ColorRGB(253, 253, 253), ColorRGB(205, 204, 223),
                 gdTopToBottom, static_cast<uint8_t>(H / 3));

  // Highlight lines around the face.
  auto line = [&c](int x1, int y1, int x2, int y2, TColor color) {
    c.Pen = TPen{color};
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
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

  // Hover ring.
  if (FMouseIn) {
    c.Pen = TPen{ColorRGB(248, 179, 48)};
    c.Brush.Style = bsClear;
    c.RoundRect(3, 3, W - 3, H - 3, 2, 2);
  }

  // Caption, shifted one pixel while held.
  const std::string s = StripFirstAmpersand(FCaption);
  c.Font.Assign(*FFont);
  const TSize extent = c.TextExtent(s);
  X0 = (W - extent.cx) / 2 + P;
  Y0 = (H - extent.cy) / 2 + P;
  TextColor = FFont->Color;
  c.Brush.Style = bsClear;
  c.TextRect(Rect(4, 4, W - 4, H - 4), X0, Y0, s);

  if (FFocused) c.DrawFocusRect(Rect(4, 4, W - 4, H - 4));
}

void TxpButton::PaintDisabled(int& X0, int& Y0, TColor& TextColor) {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();

  c.Pen = TPen{ColorRGB(214, 211, 211)};
  c.Brush = TBrush{ColorRGB(241, 241, 237), bsSolid};
  c.RoundRect(0, 0, W, H, 3, 3);
  c.SetPixel(0, 0, clBtnFace);
  c.SetPixel(W - 1, 0, clBtnFace);
  c.SetPixel(W - 1, H - 1, clBtnFace);
  c.SetPixel(0, H - 1, clBtnFace);
  c.Pen = TPen{ColorRGB(196, 195, 191)};
  c.Brush.Style = bsClear;
  c.RoundRect(1, 1, W - 1, H - 1, 5, 5);

  const std::string s = StripFirstAmpersand(FCaption);
  c.Font.Assign(*FFont);
  c.Font.Color = ColorRGB(161, 161, 146);
  const TSize extent = c.TextExtent(s);
  X0 = (W - extent.cx) / 2;
  Y0 = (H - extent.cy) / 2;
  TextColor = c.Font.Color;
  c.TextRect(Rect(4, 4, W - 4, H - 4), X0, Y0, s);
}

// Underlines the character after the first "&", in the colour the caption was drawn in.
void TxpButton::PaintMnemonic(int X0, int Y0, TColor TextColor) {
  const size_t amp = FCaption.find('&');
  if (amp == std::string::npos) return;
  TCanvas& c = Canvas();
  const std::string s = StripFirstAmpersand(FCaption);
  const int xa = X0 + c.TextWidth(s.substr(0, amp));
  const int xb = X0 + c.TextWidth(s.substr(0, amp + 1));
  const int y = Y0 + c.TextHeight(s);
  c.Pen = TPen{TextColor};
  c.MoveTo(xa, y);
  c.LineTo(xb, y);
}
