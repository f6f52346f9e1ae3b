// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check of the input fuzz target, which tests/tst_fuzzregress.cpp runs again on the
// committed inputs of tests/data/fuzz/input: a real quiz window, offscreen, plays one of a few
// quiz folders while the input's events reach it the way the window system delivers them.
// Pointer events go to the window (so through the platform's router before Qt's widgets see
// them), key events to the focused widget with the times the input gives them (held keys
// repeat as X11 repeats them), and focus moves through Qt's own calls. Between the events a
// screen reader asks the controls' accessibility interfaces for their texts, states and
// actions, and runs those actions.

#include "app/QuizState.h"
#include "app/Unit1.h"
#include "fuzz/form_entry.h"
#include "platform/Accessible.h"
#include "platform/Win1251.h"
#include "support/QuizWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

// What each byte of the event list does; the bytes after it are its parameters.
enum TInputOp : uint8_t {
  kMove,        // x, y: the pointer moves to (x * 283 / 256, y * 422 / 256) of the window
  kMoveTo,      // widget, spot: the pointer moves onto a widget, the spot's nibbles off its middle
  kPress,       // button (left, right, middle)
  kRelease,     // button
  kClick,       // a left press and release where the pointer is
  kKeyDown,     // key, flags (bits 0-2 Shift, Ctrl, Alt; bit 3 marked as a repeat)
  kKeyUp,       // key, flags
  kHold,        // key, repeats: held down, repeated as X11 does (release and press at one time)
  kType,        // character: typed, down and up
  kFocus,       // widget: gets the focus; past the widgets: no focus, another window, this one
  kWait,        // milliseconds / 4
  kSettle,      // the event loop runs: posted events, paints
  kLeave,       // the pointer leaves the window
  kExpose,      // widget: its part of the window is exposed again
  kAccessible,  // widget, question: a screen reader asks or acts
  kOpCount
};

// The quiz folders the window plays, the first byte of the input choosing one: played to the
// end in both languages; answers with mnemonics; faults (a missing and a broken picture, a
// count that is no number); nothing at all, or a count of 0.
constexpr int kInputQuizzes = 4;

inline QList<TFile> InputQuizFiles(int quiz) {
  switch (quiz) {
    case 0:
      return Quiz("3", 3) + QList<TFile>{QuestionsRu("2\n" + Block(1) + Block(2))};
    case 1: {
      const QByteArray text = "2\n" + Block("q1", {"&Yes", "&No", "Ma&ybe", "&\xcd\xb3", "&&x"}) +
                              Block("q2", {"&Sun", "M&oon", "&Mars", "\xd2&\xe0\xea", " "});
      return {Questions(text), QuestionsRu(text), Picture("q1", GreenJpeg()),
              Picture("q2", BlueJpeg())};
    }
    case 2:
      return {Questions("3\n" + Block(1) + Block("none", 2) + Block(3)),
              QuestionsRu("abc\n" + Block(1)), Picture("q1", GreenJpeg()), Picture("q3", "GIF89a")};
    default:
      return {QuestionsRu("0\n" + Block(1)), Picture("q1", GreenJpeg())};
  }
}

// The error boxes each quiz may show, whatever the pupil does.
inline QStringList InputQuizErrors(int quiz) {
  switch (quiz) {
    case 2:
      return {JpegError(53), "'abc' is not a valid integer value."};
    case 3:
      return {kInvalidOp};
    default:
      return {};
  }
}

// The folder of each quiz, written once per process below the scratch folder.
inline QString InputQuizFolder(int quiz) {
  static QString folders[kInputQuizzes];
  QString& folder = folders[quiz];
  if (!folder.isEmpty()) return folder;
  const QString path =
      QString::fromStdString(ScratchFolder()) + QStringLiteral("/input-%1").arg(quiz);
  const QString previous = QDir::currentPath();
  bool written = QDir().mkpath(path + "/Ris") && QDir::setCurrent(path);
  for (const TFile& file : InputQuizFiles(quiz)) written = written && WriteFile(file);
  QDir::setCurrent(previous);
  if (written) folder = path;
  return folder;
}

