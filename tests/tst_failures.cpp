// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile inputs met by the quiz window: question files and pictures that are missing, locked,
// malformed or odd in some other way. Each row builds a Ris folder, ticks "Uk", presses and
// clicks through a few steps on a real main window and then checks what the pupil sees: the
// error boxes, the picture, the captions, and the quiz state left behind.
#include "support/JpegWriter.h"
#include "support/QuizWindow.h"

#include <jerror.h>
#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

TJpegBytes AsJpegBytes(const QByteArray& bytes) { return TJpegBytes(bytes.begin(), bytes.end()); }

QByteArray AsByteArray(const TJpegBytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Where the coded image data begins: just after the scan header.
qsizetype ScanData(const QByteArray& jpeg) {
  return qsizetype(JpegScanDataStart(AsJpegBytes(jpeg)));
}

QByteArray WithPrecision(QByteArray jpeg, int bits) {
  jpeg[qsizetype(JpegFrameHeader(AsJpegBytes(jpeg))) + 4] = char(bits);
  return jpeg;
}

QByteArray WithSize(const QByteArray& jpeg, int width, int height) {
  return AsByteArray(WithJpegFrameSize(AsJpegBytes(jpeg), width, height));
}

// A tall picture cut in the middle of its image data.
QByteArray Truncated() {
  const QByteArray jpeg = Jpeg(64, 256, kGreen);
  const qsizetype start = ScanData(jpeg);
  return jpeg.left(start + (jpeg.size() - 2 - start) / 2);
}

QByteArray ProgressiveGreenJpeg() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(kGreen);
  TJpegOptions options;
  options.Progressive = true;
  return AsByteArray(EncodeJpeg(image, options));
}

// Start marker, tables, frame and scan headers, and not one byte of image data.
QByteArray HeadersOnly() {
  const QByteArray jpeg = GreenJpeg();
  return jpeg.left(ScanData(jpeg));
}

}  // namespace

class TestFailures : public QObject {
  Q_OBJECT

private:
  // The answers keep their file order on the buttons, so xpButton2 shows the right one: each
  // shuffle takes four draws, 1 to 4, and the fifth answer is what is left.
  std::unique_ptr<TQuizWindow> quiz;

private slots:
  void init();
  void cleanup();
  void hostileInput_data();
  void hostileInput();
};

void TestFailures::init() {
  quiz = std::make_unique<TQuizWindow>(std::vector<int>{1, 2, 3, 4});
  QVERIFY(quiz->Ready());
}

void TestFailures::cleanup() { quiz.reset(); }

