// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz at its limits, run as the teacher runs it: each limit one below, at and one past
// it (questions, answers, errors shown, file sizes, photo sizes, picture proportions, the
// width of an answer's button), pictures whose data ends early in the rarer JPEG encodings,
// and paths with characters that the menu entry and the messages must carry unchanged. The
// expected values are worked out from each rule by hand; pictures are written by libjpeg's
// compressor through the tests' writer, cut at places found by scanning their markers here.
#include "MakerWindow.h"
#include "support/JpegWriter.h"
#include "support/TestSupport.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif
#include <jpeglib.h>
#include <cstring>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

QByteArray Bytes(const TJpegBytes& jpeg) {
  return QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  return WriteFileBytes(path, bytes.toStdString());
}

// A file of Size bytes that begins with Head and is zeros after it, without writing the zeros.
bool WriteSized(const QString& path, const QByteArray& head, qint64 size) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

// A source of Count questions, each with its own text and five answers; 7 lines a question.
QByteArray Questions(int count) {
  QByteArray source;
  for (int i = 1; i <= count; ++i)
    source +=
        "? Питання " + QByteArray::number(i) + "\n+ Так\n- Ні\n- Можливо\n- Ніколи\n- Завжди\n\n";
  return source;
}

// A question of one right and Wrong wrong answers.
QByteArray Question(int wrong) {
  QByteArray source = "? Питання\n+ Так\n";
  for (int i = 1; i <= wrong; ++i) source += "- Ні " + QByteArray::number(i) + "\n";
  return source;
}

// The picture size of the quiz in colours that are nowhere flat grey.
QImage Colourful(int width = 227, int height = 209) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x & 255, 255 - (y & 255), 90));
  return picture;
}

// Where the restart markers (FF D0 to FF D7) of a stream begin.
QList<qsizetype> RestartMarkers(const QByteArray& jpeg) {
  QList<qsizetype> found;
  for (qsizetype i = JpegScanDataStart(TJpegBytes(jpeg.begin(), jpeg.end())); i + 1 < jpeg.size();
       ++i)
    if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) >= 0xD0 && uchar(jpeg[i + 1]) <= 0xD7)
      found << i;
  return found;
}

// The coded data of each scan, from the end of its header to the first marker after it that is
// neither a stuffed FF 00 nor a restart marker.
QList<QPair<qsizetype, qsizetype>> ScanData(const QByteArray& jpeg) {
  QList<QPair<qsizetype, qsizetype>> scans;
  const auto byte = [&](qsizetype at) { return uchar(jpeg[at]); };
  qsizetype at = 2;
  while (at + 4 <= jpeg.size() && byte(at) == 0xFF && byte(at + 1) != 0xD9) {
    const qsizetype end = at + 2 + ((byte(at + 2) << 8) | byte(at + 3));
    if (byte(at + 1) != 0xDA) {
      at = end;
      continue;
    }
    at = end;
    while (at + 1 < jpeg.size() && (byte(at) != 0xFF || byte(at + 1) == 0 ||
                                    (byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7)))
      ++at;
    scans.append({end, at});
  }
  return scans;
}

// A Ris folder of one question whose picture is q1.jpg.
bool WriteOneQuestion(const QString& folder, const QByteArray& picture) {
  return WriteBytes(folder + "/Ris/vopruk.txt", "1\r\nq1\r\na\r\nb\r\nc\r\nd\r\ne\r\n") &&
         WriteBytes(folder + "/Ris/q1.jpg", picture);
}

}  // namespace

Q_DECLARE_METATYPE(TJpegOptions)

class TestQuizToolLimits : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ"); }
  void makeLimits_data();
  void makeLimits();
  void questionFits_data();
  void questionFits();
  void errorsShown_data();
  void errorsShown();
  void photoLimits_data();
  void photoLimits();
  void answerWidths_data();
  void answerWidths();
  void cutPictures_data();
  void cutPictures();
  void picturesCutAtABoundary_data();
  void picturesCutAtABoundary();
  void refusedPictures_data();
  void refusedPictures();
  void makerSourceLimit_data();
  void makerSourceLimit();
  void describeFileLimit_data();
  void describeFileLimit();
  void pathsInMessages();
  void windows1251PictureName();
  void launcherEscapes_data();
  void launcherEscapes();
};

