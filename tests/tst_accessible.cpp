// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns through Qt's accessibility: the self-drawn buttons and check
// boxes with their names, shortcuts, states and actions, the events that tell of changes, and
// the quiz window's tree as a pupil goes through a quiz.
#include "controls/xpButton.h"
#include "controls/xpCheckBox.h"
#include "support/FormFixture.h"
#include "support/QuizWindow.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the part of a screen reader: it reads names, roles and states through Qt's accessible
// interfaces, triggers their actions, and checks what the controls announce. RecordEvent is
// installed once for the whole run and appends a summary of each announced event to one shared
// list, which Count searches. Each test starts with a new form and an empty list, and clears the
// list again just before a change whose events it counts. The last test leaves the fixture's form
// alone and plays a quiz in a TQuizWindow.
struct TSeenEvent {
  QObject* Object;
  QAccessible::Event Type;
  bool CheckedChanged;
  bool PressedChanged;
};

std::vector<TSeenEvent> seenEvents;

// Copies what the tests need, because the event belongs to the caller. The object is kept only to
// be compared by address.
void RecordEvent(QAccessibleEvent& event) {
  TSeenEvent seen{event.object(), event.type(), false, false};
  if (event.type() == QAccessible::StateChanged) {
    // Only a StateChanged event has this type, so the cast must stay inside the check. The flags
    // tell which states changed, not their new values: unticking a box sets checked here too.
    const QAccessible::State changed =
        static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
    seen.CheckedChanged = changed.checked;
    seen.PressedChanged = changed.pressed;
  }
  seenEvents.push_back(seen);
}

// Qt keeps the returned interface in its own cache, so callers must not delete it.
QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QString Name(QObject* object) { return Of(object)->text(QAccessible::Name); }

// Counts exact matches of object and type; an event from a child control does not count for its
// parent.
int Count(QObject* object, QAccessible::Event type) {
  int n = 0;
  for (const TSeenEvent& e : seenEvents) n += e.Object == object && e.Type == type ? 1 : 0;
  return n;
}

}  // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every caption row
// gets a form of its own.
class TestAccessible : public QObject, TFormFixture {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  void cleanup();

  void captionNames_data();
  void captionNames();
  void buttonStatesAndPress();
  void checkBoxStateAndToggle();
  void changesAreAnnounced();
  void quizWindowReadsAsPlayed();
};

void TestAccessible::initTestCase() { SetAccessibleAnnouncer(RecordEvent); }

void TestAccessible::init() {
  CreateForm();
  seenEvents.clear();
}

void TestAccessible::cleanup() {
  // Tests that called ShowForm close the form again; captionNames never shows it, so there it is
  // simply destroyed.
  if (form->isVisible())
    CloseForm();
  else
    form.reset();
}

// Captions are Windows-1251 bytes; the name is the caption as drawn, the shortcut the key that
// selects its mnemonic.
void TestAccessible::captionNames_data() {
  QTest::addColumn<QByteArray>("caption");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("shortcut");
  QTest::newRow("plain Cyrillic") << QByteArray("\xcf\xee\xf7\xe0\xf2\xe8") << "Почати"
                                  << "";
  QTest::newRow("mnemonic letter") << QByteArray("&Next") << "Next"
                                   << "N";
  // The shortcut is expected in upper case whatever the case of the caption's letter.
  QTest::newRow("lower-case mnemonic") << QByteArray("&next") << "next"
                                       << "N";
  // A doubled ampersand stands for one literal ampersand and selects no key.
  QTest::newRow("doubled ampersand") << QByteArray("a&&b") << "a&b"
                                     << "";
  // The name loses the first ampersand but keeps the second, although the letter after the second
  // gives the shortcut.
  QTest::newRow("last mnemonic counts") << QByteArray("&a&b") << "a&b"
                                        << "B";
  QTest::newRow("Cyrillic mnemonic") << QByteArray("&\xc4\xe0\xeb\xb3") << "Далі"
                                     << "Д";
  // A blank caption, as the answer buttons have before the start, says nothing.
  QTest::newRow("one blank") << QByteArray(" ") << ""
                             << "";
}

void TestAccessible::captionNames() {
  QFETCH(QByteArray, caption);
  QFETCH(QString, name);
  QFETCH(QString, shortcut);
  auto* button = new TxpButton(form.get());
  auto* box = new TxpCheckBox(form.get());
  // Both controls get the same bytes, so each row also checks that button and box read a caption
  // alike.
  button->SetCaption(caption.toStdString());
  box->SetCaption(caption.toStdString());
  QCOMPARE(Of(button)->role(), QAccessible::PushButton);
  QCOMPARE(Of(box)->role(), QAccessible::CheckBox);
  for (QObject* control : {static_cast<QObject*>(button), static_cast<QObject*>(box)}) {
    QCOMPARE(Name(control), name);
    QCOMPARE(Of(control)->text(QAccessible::Accelerator), shortcut);
    const QString action = control == button ? QAccessibleActionInterface::pressAction()
                                             : QAccessibleActionInterface::toggleAction();
    // A caption without a mnemonic must give an empty list, not a list holding one empty string.
    const QStringList expected = shortcut.isEmpty() ? QStringList() : QStringList{shortcut};
    QCOMPARE(Of(control)->actionInterface()->keyBindingsForAction(action), expected);
  }
}

