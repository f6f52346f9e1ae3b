// SPDX-License-Identifier: GPL-3.0-or-later
// What the window system sends, through the platform layer: keys with their own times and
// delivered to the window one after the other as one batch (held keys with the release/press
// pairs of X11 auto-repeat, Alt chords and F10), and exposes of the window.
#include "controls/xpButton.h"
#include "controls/xpCheckBox.h"
#include "support/FormFixture.h"
#include "tst_xppixels.h"

#include <QExposeEvent>

#include <QKeyEvent>
#include <QtTest>

// Feeds hand-built key and expose events into a form's window and checks the clicks and the pixels
// that result. Each test starts from a new form with two buttons and a check box, one counter
// taking the clicks of the first button and the box. The key rows are text scripts that SendKey
// turns into events and sends without returning to the event loop, so the counter is read twice:
// straight after the batch, then after the posted events have run. The gap between the two
// readings shows which releases click at once and which wait to see whether a press follows.
class TestWindowSystem : public QObject, private TFormFixture {
  Q_OBJECT

private:
  TxpButton* button = nullptr;
  TxpButton* second = nullptr;
  TxpCheckBox* box = nullptr;
  int clicked = 0;

  // "press Space 100", "release Alt+Space 120", "release Space 200 repeat": the action, the
  // key with its modifiers, the event's time and whether Qt marked it as an auto-repeat.
  void SendKey(const QString& step) {
    // A fourth word is optional; the first three must be there, since at() needs a valid index.
    const QStringList parts = step.split(' ');
    QStringList keys = parts.at(1).split('+');
    // The last name is the key and those before it are modifiers: "Ctrl+Alt+Space" gives Space
    // with both flags set.
    const QString name = keys.takeLast();
    Qt::KeyboardModifiers modifiers;
    for (const QString& m : keys)
      modifiers |= m == "Alt"    ? Qt::AltModifier
                   : m == "Ctrl" ? Qt::ControlModifier
                                 : Qt::NoModifier;
    const QHash<QString, std::pair<int, QString>> known = {
        {"Space", {Qt::Key_Space, " "}}, {"Return", {Qt::Key_Return, "\r"}},
        {"A", {Qt::Key_A, "a"}},         {"N", {Qt::Key_N, "n"}},
        {"Alt", {Qt::Key_Alt, ""}},      {"F10", {Qt::Key_F10, ""}}};
    // A failure here returns from SendKey only; the loop in keys() goes on to its next step,
    // though the row is already marked as failed.
    QVERIFY2(known.contains(name), qPrintable(step));
    const auto [key, text] = known.value(name);
    QKeyEvent event(parts.at(0) == "press" ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers,
                    text, parts.size() > 3 && parts.at(3) == "repeat");
    // The event's constructor takes no time, so it has to be set before sending; the pairing of a
    // release with a press rests on it.
    event.setTimestamp(parts.at(2).toULong());
    // sendEvent delivers synchronously, so no posted event runs between two steps of a row.
    QCoreApplication::sendEvent(Window(), &event);
  }

private slots:
  void init() {
    CreateForm();
    button = new TxpButton(form.get());
    button->SetBounds(10, 10, 75, 25);
    second = new TxpButton(form.get());
    second->SetBounds(100, 10, 75, 25);
    box = new TxpCheckBox(form.get());
    box->SetBounds(10, 60, 97, 17);
    // Qt Test calls init before every data row on the same test object, so a count left by the
    // last row would carry over.
    clicked = 0;
    button->OnClick = [this](TCustomControl*) { ++clicked; };
    box->OnClick = [this](TCustomControl*) { ++clicked; };
    QVERIFY(ShowForm());
  }
  void cleanup() { CloseForm(); }

