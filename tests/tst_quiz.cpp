// Whole quizzes played on a real main window with mouse and key input: question files and
// pictures are written to a scratch folder, the answer order is scripted, and each scenario
// ends by checking everything the pupil can see and the quiz state behind it.
#include "app/QuizState.h"
#include "app/Unit1.h"
#include "platform/Random.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

const QString kNovice = "Ваш статус: \"Профан!\"";
const QString kOperator = "Статус: \"Оператор ПК!\"";
const QString kDirector = "Статус: \"Директор Microsoft!\"";
const QString kJuniorUk = "Статус: \"Молодший спеціаліст!\"";
const QString kSeniorUk = "Статус: \"Старший спеціаліст!\"";
const QString kJuniorRu = "Статус: \"Младший специалист!\"";
const QString kSeniorRu = "Статус: \"Старший специалист!\"";
const QString kStart = "Почати";
const QString kNextUk = "Далі";
const QString kNextRu = "Далее";
const QString kNoFile = "Текстовий файл не знайдено!";
const QString kNoPicture = "Графічний файл не знайдено!";
const QString kInvalidOp = "Invalid floating point operation.";
const QString kNotJpeg = "JPEG error #53.";
const QStringList kBlank = {" ", " ", " ", " ", " "};

// Every shuffle takes these eight draws and puts the answers 3, 1, 5, 2, 4 of the file on
// xpButton2 ... xpButton6, so the right answer is always on xpButton3.
const std::vector<int> kDraws = {0, 3, 3, 1, 0, 5, 1, 2};

QString Unicode(const std::string& bytes) { return Win1251ToUnicode(bytes); }

// A question file: the count line, then per question its picture name "qN" and the answers
// "Відповідь N.1" (the right one) ... "Відповідь N.5".
QStringList Quiz(const QString& count, int questions) {
  QStringList lines = {count};
  for (int n = 1; n <= questions; ++n) {
    lines << QString("q%1").arg(n);
    for (int a = 1; a <= 5; ++a) lines << QString("Відповідь %1.%2").arg(n).arg(a);
  }
  return lines;
}

// The answers of question n as the scripted shuffle places them.
QStringList Shown(int n) {
  QStringList shown;
  for (int a : {3, 1, 5, 2, 4}) shown << QString("Відповідь %1.%2").arg(n).arg(a);
  return shown;
}

// A question file whose every question has the same five answers.
QStringList Repeated(const QString& count, int questions, const QStringList& answers) {
  QStringList lines = {count};
  for (int n = 1; n <= questions; ++n) lines << QString("q%1").arg(n) << answers;
  return lines;
}

// Records the caption of a button each time it is painted.
class PaintedCaptions : public QObject {
public:
  explicit PaintedCaptions(TxpButton* button) : FButton(button) {
    button->installEventFilter(this);
  }
  QStringList Captions;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == FButton && event->type() == QEvent::Paint)
      Captions << Unicode(FButton->Caption());
    return false;
  }

private:
  TxpButton* FButton;
};

}  // namespace

class TestQuiz : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void scenario_data();
  void scenario();
  void finishedQuizIgnoresAnswerMnemonic();

private:
  void WriteQuestionFile();
  void WritePictures(bool mendFaults);
  void Click(QWidget* control);
  void Settle();
  void Step(const QString& step);
  void ClickAnswer(TxpButton* button);
  void PressStart();
  QList<int> AnswerPaints() const;
  QRgb PictureOnScreen() const;
  std::array<TxpButton*, 5> AnswerButtons() const;
  QString NameOf(QWidget* widget) const;

  std::unique_ptr<QTemporaryDir> FDir;
  QString FOldCurrent;
  TRandomSource FOldRandom;
  std::unique_ptr<RecordingReporter> FErrors;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<PaintedCaptions> FPainted;

  // The scenario's files.
  QString FQuestionPath;
  QStringList FLines;
  QStringList FFaults;
  QHash<QString, QSize> FPictureSizes;

  // Paint counts of the five answer buttons as a handler starts and as it returns.
  QList<int> FPaintsAtEntry;
  QList<int> FPaintsAtExit;
  // The centre of the picture area on screen as a handler returns.
  QRgb FPictureAtExit = 0;
  int FAnswerHandlerRuns = 0;
};

