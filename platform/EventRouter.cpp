// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EventRouter.h"

#include "platform/CustomControl.h"
#include "platform/Win1251.h"
#include "platform/X11Keyboard.h"

#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* WidgetOfWindow(QWindow* Window) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() == Window) return top;
  }
  return nullptr;
}

TCustomControl* ControlAt(QWidget* Top, const QPoint& Pos) {
  if (!Top || !Top->rect().contains(Pos)) return nullptr;
  for (QWidget* w = Top->childAt(Pos); w && w != Top; w = w->parentWidget()) {
    if (auto* control = qobject_cast<TCustomControl*>(w)) return control;
  }
  return nullptr;
}

// Guarded pointers: a handler run for one control may delete another.
QList<QPointer<TCustomControl>> ControlsOf(QWidget* Window) {
  QList<QPointer<TCustomControl>> controls;
  for (TCustomControl* control : Window->findChildren<TCustomControl*>()) controls.append(control);
  return controls;
}

// Keys that the window system keeps for the window itself (its menu and system commands), so that
// no control's key handler sees them: F10, the Alt key itself, and every key while Alt is held
// without Ctrl (Ctrl+Alt is the AltGr shift).
bool IsSystemKey(const QKeyEvent* Event) {
  if (Event->key() == Qt::Key_F10 || Event->key() == Qt::Key_Alt) return true;
  const Qt::KeyboardModifiers modifiers = Event->modifiers();
  return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
}

}  // namespace

void TEventRouter::Install() {
  static TEventRouter* router = nullptr;
  if (router || !qApp) return;
  router = new TEventRouter;
  router->setParent(qApp);
  qApp->installEventFilter(router);
  // On X11 the server then sends no release/press pairs for a held key at all; the pending
  // release below still catches pairs from servers that cannot do this.
  UseDetectableAutoRepeat();
  connect(qApp, &QApplication::focusChanged, router,
          [](QWidget*, QWidget* Now) { router->FocusChanged(Now); });
}

bool TEventRouter::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (auto* window = qobject_cast<QWindow*>(Watched)) {
        DeliverPendingRelease();
        return RouteMouse(window, static_cast<QMouseEvent*>(Event));
      }
      break;
    case QEvent::Leave:
      if (qobject_cast<QWindow*>(Watched)) {
        DeliverPendingRelease();
        SetHover(nullptr);
      }
      break;
    case QEvent::Expose:
      if (auto* window = qobject_cast<QWindow*>(Watched))
        PaintExposed(window, static_cast<QExposeEvent*>(Event));
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      DeliverPendingRelease();
      break;
    case QEvent::KeyPress:
      if (Watched->isWidgetType())
        return RouteKeyPress(static_cast<QWidget*>(Watched), static_cast<QKeyEvent*>(Event));
      break;
    case QEvent::KeyRelease:
      if (Watched->isWidgetType())
        return RouteKeyRelease(static_cast<QWidget*>(Watched), static_cast<QKeyEvent*>(Event));
      break;
    default:
      break;
  }
  return false;
}

bool TEventRouter::RouteMouse(QWindow* Window, QMouseEvent* Event) {
  QWidget* top = WidgetOfWindow(Window);
  if (!top) return false;
  const QPoint pos = Event->position().toPoint();
  TCustomControl* target = ControlAt(top, pos);
  if (target && !target->isEnabled()) target = nullptr;
  SetHover(target);

  switch (Event->type()) {
    case QEvent::MouseButtonPress: {
      // A left press on the control that took the previous press, soon enough and near enough,
      // is the second press of a double click, unless that previous press was one itself. Every
      // press begins a new pair, wherever it lands and whichever button it is.
      const bool left = Event->button() == Qt::LeftButton;
      const QStyleHints* hints = QGuiApplication::styleHints();
      const bool doubleClick =
          left && target && !FLastWasDouble && FLastPress == target &&
          Event->timestamp() - FLastPressTime < quint64(hints->mouseDoubleClickInterval()) &&
          (pos - FLastPressPos).manhattanLength() <= hints->mouseDoubleClickDistance();
      FLastPress = left ? target : nullptr;
      FLastPressTime = Event->timestamp();
      FLastPressPos = pos;
      FLastWasDouble = doubleClick;
      if (!target) return ControlAt(top, pos) != nullptr;
      if (left)
        target->DispatchLeftPress(doubleClick);
      else if (Event->button() == Qt::RightButton)
        target->DispatchRightButton(true);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!target) return ControlAt(top, pos) != nullptr;
      if (Event->button() == Qt::LeftButton)
        target->DispatchLeftRelease();
      else if (Event->button() == Qt::RightButton)
        target->DispatchRightButton(false);
      return true;
    case QEvent::MouseButtonDblClick:
      // Double clicks are recognised on the press above.
      return ControlAt(top, pos) != nullptr;
    default:
      return false;
  }
}

