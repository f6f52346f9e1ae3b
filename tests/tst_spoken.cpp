// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the quiz window through Qt's accessibility: where the focus
// goes at the question, the verdict and the grade while an assistive technology is active (and
// that it goes nowhere new without one), the judged buttons' descriptions, the names of the
// counters, bars and window, Tab over blank answer buttons, and enabled changes.
#include "platform/Accessible.h"
#include "support/QuizWindow.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QtTest>
#include <vector>

namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QString Name(QObject* object) { return Of(object)->text(QAccessible::Name); }
QString Description(QObject* object) { return Of(object)->text(QAccessible::Description); }

std::vector<std::pair<QObject*, QAccessible::State>> stateEvents;

void Record(QAccessibleEvent& event) {
  if (event.type() == QAccessible::StateChanged)
    stateEvents.emplace_back(event.object(),
                             static_cast<QAccessibleStateChangeEvent&>(event).changedStates());
}

void Act(QObject* control, const QString& action) {
  Of(control)->actionInterface()->doAction(action);
  TQuizWindow::Settle();
}
void Press(QObject* control) { Act(control, QAccessibleActionInterface::pressAction()); }
void Tick(QObject* box) { Act(box, QAccessibleActionInterface::toggleAction()); }

QWidget* Focused() { return QApplication::focusWidget(); }

}  // namespace

class TestSpoken : public QObject {
  Q_OBJECT

private slots:
  void init() { stateEvents.clear(); }
  void cleanup() { SetAssistiveTechnologyForced(false); }

  void focusAtTheMomentsThatMatter_data();
  void focusAtTheMomentsThatMatter();
  void judgedButtonsKeepTheirVerdict_data();
  void judgedButtonsKeepTheirVerdict();
  void namesSayWhatThingsAre();
  void tabPassesOverBlankAnswersOnlyWithAReader();
  void enabledChangesAreAnnounced();
};

// A two-question quiz, played through the accessible actions: with a screen reader the focus
// goes to the question picture, the next button holds the verdict, and the grade panel takes
// the focus at the end; without one, the focus goes where it always went.
void TestSpoken::focusAtTheMomentsThatMatter_data() {
  QTest::addColumn<bool>("reader");
  QTest::newRow("without a screen reader") << false;
  QTest::newRow("with a screen reader") << true;
}

void TestSpoken::focusAtTheMomentsThatMatter() {
  QFETCH(bool, reader);
  TQuizWindow window({0, 3, 3, 1, 0, 5, 1, 2});
  QVERIFY(window.Ready());
  for (const TFile& file : Quiz("2", 2)) QVERIFY(WriteFile(file));
  TForm1* f = window.form.get();
  SetAssistiveTechnologyForced(reader);

  Tick(f->xpCheckBox1);
  QCOMPARE(Focused(), f->xpButton1);
  Press(f->xpButton1);
  // Without a reader the disabled start button hands the focus on along the tab order.
  QCOMPARE(Focused(), reader ? static_cast<QWidget*>(f->Image1) : f->Panel3);
  // The pictures of Quiz() carry no question text: they are named by their place.
  QCOMPARE(Name(f->Image1), QString("Питання 1 з 2"));
  if (reader) {
    // Tab from the question reaches its first answer.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), f->xpButton2);
  }

  const QStringList answers = AnswersOf(1);
  TxpButton* wrong = nullptr;
  for (TxpButton* b : window.AnswerButtons())
    if (Name(b) == answers[1]) wrong = b;
  QVERIFY(wrong);
  Press(wrong);
  QCOMPARE(Focused(), f->xpButton1);
  QCOMPARE(Description(f->xpButton1), QString("Неправильно. Правильна відповідь: right 1"));

  Press(f->xpButton1);
  QCOMPARE(Description(f->xpButton1), QString());
  QCOMPARE(Name(f->Image1), QString("Питання 2 з 2"));
  for (TxpButton* b : window.AnswerButtons())
    if (Name(b) == AnswersOf(2)[0]) Press(b);
  QCOMPARE(Description(f->xpButton1), QString("Правильно!"));
  Press(f->xpButton1);
  // One right of two: 1 x 10 / 2.
  QCOMPARE(Name(f->Panel1), QString("Оцінка: 5 з 11. Правильних відповідей: 1 з 2"));
  QCOMPARE(Focused(), reader ? static_cast<QWidget*>(f->Panel1) : f->Panel3);
  QVERIFY(window.Errors.Texts.empty());
}

// After a wrong answer the chosen button says so and the right one says it was right; a right
// answer marks only the chosen one. The marks last until the next question. In Russian too.
void TestSpoken::judgedButtonsKeepTheirVerdict_data() {
  QTest::addColumn<bool>("russian");
  QTest::addColumn<bool>("chooseRight");
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("missed");
  QTest::newRow("Uk, wrong") << false << false << "Ваша відповідь, неправильно"
                             << "Правильна відповідь";
  QTest::newRow("Uk, right") << false << true << "Ваша відповідь, правильно"
                             << "";
  QTest::newRow("Ru, wrong") << true << false << "Ваш ответ, неправильно"
                             << "Правильный ответ";
}