void TestQuiz::init() {
  FDir = std::make_unique<QTemporaryDir>();
  QVERIFY(FDir->isValid());
  FOldCurrent = QDir::currentPath();
  QVERIFY(QDir::setCurrent(FDir->path()));
  FOldRandom = SetRandomSource([next = size_t(0)](int range) mutable {
    const int draw = kDraws[next++ % kDraws.size()];
    return draw < range ? draw : 0;
  });
  FErrors = std::make_unique<RecordingReporter>();

  form = std::make_unique<TForm1>();
  FPainted = std::make_unique<PaintedCaptions>(form->xpButton2);
  // The handlers stay the window's own; the wrappers only note the paints around them.
  auto watch = [this](auto handler) {
    return [this, handler](TCustomControl* Sender) {
      FPaintsAtEntry = AnswerPaints();
      FPaintsAtExit.clear();
      (form.get()->*handler)(Sender);
      FPaintsAtExit = AnswerPaints();
      FPictureAtExit = PictureOnScreen();
    };
  };
  form->xpButton1->OnClick = watch(&TForm1::xpButton1Click);
  for (TxpButton* button : AnswerButtons()) {
    button->OnClick = [this, inner = watch(&TForm1::xpButtonClick)](TCustomControl* Sender) {
      ++FAnswerHandlerRuns;
      inner(Sender);
    };
  }
  form->ShowCentered();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  Settle();
}

void TestQuiz::cleanup() {
  FPainted.reset();
  form.reset();
  QuizState.Reset();
  FErrors.reset();
  SetRandomSource(std::move(FOldRandom));
  QDir::setCurrent(FOldCurrent);
  FDir.reset();
  FLines.clear();
  FFaults.clear();
  FPictureSizes.clear();
  FAnswerHandlerRuns = 0;
}

std::array<TxpButton*, 5> TestQuiz::AnswerButtons() const {
  return {form->xpButton2, form->xpButton3, form->xpButton4, form->xpButton5, form->xpButton6};
}

QList<int> TestQuiz::AnswerPaints() const {
  QList<int> paints;
  for (TxpButton* button : AnswerButtons()) paints.push_back(button->PaintCount());
  return paints;
}

QRgb TestQuiz::PictureOnScreen() const {
  const QPoint centre = form->Image1->mapTo(form.get(), form->Image1->rect().center());
  return form->screen()
      ->grabWindow(form->winId(), centre.x(), centre.y(), 1, 1)
      .toImage()
      .pixel(0, 0);
}

QString TestQuiz::NameOf(QWidget* widget) const {
  const std::pair<QWidget*, const char*> names[] = {{form->xpButton1, "xpButton1"},
                                                    {form->xpButton2, "xpButton2"},
                                                    {form->xpButton3, "xpButton3"},
                                                    {form->xpButton4, "xpButton4"},
                                                    {form->xpButton5, "xpButton5"},
                                                    {form->xpButton6, "xpButton6"},
                                                    {form->xpCheckBox1, "xpCheckBox1"},
                                                    {form->xpCheckBox2, "xpCheckBox2"},
                                                    {form->Panel2, "Panel2"},
                                                    {form->Panel3, "Panel3"},
                                                    {form->Panel5, "Panel5"},
                                                    {form->Panel6, "Panel6"},
                                                    {form->ProgressBar1, "ProgressBar1"},
                                                    {form->ProgressBar2, "ProgressBar2"}};
  for (const auto& [w, name] : names) {
    if (w == widget) return name;
  }
  return widget ? widget->metaObject()->className() : "none";
}

void TestQuiz::WriteQuestionFile() {
  std::string bytes;
  for (const QString& line : FLines) bytes += UnicodeToWin1251(line) + "\r\n";
  QVERIFY(WriteFileBytes(FQuestionPath, bytes));
}

// Writes a small JPEG of its own size for every picture the file names, except the pictures
// the scenario wants missing or broken (unless those are being mended).
void TestQuiz::WritePictures(bool mendFaults) {
  for (int i = 1, n = 1; i < FLines.size() && !FLines[i].isEmpty(); i += 6, ++n) {
    const QString name = FLines[i];
    const QString path = "Ris/" + name + ".jpg";
    if (!mendFaults && FFaults.contains(name + ":missing")) continue;
    if (!mendFaults && FFaults.contains(name + ":broken")) {
      QVERIFY(WriteFileBytes(path, "this is no picture"));
      continue;
    }
    const QSize size(40 + n, 30);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20 * n, 100, 200));
    QDir().mkpath("Ris");
    QVERIFY(image.save(path, "JPG"));
    FPictureSizes[name] = size;
  }
}