void TestQuizToolLimits::makeLimits_data() {
  QTest::addColumn<QByteArray>("source");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("expected");  // %1 is the test's folder
  const QString made = "%1/quiz/Ris/vopruk.txt: %2 questions, pictures %3.jpg to %4.jpg";
  // The quiz counts its questions in 8 bits; the 256th begins at line 7 * 255 + 1.
  QTest::newRow("254 questions") << Questions(254) << 0 << made.arg("%1", "254", "uk001", "uk254");
  QTest::newRow("255 questions") << Questions(255) << 0 << made.arg("%1", "255", "uk001", "uk255");
  QTest::newRow("256 questions")
      << Questions(256) << 1
      << "%1/quiz.txt:1786: error: question 256 of 256: the quiz counts its questions in 8 bits";
  // Picture names take two digits, and three from the hundredth question on.
  QTest::newRow("9 questions") << Questions(9) << 0 << made.arg("%1", "9", "uk01", "uk09");
  QTest::newRow("99 questions") << Questions(99) << 0 << made.arg("%1", "99", "uk01", "uk99");
  QTest::newRow("100 questions") << Questions(100) << 0 << made.arg("%1", "100", "uk001", "uk100");
  // A source of 4 MB (4194304 bytes) is read; one byte more is refused, in whole kilobytes.
  const QByteArray one = Questions(1) + "# ";
  for (const qsizetype size : {4194303, 4194304}) {
    const QByteArray source = one + QByteArray(size - one.size() - 1, 'x') + "\n";
    QTest::addRow("source of %lld bytes", qlonglong(size))
        << source << 0 << made.arg("%1", "1", "uk01", "uk01").replace("questions", "question");
  }
  QTest::newRow("source of 4194305 bytes")
      << one + QByteArray(4194305 - one.size() - 1, 'x') + "\n"
      << 1
      << "%1/quiz.txt: error: the source has 4096 KB; a quiz of at most 255 questions takes far "
         "less than its limit of 4 MB";
  // Exactly four wrong answers.
  QTest::newRow("three wrong answers")
      << Question(3) << 1 << "%1/quiz.txt:1: error: this question has 3 wrong answers";
  QTest::newRow("four wrong answers")
      << Question(4) << 0 << made.arg("%1", "1", "uk01", "uk01").replace("questions", "question");
  QTest::newRow("five wrong answers")
      << Question(5) << 1 << "%1/quiz.txt:1: error: this question has 5 wrong answers";
  QTest::newRow("Aiken question of five options")
      << QByteArray("Q?\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: C\n") << 0
      << made.arg("%1", "1", "uk01", "uk01").replace("questions", "question");
}

void TestQuizToolLimits::makeLimits() {
  QFETCH(QByteArray, source);
  QFETCH(int, status);
  QFETCH(QString, expected);
  QTemporaryDir dir;
  QVERIFY(WriteBytes(dir.filePath("quiz.txt"), source));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QVERIFY2(run.Status == status, qPrintable(Describe(run)));
  QVERIFY2((run.Out + run.Err).contains(expected.arg(dir.path())), qPrintable(Describe(run)));
  QCOMPARE(QFileInfo::exists(dir.filePath("quiz/Ris/vopruk.txt")), status == 0);
}

void TestQuizToolLimits::questionFits_data() {
  QTest::addColumn<QByteArray>("text");  // the question's lines
  QTest::addColumn<bool>("fits");
  // The text is drawn at 24 to 12 pixels in the 211 x 193 pixels inside the picture's margins.
  // At 12 pixels Liberation Sans bold takes 14 pixels a line, and the word "W" x 18 + "ii" is
  // 211 pixels wide, with one "i" more 215: a word is never broken.
  QTest::newRow("13 lines") << QByteArray("Ab\n").repeated(13) << true;
  QTest::newRow("14 lines") << QByteArray("Ab\n").repeated(14) << false;
  QTest::newRow("a word of 211 pixels") << QByteArray(18, 'W') + "ii\n" << true;
  QTest::newRow("a word of 215 pixels") << QByteArray(18, 'W') + "iii\n" << false;
}

// A question's text fits its picture at the smallest legible size, or make says it does not.
void TestQuizToolLimits::questionFits() {
  QFETCH(QByteArray, text);
  QFETCH(bool, fits);
#ifdef _WIN32
  if (text.startsWith("WWWW"))
    QSKIP(
        "the question's text is drawn by the Windows font engine there, whose widths these rows "
        "do not state");
#endif
  QTemporaryDir dir;
  QVERIFY(WriteBytes(dir.filePath("quiz.txt"), "?\n" + text + "+ a\n- b\n- c\n- d\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  if (fits) {
    QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
    return;
  }
  QVERIFY2(run.Status == 1 &&
               run.Err.startsWith(dir.filePath("quiz.txt") +
                                  ":1: error: question 1: its text does not fit the picture even "
                                  "at the smallest legible size (12 pixels); shorten it"),
           qPrintable(Describe(run)));
}

void TestQuizToolLimits::errorsShown_data() {
  QTest::addColumn<int>("errors");
  QTest::addColumn<QString>("last");  // the last line of standard error
  // Each question of three wrong answers is an error at its line 1 + 5 * (N - 1).
  QTest::newRow("49 errors") << 49 << "%1/quiz.txt:241: error: this question has 3 wrong";
  QTest::newRow("50 errors") << 50 << "%1/quiz.txt:246: error: this question has 3 wrong";
  QTest::newRow("51 errors") << 51 << "velmor-quiz: and 1 more error";
  QTest::newRow("52 errors") << 52 << "velmor-quiz: and 2 more errors";
}

// Make shows every error up to 50, and says how many more there are.
void TestQuizToolLimits::errorsShown() {
  QFETCH(int, errors);
  QFETCH(QString, last);
  QTemporaryDir dir;
  QVERIFY(WriteBytes(dir.filePath("quiz.txt"), Question(3).repeated(errors)));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QCOMPARE(run.Status, 1);
  const QStringList lines = run.Err.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), std::min(errors, 51));
  // The count of errors left is the whole line.
  QVERIFY2(last.startsWith("velmor-quiz:")
               ? lines.back() == last
               : lines.back().startsWith(last.replace("%1", dir.path())),
           qPrintable(Describe(run)));
}

