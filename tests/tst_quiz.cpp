// SPDX-License-Identifier: GPL-3.0-or-later
// Whole quizzes played to their end on a real main window with mouse and key input: the rules
// of judging, counting, ranking and grading, and the two languages, as the pupil sees them.
// Hostile files are tst_failures' part.
#include "support/QuizWindow.h"

#include <QtTest>
#include <memory>

namespace {

// Every shuffle takes these eight draws and puts the answers 3, 1, 5, 2, 4 of the file on
// xpButton2 ... xpButton6, so the right answer is always on xpButton3.
const std::vector<int> kDraws = {0, 3, 3, 1, 0, 5, 1, 2};

// The answers of question n as the scripted shuffle places them.
QStringList Shown(int n) {
  const QStringList answers = AnswersOf(n);
  return {answers[2], answers[0], answers[4], answers[1], answers[3]};
}

// Windows-1251 bytes of the Ukrainian answers "Так", "так", "Ні", "Може", "Не знаю".
const QByteArray kYes = "\xd2\xe0\xea";
const QByteArray kYesLower = "\xf2\xe0\xea";
const QByteArray kNo = "\xcd\xb3";
const QByteArray kMaybe = "\xcc\xee\xe6\xe5";
const QByteArray kDontKnow = "\xcd\xe5 \xe7\xed\xe0\xfe";

// Two questions with the same five answers, and their pictures.
QList<TFile> Repeated(const QList<QByteArray>& answers) {
  return {Questions("2\n" + Block("q1", answers) + Block("q2", answers)),
          Picture("q1", GreenJpeg()), Picture("q2", BlueJpeg())};
}

}  // namespace

class TestQuiz : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TQuizWindow> quiz;

private slots:
  void init();
  void cleanup();
  void play_data();
  void play();
};

void TestQuiz::init() {
  quiz = std::make_unique<TQuizWindow>(kDraws);
  QVERIFY(quiz->Ready());
}

void TestQuiz::cleanup() { quiz.reset(); }

