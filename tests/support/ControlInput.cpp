// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ControlInput.h"

#include "platform/Win1251.h"
#include "tst_xppixels.h"

#include <QApplication>
#include <QtTest>

Q_DECLARE_METATYPE(TByKind)

namespace {

constexpr TByKind kBoth{true, true};
constexpr TByKind kNeither{false, false};
constexpr TByKind kButtonOnly{true, false};

}  // namespace

bool MarkOnScreen(TxpCheckBox& box) { return ScreenImage(box).pixel(6, 10) == Rgb(0, 160, 0); }

bool PressedShadingOnScreen(TxpCheckBox& box) {
  return ScreenImage(box).pixel(7, 2) ==
         GradientLines(14, 10, Rgb(176, 176, 167), Rgb(241, 239, 223))[1];
}

void TControlInputTest::SetSubject(TxpControl* subject, TxpButton* other) {
  FSubject = subject;
  FOther = other;
}

void TControlInputTest::keys_data() {
  QTest::addColumn<int>("down");
  QTest::addColumn<int>("up");
  QTest::addColumn<int>("repeats");  // auto-repeated release and press pairs while held
  QTest::addColumn<TByKind>("presses");
  const int space = Qt::Key_Space, enter = Qt::Key_Return, a = Qt::Key_A;
  QTest::newRow("Space") << space << space << 0 << kBoth;
  QTest::newRow("Enter") << enter << enter << 0 << kButtonOnly;
  QTest::newRow("Space held") << space << space << 3 << kBoth;
  QTest::newRow("Space down, A up") << space << a << 0 << kBoth;
  QTest::newRow("Enter down, Shift up") << enter << int(Qt::Key_Shift) << 0 << kButtonOnly;
  QTest::newRow("A") << a << a << 0 << kNeither;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::Key_Escape) << 0 << kNeither;
}

// The key going down presses the subject, which has the focus, and any key going up ends
// the press with a click or toggle; both only mark it for repaint, so the new look shows once
// events are processed. Held, the key repeats its press alone: one click when it goes up.
void TControlInputTest::keys() {
  QFETCH(int, down);
  QFETCH(int, up);
  QFETCH(int, repeats);
  QFETCH(TByKind, presses);
  const bool pressed = presses.Of(FKind);
  const int marked = pressed ? 1 : 0;
  Count();
  FSubject->SetFocus();
  DeliverPaints();
  const int paints = FSubject->PaintCount();
  SendKey(QEvent::KeyPress, down);
  QCOMPARE(FSubject->Pressed(), pressed);
  QCOMPARE(FSubject->PaintCount(), paints);
  DeliverPaints();
  QCOMPARE(FSubject->PaintCount(), paints + marked);
  if (TxpCheckBox* box = Box(); box && pressed) QVERIFY(PressedShadingOnScreen(*box));
  for (int i = 0; i < repeats; ++i) {
    SendKey(QEvent::KeyRelease, down, true);
    SendKey(QEvent::KeyPress, down, true);
    DeliverPaints();
  }
  QCOMPARE(FActivations, 0);
  QCOMPARE(FSubject->Pressed(), pressed);
  QCOMPARE(FSubject->PaintCount(), paints + marked);
  SendKey(QEvent::KeyRelease, up);
  QVERIFY(!FSubject->Pressed());
  QCOMPARE(FActivations, marked);
  if (TxpCheckBox* box = Box()) QCOMPARE(box->Checked(), pressed);
  QCOMPARE(FSubject->PaintCount(), paints + marked);
  DeliverPaints();
  QCOMPARE(FSubject->PaintCount(), paints + 2 * marked);
  if (TxpCheckBox* box = Box()) QCOMPARE(MarkOnScreen(*box), pressed);
  QCOMPARE(FOtherClicks, 0);
}