void TestQuizToolLimits::photoLimits_data() {
  QTest::addColumn<QSize>("claimed");    // the size the frame header claims; none: as written
  QTest::addColumn<qint64>("fileSize");  // 0: as written
  QTest::addColumn<QString>("error");    // %1 is the photo's path
  // The largest photo holds 16384 x 12288 = 201326592 pixels, however they are laid out.
  QTest::newRow("16383 x 12288") << QSize(16383, 12288) << qint64(0) << "";
  QTest::newRow("16384 x 12288") << QSize(16384, 12288) << qint64(0) << "";
  QTest::newRow("12288 x 16384, upright") << QSize(12288, 16384) << qint64(0) << "";
  QTest::newRow("16385 x 12288")
      << QSize(16385, 12288) << qint64(0)
      << "cannot read the picture %1: the photo is 16385 × 12288 pixels; the largest that the "
         "quiz shows is 16384 × 12288";
  QTest::newRow("16384 x 12289") << QSize(16384, 12289) << qint64(0)
                                 << "cannot read the picture %1: the photo is 16384 × 12289";
  // A photo file may have 256 MB (268435456 bytes).
  QTest::newRow("file of 268435455 bytes") << QSize() << qint64(268435455) << "";
  QTest::newRow("file of 268435456 bytes") << QSize() << qint64(268435456) << "";
  QTest::newRow("file of 268435457 bytes")
      << QSize() << qint64(268435457)
      << "cannot read the picture %1: the file has 256 MB; the largest photo file taken has 256 MB";
}

