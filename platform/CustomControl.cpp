// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CustomControl.h"

#include "platform/ErrorBox.h"
#include "platform/EventRouter.h"
#include "platform/Exceptions.h"
#include "platform/Form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TCustomControl::TCustomControl(TWinControl* Owner) : TControl(Owner) {
  // The router exists for these controls, so the first one installs it for the application.
  TEventRouter::Install();
  InstallAccessibility();
  // Paint clears the whole control itself, so nothing beneath needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::TabFocus);
}

bool TCustomControl::TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }

// A control that is no tab stop can still be focused by code and by its own press handling.
void TCustomControl::SetTabStop(bool Value) {
  setFocusPolicy(Value ? Qt::TabFocus : Qt::ClickFocus);
}

void TCustomControl::SetCursor(TCursor Value) {
  if (Value == crHandPoint)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TCustomControl::SetFocus() {
  if (!isEnabled() || !isVisible())
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  setFocus(Qt::OtherFocusReason);
}

TCustomForm* TCustomControl::OwnerForm() const {
  return qobject_cast<TCustomForm*>(parentWidget());
}

TCanvas& TCustomControl::Canvas() {
  if (!FCanvas) throw EInvalidOperation("Canvas does not allow drawing");
  return *FCanvas;
}

TColor TCustomControl::BackgroundColor() const {
  const QWidget* parent = parentWidget();
  const QColor c = (parent ? parent->palette() : palette()).color(QPalette::Window);
  return ColorRGB(c.red(), c.green(), c.blue());
}

void TCustomControl::PaintTo(QPainter& Painter) {
  TCanvas canvas(Painter);
  canvas.FillSolid(Rect(0, 0, width(), height()), BackgroundColor());
  FCanvas = &canvas;
  ++FPaintCount;
  try {
    Paint();
  } catch (const std::exception& error) {
    ShowExceptionLater(error);
  }
  FCanvas = nullptr;
}

void TCustomControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintTo(painter);
}

void TCustomControl::DispatchMouseEnter() {
  Guarded([this] { CMMouseEnter(); });
}
void TCustomControl::DispatchMouseLeave() {
  Guarded([this] { CMMouseLeave(); });
}
void TCustomControl::DispatchLeftPress(bool DoubleClick) {
  Guarded([this, DoubleClick] { DoubleClick ? WMLButtonDblClk() : WMLButtonDown(); });
}
void TCustomControl::DispatchLeftRelease() {
  Guarded([this] { WMLButtonUp(); });
}
void TCustomControl::DispatchRightButton(bool Down) {
  Guarded([this, Down] { Down ? WMRButtonDown() : WMRButtonUp(); });
}
void TCustomControl::DispatchKeyDown(uint16_t Key) {
  Guarded([this, Key] { WMKeyDown(Key); });
}
void TCustomControl::DispatchKeyUp(uint16_t Key) {
  Guarded([this, Key] { WMKeyUp(Key); });
}
void TCustomControl::DispatchDialogChar(unsigned char Ch) {
  Guarded([this, Ch] { CMDialogChar(Ch); });
}
void TCustomControl::DispatchDialogKey(uint16_t Key) {
  Guarded([this, Key] { CMDialogKey(Key); });
}
void TCustomControl::DispatchEnter() {
  Guarded([this] { CMEnter(); });
}
void TCustomControl::DispatchExit() {
  Guarded([this] { CMExit(); });
}

void TCustomControl::DispatchAccessibleAction() {
  if (!isEnabled()) return;
  Guarded([this] { AccessibleAction(); });
}

void TCustomControl::UpdateAccessible() {
  const TAccessibleState now = AccessibleState();
  if (now == FAnnounced) return;
  const TAccessibleState before = FAnnounced;
  FAnnounced = now;
  AnnounceStateChange(this, before, now);
}

// Qt would mark the control for repaint on every focus change; the handlers decide that.
void TCustomControl::focusInEvent(QFocusEvent*) {
  Guarded([this] { WMSetFocus(); });
}
void TCustomControl::focusOutEvent(QFocusEvent*) {
  Guarded([this] { WMKillFocus(); });
}

// Keys normally reach the control through the router; these catch events sent to the widget
// directly.
void TCustomControl::keyPressEvent(QKeyEvent* Event) {
  DispatchKeyDown(VirtualKeyOf(Event->key()));
}
void TCustomControl::keyReleaseEvent(QKeyEvent* Event) {
  if (!Event->isAutoRepeat()) DispatchKeyUp(VirtualKeyOf(Event->key()));
}

// Pointer input normally goes through the router, which never lets Qt see a press on a
// control; these handle events sent to the widget directly.
void TCustomControl::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton)
    DispatchLeftPress(false);
  else if (Event->button() == Qt::RightButton)
    DispatchRightButton(true);
}
void TCustomControl::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton)
    DispatchLeftRelease();
  else if (Event->button() == Qt::RightButton)
    DispatchRightButton(false);
}
void TCustomControl::mouseDoubleClickEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) DispatchLeftPress(true);
}

// Qt's own handling of an enabled change marks the control for repaint; here the new look waits
// for the control's next paint instead. A screen reader is told at once.
void TCustomControl::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::EnabledChange) {
    AnnounceEnabledChange(this);
    return;
  }
  QWidget::changeEvent(Event);
}

// Enter and leave come from the router, which reports them while a button is held too.
void TCustomControl::enterEvent(QEnterEvent*) {}
void TCustomControl::leaveEvent(QEvent*) {}

uint16_t VirtualKeyOf(int QtKey) {
  switch (QtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    default:
      break;
  }
  if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
    return static_cast<uint16_t>(QtKey);
  return 0;
}

unsigned char MnemonicOf(const std::string& Caption) {
  unsigned char mnemonic = 0;
  for (size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] == '&') {
      ++i;
      continue;
    }
    mnemonic = static_cast<unsigned char>(Caption[i + 1]);
    ++i;
  }
  return mnemonic;
}

bool IsAccel(unsigned char Ch, const std::string& Caption) {
  const unsigned char mnemonic = MnemonicOf(Caption);
  if (mnemonic == 0) return false;
  auto upper = [](unsigned char C) {
    return C >= 'a' && C <= 'z' ? static_cast<unsigned char>(C - 'a' + 'A') : C;
  };
  return upper(Ch) == upper(mnemonic);
}

std::string StripFirstAmpersand(const std::string& Caption) {
  std::string s = Caption;
  const size_t p = s.find('&');
  if (p != std::string::npos) s.erase(p, 1);
  return s;
}

std::string SpokenCaption(const std::string& Caption) {
  const size_t amp = Caption.find('&');
  const size_t drawn = Caption.size() - (amp != std::string::npos);
  std::string s = StripFirstAmpersand(Caption.substr(0, kLongestSpoken + 1));
  if (drawn <= kLongestSpoken) return s;
  s.resize(kLongestSpoken);
  return s + '\x85';
}
