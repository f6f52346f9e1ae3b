#include "platform/Panel.h"

#include "platform/Accessible.h"
#include "platform/Canvas.h"
#include "platform/Win1251.h"

#include <QPainter>

TPanel::TPanel(TWinControl* parent) : QWidget(parent) {
  InstallAccessibility();
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetCaption(const std::string& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  AnnounceNameChange(this);
  update();
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner, int width) {
  FBevelOuter = outer;
  FBevelInner = inner;
  FBevelWidth = width;
  update();
}

namespace {

// Draws one bevel of the given width and returns the rectangle inside it.
QRect Frame3D(QPainter& painter, QRect r, TBevelCut cut, int width) {
  if (cut == bvNone) return r;
  const QColor topLeft = ToQColor(cut == bvRaised ? clBtnHighlight : clBtnShadow);
  const QColor bottomRight = ToQColor(cut == bvRaised ? clBtnShadow : clBtnHighlight);
  for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    r.adjust(1, 1, -1, -1);
  }
  return r;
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