struct TInputKey {
  int Key;
  const char* Text;
};

// Keys the window gives meaning to, and a few it must ignore.
constexpr TInputKey kInputKeys[] = {
    {Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"},
    {Qt::Key_Tab, "\t"},  {Qt::Key_Backtab, ""},  {Qt::Key_Left, ""},    {Qt::Key_Up, ""},
    {Qt::Key_Right, ""},  {Qt::Key_Down, ""},     {Qt::Key_F10, ""},     {Qt::Key_Alt, ""},
    {Qt::Key_Shift, ""},  {Qt::Key_Control, ""},  {Qt::Key_Y, "y"},      {Qt::Key_S, "s"}};

// Characters that are mnemonics of the quizzes' answers, their other case, and a few more.
inline const QString& InputCharacters() {
  static const QString characters = QStringLiteral("YyNnMmSsOoAaEex&1 НніІТтаАЖ\u0491\u20ac");
  return characters;
}

// The window and what happens to it while one input plays.
class TInputPlayer {
public:
  // The widgets by number: the language boxes, the start button, the five answer buttons, the
  // question area's frame and picture, the counters, the bars, the credit lines, then the rest.
  TInputPlayer(TForm1& Form, QWidget& Other) : FForm(Form), FOther(Other) {
    FWidgets = {Form.xpCheckBox1,  Form.xpCheckBox2, Form.xpButton1, Form.xpButton2,
                Form.xpButton3,    Form.xpButton4,   Form.xpButton5, Form.xpButton6,
                Form.Panel1,       Form.Image1,      Form.Panel2,    Form.Panel3,
                Form.Panel4,       Form.Panel5,      Form.Panel6,    Form.ProgressBar1,
                Form.ProgressBar2, Form.Label1,      Form.Label2,    Form.Label3,
                Form.Label4};
    for (QWidget* w : Form.findChildren<QWidget*>())
      if (std::find(FWidgets.begin(), FWidgets.end(), w) == FWidgets.end()) FWidgets.push_back(w);
  }

  std::string Fault;

  void Play(const uint8_t* data, size_t size) {
    size_t p = 0;
    auto next = [&]() -> uint8_t { return p < size ? data[p++] : 0; };
    for (int events = 0; p < size && events < 256 && Fault.empty(); ++events) {
      const uint8_t op = next() % kOpCount;
      ++FTime;
      switch (op) {
        case kMove: {
          const int x = next() * FForm.width() / 256, y = next() * FForm.height() / 256;
          Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(x, y));
          break;
        }
        case kMoveTo: {
          QWidget* w = Widget(next());
          const uint8_t spot = next();
          QPoint at = w->mapTo(&FForm, w->rect().center());
          at += QPoint(((spot & 15) - 8) * w->width() / 16, ((spot >> 4) - 8) * w->height() / 16);
          Mouse(QEvent::MouseMove, Qt::NoButton, at);
          break;
        }
        case kPress:
          Mouse(QEvent::MouseButtonPress, Button(next()), FPointer);
          break;
        case kRelease:
          Mouse(QEvent::MouseButtonRelease, Button(next()), FPointer);
          break;
        case kClick:
          Mouse(QEvent::MouseButtonPress, Qt::LeftButton, FPointer);
          ++FTime;
          Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, FPointer);
          break;
        case kKeyDown:
        case kKeyUp: {
          const TInputKey& key = kInputKeys[next() % std::size(kInputKeys)];
          const uint8_t flags = next();
          Key(op == kKeyDown ? QEvent::KeyPress : QEvent::KeyRelease, key.Key, Modifiers(flags),
              QString::fromLatin1(key.Text), flags & 8);
          break;
        }
        case kHold: {
          const TInputKey& key = kInputKeys[next() % std::size(kInputKeys)];
          const int repeats = next() % 8;
          const QString text = QString::fromLatin1(key.Text);
          Key(QEvent::KeyPress, key.Key, {}, text, false);
          for (int i = 0; i < repeats; ++i) {
            FTime += 30;
            Key(QEvent::KeyRelease, key.Key, {}, text, false);
            Key(QEvent::KeyPress, key.Key, {}, text, false);
          }
          ++FTime;
          Key(QEvent::KeyRelease, key.Key, {}, text, false);
          break;
        }
        case kType: {
          const QChar c = InputCharacters().at(next() % InputCharacters().size());
          // Qt names a character's key by its capital: Key_A is 'A', Key_Ampersand '&'.
          const int key = c.toUpper().unicode();
          Key(QEvent::KeyPress, key, {}, QString(c), false);
          ++FTime;
          Key(QEvent::KeyRelease, key, {}, QString(c), false);
          break;
        }
        case kFocus:
          Focus(next());
          break;
        case kWait:
          FTime += 4u * next();
          break;
        case kSettle:
          TQuizWindow::Settle();
          break;
        case kLeave: {
          QEvent leave(QEvent::Leave);
          QCoreApplication::sendEvent(FForm.windowHandle(), &leave);
          break;
        }
        case kExpose: {
          QWidget* w = Widget(next());
          QExposeEvent expose(QRegion(QRect(w->mapTo(&FForm, QPoint(0, 0)), w->size())));
          QCoreApplication::sendEvent(FForm.windowHandle(), &expose);
          break;
        }
        case kAccessible: {
          QWidget* w = Widget(next());
          Ask(w, next());
          break;
        }
        default:
          break;
      }
    }
    // Whatever is still held is let go, and the window catches up.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      if (FButtons & b) Mouse(QEvent::MouseButtonRelease, b, FPointer);
    }
    TQuizWindow::Settle();
  }

