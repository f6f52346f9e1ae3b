// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include "platform/Accessible.h"
#include "platform/Canvas.h"
#include "platform/Win1251.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>

TCustomForm::TCustomForm(TWinControl* Parent) : QWidget(Parent, Qt::Window) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  SetColor(FColor);
}

void TCustomForm::SetCaption(const std::string& Value) {
  FCaption = Value;
  setWindowTitle(Win1251ToUnicode(Value));
}

void TCustomForm::SetClientSize(int Width, int Height) { setFixedSize(Width, Height); }

void TCustomForm::SetColor(TColor Value) {
  FColor = Value;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(Value));
  setPalette(p);
}

// A system colour follows the desktop when its palette changes.
void TCustomForm::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::ApplicationPaletteChange && IsSystemColor(FColor)) SetColor(FColor);
  QWidget::changeEvent(Event);
}

void TCustomForm::SetIconFiles(const std::vector<std::string>& ResourcePaths) {
  QIcon icon;
  for (const std::string& path : ResourcePaths) icon.addFile(Win1251ToUnicode(path));
  setWindowIcon(icon);
}

void TCustomForm::SetTabOrder(const std::vector<TWinControl*>& Controls) {
  FTabOrder = Controls;
  for (size_t i = 0; i + 1 < Controls.size(); ++i) setTabOrder(Controls[i], Controls[i + 1]);
}

// Without an assistive technology Tab follows Qt's focus chain, which SetTabOrder has set. With
// one, Tab and Backtab (and the move away from a control that is disabled while it holds the
// focus) also pass over controls that have nothing to say, such as answer buttons still blank
// before the start; from a control that is not in the tab order, which holds the focus only so
// that it is read (SpeakThroughFocus), Tab goes to the first control of the order and Backtab to
// the last.
bool TCustomForm::focusNextPrevChild(bool Next) {
  if (!AssistiveTechnologyActive() || FTabOrder.empty()) return QWidget::focusNextPrevChild(Next);
  const int count = static_cast<int>(FTabOrder.size());
  const auto at = std::find(FTabOrder.begin(), FTabOrder.end(), focusWidget());
  const int from =
      at != FTabOrder.end() ? static_cast<int>(at - FTabOrder.begin()) : (Next ? -1 : count);
  for (int step = 1; step <= count; ++step) {
    const int i = ((from + (Next ? step : -step)) % count + count) % count;
    TWinControl* control = FTabOrder[size_t(i)];
    if (control == focusWidget() || !control->isEnabled() || !control->isVisible() ||
        !(control->focusPolicy() & Qt::TabFocus) || AccessibleNameOf(control).isEmpty())
      continue;
    control->setFocus(Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(Next);
}

// Unlike TCustomControl::SetFocus this raises nothing for a window not yet shown.
void TCustomForm::SetActiveControl(TWinControl* Control) {
  Control->setFocus(Qt::OtherFocusReason);
}

void TCustomForm::ShowCentered() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
}
