// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey on the real main window: thousands of random pointer and key events over a copy of
// the sample quiz, from a seed printed at the start (VELMOR_MONKEY_SEED picks another, and
// VELMOR_MONKEY_EVENTS another count). The seed also drives the answer shuffle, so a run
// repeats exactly. After every event the counters, bars, captions and quiz state must agree
// with each other and no error box may have opened; a failure names the seed, the event and
// the events that led to it.
#include "app/QuizState.h"
#include "app/Unit1.h"
#include "platform/Random.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <random>

namespace {

// Windows-1251 bytes of "Почати", "Далі" and "Далее".
const std::string kStart = "\xcf\xee\xf7\xe0\xf2\xe8";
const std::string kNextUk = "\xc4\xe0\xeb\xb3";
const std::string kNextRu = "\xc4\xe0\xeb\xe5\xe5";

// Keys the pupil could press: the ones the controls answer, focus keys, and characters that
// are offered to the window as mnemonics.
struct TKey {
  Qt::Key Code;
  QString Text;
};

QList<TKey> MonkeyKeys() {
  // Space, Return and Enter first, then Tab and Backtab: KeyEvent relies on this order.
  QList<TKey> keys = {{Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
                      {Qt::Key_Tab, "\t"},  {Qt::Key_Backtab, ""},  {Qt::Key_Escape, "\x1b"},
                      {Qt::Key_Shift, ""},  {Qt::Key_Alt, ""},      {Qt::Key_Backspace, "\b"},
                      {Qt::Key_Left, ""},   {Qt::Key_Down, ""},     {Qt::Key_F4, ""}};
  for (char c = 'a'; c <= 'z'; ++c) keys.append({Qt::Key(Qt::Key_A + (c - 'a')), QString(c)});
  for (char c = '0'; c <= '9'; ++c) keys.append({Qt::Key(Qt::Key_0 + (c - '0')), QString(c)});
  for (QChar c : QString("абвгґдеєжзиіїйклмнопрстуфхцчшщьюяБГДЖКМПФЯ'.(")) {
    keys.append({Qt::Key(c.toUpper().unicode()), QString(c)});
  }
  return keys;
}

// Copies a quiz folder's files, putting an "&" before the first character of every answer
// line when asked, so that typed characters click answer buttons through their mnemonics.
bool CopyQuiz(const QString& from, const QString& to, bool ampersands) {
  QDirIterator it(from, QDir::Files);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    if (ampersands && path.endsWith(".txt")) {
      QList<QByteArray> lines = bytes.split('\n');
      for (qsizetype i = 1; i < lines.size(); ++i) {
        const bool answerLine = (i - 1) % 6 != 0;
        if (answerLine && !lines[i].trimmed().isEmpty()) lines[i].prepend('&');
      }
      bytes = lines.join('\n');
    }
    if (!WriteFileBytes(to + "/" + it.fileName(), bytes.toStdString())) return false;
  }
  return true;
}

std::string Decimal(int value) { return std::to_string(value); }

// The final grade worked out apart from the program: 11 for a perfect score, otherwise the
// score out of 10 rounded to the nearest whole number, an exact half to the even one.
std::string ExpectedGrade(int right, int total) {
  if (right == total) return "11";
  return Decimal(int(std::nearbyint(double(right) * 10 / total)));
}

}  // namespace

class TestMonkey : public QObject {
  Q_OBJECT

private:
  QTemporaryDir scratch;
  QString previousDir;
  std::unique_ptr<TForm1> form;
  std::mt19937 rng;
  std::deque<QString> recent;
  int finishedQuizzes = 0;

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  bool Chance(int percent) { return Pick(100) < percent; }

  bool NewWindow() {
    form = std::make_unique<TForm1>();
    form->ShowCentered();
    return QTest::qWaitForWindowActive(form.get());
  }

  QList<QWidget*> Targets() const {
    return {form->xpButton1,   form->xpButton1,  form->xpButton1, form->xpButton2,
            form->xpButton3,   form->xpButton4,  form->xpButton5, form->xpButton6,
            form->xpCheckBox1, form->xpCheckBox2};
  }

