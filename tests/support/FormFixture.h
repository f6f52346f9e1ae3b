// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window of the tests of the XP-style controls: a 320 x 120 form, shown and active, with
// pointer input that goes through the window the way the window system delivers it. What would
// go into the error box is recorded instead, and fails the test as the form closes: a modal box
// would wait for ever.
#include "platform/Form.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

class TFormFixture {
protected:
  std::unique_ptr<TCustomForm> form;

  // Makes the form; the test then puts its controls on it and calls ShowForm.
  void CreateForm() {
    // The recorder of a form that was not closed goes first: each puts back the one before it.
    FErrors.reset();
    FErrors = std::make_unique<RecordingReporter>();
    form = std::make_unique<TCustomForm>();
    form->SetClientSize(320, 120);
  }
  // Shows the form and waits until it is active; then no control has the focus (the window
  // hands its first tab stop the focus; each test chooses its own) and the pointer rests away
  // from every control. False when the window never became active.
  bool ShowForm() {
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) return false;
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    Move(Free());
    DeliverPaints();
    return true;
  }
  // Lets go of a button still held and closes the form; fails if an error was reported.
  void CloseForm() {
    Release(Free());
    form.reset();
    const std::vector<std::string> errors = FErrors ? FErrors->Texts : std::vector<std::string>();
    FErrors.reset();
    if (!errors.empty()) QFAIL(qPrintable("error box: " + Win1251ToUnicode(errors.front())));
  }

  QWindow* Window() { return form->windowHandle(); }
  // A point of the form that no control covers.
  QPoint Free() { return QPoint(300, 100); }
  void Press(QPoint at) { QTest::mousePress(Window(), Qt::LeftButton, {}, at); }
  void Release(QPoint at) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, at); }
  void Move(QPoint at) { QTest::mouseMove(Window(), at); }
  // Delivers the paints that marking for repaint has asked for.
  static void DeliverPaints() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  // Sends one key event to the control with the focus, as the window system delivers it:
  // nothing else is processed, so a paint counted right after it was one made at once.
  static void SendKey(QEvent::Type type, int key, bool autoRepeat = false) {
    const QString text = key == Qt::Key_Space    ? " "
                         : key == Qt::Key_Return ? "\r"
                         : key >= Qt::Key_A && key <= Qt::Key_Z
                             ? QString(QChar(key - Qt::Key_A + 'a'))
                             : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    if (QWidget* focus = QApplication::focusWidget()) QCoreApplication::sendEvent(focus, &event);
  }
  // Sends one pointer event straight to the window, so that nothing else is processed.
  void Send(QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(form->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    event.setTimestamp(ulong(QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval));
    QCoreApplication::sendEvent(Window(), &event);
  }

private:
  std::unique_ptr<RecordingReporter> FErrors;
};