private:
  QWidget* Widget(uint8_t index) { return FWidgets[index % FWidgets.size()]; }

  static Qt::MouseButton Button(uint8_t b) {
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    return buttons[b % 3];
  }

  static Qt::KeyboardModifiers Modifiers(uint8_t flags) {
    Qt::KeyboardModifiers m;
    if (flags & 1) m |= Qt::ShiftModifier;
    if (flags & 2) m |= Qt::ControlModifier;
    if (flags & 4) m |= Qt::AltModifier;
    return m;
  }

  // Through the window system's entry, so that the window's own event handling (and the
  // router's filter on it) sees the event before the widgets do.
  void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
    FPointer = at;
    if (type == QEvent::MouseButtonPress) FButtons |= button;
    if (type == QEvent::MouseButtonRelease) FButtons &= ~button;
    qt_handleMouseEvent(FForm.windowHandle(), QPointF(at), QPointF(FForm.mapToGlobal(at)), FButtons,
                        button, type, Qt::NoModifier, int(FTime));
  }

  // To the focused widget, or the active window when none has the focus, as Qt's window
  // delivers keys; Qt hands an unaccepted key on to the parents.
  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
           bool repeat) {
    QWidget* receiver = QApplication::focusWidget();
    if (!receiver) receiver = QApplication::activeWindow();
    if (!receiver) receiver = &FForm;
    QKeyEvent event(type, key, modifiers, text, repeat);
    event.setTimestamp(FTime);
    QCoreApplication::sendEvent(receiver, &event);
  }

  void Focus(uint8_t index) {
    const size_t choice = index % (FWidgets.size() + 3);
    if (choice < FWidgets.size()) {
      FWidgets[choice]->setFocus(index & 0x80 ? Qt::TabFocusReason : Qt::MouseFocusReason);
    } else if (choice == FWidgets.size()) {
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    } else {
      QWidget& window = choice == FWidgets.size() + 1 ? FOther : static_cast<QWidget&>(FForm);
      window.show();
      window.activateWindow();
      QCoreApplication::processEvents();
    }
  }

  // What a screen reader asks of a widget, and what the answers must agree with.
  void Ask(QWidget* w, uint8_t question) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    if (!accessible) return;
    auto* control = qobject_cast<TCustomControl*>(w);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    switch (question % 5) {
      case 0:
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description,
                                    QAccessible::Accelerator, QAccessible::Value})
          (void)accessible->text(t);
        break;
      case 1: {
        const QAccessible::State state = accessible->state();
        if (state.disabled != !w->isEnabled()) Fault = "the accessible state says enabled wrongly";
        if (auto* box = qobject_cast<TxpCheckBox*>(w); box && state.checked != box->Checked())
          Fault = "the accessible state of a check box differs from the box";
        break;
      }
      case 2:
        if (actions) {
          const QStringList names = actions->actionNames();
          const bool own = names.contains(QAccessibleActionInterface::pressAction()) ||
                           names.contains(QAccessibleActionInterface::toggleAction());
          if (control && own != control->isEnabled())
            Fault = "a control offers its action when disabled, or not when enabled";
          for (const QString& name : names) (void)actions->keyBindingsForAction(name);
        }
        break;
      case 3:
        // Of the actions offered, as a screen reader runs them.
        if (actions) {
          const QStringList names = actions->actionNames();
          if (!names.isEmpty()) actions->doAction(names.at((question / 5) % names.size()));
        }
        break;
      default:
        // An action asked for by a screen reader that read the list before a change.
        if (actions)
          actions->doAction(question & 0x80 ? QAccessibleActionInterface::toggleAction()
                                            : QAccessibleActionInterface::pressAction());
        break;
    }
  }

  TForm1& FForm;
  QWidget& FOther;
  std::vector<QWidget*> FWidgets;
  QPoint FPointer;
  Qt::MouseButtons FButtons;
  quint64 FTime = 1000;
};