void TestQuiz::Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void TestQuiz::Click(QWidget* control) {
  QVERIFY2(control->isEnabled(), qPrintable(NameOf(control) + " is disabled"));
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                    control->mapTo(form.get(), control->rect().center()));
}

// An answer click repaints nothing while the handler runs; the five answer buttons repaint
// once it has returned, so each shows the colour the handler gave it.
void TestQuiz::ClickAnswer(TxpButton* button) {
  const int runs = FAnswerHandlerRuns;
  Click(button);
  QCOMPARE(FAnswerHandlerRuns, runs + 1);
  QCOMPARE(FPaintsAtExit, FPaintsAtEntry);
  Settle();
  const QList<int> after = AnswerPaints();
  for (int i = 0; i < after.size(); ++i)
    QVERIFY2(after[i] > FPaintsAtExit[i], qPrintable(QString("xpButton%1").arg(i + 2)));
}

// A press that shows a question writes the five answer captions, each drawn at once. A new
// picture shows only after the handler: the answers are on screen before it is decoded.
void TestQuiz::PressStart() {
  const QRgb pictureBefore = PictureOnScreen();
  Click(form->xpButton1);
  Settle();
  if (!QuizState.AnswerPending) return;
  QCOMPARE(FPaintsAtExit.size(), 5);
  for (int i = 0; i < 5; ++i)
    QVERIFY2(FPaintsAtExit[i] > FPaintsAtEntry[i], qPrintable(QString("xpButton%1").arg(i + 2)));
  if (PictureOnScreen() != pictureBefore) QCOMPARE(FPictureAtExit, pictureBefore);
}

// Steps: "uk"/"ru" click a language box, "uk-space" ticks "Uk" with Space, "go" clicks
// xpButton1, "R" clicks the first answer equal to the right one, "W" the first that differs,
// "b2" ... "b6" click that answer button, "mkfile" writes the question file, "fixpic" writes
// every picture as a good one.
void TestQuiz::Step(const QString& step) {
  const std::array<TxpButton*, 5> answers = AnswerButtons();
  if (step == "uk") {
    Click(form->xpCheckBox1);
  } else if (step == "ru") {
    Click(form->xpCheckBox2);
  } else if (step == "uk-space") {
    QCOMPARE(QApplication::focusWidget(), form->xpCheckBox1);
    QTest::keyClick(form->windowHandle(), Qt::Key_Space);
  } else if (step == "go") {
    PressStart();
  } else if (step == "R" || step == "W") {
    const std::string& right = QuizState.Answer(1);
    for (TxpButton* button : answers) {
      if ((button->Caption() == right) == (step == "R")) return ClickAnswer(button);
    }
    QFAIL("no such answer on the buttons");
  } else if (step.size() == 2 && step[0] == 'b' && step[1] >= '2' && step[1] <= '6') {
    ClickAnswer(answers[size_t(step[1].digitValue() - 2)]);
  } else if (step == "mkfile") {
    WriteQuestionFile();
  } else if (step == "fixpic") {
    WritePictures(true);
  } else {
    QFAIL(qPrintable("unknown step " + step));
  }
  Settle();
}