// Make takes a photo up to the quiz's own limits; the picture's data after its frame header
// is that of a small photo, which the decoder reads on as missing data.
void TestQuizToolLimits::photoLimits() {
  QFETCH(QSize, claimed);
  QFETCH(qint64, fileSize);
  QFETCH(QString, error);
  TJpegBytes jpeg = EncodeJpeg(Colourful(160, 120), {});
  if (claimed.isValid()) jpeg = WithJpegFrameSize(jpeg, claimed.width(), claimed.height());
  QTemporaryDir dir;
  const QString photo = dir.filePath("photo.jpg");
  QVERIFY(WriteSized(photo, Bytes(jpeg), fileSize > 0 ? fileSize : qint64(jpeg.size())));
  QVERIFY(WriteBytes(dir.filePath("quiz.txt"),
                     "? Що на фото?\npicture: photo.jpg\n+ a\n- b\n- c\n- d\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QFile::remove(photo);
  if (error.isEmpty()) {
    QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
    return;
  }
  QVERIFY2(run.Status == 1 && run.Err.contains("quiz.txt:2:10: error: " +
                                               error.arg(QDir::toNativeSeparators(photo))),
           qPrintable(Describe(run)));
}

void TestQuizToolLimits::answerWidths_data() {
  QTest::addColumn<QByteArray>("answer");
  QTest::addColumn<QString>("finding");  // empty: none
  // The answer buttons are 255 pixels wide and show 247 of them inside their frame. In their
  // font on Linux (Liberation Sans bold, 13 pixels) "W" advances 12.3 pixels, "i" 3.6, "-" 4.33,
  // "&" 9, each text rounded to whole pixels as a whole.
  QTest::newRow("246 pixels") << QByteArray("WWW") + QByteArray(58, 'i') << "";
  QTest::newRow("247 pixels") << QByteArray("W") + QByteArray(65, 'i') << "";
  QTest::newRow("248 pixels") << QByteArray("WW") + QByteArray(62, 'i')
                              << "Ris/vopruk.txt:3: question 1: error: the answer is 248 pixels "
                                 "wide in the button's font; the button shows 247, so "
                                 "the pupil sees it cut at both ends: \"WW" +
                                     QString(62, 'i') + "\" [answer-too-wide]";
  // The button shows "&&" as one "&": 55 dashes and an "&" are 247 pixels.
  QTest::newRow("247 pixels with a doubled &") << QByteArray(55, '-') + "&&"
                                               << "";
  // A text of more than 80 bytes is quoted by its first 80.
  QTest::newRow("80 bytes quoted whole")
      << QByteArray(80, 'W')
      << "the button shows 247, so the pupil sees it cut at both ends: \"" + QString(80, 'W') +
             "\" [answer-too-wide]";
  QTest::newRow("81 bytes quoted by 80")
      << QByteArray(81, 'W')
      << "the button shows 247, so the pupil sees it cut at both ends: \"" + QString(80, 'W') +
             "…\" [answer-too-wide]";
}

// Check measures each answer as its button draws it: an answer as wide as the face it is shown
// on is whole, one pixel more is cut.
void TestQuizToolLimits::answerWidths() {
  QFETCH(QByteArray, answer);
  QFETCH(QString, finding);
#ifdef _WIN32
  // The 80 and 81 "W" are far wider than a button in any font.
  if (!answer.startsWith("WWWWWWWWWW"))
    QSKIP(
        "the answer buttons draw in the Windows desktop's own font there, whose widths these "
        "rows do not state");
#endif
  QTemporaryDir dir;
  QVERIFY(WriteBytes(dir.filePath("Ris/vopruk.txt"),
                     "1\r\nq1\r\n" + answer + "\r\nb\r\nc\r\nd\r\ne\r\n"));
  QVERIFY(WriteBytes(dir.filePath("Ris/q1.jpg"), Bytes(EncodeJpeg(Colourful(), {}))));
  const TToolRun run = RunQuizTool({"check", dir.path()});
  QVERIFY2(run.Status == (finding.isEmpty() ? 0 : 1), qPrintable(Describe(run)));
  if (finding.isEmpty())
    QVERIFY2(!run.Out.contains("[answer-too-wide]"), qPrintable(Describe(run)));
  else
    QVERIFY2(run.Out.contains(finding), qPrintable(Describe(run)));
}

void TestQuizToolLimits::cutPictures_data() {
  QTest::addColumn<TJpegOptions>("options");
  QTest::addColumn<int>("cutRow");       // cut in the middle of this restart interval, or -1
  QTest::addColumn<int>("cutScan");      // cut in the middle of this scan's data, or -1
  QTest::addColumn<QString>("finding");  // empty: none; %1: the size of the cut file
  // A restart interval is one row of blocks: 16 pixel rows at 4:2:0, 8 at 4:4:4 and in grey
  // and CMYK, each taken at one eighth, 2 or 1 of the 27 rows of 209 / 8. The data ending in
  // interval N leaves the rows from 2N or N on grey: the lower 100 - 100 * 2N / 27 percent,
  // rounded down.
  const QString lower =
      "the picture's data ends early, after %1 bytes (the file was cut "
      "short, as by a full disk or an interrupted copy): the quiz shows its "
      "lower %2% flat grey";
  TJpegOptions o420, o444, gray, cmyk, arith420, arith444;
  o444.LumaSampling = arith444.LumaSampling = 1;
  gray.Color = TJpegColor::Gray;
  cmyk.Color = TJpegColor::CMYK;
  arith420.Arithmetic = arith444.Arithmetic = true;
  for (TJpegOptions* o : {&o420, &o444, &gray, &cmyk, &arith420, &arith444}) o->RestartRows = 1;
  QTest::newRow("4:2:0, whole") << o420 << -1 << -1 << "";
  QTest::newRow("4:2:0, cut in its first row") << o420 << 0 << -1 << lower.arg("%1", "100");
  QTest::newRow("4:2:0, cut in row 7") << o420 << 7 << -1 << lower.arg("%1", "49");
  QTest::newRow("4:2:0, cut in its last row") << o420 << 13 << -1 << lower.arg("%1", "4");
  QTest::newRow("4:4:4, cut in row 7") << o444 << 7 << -1 << lower.arg("%1", "75");
  QTest::newRow("4:4:4, cut in its last row") << o444 << 26 << -1 << lower.arg("%1", "4");
  QTest::newRow("grey, cut in row 7") << gray << 7 << -1 << lower.arg("%1", "75");
  QTest::newRow("CMYK, cut in row 7") << cmyk << 7 << -1 << lower.arg("%1", "75");
  QTest::newRow("arithmetic 4:2:0, whole") << arith420 << -1 << -1 << "";
  QTest::newRow("arithmetic 4:2:0, cut in row 7") << arith420 << 7 << -1 << lower.arg("%1", "49");
  QTest::newRow("arithmetic 4:4:4, cut in row 20") << arith444 << 20 << -1 << lower.arg("%1", "26");
  // Several scans are read whole before the first row comes out; no row tells where the data
  // ended.
  const QString blurred =
      "the picture's data ends early, after %1 bytes (the file was cut "
      "short, as by a full disk or an interrupted copy): the quiz shows it "
      "blurred or partly flat grey";
  TJpegOptions progressive, arithProgressive, sequential;
  progressive.Progressive = arithProgressive.Progressive = true;
  arithProgressive.Arithmetic = true;
  // Sequential, one scan for each component.
  sequential.Scans = {{{0}, 0, 63, 0, 0}, {{1}, 0, 63, 0, 0}, {{2}, 0, 63, 0, 0}};
  QTest::newRow("progressive, whole") << progressive << -1 << -1 << "";
  QTest::newRow("progressive, cut in its third scan") << progressive << -1 << 2 << blurred;
  QTest::newRow("arithmetic progressive, cut in its third scan")
      << arithProgressive << -1 << 2 << blurred;
  QTest::newRow("a scan for each component, whole") << sequential << -1 << -1 << "";
  QTest::newRow("a scan for each component, cut in the last") << sequential << -1 << 2 << blurred;
}

// Check tells how much of a cut picture the pupil sees, whatever the encoding.
void TestQuizToolLimits::cutPictures() {
  QFETCH(TJpegOptions, options);
  QFETCH(int, cutRow);
  QFETCH(int, cutScan);
  QFETCH(QString, finding);
  QByteArray jpeg = Bytes(EncodeJpeg(Colourful(), options));
  if (cutRow >= 0) {
    const QList<qsizetype> restarts = RestartMarkers(jpeg);
    // Interval N runs from the end of marker N - 1 (or the scan's start) to marker N.
    const qsizetype start = cutRow == 0
                                ? qsizetype(JpegScanDataStart(TJpegBytes(jpeg.begin(), jpeg.end())))
                                : restarts.value(cutRow - 1) + 2;
    const qsizetype end = cutRow < restarts.size() ? restarts[cutRow] : jpeg.size() - 2;
    QVERIFY2(
        end - start > 8,
        qPrintable(QString("interval %1 of %2 restart markers").arg(cutRow).arg(restarts.size())));
    jpeg.truncate((start + end) / 2);
  } else if (cutScan >= 0) {
    const QList<QPair<qsizetype, qsizetype>> scans = ScanData(jpeg);
    QVERIFY(cutScan < scans.size());
    jpeg.truncate((scans[cutScan].first + scans[cutScan].second) / 2);
  }
  QTemporaryDir dir;
  QVERIFY(WriteOneQuestion(dir.path(), jpeg));
  const TToolRun run = RunQuizTool({"check", dir.path()});
  QVERIFY2(run.Status == (finding.isEmpty() ? 0 : 1), qPrintable(Describe(run)));
  if (finding.isEmpty()) {
    QVERIFY2(!run.Out.contains("[picture-cut]"), qPrintable(Describe(run)));
    return;
  }
  QVERIFY2(run.Out.contains(
               "Ris/vopruk.txt:2: question 1: error: Ris/q1.jpg: " + finding.arg(jpeg.size()) +
               ", without an error; make or copy the "
               "picture again [picture-cut]"),
           qPrintable(Describe(run)));
}

void TestQuizToolLimits::picturesCutAtABoundary_data() {
  QTest::addColumn<TJpegOptions>("options");
  QTest::addColumn<int>("marker");       // cut at this restart marker; -1: the end marker
  QTest::addColumn<int>("past");         // bytes of that restart marker kept
  QTest::addColumn<int>("changedFrom");  // the first row that Qt's decoder draws otherwise
  QTest::addColumn<QString>("finding");  // %1: the size of the cut file
  // Restart marker N ends row of blocks N (8 pixel rows at 4:4:4, 16 at 4:2:0): cut there, the
  // rows from N + 1 on are grey, the lower 100 - 100 * (N + 1) * k / 27 percent, rounded
  // down, with k = 1 or 2 rows of 209 / 8 to a row of blocks. Qt's decoder, whose rows of the
  // whole picture are compared here, tells where the grey begins; at 4:2:0 its smoothing of
  // the colours carries the change one pixel row up.
  const QString lower =
      "error: Ris/q1.jpg: the picture's data ends early, after %1 bytes (the file was cut "
      "short, as by a full disk or an interrupted copy): the quiz shows its lower %2% flat grey, "
      "without an error; make or copy the picture again [picture-cut]";
  const QString whole =
      "warning: Ris/q1.jpg: the file ends without the 2 bytes of the end marker that closes a "
      "JPEG picture, as a file cut short by a full disk or an interrupted copy does: the "
      "picture's data is all there and the quiz shows it whole; copy or save the picture again "
      "so that it ends as it should [picture-end]";
  TJpegOptions o420, o444, progressive;
  o444.LumaSampling = 1;
  o420.RestartRows = o444.RestartRows = 1;
  progressive.Progressive = true;
  QTest::newRow("4:4:4, cut at the end of row 7") << o444 << 7 << 0 << 64 << lower.arg("%1", "71");
  QTest::newRow("4:4:4, cut after the marker ending row 7")
      << o444 << 7 << 2 << 64 << lower.arg("%1", "71");
  QTest::newRow("4:4:4, cut at the end of its last but one row")
      << o444 << 25 << 0 << 208 << lower.arg("%1", "4");
  QTest::newRow("4:2:0, cut at the end of row 6") << o420 << 6 << 0 << 111 << lower.arg("%1", "49");
  QTest::newRow("4:2:0, without its end marker") << o420 << -1 << 0 << 209 << whole;
  QTest::newRow("progressive, without its end marker") << progressive << -1 << 0 << 209 << whole;
}

// Check counts only the rows of blocks whose data is missing, and a picture that lacks only
// its end marker as whole.
void TestQuizToolLimits::picturesCutAtABoundary() {
  QFETCH(TJpegOptions, options);
  QFETCH(int, marker);
  QFETCH(int, past);
  QFETCH(int, changedFrom);
  QFETCH(QString, finding);
  QByteArray jpeg = Bytes(EncodeJpeg(Colourful(), options));
  const QImage whole = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
  if (marker < 0) {
    QVERIFY(jpeg.endsWith("\xFF\xD9"));
    jpeg.chop(2);
  } else {
    const QList<qsizetype> restarts = RestartMarkers(jpeg);
    QVERIFY(marker < restarts.size());
    jpeg.truncate(restarts[marker] + past);
  }
  const QImage cut = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
  QCOMPARE(cut.size(), whole.size());
  int changed = 0;
  while (changed < cut.height() &&
         std::memcmp(cut.constScanLine(changed), whole.constScanLine(changed),
                     size_t(cut.bytesPerLine())) == 0)
    ++changed;
  QCOMPARE(changed, changedFrom);
  QTemporaryDir dir;
  QVERIFY(WriteOneQuestion(dir.path(), jpeg));
  const TToolRun run = RunQuizTool({"check", dir.path()});
  QVERIFY2(run.Status == (finding.startsWith("error") ? 1 : 0), qPrintable(Describe(run)));
  QVERIFY2(run.Out.contains("Ris/vopruk.txt:2: question 1: " +
                            finding.replace("%1", QString::number(jpeg.size()))),
           qPrintable(Describe(run)));
}

void TestQuizToolLimits::refusedPictures_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<QString>("box");  // the error box's text; empty: any
  // The decoder reads 8-bit samples only: a frame header of 12-bit ones (SOF1) is refused.
  QTest::newRow("12-bit samples") << "12-bit" << QString("JPEG error #%1.").arg(JERR_BAD_PRECISION);
  // Data that ends after the frame header lacks the scan that the header promises.
  QTest::newRow("cut after its frame header")
      << "after frame" << QString("JPEG error #%1.").arg(JERR_SOF_NO_SOS);
  QTest::newRow("cut in its scan header") << "in scan header"
                                          << "";
}

// A picture the quiz cannot decode at all is an error box, not a cut picture.
void TestQuizToolLimits::refusedPictures() {
  QFETCH(QString, change);
  QFETCH(QString, box);
  const TJpegBytes whole = EncodeJpeg(Colourful(), {});
  QByteArray jpeg = Bytes(whole);
  const qsizetype frame = qsizetype(JpegFrameHeader(whole));
  if (change == "12-bit") {
    jpeg[frame + 1] = char(0xC1);
    jpeg[frame + 4] = 12;
  } else if (change == "after frame") {
    jpeg.truncate(frame + 2 + ((uchar(jpeg[frame + 2]) << 8) | uchar(jpeg[frame + 3])));
  } else {
    jpeg.truncate(qsizetype(JpegScanHeader(whole)) + 5);
  }
  QTemporaryDir dir;
  QVERIFY(WriteOneQuestion(dir.path(), jpeg));
  const TToolRun run = RunQuizTool({"check", dir.path()});
  QVERIFY2(run.Status == 1 &&
               run.Out.contains("Ris/vopruk.txt:2: question 1: error: Ris/q1.jpg: the quiz cannot "
                                "show it and shows the error box \"" +
                                box) &&
               run.Out.contains("[picture-jpeg]") && !run.Out.contains("[picture-cut]"),
           qPrintable(Describe(run)));
}

void TestQuizToolLimits::makerSourceLimit_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QStringList>("questions");
  QTest::addColumn<QStringList>("findings");
  const QStringList one{"1. Питання 1"};
  QTest::newRow("4194303 bytes") << 4194303 << one << QStringList();
  QTest::newRow("4194304 bytes") << 4194304 << one << QStringList();
  QTest::newRow("4194305 bytes")
      << 4194305 << QStringList()
      << QStringList{
             "the whole file: error: the source has 4096 KB; a quiz of at most 255 "
             "questions takes far less than its limit of 4 MB: is this the right file?"};
}