void TControlInputTest::mnemonics_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<bool>("focused");  // the subject has the focus, else the other button
  QTest::addColumn<TByKind>("answers");
  auto row = [](const char* name, const char* caption, const char* typed, TByKind answers,
                bool enabled = true, bool focused = false) {
    QTest::newRow(name) << QString(caption) << QString(typed) << enabled << focused << answers;
  };
  // Only a-z are compared regardless of case; of several marks the last counts.
  row("&Next, n", "&Next", "n", kBoth);
  row("&Next, N", "&Next", "N", kBoth);
  row("&Next, e", "&Next", "e", kNeither);
  row("&next, N", "&next", "N", kBoth);
  row("&Uk, u", "&Uk", "u", kBoth);
  row("&Uk, U, focused", "&Uk", "U", kBoth, true, true);
  row("&a&b, a", "&a&b", "a", kNeither);
  row("&a&b, b", "&a&b", "b", kBoth);
  row("a&&b, b", "a&&b", "b", kNeither);
  row("a&&b, &", "a&&b", "&", kNeither);
  row("&&&x, x", "&&&x", "x", kBoth);
  row("no mark, N", "Next", "N", kNeither);
  row("&1, 1", "&1", "1", kBoth);
  row("&[, {", "&[", "{", kNeither);
  row("&Далі, Д", "&Далі", "Д", kBoth);
  row("&Далі, д", "&Далі", "д", kNeither);
  row("&далі, Д", "&далі", "Д", kNeither);
  row("&Укр, У", "&Укр", "У", kBoth);
  row("&Укр, у", "&Укр", "у", kNeither);
  row("&рус, Р", "&рус", "Р", kNeither);
  row("&Ёж, ё", "&Ёж", "ё", kNeither);
  // A disabled button still clicks on its mnemonic; a disabled check box does not toggle.
  row("disabled &Next, n", "&Next", "n", kButtonOnly, false);
  row("disabled &Uk, u", "&Uk", "u", kButtonOnly, false);
}

// The window offers the typed character to every control. A button clicks where the focus
// is; a check box takes the focus first, then toggles, and as for a click its new mark shows
// only after the handler. Neither answers the key going up.
void TControlInputTest::mnemonics() {
  QFETCH(QString, caption);
  QFETCH(QString, typed);
  QFETCH(bool, enabled);
  QFETCH(bool, focused);
  QFETCH(TByKind, answers);
  const bool answered = answers.Of(FKind);
  FSubject->SetCaption(UnicodeToWin1251(caption));
  FOther->SetCaption("Other");
  (focused ? static_cast<TCustomControl*>(FSubject) : FOther)->SetFocus();
  FSubject->SetEnabled(enabled);
  DeliverPaints();
  QWidget* const focusBefore = QApplication::focusWidget();
  const int paints = FSubject->PaintCount();
  bool focusInHandler = false;
  int paintsInHandler = -1;
  Count([&] {
    focusInHandler = FSubject->Focused();
    paintsInHandler = FSubject->PaintCount();
  });
  const QChar ch = typed.at(0);
  const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
  QTest::sendKeyEvent(QTest::Press, Window(), Qt::Key(key), typed, Qt::NoModifier);
  QCOMPARE(FActivations, answered ? 1 : 0);
  if (answered) QCOMPARE(paintsInHandler, paints);
  TxpCheckBox* box = Box();
  if (box) QCOMPARE(box->Checked(), answered);
  if (box && answered) {
    QVERIFY(focusInHandler);
    QCOMPARE(QApplication::focusWidget(), FSubject);
    QVERIFY(MarkOnScreen(*box));
  } else {
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    QCOMPARE(FSubject->Focused(), focusBefore == FSubject);
  }
  QTest::sendKeyEvent(QTest::Release, Window(), Qt::Key(key), typed, Qt::NoModifier);
  QCOMPARE(FActivations, answered ? 1 : 0);
  QCOMPARE(FOtherClicks, 0);
}

void TControlInputTest::dialogKeys_data() {
  QTest::addColumn<bool>("isDefault");  // of the other button
  QTest::addColumn<bool>("isCancel");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<bool>("otherFocused");  // the other button has the focus, else the subject
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("clicksOnDown");  // of the other button
  QTest::addColumn<int>("clicksOnUp");
  QTest::addColumn<TByKind>("subjectAnswers");  // on the key going up
  const int enter = Qt::Key_Return, escape = Qt::Key_Escape;
  QTest::newRow("Default with the focus clicks twice")
      << true << false << true << true << enter << 1 << 2 << kNeither;
  QTest::newRow("Default clicks on down, focused one on up")
      << true << false << true << false << enter << 1 << 1 << kButtonOnly;
  QTest::newRow("Default, keypad Enter")
      << true << false << true << false << int(Qt::Key_Enter) << 1 << 1 << kButtonOnly;
  QTest::newRow("disabled Default")
      << true << false << false << false << enter << 0 << 0 << kButtonOnly;
  QTest::newRow("Default ignores Escape")
      << true << false << true << false << escape << 0 << 0 << kNeither;
  QTest::newRow("Cancel on Escape")
      << false << true << true << false << escape << 1 << 1 << kNeither;
  QTest::newRow("Cancel with the focus on Escape")
      << false << true << true << true << escape << 1 << 1 << kNeither;
  QTest::newRow("Cancel ignores Enter")
      << false << true << true << false << enter << 0 << 0 << kButtonOnly;
  QTest::newRow("disabled Cancel")
      << false << true << false << false << escape << 0 << 0 << kNeither;
  QTest::newRow("neither") << false << false << true << false << enter << 0 << 0 << kButtonOnly;
}