void TEventRouter::SetHover(TCustomControl* Control) {
  if (FHover == Control) return;
  QPointer<TCustomControl> old = FHover;
  FHover = Control;
  if (old) old->DispatchMouseLeave();
  if (Control) Control->DispatchMouseEnter();
}

bool TEventRouter::RouteKeyPress(QWidget* Receiver, QKeyEvent* Event) {
  QWidget* focus = QApplication::focusWidget();
  const bool firstDelivery = Receiver == focus || (!focus && Receiver->isWindow());
  if (!firstDelivery) return false;
  const bool repeat = FPendingRelease && FPendingRelease->Key == Event->key() &&
                      FPendingRelease->Timestamp == Event->timestamp();
  if (repeat)
    FPendingRelease.reset();
  else
    DeliverPendingRelease();
  if (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab) return false;
  const QPointer<QWidget> window = Receiver->window();
  const bool system = IsSystemKey(Event);

  // A handler run by the release above may have moved the focus.
  const QPointer<TCustomControl> control =
      qobject_cast<TCustomControl*>(QApplication::focusWidget());
  const uint16_t key = VirtualKeyOf(Event->key());
  if (!system && window && (key == VK_RETURN || key == VK_ESCAPE)) {
    for (const QPointer<TCustomControl>& c : ControlsOf(window))
      if (c) c->DispatchDialogKey(key);
  }
  if (!system && control && control->hasFocus()) control->DispatchKeyDown(key);

  const QString text = Event->text();
  if (window && text.size() == 1 && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F &&
      !(Event->modifiers() & Qt::ControlModifier)) {
    const unsigned char ch = UnicodeCharToWin1251(text.at(0));
    if (ch != 0) {
      for (const QPointer<TCustomControl>& c : ControlsOf(window))
        if (c) c->DispatchDialogChar(ch);
    }
  }
  return qobject_cast<TCustomControl*>(Receiver) != nullptr;
}

bool TEventRouter::RouteKeyRelease(QWidget* Receiver, QKeyEvent* Event) {
  auto* control = qobject_cast<TCustomControl*>(Receiver);
  if (!control) return false;
  if (Receiver != QApplication::focusWidget()) return true;
  DeliverPendingRelease();
  if (Event->isAutoRepeat() || IsSystemKey(Event)) return true;
  // Without a time (an event made in code) nothing can be paired with the release.
  if (Event->timestamp() == 0) {
    control->DispatchKeyUp(VirtualKeyOf(Event->key()));
    return true;
  }
  FPendingRelease = TPendingRelease{control, Event->key(), Event->timestamp()};
  // Posted events run once the window system's current batch has been delivered.
  QMetaObject::invokeMethod(
      this, [this] { DeliverPendingRelease(); }, Qt::QueuedConnection);
  return true;
}

// Qt answers an expose from its backing store, which holds the controls as they were last
// painted; a change that was to show at the next paint (a new Enabled, a font colour) would
// never show. So the controls in the exposed part are marked for repaint, and Qt paints them
// while it handles the expose.
void TEventRouter::PaintExposed(QWindow* Window, QExposeEvent* Event) {
  if (!Window->isExposed()) return;
  QWidget* top = WidgetOfWindow(Window);
  if (!top) return;
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QRegion exposed = Event->region();
  QT_WARNING_POP
  if (exposed.isEmpty()) exposed = top->rect();
  for (const QPointer<TCustomControl>& c : ControlsOf(top)) {
    if (c && c->isVisible() && exposed.intersects(QRect(c->mapTo(top, QPoint(0, 0)), c->size())))
      c->Invalidate();
  }
}

void TEventRouter::DeliverPendingRelease() {
  if (!FPendingRelease) return;
  const TPendingRelease pending = *FPendingRelease;
  FPendingRelease.reset();
  if (pending.Control) pending.Control->DispatchKeyUp(VirtualKeyOf(pending.Key));
}

void TEventRouter::FocusChanged(QWidget* Now) {
  if (!Now) return;
  QWidget* window = Now->window();
  QPointer<QWidget>& active = FActiveControl[window];
  if (active == Now) return;
  QPointer<QWidget> old = active;
  active = Now;
  if (auto* c = qobject_cast<TCustomControl*>(old.data())) c->DispatchExit();
  if (auto* c = qobject_cast<TCustomControl*>(Now)) c->DispatchEnter();
}
