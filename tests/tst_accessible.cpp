// What a screen reader learns through Qt's accessibility: the self-drawn buttons and check
// boxes with their names, shortcuts, states and actions, the events that tell of changes, and
// the quiz window's tree as a pupil goes through a quiz.
#include "app/QuizState.h"
#include "app/Unit1.h"
#include "controls/xpButton.h"
#include "controls/xpCheckBox.h"
#include "support/FormFixture.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TSeenEvent {
  QObject* Object;
  QAccessible::Event Type;
  bool CheckedChanged;
  bool PressedChanged;
};

std::vector<TSeenEvent> seenEvents;

void RecordEvent(QAccessibleEvent& event) {
  TSeenEvent seen{event.object(), event.type(), false, false};
  if (event.type() == QAccessible::StateChanged) {
    const QAccessible::State changed =
        static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
    seen.CheckedChanged = changed.checked;
    seen.PressedChanged = changed.pressed;
  }
  seenEvents.push_back(seen);
}

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QString Name(QObject* object) { return Of(object)->text(QAccessible::Name); }

int Count(QObject* object, QAccessible::Event type) {
  int n = 0;
  for (const TSeenEvent& e : seenEvents) n += e.Object == object && e.Type == type ? 1 : 0;
  return n;
}

}  // namespace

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
  QTest::newRow("lower-case mnemonic") << QByteArray("&next") << "next"
                                       << "N";
  QTest::newRow("doubled ampersand") << QByteArray("a&&b") << "a&b"
                                     << "";
  QTest::newRow("last mnemonic counts") << QByteArray("&a&b") << "a&b"
                                        << "B";
  QTest::newRow("Cyrillic mnemonic") << QByteArray("&\xc4\xe0\xeb\xb3") << "Далі"
                                     << "Д";
  QTest::newRow("one blank") << QByteArray(" ") << " "
                             << "";
}

