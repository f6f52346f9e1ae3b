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

QWidget* WidgetOfWindow(QWindow* window) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() == window) return top;
  }
  return nullptr;
}

TCustomControl* ControlAt(QWidget* top, const QPoint& pos) {
  if (!top || !top->rect().contains(pos)) return nullptr;
  for (QWidget* w = top->childAt(pos); w && w != top; w = w->parentWidget()) {
    if (auto* control = qobject_cast<TCustomControl*>(w)) return control;
  }
  return nullptr;
}

// Guarded pointers: a handler run for one control may delete another.
QList<QPointer<TCustomControl>> ControlsOf(QWidget* window) {
  QList<QPointer<TCustomControl>> controls;
  for (TCustomControl* control : window->findChildren<TCustomControl*>()) controls.append(control);
  return controls;
}

// Keys that reach a window as system keys on the platform the controls come from: F10, the Alt
// key itself, and every key while Alt is held without Ctrl (Ctrl+Alt is the AltGr shift).
bool IsSystemKey(const QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Alt) return true;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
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
          [](QWidget*, QWidget* now) { router->FocusChanged(now); });
}

bool TEventRouter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (auto* window = qobject_cast<QWindow*>(watched)) {
        DeliverPendingRelease();
        return RouteMouse(window, static_cast<QMouseEvent*>(event));
      }
      break;
    case QEvent::Leave:
      if (qobject_cast<QWindow*>(watched)) {
        DeliverPendingRelease();
        SetHover(nullptr);
      }
      break;
    case QEvent::Expose:
      if (auto* window = qobject_cast<QWindow*>(watched))
        PaintExposed(window, static_cast<QExposeEvent*>(event));
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      DeliverPendingRelease();
      break;
    case QEvent::KeyPress:
      if (watched->isWidgetType())
        return RouteKeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
      break;
    case QEvent::KeyRelease:
      if (watched->isWidgetType())
        return RouteKeyRelease(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
      break;
    default:
      break;
  }
  return false;
}

bool TEventRouter::RouteMouse(QWindow* window, QMouseEvent* event) {
  QWidget* top = WidgetOfWindow(window);
  if (!top) return false;
  const QPoint pos = event->position().toPoint();
  TCustomControl* target = ControlAt(top, pos);
  if (target && !target->isEnabled()) target = nullptr;
  SetHover(target);

  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // A left press on the control that took the previous press, soon enough and near enough,
      // is the second press of a double click, unless that previous press was one itself. Every
      // press begins a new pair, wherever it lands and whichever button it is.
      const bool left = event->button() == Qt::LeftButton;
      const QStyleHints* hints = QGuiApplication::styleHints();
      const bool doubleClick =
          left && target && !FLastWasDouble && FLastPress == target &&
          event->timestamp() - FLastPressTime < ulong(hints->mouseDoubleClickInterval()) &&
          (pos - FLastPressPos).manhattanLength() <= hints->mouseDoubleClickDistance();
      FLastPress = left ? target : nullptr;
      FLastPressTime = event->timestamp();
      FLastPressPos = pos;
      FLastWasDouble = doubleClick;
      if (!target) return ControlAt(top, pos) != nullptr;
      if (left)
        target->DispatchLeftPress(doubleClick);
      else if (event->button() == Qt::RightButton)
        target->DispatchRightButton(true);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!target) return ControlAt(top, pos) != nullptr;
      if (event->button() == Qt::LeftButton)
        target->DispatchLeftRelease();
      else if (event->button() == Qt::RightButton)
        target->DispatchRightButton(false);
      return true;
    case QEvent::MouseButtonDblClick:
      // Double clicks are recognised on the press above.
      return ControlAt(top, pos) != nullptr;
    default:
      return false;
  }
}

void TEventRouter::SetHover(TCustomControl* control) {
  if (FHover == control) return;
  QPointer<TCustomControl> old = FHover;
  FHover = control;
  if (old) old->DispatchMouseLeave();
  if (control) control->DispatchMouseEnter();
}

bool TEventRouter::RouteKeyPress(QWidget* receiver, QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  const bool firstDelivery = receiver == focus || (!focus && receiver->isWindow());
  if (!firstDelivery) return false;
  const bool repeat = FPendingRelease && FPendingRelease->Key == event->key() &&
                      FPendingRelease->Timestamp == event->timestamp();
  if (repeat)
    FPendingRelease.reset();
  else
    DeliverPendingRelease();
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  const QPointer<QWidget> window = receiver->window();
  const bool system = IsSystemKey(event);

  // A handler run by the release above may have moved the focus.
  const QPointer<TCustomControl> control =
      qobject_cast<TCustomControl*>(QApplication::focusWidget());
  const uint16_t key = VirtualKeyOf(event->key());
  if (!system && window && (key == VK_RETURN || key == VK_ESCAPE)) {
    for (const QPointer<TCustomControl>& c : ControlsOf(window))
      if (c) c->DispatchDialogKey(key);
  }
  if (!system && control && control->hasFocus()) control->DispatchKeyDown(key);

  const QString text = event->text();
  if (window && text.size() == 1 && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F &&
      !(event->modifiers() & Qt::ControlModifier)) {
    const unsigned char ch = UnicodeCharToWin1251(text.at(0));
    if (ch != 0) {
      for (const QPointer<TCustomControl>& c : ControlsOf(window))
        if (c) c->DispatchDialogChar(ch);
    }
  }
  return qobject_cast<TCustomControl*>(receiver) != nullptr;
}

bool TEventRouter::RouteKeyRelease(QWidget* receiver, QKeyEvent* event) {
  auto* control = qobject_cast<TCustomControl*>(receiver);
  if (!control) return false;
  if (receiver != QApplication::focusWidget()) return true;
  DeliverPendingRelease();
  if (event->isAutoRepeat() || IsSystemKey(event)) return true;
  // Without a time (an event made in code) nothing can be paired with the release.
  if (event->timestamp() == 0) {
    control->DispatchKeyUp(VirtualKeyOf(event->key()));
    return true;
  }
  FPendingRelease = TPendingRelease{control, event->key(), event->timestamp()};
  // Posted events run once the window system's current batch has been delivered.
  QMetaObject::invokeMethod(
      this, [this] { DeliverPendingRelease(); }, Qt::QueuedConnection);
  return true;
}

// Qt answers an expose from its backing store, which holds the controls as they were last
// painted; a change that was to show at the next paint (a new Enabled, a font colour) would
// never show. So the controls in the exposed part are marked for repaint, and Qt paints them
// while it handles the expose.
void TEventRouter::PaintExposed(QWindow* window, QExposeEvent* event) {
  if (!window->isExposed()) return;
  QWidget* top = WidgetOfWindow(window);
  if (!top) return;
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QRegion exposed = event->region();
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

void TEventRouter::FocusChanged(QWidget* now) {
  if (!now) return;
  QWidget* window = now->window();
  QPointer<QWidget>& active = FActiveControl[window];
  if (active == now) return;
  QPointer<QWidget> old = active;
  active = now;
  if (auto* c = qobject_cast<TCustomControl*>(old.data())) c->DispatchExit();
  if (auto* c = qobject_cast<TCustomControl*>(now)) c->DispatchEnter();
}