void TestAccessible::buttonStatesAndPress() {
  auto* button = new TxpButton(form.get());
  auto* other = new TxpButton(form.get());
  button->SetBounds(10, 10, 100, 25);
  other->SetBounds(10, 50, 100, 25);
  int clicks = 0;
  button->OnClick = [&clicks](TCustomControl*) { ++clicks; };
  QVERIFY(ShowForm());
  QAccessibleInterface* a = Of(button);

  QVERIFY(!a->state().disabled && !a->state().focused && !a->state().pressed);
  button->SetFocus();
  QVERIFY(a->state().focused);
  // Press and release are sent apart so that the pressed state can be read between them; together
  // they make one click.
  QTest::keyPress(button, Qt::Key_Space);
  QVERIFY(a->state().pressed);
  QTest::keyRelease(button, Qt::Key_Space);
  QVERIFY(!a->state().pressed);
  QCOMPARE(clicks, 1);

  QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The accessible action must reach the same OnClick as the key, taking the count from 1 to 2.
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(clicks, 2);

  // A disabled button offers no press, and a press asked for anyway does nothing.
  other->SetFocus();
  button->SetEnabled(false);
  QVERIFY(a->state().disabled);
  QVERIFY(!a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(clicks, 2);
}

void TestAccessible::checkBoxStateAndToggle() {
  auto* box = new TxpCheckBox(form.get());
  box->SetBounds(10, 10, 97, 17);
  std::vector<bool> seenInClick;
  // Notes the state as the handler sees it, which shows whether the box changes before or after
  // OnClick runs.
  box->OnClick = [&seenInClick, box](TCustomControl*) { seenInClick.push_back(box->Checked()); };
  QVERIFY(ShowForm());
  QAccessibleInterface* a = Of(box);

  QVERIFY(a->state().checkable && !a->state().checked);
  box->SetChecked(true);
  QVERIFY(a->state().checked);
  // Ticking the box from code must not run the click handler.
  QVERIFY(seenInClick.empty());

  QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QVERIFY(!box->Checked());
  QVERIFY(!a->state().checked);
  // One entry, false: the action ran the handler once, and the box was already unticked by then.
  QCOMPARE(seenInClick, std::vector<bool>{false});

  box->SetEnabled(false);
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QVERIFY(!box->Checked());
  // Still the one entry from before, so the action on the disabled box did not reach the handler.
  QCOMPARE(seenInClick.size(), size_t(1));
}

void TestAccessible::changesAreAnnounced() {
  auto* button = new TxpButton(form.get());
  auto* box = new TxpCheckBox(form.get());
  auto* panel = new TPanel(form.get());
  button->SetBounds(10, 10, 100, 25);
  box->SetBounds(10, 50, 97, 17);
  QVERIFY(ShowForm());
  button->SetCaption("One");
  box->SetCaption("Box");
  // Drops the events of showing the form and of the first captions, so the counts below start from
  // zero.
  seenEvents.clear();

  // Setting the caption it already has must stay silent; only the real change to "Two" is
  // announced.
  button->SetCaption("One");
  QCOMPARE(Count(button, QAccessible::NameChanged), 0);
  button->SetCaption("Two");
  QCOMPARE(Count(button, QAccessible::NameChanged), 1);

  box->SetChecked(true);
  // The two events are the button's change to "Two" and the box's tick, so ticking announces
  // exactly one event.
  QCOMPARE(seenEvents.size(), size_t(2));
  QVERIFY(seenEvents.back().Object == box && seenEvents.back().Type == QAccessible::StateChanged);
  QVERIFY(seenEvents.back().CheckedChanged && !seenEvents.back().PressedChanged);

  button->SetFocus();
  // The focus is set before the list is cleared, so that its events are not counted with the key
  // press.
  seenEvents.clear();
  QTest::keyPress(button, Qt::Key_Space);
  QCOMPARE(Count(button, QAccessible::StateChanged), 1);
  QVERIFY(seenEvents.back().PressedChanged);

  panel->SetCaption("7");
  QCOMPARE(Count(panel, QAccessible::NameChanged), 1);
  QCOMPARE(Name(panel), QString("7"));
  // Ends the key press begun above; it waits until here so that the release adds no event to the
  // checks before.
  QTest::keyRelease(button, Qt::Key_Space);
}

// A two-question quiz in Ukrainian, played through the accessible actions alone.
void TestAccessible::quizWindowReadsAsPlayed() {
  TQuizWindow window({0, 3, 3, 1, 0, 5, 1, 2});
  QVERIFY(window.Ready());
  // The files are written after the window is made, because WriteFile works below the current
  // folder and the window brings its scratch folder with it.
  for (const TFile& file : Quiz("2", 2)) QVERIFY(WriteFile(file));
  TForm1* form1 = window.form.get();
  auto act = [](QObject* control, const QString& action) {
    Of(control)->actionInterface()->doAction(action);
    // Lets pending paints and error boxes be handled before the next check looks at the window.
    TQuizWindow::Settle();
  };
  auto press = [&act](QObject* control) {
    act(control, QAccessibleActionInterface::pressAction());
  };
  auto answerNames = [&window] {
    QStringList names;
    for (TxpButton* b : window.AnswerButtons()) names << Name(b);
    return names;
  };
  // Works on a copy. Comparing sorted lists checks which answers are shown without depending on
  // the shuffled order.
  auto sorted = [](QStringList list) {
    list.sort();
    return list;
  };

  // The title picture is named by what it shows, a question picture without its text by its
  // place, never by a file.
  QCOMPARE(Name(form1->Image1), QString("Velmor"));
  QCOMPARE(Of(form1->Image1)->role(), QAccessible::Graphic);
  QCOMPARE(Name(form1->Panel4), QString("Ваш статус: \"Профан!\""));
  QCOMPARE(Of(form1->Panel4)->role(), QAccessible::StaticText);
  QCOMPARE(Name(form1->xpButton1), QString("Почати"));
  QVERIFY(Of(form1->xpButton1)->state().disabled);

  // Ticking one language must lock the other box and enable the start button.
  act(form1->xpCheckBox1, QAccessibleActionInterface::toggleAction());
  QVERIFY(Of(form1->xpCheckBox1)->state().checked);
  QVERIFY(!Of(form1->xpCheckBox2)->state().checked);
  QVERIFY(Of(form1->xpCheckBox2)->state().disabled);
  QVERIFY(!Of(form1->xpButton1)->state().disabled);

  seenEvents.clear();
  press(form1->xpButton1);
  QCOMPARE(sorted(answerNames()), sorted(AnswersOf(1)));
  // One announcement a button: filling in an answer by way of an intermediate caption would be
  // counted twice.
  for (TxpButton* b : window.AnswerButtons()) QCOMPARE(Count(b, QAccessible::NameChanged), 1);
  QCOMPARE(Name(form1->Image1), QString("Питання 1 з 2"));
  QCOMPARE(Count(form1->Image1, QAccessible::NameChanged), 1);
  // The question being asked still counts as remaining: 2 during the first, 1 during the second.
  QCOMPARE(Name(form1->Panel5), QString("Залишилось питань: 2"));
  QCOMPARE(Name(form1->xpButton1), QString("Далі"));
  // The button now reads "Далі" but stays disabled until an answer is given.
  QVERIFY(Of(form1->xpButton1)->state().disabled);

  // The names are listed in the order of AnswerButtons, so a name's index also finds its button.
  TxpButton* right = window.AnswerButtons()[answerNames().indexOf("right 1")];
  press(right);
  QCOMPARE(Name(form1->Panel2), QString("Правильних відповідей: 1"));
  QCOMPARE(Name(form1->Panel3), QString("Неправильних відповідей: 0"));
  // After an answer the focus is on the next button, so the pupil can go on from the keyboard.
  QVERIFY(Of(form1->xpButton1)->state().focused);

  press(form1->xpButton1);
  QCOMPARE(sorted(answerNames()), sorted(AnswersOf(2)));
  QCOMPARE(Name(form1->Image1), QString("Питання 2 з 2"));
  QCOMPARE(Name(form1->Panel5), QString("Залишилось питань: 1"));

  press(window.AnswerButtons()[answerNames().indexOf("wrong 2a")]);
  QCOMPARE(Name(form1->Panel3), QString("Неправильних відповідей: 1"));
  seenEvents.clear();
  // Both questions are answered, so this press shows the grade instead of asking another.
  press(form1->xpButton1);
  // One right of two: 1 x 10 / 2.
  QCOMPARE(Name(form1->Panel1), QString("Оцінка: 5 з 11. Правильних відповідей: 1 з 2"));
  QCOMPARE(Count(form1->Panel1, QAccessible::NameChanged), 1);
  for (TxpButton* b : window.AnswerButtons()) QVERIFY(Of(b)->state().disabled);
  // The whole quiz must run without a single error report.
  QVERIFY(window.Errors.Texts.empty());
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
