// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Label.h"

#include "platform/Accessible.h"
#include "platform/Canvas.h"
#include "platform/Win1251.h"

#include <QFontMetrics>
#include <QPainter>

// Paints one line of text that lets mouse events through to what lies beneath; a new caption is
// announced to accessibility and repainted.
TLabel::TLabel(TWinControl* Parent) : TControl(Parent) {
  InstallAccessibility();
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  AnnounceNameChange(this);
  update();
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFont font = FFont.ToQFont();
  painter.setFont(font);
  painter.setPen(ToQColor(FFont.Color));
  // drawText takes the baseline, so the ascent puts the line's top at y = 0.
  painter.drawText(QPoint(0, QFontMetrics(font).ascent()), Win1251ToUnicode(FCaption));
}