// The teacher's window reads the source within the same 4 MB as make: a source at the limit
// lists its questions, one byte more lists none and says why.
void TestQuizToolLimits::makerSourceLimit() {
  QFETCH(int, size);
  QFETCH(QStringList, questions);
  QFETCH(QStringList, findings);
  QTemporaryDir dir;
  const QByteArray one = Questions(1) + "# ";
  QVERIFY(
      WriteBytes(dir.filePath("quiz.txt"), one + QByteArray(size - one.size() - 1, 'x') + "\n"));
  TMakerWindow window(qEnvironmentVariable("VELMOR_QUIZ"), "velmor");
  window.OpenSource(dir.filePath("quiz.txt"));
  const auto texts = [&](const QString& name) {
    QStringList found;
    for (const QListWidget* list : window.findChildren<QListWidget*>())
      for (int i = 0; list->accessibleName() == name && i < list->count(); ++i)
        found << list->item(i)->text();
    return found;
  };
  QCOMPARE(texts("Questions"), questions);
  QCOMPARE(texts("Findings"), findings);
}

void TestQuizToolLimits::describeFileLimit_data() {
  QTest::addColumn<qint64>("size");
  QTest::addColumn<int>("status");
  // A file of texts for --apply may have 32 MB (33554432 bytes).
  QTest::newRow("33554431 bytes") << qint64(33554431) << 0;
  QTest::newRow("33554432 bytes") << qint64(33554432) << 0;
  QTest::newRow("33554433 bytes") << qint64(33554433) << 2;
}

