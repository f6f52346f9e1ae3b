#include "platform/EventRouter.h"

#include "platform/CustomControl.h"
#include "platform/Win1251.h"

#include <QApplication>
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

}  // namespace

void TEventRouter::Install() {
  static TEventRouter* router = nullptr;
  if (router || !qApp) return;
  router = new TEventRouter;
  router->setParent(qApp);
  qApp->installEventFilter(router);
  connect(qApp, &QApplication::focusChanged, router,
          [](QWidget*, QWidget* now) { router->FocusChanged(now); });
}

bool TEventRouter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (auto* window = qobject_cast<QWindow*>(watched))
        return RouteMouse(window, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::Leave:
      if (qobject_cast<QWindow*>(watched)) SetHover(nullptr);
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
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  const QPointer<QWidget> window = receiver->window();

  const uint16_t key = VirtualKeyOf(event->key());
  if (window && (key == VK_RETURN || key == VK_ESCAPE)) {
    for (const QPointer<TCustomControl>& c : ControlsOf(window))
      if (c) c->DispatchDialogKey(key);
  }
  const QPointer<TCustomControl> control = qobject_cast<TCustomControl*>(receiver);
  const bool ours = control != nullptr;
  if (control && control->hasFocus()) control->DispatchKeyDown(key);

  const QString text = event->text();
  if (window && text.size() == 1 && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F &&
      !(event->modifiers() & Qt::ControlModifier)) {
    const unsigned char ch = UnicodeCharToWin1251(text.at(0));
    if (ch != 0) {
      for (const QPointer<TCustomControl>& c : ControlsOf(window))
        if (c) c->DispatchDialogChar(ch);
    }
  }
  return ours;
}

bool TEventRouter::RouteKeyRelease(QWidget* receiver, QKeyEvent* event) {
  auto* control = qobject_cast<TCustomControl*>(receiver);
  if (!control) return false;
  if (receiver != QApplication::focusWidget()) return true;
  // Held keys repeat their key-down only, as on the system the controls come from.
  if (!event->isAutoRepeat()) control->DispatchKeyUp(VirtualKeyOf(event->key()));
  return true;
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