  // Mostly a point on one of the XP controls, else anywhere in the window, now and then just
  // outside it, to its left.
  QPoint RandomPoint() {
    const int where = Pick(100);
    if (where < 55) {
      const QRect r = Targets().at(Pick(int(Targets().size())))->geometry();
      return QPoint(r.left() + Pick(r.width()), r.top() + Pick(r.height()));
    }
    if (where < 95) return QPoint(Pick(form->width()), Pick(form->height()));
    return QPoint(-1 - Pick(20), Pick(form->height()));
  }

  Qt::KeyboardModifiers RandomModifiers() {
    if (!Chance(8)) return Qt::NoModifier;
    const Qt::KeyboardModifier mods[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    return mods[Pick(3)];
  }

  QString PointerEvent(QWindow* window) {
    const QPoint p = RandomPoint();
    const Qt::MouseButton button = Chance(90) ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers mods = RandomModifiers();
    const int delay = 1 + Pick(Chance(50) ? 50 : 800);
    const QString at = QString("(%1,%2)").arg(p.x()).arg(p.y());
    const QString which = button == Qt::LeftButton ? "left" : "right";
    const int action = Pick(100);
    if (action < 45) {
      QTest::mouseClick(window, button, mods, p, delay);
      return "click " + which + " " + at;
    }
    if (action < 57) {
      QTest::mousePress(window, button, mods, p, delay);
      return "press " + which + " " + at;
    }
    if (action < 69) {
      QTest::mouseRelease(window, button, mods, p, delay);
      return "release " + which + " " + at;
    }
    if (action < 86) {
      QTest::mouseMove(window, p, delay);
      return "move " + at;
    }
    if (action < 97) {
      QTest::mouseDClick(window, button, mods, p, delay);
      return "double-click " + which + " " + at;
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    return "pointer leaves the window";
  }

  QString KeyEvent(QWindow* window, const QList<TKey>& keys) {
    // Space and Enter are what the buttons answer, Tab and Backtab move the focus to them;
    // these five get a larger share.
    const int share = Pick(100);
    const TKey key = share < 30   ? keys.at(Pick(3))
                     : share < 45 ? keys.at(3 + Pick(2))
                                  : keys.at(Pick(int(keys.size())));
    const Qt::KeyboardModifiers mods = RandomModifiers();
    const QString name = QKeySequence(int(key.Code)).toString();
    const int action = Pick(100);
    if (action < 70) {
      QTest::sendKeyEvent(QTest::Click, window, key.Code, key.Text, mods);
      return "key " + name;
    }
    if (action < 82) {
      QTest::sendKeyEvent(QTest::Press, window, key.Code, key.Text, mods);
      return "key down " + name;
    }
    if (action < 94) {
      QTest::sendKeyEvent(QTest::Release, window, key.Code, key.Text, mods);
      return "key up " + name;
    }
    QTest::simulateEvent(window, true, key.Code, mods, key.Text, true);
    return "key repeat " + name;
  }

  // What disagrees in the window and the quiz state, or an empty text.
  QString Disagreement() const {
    const TQuizState& s = QuizState;
    const TForm1& f = *form;
    const int answered = uint8_t(s.QuestionTotal - s.Remaining);
    if (uint8_t(s.RightCount + s.WrongCount) != answered)
      return QString("right %1 + wrong %2 != answered %3 (total %4, remaining %5)")
          .arg(s.RightCount)
          .arg(s.WrongCount)
          .arg(answered)
          .arg(s.QuestionTotal)
          .arg(s.Remaining);
    if (f.Panel2->Caption() != Decimal(s.RightCount))
      return QString("Panel2 shows %1, RightCount is %2")
          .arg(QString::fromStdString(f.Panel2->Caption()))
          .arg(s.RightCount);
    if (f.Panel3->Caption() != Decimal(s.WrongCount))
      return QString("Panel3 shows %1, WrongCount is %2")
          .arg(QString::fromStdString(f.Panel3->Caption()))
          .arg(s.WrongCount);
    if (f.ProgressBar1->Position() != std::min<int>(s.RightCount, f.ProgressBar1->Max()))
      return QString("ProgressBar1 at %1 of %2, RightCount is %3")
          .arg(f.ProgressBar1->Position())
          .arg(f.ProgressBar1->Max())
          .arg(s.RightCount);
    if (f.ProgressBar2->Position() != std::min<int>(s.WrongCount, f.ProgressBar2->Max()))
      return QString("ProgressBar2 at %1 of %2, WrongCount is %3")
          .arg(f.ProgressBar2->Position())
          .arg(f.ProgressBar2->Max())
          .arg(s.WrongCount);
    if (f.Panel5->Caption() != f.Panel6->Caption()) return "Panel5 and Panel6 differ";
    if (s.AnswerPending && f.Panel5->Caption() != Decimal(s.Remaining))
      return "a question waits for its answer but Panel5 does not show Remaining";
    if (s.AnswerPending && f.xpButton1->Enabled())
      return "a question waits for its answer but the next button is enabled";

    const bool uk = f.xpCheckBox1->Checked();
    const bool ru = f.xpCheckBox2->Checked();
    if (uk && ru) return "both language boxes are ticked";
    if ((uk || ru) == (f.xpCheckBox1->Enabled() || f.xpCheckBox2->Enabled()))
      return "the language boxes are enabled after a choice, or disabled before one";
    if (!uk && !ru && !s.QuestionFileName.empty()) return "a question file without a language";

    const std::string& next = f.xpButton1->Caption();
    const bool started = next != kStart;
    if (started && next != (uk ? kNextUk : kNextRu))
      return "the next button reads " + Win1251ToUnicode(next);
    std::vector<std::string> shown;
    for (TxpButton* b : {f.xpButton2, f.xpButton3, f.xpButton4, f.xpButton5, f.xpButton6})
      shown.push_back(b->Caption());
    std::vector<std::string> answers(s.Answers.begin(), s.Answers.end());
    std::sort(shown.begin(), shown.end());
    std::sort(answers.begin(), answers.end());
    if (started && shown != answers) return "the answer buttons do not show the five answers";
    if (!started && shown != std::vector<std::string>(5, " "))
      return "answer buttons show text before the start";

    const bool over = !f.Panel1->Caption().empty();
    if (over) {
      for (TxpButton* b : {f.xpButton2, f.xpButton3, f.xpButton4, f.xpButton5, f.xpButton6})
        if (b->Enabled()) return "the grade shows but an answer button is enabled";
      if (f.xpButton1->Enabled()) return "the grade shows but the next button is enabled";
      if (s.QuestionFile.IsOpen()) return "the grade shows but the question file is open";
      if (f.Image1->Visible()) return "the grade shows under the question picture";
      if (answered != s.QuestionTotal)
        return QString("the quiz ended after %1 of %2 answers").arg(answered).arg(s.QuestionTotal);
      if (f.Panel1->Caption() != ExpectedGrade(s.RightCount, s.QuestionTotal))
        return QString("grade %1 for %2 of %3 right")
            .arg(QString::fromStdString(f.Panel1->Caption()))
            .arg(s.RightCount)
            .arg(s.QuestionTotal);
    } else if (!f.Image1->Visible()) {
      return "the question picture is hidden but no grade shows";
    }
    return {};
  }

  QString Recent() const {
    QStringList lines;
    for (const QString& e : recent) lines << "  " + e;
    return lines.join('\n');
  }

private slots:
  void initTestCase() {
    QVERIFY(scratch.isValid());
    previousDir = QDir::currentPath();
  }
  void cleanupTestCase() { QDir::setCurrent(previousDir); }
  void cleanup() {
    form.reset();
    SetRandomSource(nullptr);
  }

  void monkey_data() {
    QTest::addColumn<int>("seedOffset");
    QTest::addColumn<int>("pointerShare");
    QTest::addColumn<bool>("ampersands");
    QTest::newRow("pointer and keys") << 0 << 70 << false;
    QTest::newRow("pointer only") << 1 << 100 << false;
    QTest::newRow("keys only") << 2 << 0 << false;
    QTest::newRow("answers with mnemonics") << 3 << 60 << true;
  }
  void monkey() {
    QFETCH(int, seedOffset);
    QFETCH(int, pointerShare);
    QFETCH(bool, ampersands);

    bool ok = false;
    uint seed = qEnvironmentVariable("VELMOR_MONKEY_SEED").toUInt(&ok);
    const bool defaultSeed = !ok;
    if (defaultSeed) seed = 20240517;
    int events = qEnvironmentVariable("VELMOR_MONKEY_EVENTS").toInt(&ok);
    if (!ok || events <= 0) events = 3000;
    const uint rowSeed = seed + uint(seedOffset);
    const QString repeat = QString(
                               "QT_QPA_PLATFORM=offscreen VELMOR_MONKEY_SEED=%1 "
                               "VELMOR_MONKEY_EVENTS=%2 "
                               "tests/tst_monkey 'monkey:%3'")
                               .arg(seed)
                               .arg(events)
                               .arg(QTest::currentDataTag());
    qInfo("monkey seed %u, %d events; to repeat: %s", rowSeed, events, qPrintable(repeat));

    const QString quiz = scratch.filePath(QString("quiz%1").arg(seedOffset));
    QVERIFY(QDir().mkpath(quiz + "/Ris"));
    QVERIFY(CopyQuiz(QFINDTESTDATA("../sample/Ris"), quiz + "/Ris", ampersands));
    QVERIFY(QDir::setCurrent(quiz));

    rng.seed(rowSeed);
    std::mt19937 shuffle(rowSeed ^ 0x5eedu);
    SetRandomSource([&shuffle](int range) {
      return std::uniform_int_distribution<int>(0, range - 1)(shuffle);
    });
    RecordingReporter errors;
    recent.clear();
    finishedQuizzes = 0;
    QVERIFY(NewWindow());
    const QList<TKey> keys = MonkeyKeys();
    int eventsSinceEnd = -1;
    QElapsedTimer clock;
    clock.start();

    int n = 0;
    for (; n < events && clock.elapsed() < 60000; ++n) {
      QWindow* window = form->windowHandle();
      const QString event =
          Pick(100) < pointerShare ? PointerEvent(window) : KeyEvent(window, keys);
      QCoreApplication::processEvents();
      recent.push_back(QString("#%1 %2").arg(n).arg(event));
      if (recent.size() > 25) recent.pop_front();

      const QString wrong = Disagreement();
      if (!wrong.isEmpty())
        QFAIL(qPrintable(QString("event #%1: %2\nlast events:\n%3\nrepeat with: %4")
                             .arg(n)
                             .arg(wrong, Recent(), repeat)));
      // The sample quiz is sound: no input may bring up the error box.
      if (!errors.Texts.empty())
        QFAIL(qPrintable(QString("event #%1: error box \"%2\"\nlast events:\n%3\n"
                                 "repeat with: %4")
                             .arg(n)
                             .arg(Win1251ToUnicode(errors.Texts.front()), Recent(), repeat)));

      // A finished quiz gets a while of events on its end state, then a new program run.
      if (eventsSinceEnd < 0 && !form->Panel1->Caption().empty()) {
        ++finishedQuizzes;
        eventsSinceEnd = 0;
      } else if (eventsSinceEnd >= 0 && ++eventsSinceEnd == 150) {
        eventsSinceEnd = -1;
        QVERIFY(NewWindow());
        recent.push_back("(a new window)");
      }
    }
    qInfo("%d events in %lld ms, %d quizzes played to the grade, %zu error boxes", n,
          clock.elapsed(), finishedQuizzes, errors.Texts.size());
    // With the default seed every row plays at least one quiz to its end; another seed may be
    // less lucky, which is worth a warning but no failure.
    if (defaultSeed)
      QVERIFY2(finishedQuizzes > 0, "the monkey never reached the grade: the end went untested");
    else if (finishedQuizzes == 0)
      qWarning("the monkey never reached the grade: the end went untested");
  }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