void TestFailures::hostileInput_data() {
  using namespace QuizSteps;
  QTest::addColumn<TQuizFiles>("files");
  QTest::addColumn<QList<TStep>>("steps");
  QTest::addColumn<QStringList>("errors");
  QTest::addColumn<TScreen>("end");
  auto row = [](const char* name, const TQuizFiles& files, const QList<TStep>& steps,
                const QStringList& errors,
                const TScreen& end) { QTest::newRow(name) << files << steps << errors << end; };
  const QByteArray one = "1\n" + Block(1);
  const QStringList noQuestionFile = {kNoQuestionFile, " ", " ", " ", " "};
  const QStringList noPicture = {kNoPicture, " ", " ", " ", " "};

  // The question file.
  row("question file missing", {}, {Start}, {}, AfterStart().Buttons(noQuestionFile));
  row("folder in the question file's place", {{Folder("Ris/vopruk.txt")}}, {Start}, {},
      AfterStart().Buttons(noQuestionFile));
  row("question file missing, answer enables a retry", {}, {Start, Answer}, {},
      AfterStart().Buttons(noQuestionFile).StartButton("Почати").StartEnabled(true));
  row("question file appears after a failed start",
      {{}, {Questions(one), Picture("q1", GreenJpeg())}}, {Start, Answer, Write, Start}, {},
      Asking(AnswersOf(1))
          .Counts(1, 1, 0, 0)
          .CounterShows("1")
          .FileOpen(true)
          .Shows(TShown::Green)
          .Shuffled({kNoQuestionFile}));
  row("question file locked", {{Locked("Ris/vopruk.txt", one)}, {}, true}, {Start},
      {"File access denied."}, AfterStart());
  // Reading the process's own memory from its start fails: the file opens, its first read
  // does not.
  row("question file unreadable", {{Link("Ris/vopruk.txt", "/proc/self/mem")}}, {Start},
      {QStringLiteral("I/O error %1.").arg(EIO)}, AfterStart().FileOpen(true));
  // Only a plain file is a question file: a socket, a pipe (whose open would wait for a
  // writer) or a device (endless bytes) is not there for the quiz.
  row("socket in the question file's place", {{Socket("Ris/vopruk.txt")}}, {Start}, {},
      AfterStart().Buttons(noQuestionFile));
  row("pipe in the question file's place", {{Fifo("Ris/vopruk.txt")}}, {Start}, {},
      AfterStart().Buttons(noQuestionFile));
  row("question file is a link to an endless device", {{Link("Ris/vopruk.txt", "/dev/zero")}},
      {Start}, {}, AfterStart().Buttons(noQuestionFile));
  row("no file descriptor left for the question file", {{Questions(one)}}, {Crowded(Start)},
      {"Too many open files."}, AfterStart());
#ifdef _WIN32
  // Windows' form of a file the quiz may not read: another program writes it, and the quiz
  // lets no one write a question file while it reads (error 32, a sharing violation).
  row("question file held open for writing", {{Held("Ris/vopruk.txt", one)}}, {Start},
      {"I/O error 32."}, AfterStart());
#endif

  // The count line. A failed conversion leaves the file open and the start caption as it was.
  row("count line not a number", {{Questions("abc\n" + Block(1)), Picture("q1", GreenJpeg())}},
      {Start}, {"'abc' is not a valid integer value."}, AfterStart().FileOpen(true));
  row("count line in Cyrillic words",
      {{Questions("\xe4\xe2\xe0\xed\xe0\xe4\xf6\xff\xf2\xfc\n" + Block(1))}}, {Start},
      {"'дванадцять' is not a valid integer value."}, AfterStart().FileOpen(true));
  row("count line with a trailing blank", {{Questions("1 \n" + Block(1))}}, {Start},
      {"'1 ' is not a valid integer value."}, AfterStart().FileOpen(true));
  // A line of megabytes is quoted by its first 300 characters and an ellipsis.
  row("count line of 10 MB", {{Questions(kHuge.toLatin1() + "\n" + Block(1))}}, {Start},
      {"'" + QString(300, 'x') + "…' is not a valid integer value."}, AfterStart().FileOpen(true));
  // A count of 0 modulo 256 divides 0 by 0 at the first question, after its picture loaded;
  // the bars, of maximum 0, show empty.
  row("count 0", {{Questions("0\n" + Block(1)), Picture("q1", GreenJpeg())}}, {Start}, {kInvalidOp},
      AfterStart().FileOpen(true).Shows(TShown::Green).BarsShow("0/0 0/0"));
  row("count 256", {{Questions("256\n" + Block(1)), Picture("q1", GreenJpeg())}}, {Start},
      {kInvalidOp}, AfterStart().FileOpen(true).Shows(TShown::Green).BarsShow("0/0 0/0"));
  row("count 0, retried", {{Questions("0\n" + Block(1)), Picture("q1", GreenJpeg())}},
      {Start, Answer, Start, Answer}, {kInvalidOp, kInvalidOp},
      AfterStart().FileOpen(true).Shows(TShown::Green).StartButton("Почати").StartEnabled(true));
  row("count 0, picture missing", {{Questions("0\n" + Block(1))}}, {Start}, {kInvalidOp},
      AfterStart().FileOpen(true).Buttons(noPicture));
  row("count 0 and no question", {{Questions("0\n")}}, {Start}, {},
      AfterStart()
          .GradeShows("11")
          .Shows(TShown::Hidden)
          .ButtonsEnabled(false)
          .BarsShow("0/0 0/0"));

  // Question blocks.
  const TQuizFiles shortBlock = {
      {Questions("2\nq1\nright 1\nwrong 1a\n"), Picture("q1", GreenJpeg())}};
  row("file ends inside a block", shortBlock, {Start}, {},
      Asking({"right 1", "wrong 1a", "", "", ""})
          .Counts(2, 2, 0, 0)
          .CounterShows("2")
          .FileOpen(true)
          .Shows(TShown::Green)
          .Shuffled({" "}));
  row("file ends inside a block, next press ends the quiz", shortBlock, {Start, Answer, Next}, {},
      AfterStart()
          .Buttons({"right 1", "wrong 1a", "", "", ""})
          .StartButton("Далі")
          .Counts(2, 1, 1, 0)
          .CounterShows("1")
          .GradeShows("5")
          .Shows(TShown::Hidden)
          .ButtonsEnabled(false)
          .Shuffled({" "}));
  row("10 MB answer line",
      {{Questions("1\nq1\n" + kHuge.toLatin1() + "\nwrong 1a\nwrong 1b\nwrong 1c\nwrong 1d\n"),
        Picture("q1", GreenJpeg())}},
      {Start}, {},
      Asking({kHuge, "wrong 1a", "wrong 1b", "wrong 1c", "wrong 1d"})
          .Counts(1, 1, 0, 0)
          .CounterShows("1")
          .FileOpen(true)
          .Shows(TShown::Green)
          .Shuffled({" "})
          .WideCaption(true));

  // Pictures that are not there: the message shows on xpButton2 until the answers replace it,
  // and the title picture stays.
  const TScreen asked =
      Asking(AnswersOf(1)).Counts(1, 1, 0, 0).CounterShows("1").FileOpen(true).Shuffled({" "});
  const TScreen missing = TScreen(asked).Shows(TShown::Title).Shuffled({kNoPicture});
  row("picture missing", {{Questions(one)}}, {Start}, {}, missing);
  row("folder in the picture's place", {{Questions(one), Folder("Ris/q1.jpg")}}, {Start}, {},
      missing);
  // A file deleted between the existence test and the load cannot be staged from here; a
  // link that points at itself fails the existence test as a vanished file would.
  row("picture is a link to itself", {{Questions(one), Loop("Ris/q1.jpg")}}, {Start}, {}, missing);
  row("pipe in the picture's place", {{Questions(one), Fifo("Ris/q1.jpg")}}, {Start}, {}, missing);
  row("picture is a link to an endless device", {{Questions(one), Link("Ris/q1.jpg", "/dev/zero")}},
      {Start}, {}, missing);
  row("picture name too long for a file name",
      {{Questions("1\n" + Block(QByteArray(300, 'q'), 1))}}, {Start}, {}, missing);
  // Longer than any path: read to its end, but no file is looked for.
  row("picture name longer than any path", {{Questions("1\n" + Block(QByteArray(5000, 'q'), 1))}},
      {Start}, {}, missing);
  row("picture name of 10 MB", {{Questions("1\n" + Block(kHuge.toLatin1(), 1))}}, {Start}, {},
      missing);
  // A count line of any length reads as its number.
  row("count line of 10 MB of blanks and zeros before its number",
      {{Questions(QByteArray(5 << 20, ' ') + QByteArray(5 << 20, '0') + "1\r\n" + Block(1)),
        Picture("q1", GreenJpeg())}},
      {Start}, {}, TScreen(asked).Shows(TShown::Green));
  // The name is used exactly, blanks and all.
  row("picture name with blanks",
      {{Questions("1\n" + Block(" q 1 ", 1)), Picture(" q 1 ", GreenJpeg()),
        Picture("q 1", BlueJpeg()), Picture("q1", BlueJpeg())}},
      {Start}, {}, TScreen(asked).Shows(TShown::Green));
  // No file's name holds a NUL byte, so a name with one names no picture, rather than the path
  // cut short at the NUL: here Ris/q1.jpg, or a file outside Ris.
  row("picture name with a NUL byte",
      {{Questions("1\n" + Block(QByteArray("q1.jpg\0", 7), 1)), Picture("q1", GreenJpeg())}},
      {Start}, {}, missing);
  row("NUL byte cutting a picture path out of Ris",
      {{Questions("1\n" + Block(QByteArray("../../../../../../../../../../etc/passwd\0", 41), 1))}},
      {Start}, {}, missing);

  // Folders copied from Windows: picture names are Windows-1251 in the question file, here
  // питання and тема, while the files on disk are named in UTF-8; and a backslash in a name
  // is the separator of a subfolder.
  const QByteArray pytannia1251 = "\xEF\xE8\xF2\xE0\xED\xED\xFF";
  row("Cyrillic picture name, file named in UTF-8",
      {{Questions("1\n" + Block(pytannia1251, 1)), Picture("питання", GreenJpeg())}}, {Start}, {},
      TScreen(asked).Shows(TShown::Green));
  // On Linux a file's name may hold a backslash too: the subfolder comes first. Windows names
  // no file so.
  QList<TFile> inSubfolder = {Questions("1\n" + Block("tema\\q1", 1)),
                              Picture("tema/q1", GreenJpeg())};
#ifndef _WIN32
  inSubfolder << Picture("tema\\q1", BlueJpeg());
#endif
  row("picture in a subfolder named with a backslash", {inSubfolder}, {Start}, {},
      TScreen(asked).Shows(TShown::Green));
  row("Cyrillic subfolder named with a backslash",
      {{Questions("1\n" + Block("\xF2\xE5\xEC\xE0\\" + pytannia1251, 1)),
        Picture("тема/питання", GreenJpeg())}},
      {Start}, {}, TScreen(asked).Shows(TShown::Green));

  // Pictures that fail to load stop the press at the first question: the title stays, the
  // start button keeps its caption, the answers are not read.
  const TScreen failed = AfterStart().Counts(1, 1, 0, 0).CounterShows("1").FileOpen(true);
  row("picture locked", {{Questions(one), Locked("Ris/q1.jpg", GreenJpeg())}, {}, true}, {Start},
      {"Cannot open file \"{cwd}/Ris/q1.jpg\". Permission denied."}, failed);
  row("picture unreadable", {{Questions(one), Link("Ris/q1.jpg", "/proc/self/mem")}}, {Start},
      {"Cannot open file \"{cwd}/Ris/q1.jpg\". Input/output error."}, failed);
  // The path of a picture named in UTF-8 is quoted in the error text's own code page.
  row("picture under a Cyrillic name unreadable",
      {{Questions("1\n" + Block("\xEF\xE8\xF2\xE0\xED\xED\xFF", 1)),
        Link("Ris/питання.jpg", "/proc/self/mem")}},
      {Start}, {"Cannot open file \"{cwd}/Ris/питання.jpg\". Input/output error."}, failed);
#ifdef _WIN32
  // The path as Windows writes it, from the drive down, in the error text's code page.
  row("picture under a Cyrillic name held open for writing",
      {{Questions("1\n" + Block("\xEF\xE8\xF2\xE0\xED\xED\xFF", 1)),
        Held("Ris/питання.jpg", GreenJpeg())}},
      {Start}, {"Cannot open file \"{cwd}\\Ris\\питання.jpg\". " + SystemText(32) + "."}, failed);
#endif
  row("picture not a JPEG", {{Questions(one), Picture("q1", "GIF89a, no JPEG at all")}}, {Start},
      {JpegError(53)}, failed);
  row("picture of 12-bit samples",
      {{Questions(one), Picture("q1", WithPrecision(GreenJpeg(), 12))}}, {Start},
      {JpegError(JERR_BAD_PRECISION)}, failed);
  row("picture 60000 x 60000",
      {{Questions(one), Picture("q1", WithSize(GreenJpeg(), 60000, 60000))}}, {Start},
      {JpegError(JERR_IMAGE_TOO_BIG)}, failed);
  // Far larger than any photo's file; the size is known before a byte is read.
#ifdef _WIN32
  const QString tooLarge = "Cannot open file \"{cwd}\\Ris\\q1.jpg\". " + SystemText(223) + ".";
#else
  const QString tooLarge = "Cannot open file \"{cwd}/Ris/q1.jpg\". File too large.";
#endif
  row("picture file of 300 MB", {{Questions(one), Sparse("Ris/q1.jpg", GreenJpeg())}}, {Start},
      {tooLarge}, failed);

  // Pictures whose faults show only when drawn, after the press has asked the question.
  row("picture of 0 bytes", {{Questions(one), Picture("q1", "")}}, {Start}, {JpegError(42)},
      TScreen(asked).Shows(TShown::Undrawn));
  row("picture cut in its data", {{Questions(one), Picture("q1", Truncated())}}, {Start}, {},
      TScreen(asked).Shows(TShown::GreenOverGrey));
  row("picture of headers only", {{Questions(one), Picture("q1", HeadersOnly())}}, {Start}, {},
      TScreen(asked).Shows(TShown::Grey));
  // A few kilobytes that claim a progressive picture whose coefficients would take 400 MB.
  row("progressive picture of 16384 x 8192 in a few kilobytes",
      {{Questions(one), Picture("q1", WithSize(ProgressiveGreenJpeg(), 16384, 8192))}}, {Start},
      {JpegError(JERR_NO_BACKING_STORE)}, TScreen(asked).Shows(TShown::Undrawn));
  // A file is taken as it is when opened, with the size it has then: one of the kernel's
  // files, whose size says 0 whatever it holds, is an empty picture, as a file that grows
  // while it is read is the picture it was.
  row("picture is a link to a file whose size says 0",
      {{Questions(one), Link("Ris/q1.jpg", "/proc/self/status")}}, {Start}, {JpegError(42)},
      TScreen(asked).Shows(TShown::Undrawn));
  row("picture arithmetic-coded", {{Questions(one), Picture("q1", Jpeg(64, 48, kGreen, true))}},
      {Start}, {}, TScreen(asked).Shows(TShown::Green));

  // A picture error at the first question leaves the start caption, so a retry opens the file
  // again and asks the first question.
  row("picture error at the first question, retried",
      {{Questions("2\n" + Block(1) + Block(2)), Picture("q1", "not a JPEG"),
        Picture("q2", BlueJpeg())},
       {Picture("q1", GreenJpeg())}},
      {Start, Answer, Write, Start}, {JpegError(53)},
      Asking(AnswersOf(1))
          .Counts(2, 2, 0, 0)
          .CounterShows("2")
          .FileOpen(true)
          .Shows(TShown::Green)
          .Shuffled({" "}));
  // At a later question the failed block is passed over as a whole: the buttons keep the
  // answers before it, and the press after next asks the question after it.
  const TQuizFiles laterFails = {{Questions("3\n" + Block(1) + Block(2) + Block(3)),
                                  Picture("q1", GreenJpeg()), Picture("q2", "not a JPEG"),
                                  Picture("q3", BlueJpeg())}};
  row("picture error at a later question", laterFails, {Start, Answer, Next}, {JpegError(53)},
      AfterStart()
          .Buttons(AnswersOf(1))
          .StartButton("Далі")
          .Counts(3, 2, 1, 0)
          .CounterShows("3")
          .FileOpen(true)
          .Shows(TShown::Green)
          .Shuffled({" "}));
  const TScreen thirdAsked = Asking(AnswersOf(3))
                                 .Counts(3, 2, 1, 0)
                                 .CounterShows("2")
                                 .FileOpen(true)
                                 .Shows(TShown::Blue)
                                 .Shuffled({" ", "right 1"})
                                 .StatusShows("Статус: \"Молодший спеціаліст!\"");
  row("picture error at a later question, next press", laterFails,
      {Start, Answer, Next, Answer, Next}, {JpegError(53)}, thirdAsked);
  row("no file descriptor left for a later picture", laterFails,
      {Start, Answer, Crowded(Next), Answer, Next},
      {"Cannot open file \"{cwd}/Ris/q2.jpg\". Too many open files."}, thirdAsked);

  // After the end only a mnemonic can still reach an answer button; it does nothing.
  row("answer mnemonic after the end",
      {{Questions("1\nq1\n&Sun\nMoon\nMars\nVenus\nEarth\n"), Picture("q1", GreenJpeg())}},
      {Start, Answer, Next, Type('s')}, {},
      AfterStart()
          .Buttons({"&Sun", "Moon", "Mars", "Venus", "Earth"})
          .StartButton("Далі")
          .Counts(1, 0, 1, 0)
          .CounterShows("0")
          .GradeShows("11")
          .Shows(TShown::Hidden)
          .ButtonsEnabled(false)
          .Shuffled({" "}));
}

