// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <optional>

class QExposeEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;
class TCustomControl;

// One application-wide filter that gives the controls their input rules:
// pointer input goes to the control under the pointer with no capture, enter and leave are
// worked out from the pointer's moves, double clicks are told apart on the press itself, keys
// reach the focused control and are offered to the whole window as dialog keys and mnemonics.
// A held key gives key-downs only and one key-up when it is let go; Alt chords and F10 are
// system keys that no control's key handler sees, and of them only an Alt+character chord is
// offered as a mnemonic. A window that is exposed again has its exposed controls painted anew.
class TEventRouter : public QObject {
  Q_OBJECT

public:
  // Installs the router on the application once; later calls do nothing.
  static void Install();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  bool RouteMouse(QWindow* Window, QMouseEvent* Event);
  bool RouteKeyPress(QWidget* Receiver, QKeyEvent* Event);
  bool RouteKeyRelease(QWidget* Receiver, QKeyEvent* Event);
  void SetHover(TCustomControl* Control);
  void FocusChanged(QWidget* Now);
  void DeliverPendingRelease();
  void PaintExposed(QWindow* Window, QExposeEvent* Event);

  // X11 reports each auto-repeat of a held key as a release and a press with the same time,
  // and Qt marks the pair as a repeat only when the press is already in its queue. So a
  // release waits here until the next input event or the end of the current batch of events:
  // a press of the same key with the same time then shows it was a repeat, and both go.
  struct TPendingRelease {
    QPointer<TCustomControl> Control;
    int Key = 0;
    quint64 Timestamp = 0;
  };
  std::optional<TPendingRelease> FPendingRelease;

  QPointer<TCustomControl> FHover;
  QPointer<TCustomControl> FLastPress;
  quint64 FLastPressTime = 0;
  QPoint FLastPressPos;
  bool FLastWasDouble = false;
  QHash<QWidget*, QPointer<QWidget>> FActiveControl;
};