void TestQuiz::scenario_data() {
  QTest::addColumn<QStringList>("file");  // lines of the question file
  QTest::addColumn<QString>("faults");    // "file:missing", "qN:missing", "qN:broken"
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QString>("counts");       // RightCount WrongCount Remaining
  QTest::addColumn<QString>("counters");     // captions of Panel2 Panel3 Panel5 Panel6
  QTest::addColumn<QString>("bars");         // ProgressBar1 and 2 as Position/Max
  QTest::addColumn<QString>("status");       // Panel4
  QTest::addColumn<QString>("grade");        // Panel1
  QTest::addColumn<QString>("image");        // Image1: "hidden", "title" or the picture shown
  QTest::addColumn<QString>("start");        // xpButton1's caption
  QTest::addColumn<QStringList>("answers");  // captions of xpButton2 ... xpButton6
  QTest::addColumn<QString>("colours");      // K black, T window text, L lime, R red, G green
  QTest::addColumn<QString>("enabled");      // xpButton1, xpButton2 ... 6, xpCheckBox1 and 2
  QTest::addColumn<QString>("focus");
  QTest::addColumn<bool>("open");           // the question file
  QTest::addColumn<QStringList>("errors");  // error box texts, in order
  QTest::addColumn<QString>("flashed");     // a caption xpButton2 must have been drawn with

  const QStringList none;
  const QStringList twice = {"Так", "Ні", "Так", "Може", "Не знаю"};
  const QStringList nearly = {"Так", "так", "Так ", "Ні", "Не знаю"};

  QTest::newRow("all right of 4") << Quiz("4", 4) << ""
                                  << "uk go R go R go R go R go"
                                  << "4 0 0"
                                  << "4 0 0 0"
                                  << "4/4 0/4" << kOperator << "11"
                                  << "hidden" << kNextUk << Shown(4) << "KKKKK"
                                  << "0 00000 00"
                                  << "Panel3" << false << none << "";
  QTest::newRow("one right of 4") << Quiz("4", 4) << ""
                                  << "uk go R go W go W go W go"
                                  << "1 3 0"
                                  << "1 3 0 0"
                                  << "1/4 3/4" << kNovice << "2"
                                  << "hidden" << kNextUk << Shown(4) << "KKKKK"
                                  << "0 00000 00"
                                  << "Panel3" << false << none << "";
  QTest::newRow("three right of 4, senior rank before the last")
      << Quiz("4", 4) << ""
      << "uk go R go R go W go R go"
      << "3 1 0"
      << "3 1 0 0"
      << "3/4 1/4" << kSeniorUk << "8"
      << "hidden" << kNextUk << Shown(4) << "KKKKK"
      << "0 00000 00"
      << "Panel3" << false << none << "";
  QTest::newRow("count line only") << QStringList{"4"} << ""
                                   << "uk go"
                                   << "0 0 4"
                                   << "0 0 4 4"
                                   << "0/4 0/4" << kNovice << "0"
                                   << "hidden" << kStart << kBlank << "KKKKK"
                                   << "0 00000 00"
                                   << "Panel3" << false << none << "";
  QTest::newRow("count 0, no question") << QStringList{"0"} << ""
                                        << "uk go"
                                        << "0 0 0"
                                        << "0 0 0 0"
                                        << "0/0 0/0" << kNovice << "11"
                                        << "hidden" << kStart << kBlank << "KKKKK"
                                        << "0 00000 00"
                                        << "Panel3" << false << none << "";
  QTest::newRow("count 0 with a question, retried")
      << Quiz("0", 1) << ""
      << "uk go b2 go"
      << "0 0 0"
      << "0 0 0 0"
      << "0/0 0/0" << kNovice << ""
      << "q1" << kStart << kBlank << "KKKKK"
      << "0 11111 00"
      << "Panel3" << true << QStringList{kInvalidOp, kInvalidOp} << "";
  QTest::newRow("missing question file")
      << Quiz("4", 4) << "file:missing"
      << "uk go"
      << "0 0 0"
      << "0 0 0 0"
      << "0/100 0/100" << kNovice << ""
      << "title" << kStart << QStringList{kNoFile, " ", " ", " ", " "} << "KKKKK"
      << "0 11111 00"
      << "Panel3" << false << none << kNoFile;
  QTest::newRow("missing question file, then retried") << Quiz("4", 4) << "file:missing"
                                                       << "uk go mkfile b2 go"
                                                       << "0 0 4"
                                                       << "0 0 4 4"
                                                       << "0/4 0/4" << kNovice << ""
                                                       << "q1" << kNextUk << Shown(1) << "KKKKK"
                                                       << "0 11111 00"
                                                       << "Panel3" << true << none << kNoFile;
  QTest::newRow("missing first picture") << Quiz("4", 4) << "q1:missing"
                                         << "uk go"
                                         << "0 0 4"
                                         << "0 0 4 4"
                                         << "0/4 0/4" << kNovice << ""
                                         << "title" << kNextUk << Shown(1) << "KKKKK"
                                         << "0 11111 00"
                                         << "Panel3" << true << none << kNoPicture;
  QTest::newRow("missing later picture") << Quiz("4", 4) << "q2:missing"
                                         << "uk go R go"
                                         << "1 0 3"
                                         << "1 0 3 3"
                                         << "1/4 0/4" << kNovice << ""
                                         << "q1" << kNextUk << Shown(2) << "KKKKK"
                                         << "0 11111 00"
                                         << "Panel3" << true << none << kNoPicture;
  QTest::newRow("broken first picture") << Quiz("4", 4) << "q1:broken"
                                        << "uk go"
                                        << "0 0 4"
                                        << "0 0 4 4"
                                        << "0/4 0/4" << kNovice << ""
                                        << "title" << kStart << kBlank << "KKKKK"
                                        << "0 11111 00"
                                        << "Panel3" << true << QStringList{kNotJpeg} << "";
  QTest::newRow("broken first picture, started over")
      << Quiz("4", 4) << "q1:broken"
      << "uk go b2 fixpic go"
      << "0 0 4"
      << "0 0 4 4"
      << "0/4 0/4" << kNovice << ""
      << "q1" << kNextUk << Shown(1) << "KKKKK"
      << "0 11111 00"
      << "Panel3" << true << QStringList{kNotJpeg} << "";
  QTest::newRow("broken later picture, next question in step")
      << Quiz("3", 3) << "q2:broken"
      << "uk go R go b2 go"
      << "1 0 2"
      << "1 0 2 2"
      << "1/3 0/3" << kJuniorUk << ""
      << "q3" << kNextUk << Shown(3) << "KKKKK"
      << "0 11111 00"
      << "Panel3" << true << QStringList{kNotJpeg} << "";
  QTest::newRow("broken later picture, played to the end")
      << Quiz("3", 3) << "q2:broken"
      << "uk go R go b2 go R go"
      << "2 0 1"
      << "2 0 1 1"
      << "2/3 0/3" << kJuniorUk << "7"
      << "hidden" << kNextUk << Shown(3) << "KKKKK"
      << "0 00000 00"
      << "Panel3" << false << QStringList{kNotJpeg} << "";
  QTest::newRow("more questions than the count") << Quiz("2", 3) << ""
                                                 << "uk go R go R go R go"
                                                 << "3 0 255"
                                                 << "3 0 255 255"
                                                 << "2/2 0/2" << kDirector << "15"
                                                 << "hidden" << kNextUk << Shown(3) << "KKKKK"
                                                 << "0 00000 00"
                                                 << "Panel3" << false << none << "";
  QTest::newRow("right answer twice")
      << Repeated("2", 2, twice) << ""
      << "uk go b2 go W"
      << "1 1 0"
      << "1 1 1 1"
      << "1/2 1/2" << kSeniorUk << ""
      << "q2" << kNextUk << QStringList{"Так", "Так", "Не знаю", "Ні", "Може"} << "GGRKK"
      << "1 11111 00"
      << "xpButton1" << true << none << "";
  QTest::newRow("case or trailing blank is wrong")
      << Repeated("2", 2, nearly) << ""
      << "uk go b5 go b2"
      << "0 2 0"
      << "0 2 1 1"
      << "0/2 2/2" << kNovice << ""
      << "q2" << kNextUk << QStringList{"Так ", "Так", "Не знаю", "так", "Ні"} << "RGKKK"
      << "1 11111 00"
      << "xpButton1" << true << none << "";
  QTest::newRow("right answer colours only the clicked one")
      << Quiz("4", 4) << ""
      << "uk go R"
      << "1 0 3"
      << "1 0 4 4"
      << "1/4 0/4" << kNovice << ""
      << "q1" << kNextUk << Shown(1) << "KLKKK"
      << "1 11111 00"
      << "xpButton1" << true << none << "";
  QTest::newRow("wrong answer shows the right one") << Quiz("4", 4) << ""
                                                    << "uk go W"
                                                    << "0 1 3"
                                                    << "0 1 4 4"
                                                    << "0/4 1/4" << kNovice << ""
                                                    << "q1" << kNextUk << Shown(1) << "RGKKK"
                                                    << "1 11111 00"
                                                    << "xpButton1" << true << none << "";
  QTest::newRow("second click on the same question") << Quiz("4", 4) << ""
                                                     << "uk go R W b6 R"
                                                     << "1 0 3"
                                                     << "1 0 4 4"
                                                     << "1/4 0/4" << kNovice << ""
                                                     << "q1" << kNextUk << Shown(1) << "KLKKK"
                                                     << "1 11111 00"
                                                     << "xpButton1" << true << none << "";
  QTest::newRow("clicks before a language is chosen") << Quiz("4", 4) << ""
                                                      << "b2 b4 b6 b3"
                                                      << "0 0 0"
                                                      << "0 0 0 0"
                                                      << "0/100 0/100" << kNovice << ""
                                                      << "title" << kStart << kBlank << "TTTTT"
                                                      << "0 11111 11"
                                                      << "xpButton6" << false << none << "";
  QTest::newRow("Uk ticked with Space") << Quiz("4", 4) << ""
                                        << "uk-space go"
                                        << "0 0 4"
                                        << "0 0 4 4"
                                        << "0/4 0/4" << kNovice << ""
                                        << "q1" << kNextUk << Shown(1) << "KKKKK"
                                        << "0 11111 00"
                                        << "Panel3" << true << none << "";
  QTest::newRow("Uk junior rank") << Quiz("3", 3) << ""
                                  << "uk go R go"
                                  << "1 0 2"
                                  << "1 0 2 2"
                                  << "1/3 0/3" << kJuniorUk << ""
                                  << "q2" << kNextUk << Shown(2) << "KKKKK"
                                  << "0 11111 00"
                                  << "Panel3" << true << none << "";
  QTest::newRow("Ru junior rank") << Quiz("3", 3) << ""
                                  << "ru go R go"
                                  << "1 0 2"
                                  << "1 0 2 2"
                                  << "1/3 0/3" << kJuniorRu << ""
                                  << "q2" << kNextRu << Shown(2) << "KKKKK"
                                  << "0 11111 00"
                                  << "Panel3" << true << none << "";
  QTest::newRow("Ru senior rank, played to the end") << Quiz("3", 3) << ""
                                                     << "ru go R go R go W go"
                                                     << "2 1 0"
                                                     << "2 1 0 0"
                                                     << "2/3 1/3" << kSeniorRu << "7"
                                                     << "hidden" << kNextRu << Shown(3) << "KKKKK"
                                                     << "0 00000 00"
                                                     << "Panel3" << false << none << "";
}

