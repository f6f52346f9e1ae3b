// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz check on the folders of the whole-quiz tests (tst_quiz, tst_failures), made with
// the same builders: for each, check must foretell what those tests see the quiz do, the
// error box's very text or the message on the first answer button included. Each row is
// named after the quiz test's row whose folder it makes.
#include "support/JpegWriter.h"
#include "support/QuizWindow.h"

#include <jerror.h>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

namespace {

using TKinds = QStringList;  // "line kind", sorted

// The Ukrainian answers "Так", "так", "Ні", "Може", "Не знаю" of tst_quiz, in Windows-1251.
const QByteArray kYes = "\xd2\xe0\xea";
// Differs from kYes in its first byte alone, so the quiz's byte comparison calls it wrong although
// a reader sees the same word.
const QByteArray kYesLower = "\xf2\xe0\xea";
const QByteArray kNo = "\xcd\xb3";
const QByteArray kMaybe = "\xcc\xee\xe6\xe5";
const QByteArray kDontKnow = "\xcd\xe5 \xe7\xed\xe0\xfe";

// The result is a deep copy, so it outlives the local vector whose data it is built from.
QByteArray WithSize(const QByteArray& jpeg, int width, int height) {
  const TJpegBytes sized = WithJpegFrameSize(TJpegBytes(jpeg.begin(), jpeg.end()), width, height);
  return QByteArray(reinterpret_cast<const char*>(sized.data()), qsizetype(sized.size()));
}

QList<TFile> Repeated(const QList<QByteArray>& answers) {
  return {Questions("2\n" + Block("q1", answers) + Block("q2", answers)),
          Picture("q1", GreenJpeg()), Picture("q2", BlueJpeg())};
}

}  // namespace