void TestSpoken::judgedButtonsKeepTheirVerdict() {
  QFETCH(bool, russian);
  QFETCH(bool, chooseRight);
  QFETCH(QString, chosen);
  QFETCH(QString, missed);
  TQuizWindow window({0, 3, 3, 1, 0, 5, 1, 2, 3, 4, 5, 1});
  QVERIFY(window.Ready());
  for (const TFile& file : Quiz("2", 2, russian)) QVERIFY(WriteFile(file));
  TForm1* f = window.form.get();
  Tick(russian ? f->xpCheckBox2 : f->xpCheckBox1);
  Press(f->xpButton1);
  QCOMPARE(Name(f->Image1), russian ? QString("Вопрос 1 из 2") : QString("Питання 1 з 2"));

  TxpButton* clicked = nullptr;
  TxpButton* right = nullptr;
  for (TxpButton* b : window.AnswerButtons()) {
    if (Name(b) == AnswersOf(1)[0]) right = b;
    if (Name(b) == AnswersOf(1)[chooseRight ? 0 : 2]) clicked = b;
  }
  QVERIFY(clicked && right);
  Press(clicked);
  for (TxpButton* b : window.AnswerButtons()) {
    const QString expected = b == clicked ? chosen : b == right ? missed : QString();
    QCOMPARE(Description(b), expected);
  }
  // Reviewing the buttons again later still tells which was right.
  QTest::keyClick(f->xpButton1, Qt::Key_Tab);
  QCOMPARE(Description(clicked), chosen);

  Press(f->xpButton1);
  for (TxpButton* b : window.AnswerButtons()) QCOMPARE(Description(b), QString());
}

void TestSpoken::namesSayWhatThingsAre() {
  TQuizWindow window({0, 3, 3, 1, 0, 5, 1, 2});
  QVERIFY(window.Ready());
  for (const TFile& file : Quiz("3", 3)) QVERIFY(WriteFile(file));
  TForm1* f = window.form.get();

  QCOMPARE(Of(f)->role(), QAccessible::Window);
  QCOMPARE(Name(f), QString("Velmor"));
  QCOMPARE(Name(f->Panel2), QString("Правильних відповідей: 0"));
  for (TxpButton* b : window.AnswerButtons()) QCOMPARE(Name(b), QString());

  Tick(f->xpCheckBox1);
  Press(f->xpButton1);
  for (TxpButton* b : window.AnswerButtons())
    if (Name(b) == AnswersOf(1)[0]) Press(b);
  QCOMPARE(Name(f->Panel2), QString("Правильних відповідей: 1"));
  QCOMPARE(Name(f->Panel3), QString("Неправильних відповідей: 0"));
  // The counters of questions left change at the next question, as their captions do.
  QCOMPARE(Name(f->Panel5), QString("Залишилось питань: 3"));
  QCOMPARE(Name(f->Panel6), QString("Залишилось питань: 3"));
  for (QObject* bar :
       {static_cast<QObject*>(f->ProgressBar1), static_cast<QObject*>(f->ProgressBar2)}) {
    QCOMPARE(Of(bar)->role(), QAccessible::ProgressBar);
    QVERIFY(!Of(bar)->valueInterface());
    QCOMPARE(Of(bar)->actionInterface() ? Of(bar)->actionInterface()->actionNames() : QStringList(),
             QStringList());
  }
  QCOMPARE(Name(f->ProgressBar1), QString("Правильних відповідей: 1 з 3"));
  QCOMPARE(Name(f->ProgressBar2), QString("Неправильних відповідей: 0 з 3"));
}

// Before the start the answer buttons are blank. Without a screen reader Tab visits them as
// always; with one it passes over them to the next control that says something.
void TestSpoken::tabPassesOverBlankAnswersOnlyWithAReader() {
  for (bool reader : {false, true}) {
    TQuizWindow window({0, 3, 3, 1, 0, 5, 1, 2});
    QVERIFY(window.Ready());
    TForm1* f = window.form.get();
    SetAssistiveTechnologyForced(reader);
    QCOMPARE(Focused(), f->xpCheckBox1);
    QTest::keyClick(f->xpCheckBox1, Qt::Key_Tab);
    QCOMPARE(Focused(), reader ? static_cast<QWidget*>(f->Panel2) : f->xpButton2);
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QCOMPARE(Focused(), f->xpCheckBox1);
  }
}

void TestSpoken::enabledChangesAreAnnounced() {
  TQuizWindow window({0, 3, 3, 1, 0, 5, 1, 2});
  QVERIFY(window.Ready());
  TForm1* f = window.form.get();
  const TAccessibleAnnouncer before = SetAccessibleAnnouncer(Record);
  Tick(f->xpCheckBox1);
  SetAccessibleAnnouncer(before);
  auto disabledChanged = [](QObject* control) {
    for (const auto& [object, changed] : stateEvents)
      if (object == control && changed.disabled) return true;
    return false;
  };
  QVERIFY(disabledChanged(f->xpButton1));
  QVERIFY(disabledChanged(f->xpCheckBox2));
  QVERIFY(!Of(f->xpButton1)->state().disabled);
  QVERIFY(Of(f->xpCheckBox2)->state().disabled);
}

QTEST_MAIN(TestSpoken)
#include "tst_spoken.moc"