void TestFailures::hostileInput() {
  QFETCH(TQuizFiles, files);
  QFETCH(QList<TStep>, steps);
  QFETCH(QStringList, errors);
  QFETCH(TScreen, end);
  if (files.NeedsUnprivileged && RunsAsRoot()) QSKIP("access rights do not hold for root");
  for (const TFile& file : files.Files + files.Later) {
    if (const QString why = CannotMake(file); !why.isEmpty()) QSKIP(qPrintable(why));
  }
  const bool crowded =
      std::any_of(steps.begin(), steps.end(), [](const TStep& step) { return step.Crowded; });
  if (crowded && !TNoFreeDescriptor::Unavailable().isEmpty())
    QSKIP(qPrintable(TNoFreeDescriptor::Unavailable()));

  for (const TFile& file : files.Files) QVERIFY2(WriteFile(file), qPrintable(file.Path));
  quiz->Play(QList<TStep>{QuizSteps::Uk} + steps, files.Later);
  quiz->Check(end, errors);
  if (QTest::currentTestFailed()) return;
  // The box is named after the program file, here the test's own.
  for (const std::string& caption : quiz->Errors.Captions)
    QCOMPARE(QString::fromStdString(caption), QString("tst_failures"));

  // The window still answers: a click on an answer moves the focus to an enabled start
  // button while the quiz runs, and does nothing once it has ended. Nothing more is reported.
  QVERIFY(end.FAnswersEnabled);
  const bool running = *end.FAnswersEnabled;
  TForm1* form = quiz->form.get();
  quiz->Click(form->xpButton2);
  QCOMPARE(form->xpButton1->Enabled(), running);
  if (running) QCOMPARE(QApplication::focusWidget(), form->xpButton1);
  QCOMPARE(quiz->Errors.Texts.size(), size_t(errors.size()));
}

QTEST_MAIN(TestFailures)
#include "tst_failures.moc"