// Enter and Escape going down are offered to every button of the window as dialog keys, and
// then go to the control with the focus as any key does.
void TControlInputTest::dialogKeys() {
  QFETCH(bool, isDefault);
  QFETCH(bool, isCancel);
  QFETCH(bool, enabled);
  QFETCH(bool, otherFocused);
  QFETCH(int, key);
  QFETCH(int, clicksOnDown);
  QFETCH(int, clicksOnUp);
  QFETCH(TByKind, subjectAnswers);
  const bool answered = subjectAnswers.Of(FKind);
  Count();
  FOther->SetDefault(isDefault);
  FOther->SetCancel(isCancel);
  (otherFocused ? static_cast<TCustomControl*>(FOther) : FSubject)->SetFocus();
  FOther->SetEnabled(enabled);
  QTest::keyPress(Window(), Qt::Key(key));
  QCOMPARE(FOtherClicks, clicksOnDown);
  QCOMPARE(FActivations, 0);
  QCOMPARE(FSubject->Pressed(), answered);
  QTest::keyRelease(Window(), Qt::Key(key));
  QCOMPARE(FOtherClicks, clicksOnUp);
  QCOMPARE(FActivations, answered ? 1 : 0);
  QVERIFY(!FSubject->Pressed());
  if (TxpCheckBox* box = Box()) QCOMPARE(box->Checked(), answered);
}

void TControlInputTest::Count(std::function<void()> inside) {
  FActivations = FOtherClicks = 0;
  FSubject->OnClick = [this, inside](TCustomControl* sender) {
    QCOMPARE(sender, FSubject);
    if (inside) inside();
    ++FActivations;
  };
  FOther->OnClick = [this](TCustomControl*) { ++FOtherClicks; };
}
TxpCheckBox* TControlInputTest::Box() const {
  return FKind == TControlKind::CheckBox ? static_cast<TxpCheckBox*>(FSubject) : nullptr;
}

void TControlInputTest::commonWrites_data() {
  QTest::addColumn<TControlWrite>("write");
  QTest::addColumn<int>("paintsInCall");
  QTest::addColumn<int>("paintsAfterEvents");
  auto row = [](const char* name, TControlWrite write, int inCall, int after) {
    QTest::newRow(name) << write << inCall << after;
  };
  // The captions that the controls are made with, and the same in another case.
  auto caption = [](TControlKind kind, bool sameCase) {
    if (kind == TControlKind::Button) return sameCase ? "XP Button" : "XP button";
    return sameCase ? "XP Checkbox" : "XP checkbox";
  };
  row(
      "new caption", [](TxpControl& c, TControlKind) { c.SetCaption("New"); }, 1, 1);
  row(
      "same caption", [=](TxpControl& c, TControlKind kind) { c.SetCaption(caption(kind, true)); },
      0, 0);
  row(
      "caption differing in case",
      [=](TxpControl& c, TControlKind kind) { c.SetCaption(caption(kind, false)); }, 1, 1);
  row(
      "same font", [](TxpControl& c, TControlKind) { c.SetFont(TFont()); }, 1, 1);
  row(
      "colour through Font", [](TxpControl& c, TControlKind) { c.Font().Color = clRed; }, 0, 0);
  row(
      "disabled without focus", [](TxpControl& c, TControlKind) { c.SetEnabled(false); }, 0, 0);
}

// A caption or font written repaints at once, and a write through the font object or of Enabled
// not at all; none of them clicks or toggles.
void TControlInputTest::commonWrites() {
  QFETCH(TControlWrite, write);
  QFETCH(int, paintsInCall);
  QFETCH(int, paintsAfterEvents);
  Count();
  DeliverPaints();
  const int paints = FSubject->PaintCount();
  write(*FSubject, FKind);
  QCOMPARE(FSubject->PaintCount() - paints, paintsInCall);
  DeliverPaints();
  QCOMPARE(FSubject->PaintCount() - paints, paintsAfterEvents);
  QCOMPARE(FActivations, 0);
}