void TestQuizToolLimits::describeFileLimit() {
  QFETCH(qint64, size);
  QFETCH(int, status);
  QTemporaryDir dir;
  QVERIFY(WriteOneQuestion(dir.filePath("quiz"), Bytes(EncodeJpeg(Colourful(), {}))));
  // A comment as long as the file, then a line break.
  const QString texts = dir.filePath("texts.txt");
  QVERIFY(WriteBytes(texts, "#" + QByteArray(size - 2, 'x') + "\n"));
  const TToolRun run = RunQuizTool({"describe", "--apply", texts, dir.filePath("quiz")});
  QVERIFY2(run.Status == status, qPrintable(Describe(run)));
  if (status == 0)
    QVERIFY2(run.Out.startsWith("0 stored, 0 unchanged, 0 skipped"), qPrintable(Describe(run)));
  else
    QVERIFY2(run.Err.startsWith("velmor-quiz: " + texts +
                                " has more than 32 MB; a file of question texts is far smaller"),
             qPrintable(Describe(run)));
}

// A source and a quiz folder whose names hold Cyrillic letters, blanks and a leading "-" are
// named in make's messages as they are, and a photo of such a name is found.
void TestQuizToolLimits::pathsInMessages() {
  QTemporaryDir dir;
  const QString folder = dir.filePath("мій тест");
  const QString source = folder + "/-питання 1.txt";
  QVERIFY(WriteBytes(folder + "/фото 1.jpg", Bytes(EncodeJpeg(Colourful(), {}))));
  QVERIFY(WriteBytes(source, "? Що на фото?\npicture: фото 1.jpg\n+ a\n- b\n- c\n- d\n- e\n"));
  // A path given as it is begins with the folder; a name that begins with "-" is taken for an
  // option unless the path says where it is.
  TToolRun run = RunQuizTool({"make", source, folder + "/вікторина 1"});
  QVERIFY2(run.Status == 0 && run.Out.contains(folder + "/вікторина 1/Ris/vopruk.txt: 1 question, "
                                                        "pictures uk01.jpg to uk01.jpg"),
           qPrintable(Describe(run)));
  run = RunQuizTool({"make", "-питання 1.txt"});
  QVERIFY2(run.Status == 2 && run.Err.startsWith("velmor-quiz: unknown option -питання 1.txt"),
           qPrintable(Describe(run)));
  QVERIFY(WriteBytes(source, "? Що на фото?\npicture: фото 2.jpg\n+ a\n- b\n- c\n- d\n- e\n"));
  run = RunQuizTool({"make", source, folder + "/вікторина 2"});
  QVERIFY2(run.Status == 1 && run.Err.startsWith(source + ":2:10: error: cannot read the picture " +
                                                 QDir::toNativeSeparators(folder + "/фото 2.jpg")),
           qPrintable(Describe(run)));
}