// Each row's folder is built in a temporary directory and handed to the velmor-quiz program as a
// separate process. Its printed findings are then boiled down to "line kind" strings and compared
// with the row, along with the text the quiz would show and the exit code.
class TestQuizToolAgrees : public QObject {
  Q_OBJECT

private slots:
  // The variable holds the path of the program to run. A failure in initTestCase keeps Qt Test
  // from running the rows at all, so a missing path is reported once.
  void initTestCase() { QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ"); }
  void foretells_data();
  void foretells();
};

// The kinds of a row are the full list expected for its file, not a selection, so an empty list
// demands that check finds nothing there but wrong proportions.
void TestQuizToolAgrees::foretells_data() {
  QTest::addColumn<QList<TFile>>("files");
  QTest::addColumn<QString>("file");
  QTest::addColumn<TKinds>("kinds");
  QTest::addColumn<QString>("shown");  // what the quiz test sees: a box text or a caption

  const QByteArray one = "1\n" + Block(1);
  const QString uk = "Ris/vopruk.txt", ru = "Ris/voprru.txt";
  // An empty shown text is not looked for in the output. The default path is spelled out because a
  // default argument cannot name a local variable.
  auto row = [&](const char* name, const QList<TFile>& files, const TKinds& kinds,
                 const QString& shown = QString(), const QString& file = "Ris/vopruk.txt") {
    QTest::newRow(name) << files << file << kinds << shown;
  };

  // tst_quiz: quizzes played to their end.
  row("all right of 4", Quiz("4", 4), {});
  row("Ru senior rank, played to the end", Quiz("3", 3, true), {}, "", ru);
  // After two judged questions the 8-bit counter of those left stands at 0, and the third takes it
  // to 255, the number the warning has to mention.
  row("more questions than the count", Quiz("2", 3), {"1 count-mismatch"}, "255");
  row("count line only", {Questions("4\n")}, {"1 no-questions"});
  // Kinds are ordered as strings, not by line number: "11 ..." comes before "5 ...".
  row("right answer twice", Repeated({kYes, kNo, kYes, kMaybe, kDontKnow}),
      {"11 right-repeated", "5 right-repeated"});
  row("case or trailing blank is wrong", Repeated({kYes, kYesLower, kYes + " ", kNo, kDontKnow}),
      {"10 similar-answers", "11 similar-answers", "4 similar-answers", "5 similar-answers"});
  row("missing later picture", Without(Quiz("4", 4), "Ris/q2.jpg"), {"8 picture-missing"},
      kNoPicture);
  row("broken later picture, played to the end",
      With(Quiz("3", 3), Picture("q2", "this is no picture")), {"8 picture-jpeg"}, JpegError(53));

  // tst_failures: the question file.
  row("question file missing", {}, {"0 no-question-file"}, kNoQuestionFile);
  row("folder in the question file's place", {Folder("Ris/vopruk.txt")}, {"0 no-question-file"},
      kNoQuestionFile);
  row("question file unreadable", {Link("Ris/vopruk.txt", "/proc/self/mem")}, {"1 read"},
      QStringLiteral("I/O error %1.").arg(EIO));
  row("socket in the question file's place", {Socket("Ris/vopruk.txt")}, {"0 no-question-file"},
      kNoQuestionFile);
  row("pipe in the question file's place", {Fifo("Ris/vopruk.txt")}, {"0 no-question-file"},
      kNoQuestionFile);
  // Reading this device would never end, so it has to be turned down for not being a regular file.
  row("question file is a link to an endless device", {Link("Ris/vopruk.txt", "/dev/zero")},
      {"0 no-question-file"}, kNoQuestionFile);

  // The count line.
  row("count line not a number", {Questions("abc\n" + Block(1)), Picture("q1", GreenJpeg())},
      {"1 count"}, "'abc' is not a valid integer value.");
  row("count line in Cyrillic words",
      {Questions("\xe4\xe2\xe0\xed\xe0\xe4\xf6\xff\xf2\xfc\n" + Block(1)),
       Picture("q1", GreenJpeg())},
      {"1 count"}, "'дванадцять' is not a valid integer value.");
  row("count line with a trailing blank",
      {Questions("1 \n" + Block(1)), Picture("q1", GreenJpeg())}, {"1 count"},
      "'1 ' is not a valid integer value.");
  row("count line of 10 MB",
      {Questions(kHuge.toLatin1() + "\n" + Block(1)), Picture("q1", GreenJpeg())}, {"1 count"},
      "'" + QString(300, 'x') + "…' is not a valid integer value.");
  row("count 0", {Questions("0\n" + Block(1)), Picture("q1", GreenJpeg())}, {"1 count"},
      kInvalidOp);
  // In 8 bits 256 becomes 0, which leads to the same division of 0 by 0 as the row above.
  row("count 256", {Questions("256\n" + Block(1)), Picture("q1", GreenJpeg())}, {"1 count"},
      kInvalidOp);
  // With no question there is no score to divide, so only the lack of questions is reported, not
  // the count.
  row("count 0 and no question", {Questions("0\n")}, {"1 no-questions"});

  // Question blocks.
  row("file ends inside a block",
      {Questions("2\nq1\nright 1\nwrong 1a\n"), Picture("q1", GreenJpeg())},
      {"1 count-mismatch", "4 short-block"});
  row("10 MB answer line",
      {Questions("1\nq1\n" + kHuge.toLatin1() + "\nwrong 1a\nwrong 1b\nwrong 1c\nwrong 1d\n"),
       Picture("q1", GreenJpeg())},
      {"3 answer-too-wide"});

  // Pictures that are not there.
  row("picture missing", {Questions(one)}, {"2 picture-missing"}, kNoPicture);
  row("folder in the picture's place", {Questions(one), Folder("Ris/q1.jpg")},
      {"2 picture-missing"}, kNoPicture);
  row("picture is a link to itself", {Questions(one), Loop("Ris/q1.jpg")}, {"2 picture-missing"},
      kNoPicture);
  // Opening a pipe that has no writer blocks, so check must recognise it before opening; otherwise
  // the row runs into the time limit.
  row("pipe in the picture's place", {Questions(one), Fifo("Ris/q1.jpg")}, {"2 picture-missing"},
      kNoPicture);
  row("picture is a link to an endless device", {Questions(one), Link("Ris/q1.jpg", "/dev/zero")},
      {"2 picture-missing"}, kNoPicture);
  row("picture name too long for a file name", {Questions("1\n" + Block(QByteArray(300, 'q'), 1))},
      {"2 picture-missing"}, kNoPicture);
  // The file whose name keeps the blanks exists, so the blanks are reported but no missing
  // picture.
  row("picture name with blanks",
      {Questions("1\n" + Block(" q 1 ", 1)), Picture(" q 1 ", GreenJpeg()),
       Picture("q 1", BlueJpeg()), Picture("q1", BlueJpeg())},
      {"2 picture-name-blanks"});
  // The explicit length 7 keeps the NUL in the name. Cut at the NUL, the path would be that of the
  // existing Ris/q1.jpg, so reporting it missing shows that the whole name was used.
  row("picture name with a NUL byte",
      {Questions("1\n" + Block(QByteArray("q1.jpg\0", 7), 1)), Picture("q1", GreenJpeg())},
      {"2 picture-missing"}, kNoPicture);
  const QByteArray pytannia1251 = "\xEF\xE8\xF2\xE0\xED\xED\xFF";
  row("Cyrillic picture name, file named in UTF-8",
      {Questions("1\n" + Block(pytannia1251, 1)), Picture("питання", GreenJpeg())}, {});
  // Windows names no file with a backslash, so there the subfolder's picture is the only one.
  QList<TFile> inSubfolder = {Questions("1\n" + Block("tema\\q1", 1)),
                              Picture("tema/q1", GreenJpeg())};
#ifndef _WIN32
  // Elsewhere a backslash is an ordinary character, so this file and the one in the subfolder
  // exist side by side.
  inSubfolder << Picture("tema\\q1", BlueJpeg());
#endif
  row("picture in a subfolder named with a backslash", inSubfolder, {});

  // Pictures that fail to load or to decode.
  row("picture unreadable", {Questions(one), Link("Ris/q1.jpg", "/proc/self/mem")},
      {"2 picture-jpeg"}, "/Ris/q1.jpg\". Input/output error.");
  row("picture not a JPEG", {Questions(one), Picture("q1", "GIF89a, no JPEG at all")},
      {"2 picture-jpeg"}, JpegError(53));
  // 60000 * 60000 is 3.6 billion pixels, more than a signed 32-bit number holds.
  row("picture 60000 x 60000", {Questions(one), Picture("q1", WithSize(GreenJpeg(), 60000, 60000))},
      {"2 picture-jpeg"}, JpegError(JERR_IMAGE_TOO_BIG));
  // An empty file is still there, so it counts as a broken picture and not as a missing one.
  row("picture of 0 bytes", {Questions(one), Picture("q1", "")}, {"2 picture-jpeg"}, JpegError(42));
  row("picture arithmetic-coded", {Questions(one), Picture("q1", Jpeg(64, 48, kGreen, true))}, {});

  // A mnemonic: the quiz test types it after the end.
  row("answer mnemonic after the end",
      {Questions("1\nq1\n&Sun\nMoon\nMars\nVenus\nEarth\n"), Picture("q1", GreenJpeg())},
      {"3 ampersand"}, "typing \"S\" clicks this answer");
}

void TestQuizToolAgrees::foretells() {
  QFETCH(QList<TFile>, files);
  QFETCH(QString, file);
  QFETCH(TKinds, kinds);
  QFETCH(QString, shown);

  // Some files cannot be made on every system. Such a row is skipped with the reason, before
  // anything is created.
  for (const TFile& f : files) {
    if (const QString why = CannotMake(f); !why.isEmpty()) QSKIP(qPrintable(why));
  }

  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  QVERIFY(QDir().mkpath("Ris"));
  // The result is gathered and checked only after the old directory is restored, since QVERIFY
  // returns at once and would leave later rows in a deleted folder. The &= also tries every file
  // even after one has failed.
  bool written = true;
  for (const TFile& f : files) written &= WriteFile(f);
  QDir::setCurrent(previous);
  QVERIFY(written);

  QProcess process;
  process.start(qEnvironmentVariable("VELMOR_QUIZ"), {"check", dir.path()});
  // False on a timeout as well as when the program did not start, so a check that hangs on a pipe
  // or device fails here after two minutes.
  QVERIFY(process.waitForFinished(120000));
  const QString output = PrintedText(process.readAllStandardOutput());

  // The quiz tests' pictures are small 4:3 stand-ins, which the check rightly says are
  // stretched; that is beside the point here.
  static const QRegularExpression finding(
      R"(^(Ris/[^:]+):(?:(\d+):)? (?:question \d+: )?(?:error|warning): .* \[([a-z0-9-]+)\]$)");
  TKinds found;
  bool errors = false;
  for (const QString& line : output.split('\n')) {
    const QRegularExpressionMatch m = finding.match(line);
    if (!m.hasMatch()) continue;
    // Set before the filters below, because the exit code depends on errors in either question
    // file, not just on those the row looks at.
    errors |= line.contains(": error: ");
    if (m.captured(1) != file || m.captured(3) == "proportions") continue;
    // A finding printed without a line number leaves the capture empty, and toInt turns that into
    // the 0 of "0 no-question-file".
    found << QString("%1 %2").arg(m.captured(2).toInt()).arg(m.captured(3));
  }
  std::sort(found.begin(), found.end());
  // Shortened for the failure message only, as a 10 MB line may be echoed; the search for the
  // shown text uses the full output.
  const QString shortOutput = output.left(4000);
  QVERIFY2(found == kinds, qPrintable(found.join(", ") + "\n" + shortOutput));
  if (!shown.isEmpty()) QVERIFY2(output.contains(shown), qPrintable(shortOutput));
  // Warnings alone leave the exit code at 0.
  QCOMPARE(process.exitCode(), errors ? 1 : 0);
}

QTEST_MAIN(TestQuizToolAgrees)
#include "tst_quiztool_agrees.moc"
