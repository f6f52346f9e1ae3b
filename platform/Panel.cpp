// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Panel.h"

#include "platform/Accessible.h"
#include "platform/Canvas.h"
#include "platform/Win1251.h"

#include <QPainter>

TPanel::TPanel(TWinControl* Parent) : TControl(Parent) {
  InstallAccessibility();
  setFocusPolicy(Qt::NoFocus);
}

// A screen reader is told when what it reads changes: the caption, unless the program has
// given the panel a name of its own.
void TPanel::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  const QString before = AccessibleNameOf(this);
  FCaption = Value;
  if (AccessibleNameOf(this) != before) AnnounceNameChange(this);
  update();
}

void TPanel::SetBevels(TBevelCut Outer, TBevelCut Inner, int Width) {
  FBevelOuter = Outer;
  FBevelInner = Inner;
  FBevelWidth = Width;
  update();
}

namespace {

// Draws one bevel of the given width and returns the rectangle inside it.
QRect Frame3D(QPainter& Painter, QRect R, TBevelCut Cut, int Width) {
  if (Cut == bvNone) return R;
  const QColor topLeft = ToQColor(Cut == bvRaised ? clBtnHighlight : clBtnShadow);
  const QColor bottomRight = ToQColor(Cut == bvRaised ? clBtnShadow : clBtnHighlight);
  for (int i = 0; i < Width && R.width() > 0 && R.height() > 0; ++i) {
    Painter.fillRect(QRect(R.left(), R.top(), R.width(), 1), topLeft);
    Painter.fillRect(QRect(R.left(), R.top(), 1, R.height()), topLeft);
    Painter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), bottomRight);
    Painter.fillRect(QRect(R.right(), R.top(), 1, R.height()), bottomRight);
    R.adjust(1, 1, -1, -1);
  }
  return R;
}

}  // namespace

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect inner = Frame3D(painter, rect(), FBevelOuter, FBevelWidth);
  inner = Frame3D(painter, inner, FBevelInner, FBevelWidth);
  if (FCaption.empty()) return;
  painter.setFont(FFont.ToQFont());
  painter.setPen(ToQColor(FFont.Color));
  painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, Win1251ToUnicode(FCaption));
}