void TestQuiz::play_data() {
  using namespace QuizSteps;
  QTest::addColumn<QList<TFile>>("files");
  QTest::addColumn<QList<TStep>>("steps");
  QTest::addColumn<QStringList>("errors");
  QTest::addColumn<TScreen>("end");
  auto row = [](const char* name, const QList<TFile>& files, const QList<TStep>& steps,
                const QStringList& errors,
                const TScreen& end) { QTest::newRow(name) << files << steps << errors << end; };
  const QStringList before4 = {" ", "wrong 1b", "wrong 2b", "wrong 3b"};
  const QStringList before3 = {" ", "wrong 1b", "wrong 2b"};
  // The end of a quiz: the last question's answers on disabled buttons, the grade in place of
  // the picture, every counter on 0 left, the focus passed on.
  auto ended = [](int total, int right, int wrong, const QString& grade) {
    return AfterStart()
        .Buttons(Shown(total))
        .StartButton(kNextUk)
        .ButtonsEnabled(false)
        .Counts(total, 0, right, wrong)
        .CounterShows("0")
        .GradeShows(grade)
        .Shows(TShown::Hidden)
        .BarsShow(QString("%1/%3 %2/%3").arg(right).arg(wrong).arg(total))
        .ColoursShow("KKKKK")
        .Focused("Panel3");
  };

  row("all right of 4", Quiz("4", 4),
      {Uk, Start, Right, Next, Right, Next, Right, Next, Right, Next}, {},
      ended(4, 4, 0, "11").StatusShows(kOperator).Shuffled(before4));
  row("one right of 4", Quiz("4", 4),
      {Uk, Start, Right, Next, Wrong, Next, Wrong, Next, Wrong, Next}, {},
      ended(4, 1, 3, "2").Shuffled(before4));
  row("three right of 4, senior rank before the last", Quiz("4", 4),
      {Uk, Start, Right, Next, Right, Next, Wrong, Next, Right, Next}, {},
      ended(4, 3, 1, "8").StatusShows(kSeniorUk).Shuffled(before4));
  row("Ru senior rank, played to the end", Quiz("3", 3, true),
      {Ru, Start, Right, Next, Right, Next, Wrong, Next}, {},
      ended(3, 2, 1, "7")
          .StartButton(kNextRu)
          .StatusShows(kSeniorRu)
          .Ticked(TTicked::Ru)
          .Shuffled(before3));
  // Judged questions count on the bars up to their maximum; the grade can pass 11.
  row("more questions than the count", Quiz("2", 3),
      {Uk, Start, Right, Next, Right, Next, Right, Next}, {},
      ended(3, 3, 0, "15")
          .Counts(2, 255, 3, 0)
          .CounterShows("255")
          .BarsShow("2/2 0/2")
          .StatusShows(kDirector)
          .Shuffled(before3));
  row("count line only", {Questions("4\n")}, {Uk, Start}, {},
      AfterStart()
          .ButtonsEnabled(false)
          .Counts(4, 4, 0, 0)
          .CounterShows("4")
          .GradeShows("0")
          .Shows(TShown::Hidden)
          .BarsShow("0/4 0/4")
          .ColoursShow("KKKKK")
          .Focused("Panel3"));

  // Ranks while the quiz runs, in both languages.
  row("Uk junior rank", Quiz("3", 3), {Uk, Start, Right, Next}, {},
      Asking(Shown(2))
          .Counts(3, 2, 1, 0)
          .CounterShows("2")
          .FileOpen(true)
          .Shows(TShown::Blue)
          .BarsShow("1/3 0/3")
          .StatusShows(kJuniorUk)
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Shuffled({" ", "wrong 1b"}));
  row("Ru junior rank", Quiz("3", 3, true), {Ru, Start, Right, Next}, {},
      Asking(Shown(2))
          .StartButton(kNextRu)
          .Counts(3, 2, 1, 0)
          .CounterShows("2")
          .FileOpen(true)
          .Shows(TShown::Blue)
          .BarsShow("1/3 0/3")
          .StatusShows(kJuniorRu)
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Ticked(TTicked::Ru)
          .Shuffled({" ", "wrong 1b"}));
  row("Uk ticked with Space", Quiz("4", 4), {Space, Start}, {},
      Asking(Shown(1))
          .Counts(4, 4, 0, 0)
          .CounterShows("4")
          .FileOpen(true)
          .Shows(TShown::Green)
          .BarsShow("0/4 0/4")
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Shuffled({" "}));

  // Judging one answer: the colours, the counters, and the start button for the next press.
  const TScreen judged = AfterStart()
                             .Buttons(Shown(1))
                             .StartButton(kNextUk)
                             .StartEnabled(true)
                             .CounterShows("4")
                             .FileOpen(true)
                             .Shows(TShown::Green)
                             .Focused("xpButton1")
                             .Shuffled({" "});
  row("right answer colours only the clicked one", Quiz("4", 4), {Uk, Start, Right}, {},
      TScreen(judged).Counts(4, 3, 1, 0).BarsShow("1/4 0/4").ColoursShow("KLKKK"));
  row("wrong answer shows the right one", Quiz("4", 4), {Uk, Start, Wrong}, {},
      TScreen(judged).Counts(4, 3, 0, 1).BarsShow("0/4 1/4").ColoursShow("RGKKK"));
  row("second click on the same question", Quiz("4", 4),
      {Uk, Start, Right, Wrong, Click(B6), Right}, {},
      TScreen(judged).Counts(4, 3, 1, 0).BarsShow("1/4 0/4").ColoursShow("KLKKK"));
  // Space held down on an answer judges it once, when it goes up: the auto-repeat reaches
  // neither the answer again nor the start button, which takes the focus.
  row("Space held on the right answer", Quiz("4", 4), {Uk, Start, FocusOn(B3), Hold}, {},
      TScreen(judged).Counts(4, 3, 1, 0).BarsShow("1/4 0/4").ColoursShow("KLKKK"));
  // In a window that is not active focus changes are only noted; the colours show all the
  // same.
  row("answers clicked in an inactive window", Quiz("4", 4), {Uk, Start, Inactive, Wrong}, {},
      TScreen(judged).Counts(4, 3, 0, 1).BarsShow("0/4 1/4").ColoursShow("RGKKK"));
  // Answers are compared byte for byte: every button equal to the right one is right, and
  // another case or a trailing blank is wrong.
  row("right answer twice", Repeated({kYes, kNo, kYes, kMaybe, kDontKnow}),
      {Uk, Start, Click(B2), Next, Wrong}, {},
      TScreen(judged)
          .Buttons({"Так", "Так", "Не знаю", "Ні", "Може"})
          .Counts(2, 0, 1, 1)
          .CounterShows("1")
          .Shows(TShown::Blue)
          .BarsShow("1/2 1/2")
          .StatusShows(kSeniorUk)
          .ColoursShow("GGRKK")
          .Shuffled({" ", "Так"}));
  row("case or trailing blank is wrong", Repeated({kYes, kYesLower, kYes + " ", kNo, kDontKnow}),
      {Uk, Start, Click(B5), Next, Click(B2)}, {},
      TScreen(judged)
          .Buttons({"Так ", "Так", "Не знаю", "так", "Ні"})
          .Counts(2, 0, 0, 2)
          .CounterShows("1")
          .Shows(TShown::Blue)
          .BarsShow("0/2 2/2")
          .ColoursShow("RGKKK")
          .Shuffled({" ", "Так "}));
  row("clicks before a language is chosen", Quiz("4", 4),
      {Click(B2), Click(B4), Click(B6), Click(B3)}, {},
      Opened().BarsShow("0/100 0/100").ColoursShow("TTTTT").Focused("xpButton6"));

  // A question whose picture is missing or broken, later in the quiz.
  row("missing later picture", Without(Quiz("4", 4), "Ris/q2.jpg"), {Uk, Start, Right, Next}, {},
      Asking(Shown(2))
          .Counts(4, 3, 1, 0)
          .CounterShows("3")
          .FileOpen(true)
          .Shows(TShown::Green)
          .BarsShow("1/4 0/4")
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Shuffled({" ", kNoPicture})
          .FlashedOnce(kNoPicture));
  row("broken later picture, played to the end",
      With(Quiz("3", 3), Picture("q2", "this is no picture")),
      {Uk, Start, Right, Next, Answer, Next, Right, Next}, {JpegError(53)},
      ended(3, 2, 0, "7")
          .Counts(3, 1, 2, 0)
          .CounterShows("1")
          .BarsShow("2/3 0/3")
          .StatusShows(kJuniorUk)
          .Shuffled({" ", "wrong 1b"}));
}

void TestQuiz::play() {
  QFETCH(QList<TFile>, files);
  QFETCH(QList<TStep>, steps);
  QFETCH(QStringList, errors);
  QFETCH(TScreen, end);
  for (const TFile& file : files) QVERIFY2(WriteFile(file), qPrintable(file.Path));
  quiz->Play(steps);
  quiz->Check(end, errors);
}

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