// The input: a byte choosing the quiz (bits 0-1) and whether a screen reader listens (bit 2),
// then the event list, at most 256 events.
inline std::string InputFault(const uint8_t* data, size_t size) {
  if (size < 1) return "";
  EnsureApplication();
  const int quiz = data[0] % kInputQuizzes;
  const QString folder = InputQuizFolder(quiz);
  if (folder.isEmpty()) return "cannot write the quiz folders";
  const QString previous = QDir::currentPath();
  if (!QDir::setCurrent(folder)) return "cannot enter the quiz folder";

  static QWidget* other = [] {
    auto* w = new QWidget;
    w->resize(40, 40);
    return w;
  }();
  SetAssistiveTechnologyForced(data[0] & 4);
  // Every announcement is read back as a screen reader reads the object it names.
  TAccessibleAnnouncer previousAnnouncer = SetAccessibleAnnouncer([](QAccessibleEvent& event) {
    if (QAccessibleInterface* accessible = event.accessibleInterface())
      (void)accessible->text(QAccessible::Name);
  });
  TRandomSource previousRandom =
      SetRandomSource([next = 0](int range) mutable { return next++ % range; });
  RecordingReporter errors;
  std::string fault;
  {
    TForm1 form;
    form.ShowCentered();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form, 2000)) fault = "the window never became active";
    TQuizWindow::Settle();
    TInputPlayer player(form, *other);
    if (fault.empty()) player.Play(data + 1, size - 1);
    fault = player.Fault;
    const int judged = QuizState.RightCount + QuizState.WrongCount;
    if (fault.empty() && judged > int(QuizState.QuestionsShown))
      fault = "more answers judged than questions asked";
    for (TProgressBar* bar : {form.ProgressBar1, form.ProgressBar2})
      if (bar->Position() < 0 || bar->Position() > bar->Max()) fault = "a bar outside its range";
    const QStringList allowed = InputQuizErrors(quiz);
    for (const std::string& text : errors.Texts) {
      if (!allowed.contains(Win1251ToUnicode(text)))
        fault = "an error box the quiz should not show: " + Win1251ToUnicode(text).toStdString();
    }
    other->hide();
  }
  QuizState.Reset();
  SetRandomSource(std::move(previousRandom));
  SetAccessibleAnnouncer(std::move(previousAnnouncer));
  SetAssistiveTechnologyForced(false);
  QDir::setCurrent(previous);
  return fault;
}

}  // namespace fuzz
