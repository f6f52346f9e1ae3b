// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Accessible.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/Types.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class TCustomControl;
class TCustomForm;
using TNotifyEvent = std::function<void(TCustomControl* Sender)>;

enum TCursor { crDefault, crHandPoint };

// Virtual key codes of the keys the controls look at.
constexpr uint16_t VK_RETURN = 13;
constexpr uint16_t VK_ESCAPE = 27;
constexpr uint16_t VK_SPACE = 32;

// A windowed control that draws itself. The platform turns Qt's events into the handlers
// below: the pointer is never captured (a release goes to the control under the pointer, and
// enter and leave are reported while a button is held), Enter and Escape are offered to every
// control of the window as dialog keys, and typed characters as possible mnemonics.
class TCustomControl : public TControl<QWidget> {
  Q_OBJECT

public:
  explicit TCustomControl(TWinControl* Owner);

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool Value) { setEnabled(Value); }
  bool TabStop() const;
  void SetTabStop(bool Value);
  void SetCursor(TCursor Value);

  // Mark for repaint: drawn after the current event and its handlers have finished, or earlier
  // when a later Repaint() in the same window sweeps the marked region in (platform/README.md).
  void Invalidate() {
    UpdateAccessible();
    update();
  }
  // Repaint at once: drawn before the call returns.
  void Repaint() {
    UpdateAccessible();
    repaint();
  }
  // Throws EInvalidOperation when the control is disabled or not shown.
  void SetFocus();
  bool Focused() const { return hasFocus(); }
  // The form the control was created on, or nullptr when its owner is no form.
  TCustomForm* OwnerForm() const;

  // The canvas of the paint in progress; only valid inside Paint.
  TCanvas& Canvas();
  // Paints the control, background clearing included, onto any painter (tests use images).
  void PaintTo(QPainter& Painter);
  int PaintCount() const { return FPaintCount; }

  // The platform's event entry points, also used by the router; each guards its handler.
  void DispatchMouseEnter();
  void DispatchMouseLeave();
  void DispatchLeftPress(bool DoubleClick);
  void DispatchLeftRelease();
  void DispatchRightButton(bool Down);
  void DispatchKeyDown(uint16_t Key);
  void DispatchKeyUp(uint16_t Key);
  void DispatchDialogChar(unsigned char Ch);
  void DispatchDialogKey(uint16_t Key);
  void DispatchEnter();
  void DispatchExit();

  // What a screen reader is told: the kind of control, its caption, checked and pressed states,
  // and the press or toggle that its action runs (a disabled control ignores it).
  virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::None; }
  virtual TAccessibleState AccessibleState() const { return {}; }
  void DispatchAccessibleAction();

protected:
  virtual void Paint() = 0;

  virtual void CMMouseEnter() {}
  virtual void CMMouseLeave() {}
  virtual void WMLButtonDown() {}
  virtual void WMLButtonUp() {}
  virtual void WMLButtonDblClk() {}
  virtual void WMRButtonDown() {}
  virtual void WMRButtonUp() {}
  virtual void WMSetFocus() {}
  virtual void WMKillFocus() {}
  virtual void CMEnter() {}
  virtual void CMExit() {}
  virtual void WMKeyDown(uint16_t /*key*/) {}
  virtual void WMKeyUp(uint16_t /*key*/) {}
  virtual void CMDialogChar(unsigned char /*ch*/) {}
  virtual void CMDialogKey(uint16_t /*key*/) {}
  virtual void AccessibleAction() {}

  // The colour the platform clears the control to before Paint: the parent's background.
  virtual TColor BackgroundColor() const;

  void paintEvent(QPaintEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

private:
  // Every change of a caption or state that a screen reader reads comes with a repaint call,
  // so those calls announce what changed since the last announcement.
  void UpdateAccessible();

  TCanvas* FCanvas = nullptr;
  TAccessibleState FAnnounced;
  int FPaintCount = 0;
};

// The virtual key code of a Qt key, 0 for keys the controls never look at.
uint16_t VirtualKeyOf(int QtKey);

// The mnemonic of a caption: the byte after the last single "&" ("&&" is a literal ampersand),
// 0 when there is none.
unsigned char MnemonicOf(const std::string& Caption);
// Whether a typed character selects the mnemonic of a caption: a-z without regard to case,
// every other byte exactly.
bool IsAccel(unsigned char Ch, const std::string& Caption);
// The caption as drawn: its first "&" removed.
std::string StripFirstAmpersand(const std::string& Caption);
// The caption as a screen reader is given it: as drawn, and of a caption longer than
// kLongestSpoken bytes only its beginning and "…" (byte 0x85). An answer line may be a
// gigabyte long, and no one listens to more than a button can show.
constexpr size_t kLongestSpoken = 1000;
std::string SpokenCaption(const std::string& Caption);
