#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;
class TCustomControl;

// One application-wide filter that gives the controls the input rules they were made for:
// pointer input goes to the control under the pointer with no capture, enter and leave are
// worked out from the pointer's moves, double clicks are told apart on the press itself, keys
// reach the focused control and are offered to the whole window as dialog keys and mnemonics.
class TEventRouter : public QObject {
  Q_OBJECT

public:
  // Installs the router on the application once; later calls do nothing.
  static void Install();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool RouteMouse(QWindow* window, QMouseEvent* event);
  bool RouteKeyPress(QWidget* receiver, QKeyEvent* event);
  bool RouteKeyRelease(QWidget* receiver, QKeyEvent* event);
  void SetHover(TCustomControl* control);
  void FocusChanged(QWidget* now);

  QPointer<TCustomControl> FHover;
  QPointer<TCustomControl> FLastPress;
  ulong FLastPressTime = 0;
  QPoint FLastPressPos;
  bool FLastWasDouble = false;
  QHash<QWidget*, QPointer<QWidget>> FActiveControl;
};