void TestQuiz::scenario() {
  QFETCH(QStringList, file);
  QFETCH(QString, faults);
  QFETCH(QString, steps);
  const QStringList stepList = steps.split(' ', Qt::SkipEmptyParts);

  FLines = file;
  FFaults = faults.split(' ', Qt::SkipEmptyParts);
  // Only the chosen language's file exists, so a box that picks the wrong file shows.
  FQuestionPath = stepList.contains("ru") ? "Ris/voprru.txt" : "Ris/vopruk.txt";
  if (!FFaults.contains("file:missing")) WriteQuestionFile();
  WritePictures(false);

  for (const QString& step : stepList) {
    Step(step);
    if (QTest::currentTestFailed()) QFAIL(qPrintable("failed at step " + step));
  }

  QFETCH(QString, counts);
  QFETCH(QString, counters);
  QFETCH(QString, bars);
  QFETCH(QString, status);
  QFETCH(QString, grade);
  QFETCH(QString, image);
  QFETCH(QString, start);
  QFETCH(QStringList, answers);
  QFETCH(QString, colours);
  QFETCH(QString, enabled);
  QFETCH(QString, focus);
  QFETCH(bool, open);
  QFETCH(QStringList, errors);
  QFETCH(QString, flashed);

  QCOMPARE(QString("%1 %2 %3")
               .arg(QuizState.RightCount)
               .arg(QuizState.WrongCount)
               .arg(QuizState.Remaining),
           counts);
  QStringList panels;
  for (TPanel* panel : {form->Panel2, form->Panel3, form->Panel5, form->Panel6})
    panels << Unicode(panel->Caption());
  QCOMPARE(panels.join(' '), counters);
  QCOMPARE(QString("%1/%2 %3/%4")
               .arg(form->ProgressBar1->Position())
               .arg(form->ProgressBar1->Max())
               .arg(form->ProgressBar2->Position())
               .arg(form->ProgressBar2->Max()),
           bars);
  QCOMPARE(Unicode(form->Panel4->Caption()), status);
  QCOMPARE(Unicode(form->Panel1->Caption()), grade);

  QCOMPARE(form->Image1->Visible(), image != "hidden");
  if (image != "hidden") {
    const QSize expected = image == "title" ? QSize(224, 206) : FPictureSizes.value(image);
    QCOMPARE(QSize(form->Image1->Picture().Width(), form->Image1->Picture().Height()), expected);
  }
  // The credit lines go with the first press of the start button.
  for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4})
    QCOMPARE(label->Visible(), !stepList.contains("go"));

  QCOMPARE(Unicode(form->xpButton1->Caption()), start);
  QStringList captions;
  QString shownColours;
  for (TxpButton* button : AnswerButtons()) {
    captions << Unicode(button->Caption());
    const TColor c = button->Font().Color;
    shownColours += c == clBlack        ? 'K'
                    : c == clWindowText ? 'T'
                    : c == clLime       ? 'L'
                    : c == clRed        ? 'R'
                    : c == clGreen      ? 'G'
                                        : '?';
  }
  QCOMPARE(captions, answers);
  QCOMPARE(shownColours, colours);

  QString states = form->xpButton1->Enabled() ? "1 " : "0 ";
  for (TxpButton* button : AnswerButtons()) states += button->Enabled() ? '1' : '0';
  states += ' ';
  states += form->xpCheckBox1->Enabled() ? '1' : '0';
  states += form->xpCheckBox2->Enabled() ? '1' : '0';
  QCOMPARE(states, enabled);
  QCOMPARE(NameOf(QApplication::focusWidget()), focus);
  QCOMPARE(form->xpCheckBox1->Checked(), stepList.contains("uk") || stepList.contains("uk-space"));
  QCOMPARE(form->xpCheckBox2->Checked(), stepList.contains("ru"));

  QCOMPARE(QuizState.QuestionFile.IsOpen(), open);
  QStringList shownErrors;
  for (const std::string& text : FErrors->Texts) shownErrors << Unicode(text);
  QCOMPARE(shownErrors, errors);
  if (!flashed.isEmpty())
    QVERIFY2(FPainted->Captions.contains(flashed), qPrintable(FPainted->Captions.join(" | ")));
}