// A picture named in the question file's Windows-1251 bytes, a name that Linux keeps as those
// bytes, is named in check's findings as the teacher reads it.
void TestQuizToolLimits::windows1251PictureName() {
#ifdef _WIN32
  QSKIP("file names are Unicode on Windows: Windows-1251 bytes name no file");
#else
  QTemporaryDir dir;
  // "Київ" in Windows-1251; the picture is 4:3, which check warns of by its name.
  QVERIFY(WriteBytes(dir.filePath("Ris/vopruk.txt"),
                     "1\r\n\xCA\xE8\xBF\xE2\r\na\r\nb\r\nc\r\nd\r\ne\r\n"));
  const QByteArray path = QFile::encodeName(dir.path()) + "/Ris/\xCA\xE8\xBF\xE2.jpg";
  const QByteArray jpeg = Bytes(EncodeJpeg(Colourful(320, 240), {}));
  const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  QVERIFY(handle >= 0);
  const bool written = ::write(handle, jpeg.constData(), size_t(jpeg.size())) == jpeg.size();
  ::close(handle);
  QVERIFY(written);
  const TToolRun run = RunQuizTool({"check", dir.path()});
  QVERIFY2(run.Status == 0 && run.Out.contains("Ris/vopruk.txt:2: question 1: warning: "
                                               "Ris/Київ.jpg is 320 × 240"),
           qPrintable(Describe(run)));
  ::unlink(path.constData());
#endif
}