void TestAccessible::captionNames() {
  QFETCH(QByteArray, caption);
  QFETCH(QString, name);
  QFETCH(QString, shortcut);
  auto* button = new TxpButton(form.get());
  auto* box = new TxpCheckBox(form.get());
  button->SetCaption(caption.toStdString());
  box->SetCaption(caption.toStdString());
  QCOMPARE(Of(button)->role(), QAccessible::PushButton);
  QCOMPARE(Of(box)->role(), QAccessible::CheckBox);
  for (QObject* control : {static_cast<QObject*>(button), static_cast<QObject*>(box)}) {
    QCOMPARE(Name(control), name);
    QCOMPARE(Of(control)->text(QAccessible::Accelerator), shortcut);
    const QString action = control == button ? QAccessibleActionInterface::pressAction()
                                             : QAccessibleActionInterface::toggleAction();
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
  QTest::keyPress(button, Qt::Key_Space);
  QVERIFY(a->state().pressed);
  QTest::keyRelease(button, Qt::Key_Space);
  QVERIFY(!a->state().pressed);
  QCOMPARE(clicks, 1);

  QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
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
  box->OnClick = [&seenInClick, box](TCustomControl*) { seenInClick.push_back(box->Checked()); };
  QVERIFY(ShowForm());
  QAccessibleInterface* a = Of(box);

  QVERIFY(a->state().checkable && !a->state().checked);
  box->SetChecked(true);
  QVERIFY(a->state().checked);
  QVERIFY(seenInClick.empty());

  QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QVERIFY(!box->Checked());
  QVERIFY(!a->state().checked);
  QCOMPARE(seenInClick, std::vector<bool>{false});

  box->SetEnabled(false);
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QVERIFY(!box->Checked());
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
  seenEvents.clear();

  button->SetCaption("One");
  QCOMPARE(Count(button, QAccessible::NameChanged), 0);
  button->SetCaption("Two");
  QCOMPARE(Count(button, QAccessible::NameChanged), 1);

  box->SetChecked(true);
  QCOMPARE(seenEvents.size(), size_t(2));
  QVERIFY(seenEvents.back().Object == box && seenEvents.back().Type == QAccessible::StateChanged);
  QVERIFY(seenEvents.back().CheckedChanged && !seenEvents.back().PressedChanged);

  button->SetFocus();
  seenEvents.clear();
  QTest::keyPress(button, Qt::Key_Space);
  QCOMPARE(Count(button, QAccessible::StateChanged), 1);
  QVERIFY(seenEvents.back().PressedChanged);

  panel->SetCaption("7");
  QCOMPARE(Count(panel, QAccessible::NameChanged), 1);
  QCOMPARE(Name(panel), QString("7"));
  QTest::keyRelease(button, Qt::Key_Space);
}

// A one-question quiz in Ukrainian, played through the accessible actions alone.
void TestAccessible::quizWindowReadsAsPlayed() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString oldCurrent = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  // "1", picture "ris1", the right answer "Київ", then "Львів", "Одеса", "Харків", "Дніпро".
  QVERIFY(WriteFileBytes("Ris/vopruk.txt",
                         "1\r\nris1\r\n\xca\xe8\xbf\xe2\r\n\xcb\xfc\xe2\xb3\xe2\r\n"
                         "\xce\xe4\xe5\xf1\xe0\r\n\xd5\xe0\xf0\xea\xb3\xe2\r\n"
                         "\xc4\xed\xb3\xef\xf0\xee\r\n"));
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QVERIFY(picture.save("Ris/ris1.jpg", "JPG"));
  RecordingReporter errors;
  auto window = std::make_unique<TForm1>();
  window->ShowCentered();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  auto press = [](QObject* control) {
    Of(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    DeliverPaints();
  };

  QCOMPARE(Name(window->Image1), QString("title"));
  QCOMPARE(Of(window->Image1)->role(), QAccessible::Graphic);
  QCOMPARE(Name(window->Panel4), QString("Ваш статус: \"Профан!\""));
  QCOMPARE(Of(window->Panel4)->role(), QAccessible::StaticText);
  QCOMPARE(Name(window->xpButton1), QString("Почати"));
  QVERIFY(Of(window->xpButton1)->state().disabled);

  Of(window->xpCheckBox1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  DeliverPaints();
  QVERIFY(Of(window->xpCheckBox1)->state().checked);
  QVERIFY(!Of(window->xpCheckBox2)->state().checked);
  QVERIFY(Of(window->xpCheckBox2)->state().disabled);
  QVERIFY(!Of(window->xpButton1)->state().disabled);

  seenEvents.clear();
  press(window->xpButton1);
  QStringList answers;
  for (TxpButton* b : {window->xpButton2, window->xpButton3, window->xpButton4, window->xpButton5,
                       window->xpButton6})
    answers << Name(b);
  answers.sort();
  QCOMPARE(answers, QStringList({"Дніпро", "Київ", "Львів", "Одеса", "Харків"}));
  QCOMPARE(Name(window->Image1), QString("ris1"));
  QCOMPARE(Count(window->Image1, QAccessible::NameChanged), 1);
  QCOMPARE(Name(window->Panel5), QString("1"));
  QCOMPARE(Name(window->xpButton1), QString("Далі"));
  QVERIFY(Of(window->xpButton1)->state().disabled);

  TxpButton* right = nullptr;
  for (TxpButton* b : {window->xpButton2, window->xpButton3, window->xpButton4, window->xpButton5,
                       window->xpButton6})
    if (Name(b) == "Київ") right = b;
  QVERIFY(right);
  press(right);
  QCOMPARE(Name(window->Panel2), QString("1"));
  QCOMPARE(Name(window->Panel3), QString("0"));
  QVERIFY(Of(window->xpButton1)->state().focused);

  press(window->xpButton1);
  QCOMPARE(Name(window->Panel1), QString("11"));
  QCOMPARE(Count(window->Panel1, QAccessible::NameChanged), 1);
  QVERIFY(errors.Texts.empty());

  window.reset();
  QuizState.Reset();
  QDir::setCurrent(oldCurrent);
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