// After the quiz has ended, an answer's mnemonic still reaches the answer handler through the
// disabled button; the handler must then leave everything as it is and raise no error.
void TestQuiz::finishedQuizIgnoresAnswerMnemonic() {
  FLines = Repeated("1", 1, {"&Keyboard", "Mouse", "Screen", "Printer", "Disk"});
  FQuestionPath = "Ris/vopruk.txt";
  WriteQuestionFile();
  WritePictures(false);

  Step("uk");
  Step("go");
  // While the question is open the mnemonic answers it like a click.
  QTest::keyClick(form->windowHandle(), 'k');
  Settle();
  QCOMPARE(QuizState.RightCount, uint8_t(1));
  QCOMPARE(form->xpButton3->Font().Color, clLime);
  Step("go");
  QCOMPARE(Unicode(form->Panel1->Caption()), QString("11"));
  QVERIFY(!QuizState.QuestionFile.IsOpen());

  QWidget* focus = QApplication::focusWidget();
  const int runs = FAnswerHandlerRuns;
  QTest::keyClick(form->windowHandle(), 'k');
  Settle();
  QCOMPARE(FAnswerHandlerRuns, runs + 1);
  QCOMPARE(FErrors->Texts.size(), size_t(0));
  QVERIFY(!form->xpButton1->Enabled());
  for (TxpButton* button : AnswerButtons()) {
    QVERIFY(!button->Enabled());
    QCOMPARE(button->Font().Color, clBlack);
  }
  QCOMPARE(QApplication::focusWidget(), focus);
  QCOMPARE(QuizState.RightCount, uint8_t(1));
  QCOMPARE(QuizState.WrongCount, uint8_t(0));
  QCOMPARE(QuizState.Remaining, uint8_t(0));
  QCOMPARE(form->ProgressBar1->Position(), 1);
  QCOMPARE(form->ProgressBar2->Position(), 0);
  QCOMPARE(form->Panel2->Caption(), std::string("1"));
  QVERIFY(!QuizState.QuestionFile.IsOpen());
}

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
