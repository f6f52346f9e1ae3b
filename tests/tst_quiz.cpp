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
  QTest::addColumn<QList<TFile>>("files");
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QStringList>("errors");
  QTest::addColumn<TScreen>("end");
  auto row = [](const char* name, const QList<TFile>& files, const char* steps,
                const QStringList& errors, const TScreen& end) {
    QTest::newRow(name) << files << QString(steps) << errors << end;
  };
  const QStringList before4 = {" ", "wrong 1b", "wrong 2b", "wrong 3b"};
  const QStringList before3 = {" ", "wrong 1b", "wrong 2b"};
  // The end of a quiz: every button but the two boxes' disabled, the focus passed on.
  auto ended = [](int total, int right, int wrong, const QString& grade) {
    return TScreen()
        .Asked(Shown(total))
        .Counts(total, 0, right, wrong)
        .Ended(grade)
        .BarsShow(QString("%1/%3 %2/%3").arg(right).arg(wrong).arg(total))
        .ColoursShow("KKKKK")
        .Focused("Panel3");
  };

  row("all right of 4", Quiz("4", 4), "uk start right next right next right next right next", {},
      ended(4, 4, 0, "11").StatusShows(kOperator).Shuffled(before4));
  row("one right of 4", Quiz("4", 4), "uk start right next wrong next wrong next wrong next", {},
      ended(4, 1, 3, "2").Shuffled(before4));
  row("three right of 4, senior rank before the last", Quiz("4", 4),
      "uk start right next right next wrong next right next", {},
      ended(4, 3, 1, "8").StatusShows(kSeniorUk).Shuffled(before4));
  row("Ru senior rank, played to the end", Quiz("3", 3, true),
      "ru start right next right next wrong next", {},
      ended(3, 2, 1, "7")
          .StartButton(kNextRu)
          .StatusShows(kSeniorRu)
          .Boxes("Ru", false)
          .Shuffled(before3));
  // Judged questions count on the bars up to their maximum; the grade can pass 11.
  row("more questions than the count", Quiz("2", 3), "uk start right next right next right next",
      {},
      ended(3, 3, 0, "15")
          .Counts(2, 255, 3)
          .BarsShow("2/2 0/2")
          .StatusShows(kDirector)
          .Shuffled(before3));
  row("count line only", {Questions("4\n")}, "uk start", {},
      TScreen().Counts(4, 4).Ended("0").BarsShow("0/4 0/4").ColoursShow("KKKKK").Focused("Panel3"));

  // Ranks while the quiz runs, in both languages.
  row("Uk junior rank", Quiz("3", 3), "uk start right next", {},
      TScreen()
          .Asked(Shown(2))
          .Counts(3, 2, 1)
          .FileOpen()
          .Shows(TShown::Blue)
          .BarsShow("1/3 0/3")
          .StatusShows(kJuniorUk)
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Shuffled({" ", "wrong 1b"}));
  row("Ru junior rank", Quiz("3", 3, true), "ru start right next", {},
      TScreen()
          .Asked(Shown(2))
          .StartButton(kNextRu)
          .Counts(3, 2, 1)
          .FileOpen()
          .Shows(TShown::Blue)
          .BarsShow("1/3 0/3")
          .StatusShows(kJuniorRu)
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Boxes("Ru", false)
          .Shuffled({" ", "wrong 1b"}));
  row("Uk ticked with Space", Quiz("4", 4), "space start", {},
      TScreen()
          .Asked(Shown(1))
          .Counts(4, 4)
          .FileOpen()
          .Shows(TShown::Green)
          .BarsShow("0/4 0/4")
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Shuffled({" "}));

  // Judging one answer: the colours, the counters, and the start button for the next press.
  const TScreen judged = TScreen()
                             .Buttons(Shown(1))
                             .StartButton(kNextUk, true)
                             .CounterShows("4")
                             .FileOpen()
                             .Shows(TShown::Green)
                             .Focused("xpButton1")
                             .Shuffled({" "});
  row("right answer colours only the clicked one", Quiz("4", 4), "uk start right", {},
      TScreen(judged).Counts(4, 3, 1).CounterShows("4").BarsShow("1/4 0/4").ColoursShow("KLKKK"));
  row("wrong answer shows the right one", Quiz("4", 4), "uk start wrong", {},
      TScreen(judged)
          .Counts(4, 3, 0, 1)
          .CounterShows("4")
          .BarsShow("0/4 1/4")
          .ColoursShow("RGKKK"));
  row("second click on the same question", Quiz("4", 4), "uk start right wrong b6 right", {},
      TScreen(judged).Counts(4, 3, 1).CounterShows("4").BarsShow("1/4 0/4").ColoursShow("KLKKK"));
  // Space held down on an answer judges it once, when it goes up: the auto-repeat reaches
  // neither the answer again nor the start button, which takes the focus.
  row("Space held on the right answer", Quiz("4", 4), "uk start focus:b3 hold", {},
      TScreen(judged).Counts(4, 3, 1).CounterShows("4").BarsShow("1/4 0/4").ColoursShow("KLKKK"));
  // In a window that is not active focus changes are only noted; the colours show all the
  // same.
  row("answers clicked in an inactive window", Quiz("4", 4), "uk start inactive wrong", {},
      TScreen(judged)
          .Counts(4, 3, 0, 1)
          .CounterShows("4")
          .BarsShow("0/4 1/4")
          .ColoursShow("RGKKK"));
  // Answers are compared byte for byte: every button equal to the right one is right, and
  // another case or a trailing blank is wrong.
  row("right answer twice", Repeated({kYes, kNo, kYes, kMaybe, kDontKnow}),
      "uk start b2 next wrong", {},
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
      "uk start b5 next b2", {},
      TScreen(judged)
          .Buttons({"Так ", "Так", "Не знаю", "так", "Ні"})
          .Counts(2, 0, 0, 2)
          .CounterShows("1")
          .Shows(TShown::Blue)
          .BarsShow("0/2 2/2")
          .ColoursShow("RGKKK")
          .Shuffled({" ", "Так "}));
  row("clicks before a language is chosen", Quiz("4", 4), "b2 b4 b6 b3", {},
      TScreen()
          .Boxes("", true)
          .CreditsShow()
          .BarsShow("0/100 0/100")
          .ColoursShow("TTTTT")
          .Focused("xpButton6"));

  // A question whose picture is missing or broken, later in the quiz.
  row("missing later picture", Without(Quiz("4", 4), "Ris/q2.jpg"), "uk start right next", {},
      TScreen()
          .Asked(Shown(2))
          .Counts(4, 3, 1)
          .FileOpen()
          .Shows(TShown::Green)
          .BarsShow("1/4 0/4")
          .ColoursShow("KKKKK")
          .Focused("Panel3")
          .Shuffled({" ", kNoPicture})
          .FlashedOnce(kNoPicture));
  row("broken later picture, played to the end",
      With(Quiz("3", 3), Picture("q2", "this is no picture")),
      "uk start right next answer next right next", {JpegError(53)},
      ended(3, 2, 0, "7")
          .Counts(3, 1, 2)
          .BarsShow("2/3 0/3")
          .StatusShows(kJuniorUk)
          .Shuffled({" ", "wrong 1b"}));
}

void TestQuiz::play() {
  QFETCH(QList<TFile>, files);
  QFETCH(QString, steps);
  QFETCH(QStringList, errors);
  QFETCH(TScreen, end);
  for (const TFile& file : files) QVERIFY2(WriteFile(file), qPrintable(file.Path));
  quiz->Play(steps);
  quiz->Check(end, errors);
}

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