void TestQuizToolLimits::launcherEscapes_data() {
  QTest::addColumn<QString>("name");   // of the folder of velmor, and of the quiz folder
  QTest::addColumn<QString>("exec");   // what the Exec line has for that name
  QTest::addColumn<QString>("value");  // what the Path and Name lines have for it
  // An Exec argument is quoted, with ", `, $ and \ escaped by a backslash inside the quotes,
  // and % doubled; then the value as a whole is escaped as any string value is: \ as \\, a
  // line break as \n, a tab as \t. A path's backslash is four of them there.
  QTest::newRow("blank") << "a b"
                         << "a b"
                         << "a b";
  QTest::newRow("double quote") << "a\"b"
                                << "a\\\\\"b"
                                << "a\"b";
  QTest::newRow("single quote") << "a'b"
                                << "a'b"
                                << "a'b";
  QTest::newRow("backslash") << "a\\b"
                             << "a\\\\\\\\b"
                             << "a\\\\b";
  QTest::newRow("dollar") << "a$b"
                          << "a\\\\$b"
                          << "a$b";
  QTest::newRow("backquote") << "a`b"
                             << "a\\\\`b"
                             << "a`b";
  QTest::newRow("percent") << "a%b"
                           << "a%%b"
                           << "a%b";
  QTest::newRow("line break") << "a\nb"
                              << "a\\nb"
                              << "a\\nb";
  QTest::newRow("tab") << "a\tb"
                       << "a\\tb"
                       << "a\\tb";
  QTest::newRow("semicolon and equals") << "a;b=c"
                                        << "a;b=c"
                                        << "a;b=c";
  QTest::newRow("Cyrillic") << "тест"
                            << "тест"
                            << "тест";
}

// The menu entry starts velmor from a folder of any name, in a quiz folder of any name.
void TestQuizToolLimits::launcherEscapes() {
#ifdef _WIN32
  QSKIP("the menu entry is one of the Linux desktops; Windows has no desktop entry files");
#else
  QFETCH(QString, name);
  QFETCH(QString, exec);
  QFETCH(QString, value);
  QTemporaryDir dir;
  const QString bin = dir.filePath("bin " + name);
  QVERIFY(WriteBytes(bin + "/velmor", "#!/bin/sh\n"));
  QVERIFY(QFile::setPermissions(bin + "/velmor",
                                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  QVERIFY(WriteBytes(dir.filePath("quiz.txt"), Questions(1)));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_DATA_HOME", dir.filePath("data"));
  environment.insert("PATH", bin + ":/usr/bin:/bin");
  const QString folder = dir.filePath("quiz " + name);
  const TToolRun run =
      RunQuizTool({"make", "--launcher", dir.filePath("quiz.txt"), folder}, environment);
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  const QStringList entries = QDir(dir.filePath("data/applications")).entryList(QDir::Files);
  QCOMPARE(entries.size(), 1);
  const QString file = dir.filePath("data/applications/" + entries[0]);
  const QStringList lines = QString::fromUtf8(ReadBytes(file)).split('\n');
  const QString root = QFileInfo(dir.path()).canonicalFilePath();
  QVERIFY2(lines.contains("Exec=\"" + dir.path() + "/bin " + exec + "/velmor\""),
           qPrintable(lines.join('\n')));
  QVERIFY2(lines.contains("Path=" + root + "/quiz " + value), qPrintable(lines.join('\n')));
  QVERIFY2(lines.contains("Name=Velmor: quiz " + value), qPrintable(lines.join('\n')));
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  if (!validator.isEmpty()) {
    QProcess validate;
    validate.start(validator, {file});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitCode() == 0, qPrintable(validate.readAllStandardOutput()));
  }
#endif
}

QTEST_MAIN(TestQuizToolLimits)
#include "tst_quiztool_limits.moc"
