#include "controls/xpCheckBox.h"

#include "controls/XPGraphUtil.h"

TxpCheckBox::TxpCheckBox(QWidget* AOwner)
    : TCustomControl(AOwner), FFont(std::make_unique<TFont>()) {
  SetBounds(Left(), Top(), 97, 17);
  SetEnabled(true);
  SetTabStop(true);
}

TxpCheckBox::~TxpCheckBox() = default;

void TxpCheckBox::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  Repaint();
}

void TxpCheckBox::SetFont(const TFont& Value) {
  FFont->Assign(Value);
  Repaint();
}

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

void TxpCheckBox::CMMouseEnter() {
  if (FMouseIn) return;
  FMouseIn = true;
  Invalidate();
}

void TxpCheckBox::CMMouseLeave() {
  if (!FMouseIn) return;
  FMouseIn = false;
  Invalidate();
}

void TxpCheckBox::WMLButtonDown() {
  if (FPressed) return;
  FPressed = true;
  if (!Focused() && Enabled()) SetFocus();
  Invalidate();
}

void TxpCheckBox::WMLButtonUp() {
  if (!FPressed) return;
  FPressed = false;
  Invalidate();
  Toggle();
}

void TxpCheckBox::WMLButtonDblClk() { Toggle(); }

void TxpCheckBox::WMSetFocus() {
  if (FFocused) return;
  FFocused = true;
  Invalidate();
}

void TxpCheckBox::WMKillFocus() {
  if (!FFocused) return;
  FFocused = false;
  Invalidate();
}

void TxpCheckBox::CMEnter() {
  if (OnEnter) OnEnter(this);
}

void TxpCheckBox::CMExit() {
  if (OnExit) OnExit(this);
}

void TxpCheckBox::WMKeyDown(uint16_t Key) {
  if (!FPressed && Key == VK_SPACE) {
    FPressed = true;
    Invalidate();
  }
}

void TxpCheckBox::WMKeyUp(uint16_t) {
  if (!FPressed) return;
  FPressed = false;
  Toggle();
}

void TxpCheckBox::CMDialogChar(unsigned char Ch) {
  if (!Enabled() || !IsAccel(Ch, FCaption)) return;
  if (!FFocused) SetFocus();
  Toggle();
}

void TxpCheckBox::Paint() {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  c.FillSolid(Rect(0, 0, W, H), FColor);
  DrawBox();

  // Caption beside the box on the control's own colour.
  const std::string s = StripFirstAmpersand(FCaption);
  c.Font.Assign(*FFont);
  if (!Enabled()) c.Font.Color = clGray;
  const TSize extent = c.TextExtent(s);
  const bool right = FAlignment == cbaRight;
  const int x0 = right ? 20 : 2;
  const int y0 = (H - extent.cy) / 2;
  c.Brush = TBrush{FColor, bsSolid};
  c.TextRect(right ? Rect(20, 2, W - 2, H) : Rect(2, 2, W - 20, H), x0, y0, s);

  const size_t amp = FCaption.find('&');
  if (amp != std::string::npos) {
    c.Pen = TPen{c.Font.Color};
    c.MoveTo(x0 + c.TextWidth(s.substr(0, amp)), y0 + extent.cy);
    c.LineTo(x0 + c.TextWidth(s.substr(0, amp + 1)), y0 + extent.cy);
  }

  if (Enabled() && FFocused)
    c.DrawFocusRect(right ? Rect(17, 1, extent.cx + 25, H - 1) : Rect(1, 1, extent.cx + 8, H - 1));
}

void TxpCheckBox::DrawBox() {
  TCanvas& c = Canvas();
  const int W = Width(), H = Height();
  const TRect B = FAlignment == cbaRight ? Rect(1, H / 2 - 7, 15, H / 2 + 7)
                                         : Rect(W - 15, H / 2 - 7, W - 1, H / 2 + 7);
  if (Enabled()) {
    if (FPressed) {
      GradientFill(c, B, ColorRGB(176, 176, 167), ColorRGB(241, 239, 223), gdTopToBottom, 10);
    } else if (FMouseIn) {
      GradientFill(c, B, ColorRGB(255, 240, 207), ColorRGB(248, 179, 48), gdTopToBottom, 10);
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