  void keys_data() {
    QTest::addColumn<bool>("onBox");             // the check box has the focus, else the button
    QTest::addColumn<bool>("pressedByPointer");  // pressed, then released away from the button
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("clicksAtOnce");  // when the batch has been delivered
    QTest::addColumn<int>("clicks");        // after the events posted on the way

    // The releases at 200 and 233 each meet a press of the same time, which leaves the press at
    // 100 and the release at 900: one click. No key follows that last release, so its click comes
    // only with the posted events, hence 0 and then 1.
    const QStringList heldSpace = {"press Space 100",   "release Space 200", "press Space 200",
                                   "release Space 233", "press Space 233",   "release Space 900"};
    QTest::newRow("held Space: each release with a press of its time is a repeat")
        << false << false << false << "" << heldSpace << 0 << 1;
    QTest::newRow("held Space on the check box")
        << true << false << false << "" << heldSpace << 0 << 1;
    QTest::newRow("held Enter") << false << false << false << ""
                                << QStringList{"press Return 100", "release Return 200",
                                               "press Return 200", "release Return 900"}
                                << 0 << 1;
    QTest::newRow("a repeat that Qt recognised")
        << false << false << false << ""
        << QStringList{"press Space 100", "release Space 200 repeat", "press Space 200 repeat",
                       "release Space 900"}
        << 0 << 1;
    // The press at 201 does not match the release at 200, so the first click is settled within the
    // batch; the release at 300 is still waiting when it ends, giving 1 and then 2.
    QTest::newRow("a press of a later time is a second press")
        << false << false << false << ""
        << QStringList{"press Space 100", "release Space 200", "press Space 201",
                       "release Space 300"}
        << 1 << 2;
    // Equal times are not enough: the press must be of the same key, so A at 200 lets the click of
    // Space through at once.
    QTest::newRow("another key at the release's time")
        << false << false << false << ""
        << QStringList{"press Space 100", "release Space 200", "press A 200", "release A 300"} << 1
        << 1;
    // Time 0 counts as no time, so the release clicks without waiting for a matching press.
    QTest::newRow("events made in code, without a time")
        << false << false << false << "" << QStringList{"press Space 0", "release Space 0"} << 1
        << 1;

    QTest::newRow("Alt+Space neither presses nor clicks")
        << false << false << false << ""
        << QStringList{"press Alt 100", "press Alt+Space 110", "release Alt+Space 120",
                       "release Alt 130"}
        << 0 << 0;
    QTest::newRow("Alt+Space on the check box")
        << true << false << false << ""
        << QStringList{"press Alt 100", "press Alt+Space 110", "release Alt+Space 120",
                       "release Alt 130"}
        << 0 << 0;
    QTest::newRow("Alt+Enter is no dialog key")
        << false << false << true << ""
        << QStringList{"press Alt 100", "press Alt+Return 110", "release Alt+Return 120",
                       "release Alt 130"}
        << 0 << 0;
    // Same start as the plain key row below, where releasing A does click; here the button must
    // stay unclicked.
    QTest::newRow("Alt released alone leaves a pressed button")
        << false << true << false << "" << QStringList{"press Alt 100", "release Alt 200"} << 0
        << 0;
    QTest::newRow("F10 released alone leaves a pressed button")
        << false << true << false << "" << QStringList{"press F10 100", "release F10 200"} << 0
        << 0;
    QTest::newRow("a plain key released clicks a pressed button")
        << false << true << false << "" << QStringList{"press A 100", "release A 200"} << 0 << 1;
    // The mnemonic clicks within the batch, without the wait that a release of Space has.
    QTest::newRow("Alt+N is offered as the mnemonic of &Next")
        << false << false << false << "&Next"
        << QStringList{"press Alt 100", "press Alt+N 110", "release Alt+N 120", "release Alt 130"}
        << 1 << 1;
    // Alt together with Ctrl must not be taken for an Alt chord, which would give 0 clicks as in
    // the Alt+Space row.
    QTest::newRow("Ctrl+Alt is the AltGr shift: Space still presses")
        << false << false << false << ""
        << QStringList{"press Ctrl+Alt+Space 110", "release Ctrl+Alt+Space 120"} << 0 << 1;
  }

  void keys() {
    QFETCH(bool, onBox);
    QFETCH(bool, pressedByPointer);
    QFETCH(bool, isDefault);
    QFETCH(QString, caption);
    QFETCH(QStringList, events);
    QFETCH(int, clicksAtOnce);
    QFETCH(int, clicks);
    button->SetCaption(caption.toStdString());
    button->SetDefault(isDefault);
    if (pressedByPointer) {
      Press(button->mapTo(form.get(), button->rect().center()));
      // Releasing away from the button leaves it pressed but not clicked, the state the next two
      // checks confirm before any key is sent.
      Release(Free());
      QVERIFY(button->Pressed());
      QCOMPARE(clicked, 0);
    }
    (onBox ? static_cast<TCustomControl*>(box) : button)->SetFocus();
    // Runs what the focus change and the pointer posted, so that the first count below belongs to
    // the keys alone.
    DeliverPaints();
    for (const QString& step : events) SendKey(step);
    // Must come before DeliverPaints, which lets a waiting release click.
    QCOMPARE(clicked, clicksAtOnce);
    DeliverPaints();
    QCOMPARE(clicked, clicks);
  }

  // Disabling repaints nothing; an expose of the window paints what it uncovers from the
  // controls' state as it is now, and leaves the rest as it was.
  void exposeRepaintsTheExposedControls() {
    const QRgb disabledFace = Rgb(241, 241, 237);
    // Reads what is on the screen, not the control's state; the point (10, 12) lies on the face at
    // half height, left of the centre, and the captions are empty here.
    auto showsDisabled = [&](TxpButton& b) { return ScreenImage(b).pixel(10, 12) == disabledFace; };
    QVERIFY(!showsDisabled(*button));
    button->SetEnabled(false);
    second->SetEnabled(false);
    // Gives any repaint that disabling had queued its chance to run, so the old face seen next
    // proves there was none.
    DeliverPaints();
    QVERIFY(!showsDisabled(*button));

    // The region is in the form's coordinates and covers the first button alone, so the second
    // must keep its enabled look although it is disabled too.
    QExposeEvent uncovered(QRegion(QRect(button->mapTo(form.get(), QPoint(0, 0)), button->size())));
    QCoreApplication::sendEvent(Window(), &uncovered);
    DeliverPaints();
    QVERIFY(showsDisabled(*button));
    QVERIFY(!showsDisabled(*second));

    // Hiding and showing exposes the whole window, which brings the second button up to date as
    // well.
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    DeliverPaints();
    QVERIFY(showsDisabled(*second));
  }
};

QTEST_MAIN(TestWindowSystem)
#include "tst_windowsystem.moc"
