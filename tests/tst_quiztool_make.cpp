// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz make, run as the teacher runs it. The question files it writes are compared with
// literal Windows-1251 bytes; its pictures are decoded by the quiz's own JPEG path; the photo
// fixture is written by libjpeg's compressor with its EXIF block as literal bytes.
#include "platform/JPEGImage.h"
#include "support/JpegWriter.h"
#include "support/TestSupport.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>
#include <optional>

namespace {

// Which file a path names and when it was last written, to tell a file left untouched from
// one made anew: device, inode and modification time to the nanosecond on Linux; volume, file
// index and last write time on Windows.
struct TFileStamp {
  // Volume and File together identify the file, since an inode or file index is unique just within
  // its own volume. A file replaced by a new one shows up here even if both were written at the
  // same moment.
  quint64 Volume = 0;
  quint64 File = 0;
  // The unit and epoch differ between the two systems, which does no harm because stamps are only
  // compared for equality within one run.
  quint64 Written = 0;
  bool operator==(const TFileStamp& other) const {
    return Volume == other.Volume && File == other.File && Written == other.Written;
  }
};

// Empty when the path cannot be opened or queried, so a caller has to check the result before it
// dereferences it.
std::optional<TFileStamp> StampOf(const QString& path) {
#ifdef _WIN32
  // Asking for attributes alone and sharing reads, writes and deletion keeps this handle from
  // clashing with another process that has the file open. OPEN_EXISTING makes a missing file an
  // error instead of creating it.
  const HANDLE handle =
      CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                  FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION info;
  // The result is kept so that the handle is closed on both paths before the function returns.
  const bool known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!known) return {};
  // Each high half is widened to 64 bits before the shift: shifting a 32-bit DWORD by 32 would be
  // undefined. The low half then fills the lower 32 bits.
  return TFileStamp{
      info.dwVolumeSerialNumber, quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
      quint64(info.ftLastWriteTime.dwHighDateTime) << 32 | info.ftLastWriteTime.dwLowDateTime};
#else
  struct stat info;
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  // Seconds become nanoseconds in 64 bits: about 1.7e9 s gives 1.7e18, well under the limit of
  // 1.8e19.
  return TFileStamp{quint64(info.st_dev), quint64(info.st_ino),
                    quint64(info.st_mtim.tv_sec) * 1000000000u + quint64(info.st_mtim.tv_nsec)};
#endif
}

// The bytes go to disk as given, with no check or conversion, which lets sourceErrors write a
// source that is deliberately not UTF-8.
bool WriteText(const QString& path, const QByteArray& utf8) {
  return WriteFileBytes(path, utf8.toStdString());
}

// The picture as the quiz decodes it.
QImage Decoded(const QString& path) {
  // Held in a named variable because DecodeJPEG is handed a bare pointer into it. Callers compare
  // the size of the result with 227 x 209, which a null image, being 0 x 0, cannot pass.
  const QByteArray bytes = ReadBytes(path);
  return DecodeJPEG(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()),
                    227, 209);
}

// A photo stored 120 x 60, red above blue, marked with EXIF orientation 6: shown upright it is
// 60 x 120 with blue on the left and red on the right.
QByteArray SidewaysPhoto() {
  QImage stored(120, 60, QImage::Format_RGB32);
  stored.fill(QColor(0, 0, 255));
  // Rows 0 to 29 turn red and rows 30 to 59 stay blue. Unequal halves tell the turns apart: with
  // the mark ignored red stays above blue, and a turn the wrong way puts red on the left.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) stored.setPixel(x, y, qRgb(255, 0, 0));
  const TJpegBytes jpeg = WithExifOrientation6(EncodeJpeg(stored, {}));
  // This constructor copies the bytes, so the result outlives the local jpeg.
  return QByteArray(reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size()));
}

// One question with much of what the format allows: a heading, an indented answer, a blank line
// between answers and an ampersand. None of the first three leaves a trace in kQuestionFile, and
// the question's text is missing there too because it is drawn into the picture.
const QByteArray kSource =
    "# Geography\n"
    "? Яка столиця України?\n"
    "+ Київ\n"
    "- Львів\n"
    "  - Одеса\n"
    "\n"
    "- Tom & Jerry\n"
    "- Харків\n";

// The question file that kSource makes, in Windows-1251 bytes.
const QByteArray kQuestionFile =
    "1\r\nuk01\r\n"
    "\xCA\xE8\xBF\xE2\r\n"
    "\xCB\xFC\xE2\xB3\xE2\r\n"
    "\xCE\xE4\xE5\xF1\xE0\r\n"
    "Tom && Jerry\r\n"
    "\xD5\xE0\xF0\xEA\xB3\xE2\r\n";

}  // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once for each row of
// the slot named like it with _data added. Tests that write files do so in a temporary folder of
// their own, so none depends on what an earlier one left.
class TestQuizToolMake : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before the other slots and runs none of them if it fails, so an unset
  // variable gives one clear failure instead of one per test.
  void initTestCase() { QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ"); }
  void writesWindows1251AndPictures();
  void apostropheNeedsSubstitute();
  void photoTurnedUpright();
  void photoThatIsAPipe();
  void photoCutShort_data();
  void photoCutShort();
  void tooLongQuestionIsAnError();
  void readsAiken_data();
  void readsAiken();
  void sourceErrors_data();
  void sourceErrors();
  void failedRunKeepsPreviousQuiz();
  void refusesForeignFolder();
  void refusesUnsafeFolder_data();
  void refusesUnsafeFolder();
  void keptQuizPutBack_data();
  void keptQuizPutBack();
  void otherLanguageGoesBeside();
  void launcherEntry();
  void commandLine_data();
  void commandLine();
};

void TestQuizToolMake::writesWindows1251AndPictures() {
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), kSource));
  // As over SSH: no display at all, and no platform chosen for Qt.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removed and not set to something harmless: a value inherited from the test run, such as an
  // offscreen platform, would hide a tool that cannot start without a display.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    environment.remove(name);
  const TToolRun run =
      RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")}, environment);
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/vopruk.txt")), kQuestionFile);
  const QImage picture = Decoded(dir.filePath("quiz/Ris/uk01.jpg"));
  QCOMPARE(picture.size(), QSize(227, 209));
  // The question is drawn in dark ink on white: a fair share of the pixels is dark.
  int dark = 0;
  // The comparison adds 1 for a dark pixel and 0 for a light one. The limit of 500 is about one
  // percent of the 47443 pixels, so a blank picture fails while the exact font does not matter.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 96;
  QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
}

void TestQuizToolMake::apostropheNeedsSubstitute() {
  QTemporaryDir dir;
  // Line 2, column 4: the U+02BC of "мʼята", as phones type the apostrophe.
  const QByteArray source = "? Що це?\n+ М\xCA\xBCята\n- Кава\n- Чай\n- Сік\n- Вода\n";
  QVERIFY(WriteText(dir.filePath("quiz.txt"), source));
  // The first run must fail and write nothing; the second, on the same source and folder, differs
  // only in --substitute.
  TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QCOMPARE(run.Status, 1);
  // Columns count characters, not bytes: "+", the space and "М" take columns 1 to 3, so the
  // apostrophe is in column 4, although it is the fifth byte of the line.
  QVERIFY2(
      run.Err.contains("quiz.txt:2:4: error: \"ʼ\" (U+02BC)") && run.Err.contains("\"’\" (U+2019)"),
      qPrintable(Describe(run)));
  QVERIFY(!QFileInfo::exists(dir.filePath("quiz/Ris")));

  run = RunQuizTool({"make", "--substitute", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  QVERIFY2(run.Out.contains("quiz.txt:2:4: note: \"ʼ\" (U+02BC) written as \"’\" (U+2019)"),
           qPrintable(Describe(run)));
  // The answer between its line ends: CC is "М", 92 the substituted "’", FF "я", F2 "т" and E0
  // "а". The line ends on both sides rule out a longer answer that merely contains these bytes.
  QVERIFY(ReadBytes(dir.filePath("quiz/Ris/vopruk.txt")).contains("\r\n\xCC\x92\xFF\xF2\xE0\r\n"));
}

void TestQuizToolMake::photoTurnedUpright() {
  QTemporaryDir dir;
  QVERIFY(WriteFileBytes(dir.filePath("photos/photo.jpg"), SidewaysPhoto().toStdString()));
  // The picture's path is relative, and the photo lies under the folder that holds quiz.txt.
  QVERIFY(WriteText(dir.filePath("quiz.txt"),
                    "? Які кольори?\npicture: photos/photo.jpg\n+ a\n- b\n- c\n- d\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  const QImage picture = Decoded(dir.filePath("quiz/Ris/uk01.jpg"));
  QCOMPARE(picture.size(), QSize(227, 209));
  // Where the red and the blue half of the photo lie: upright, blue left of red, each half
  // four times as tall as wide.
  QRect red, blue;
  // Each rectangle grows to the bounds of its colour, starting from a null QRect, which takes on
  // the first pixel united with it. The thresholds leave out the white ground and the purple that
  // JPEG and scaling make where the halves meet.
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) red |= QRect(x, y, 1, 1);
      if (c.blue() > 200 && c.red() < 60 && c.green() < 60) blue |= QRect(x, y, 1, 1);
    }
  }
  // Used only as the message of a failed check, to show where the halves were really found.
  const QString where = QString("red %1,%2 %3x%4, blue %5,%6 %7x%8")
                            .arg(red.x())
                            .arg(red.y())
                            .arg(red.width())
                            .arg(red.height())
                            .arg(blue.x())
                            .arg(blue.y())
                            .arg(blue.width())
                            .arg(blue.height());
  // Blue has to end before red begins, at about the same height. A photo drawn as stored has both
  // halves starting at the same left edge and fails here; the 2 pixels allow for blurred edges.
  QVERIFY2(blue.right() < red.left() && std::abs(blue.top() - red.top()) <= 2, qPrintable(where));
  // Each upright half is 30 x 120, a ratio of 4, so asking for more than 3 leaves room for edge
  // pixels that missed the thresholds. The least width of 20 rejects a photo drawn tiny, and a red
  // half not found at all, whose width is 0.
  QVERIFY2(red.height() > 3 * red.width() && red.width() >= 20, qPrintable(where));
}

// A named pipe in a photo's place, which a blocking open would wait on for ever: make reads
// each photo through an opener that never waits and takes only plain files.
void TestQuizToolMake::photoThatIsAPipe() {
#ifdef _WIN32
  QSKIP("no named pipes in folders on Windows");
#else
  QTemporaryDir dir;
  QVERIFY(QDir().mkpath(dir.filePath("photos")));
  // Nothing opens the pipe for writing, so an ordinary open for reading would block and this test
  // would hang until its time ran out.
  QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("photos/photo.jpg")).constData(), 0600), 0);
  QVERIFY(WriteText(dir.filePath("quiz.txt"),
                    "? Q\npicture: photos/photo.jpg\n+ a\n- b\n- c\n- d\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  // filePath only joins the folder and the text after it, which here gives the source's full path
  // followed by the start of the message. Column 10 is where the path begins, after the nine
  // characters of "picture: ".
  QVERIFY2(run.Status == 1 && run.Err.contains(dir.filePath("quiz.txt:2:10: error: cannot read the "
                                                            "picture")),
           qPrintable(Describe(run)));
#endif
}

void TestQuizToolMake::photoCutShort_data() {
  QTest::addColumn<int>("cutOff");  // bytes cut off the end of the photo's file
  QTest::addColumn<bool>("warned");
  QTest::newRow("whole") << 0 << false;
  // All of its data is there: the question's picture shows it whole.
  QTest::newRow("without its end marker") << 2 << false;
  // The end marker of a JPEG is its last two bytes, so the row before this one loses no picture
  // data, while 400 bytes reach well past the marker.
  QTest::newRow("cut in its data") << 400 << true;
}

// A photo whose data ends early is drawn with its missing part grey, and make says so, naming
// the photo, as a warning: the quiz is made.
void TestQuizToolMake::photoCutShort() {
  QFETCH(int, cutOff);
  QFETCH(bool, warned);
  QImage stored(160, 120, QImage::Format_RGB32);
  // Red follows x and green follows y, both below 256 at this size, so no colour value wraps
  // round.
  for (int y = 0; y < stored.height(); ++y)
    for (int x = 0; x < stored.width(); ++x) stored.setPixel(x, y, qRgb(x, y, 200));
  const TJpegBytes jpeg = EncodeJpeg(stored, {});
  QTemporaryDir dir;
  const QString photo = dir.filePath("photos/photo.jpg");
  // The file must be longer than cutOff, or the end iterator would lie before the beginning. The
  // photos folder is not made first, so this relies on WriteFileBytes to create it.
  QVERIFY(WriteFileBytes(photo, std::string(jpeg.begin(), jpeg.end() - cutOff)));
  QVERIFY(WriteText(dir.filePath("quiz.txt"),
                    "? Що на фото?\npicture: photos/photo.jpg\n+ a\n- b\n- c\n- d\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  // Checked for all rows: even with data missing the run succeeds and the question gets its
  // picture.
  QVERIFY2(run.Status == 0 && QFileInfo::exists(dir.filePath("quiz/Ris/uk01.jpg")),
           qPrintable(Describe(run)));
  // The whole line is expected, from the source's path to the newline. The photo's path takes
  // native separators, while the source's path is repeated just as the command line gave it.
  const QString warning = dir.filePath("quiz.txt") + ":2:10: question 1: warning: the photo " +
                          QDir::toNativeSeparators(photo) +
                          " is cut short (its data ends early, as after a full disk or an "
                          "interrupted copy): the question's picture shows the missing part of "
                          "it flat grey; copy the photo again [photo-cut]\n";
  // Comparing with warned tests both directions: the text must be there in the cut row and absent
  // in the other two.
  QVERIFY2(run.Out.contains(warning) == warned, qPrintable(Describe(run)));
  // The check above would also find no match if an unwanted warning were merely worded
  // differently, so the tag alone is looked for as well.
  QVERIFY2(!run.Out.contains("[photo-cut]") || warned, qPrintable(Describe(run)));
}

void TestQuizToolMake::tooLongQuestionIsAnError() {
  QTemporaryDir dir;
  QByteArray question = "? ";
  // Six characters a time, so 720 in all, too much for the picture whatever the line breaks.
  for (int i = 0; i < 120; ++i) question += "слово ";
  QVERIFY(WriteText(dir.filePath("quiz.txt"), "? Коротке питання\n+ a\n- b\n- c\n- d\n- e\n" +
                                                  question + "\n+ a\n- b\n- c\n- d\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QCOMPARE(run.Status, 1);
  QVERIFY2(run.Err.contains("quiz.txt:7: error: question 2: its text does not fit"),
           qPrintable(Describe(run)));
  // The first question is good, yet nothing is written for it either: a quiz is made whole or not
  // at all.
  QVERIFY(!QFileInfo::exists(dir.filePath("quiz/Ris")));
}

// Both rows read the same source and expect the same bytes, so naming the format must change
// nothing where it is recognised anyway.
void TestQuizToolMake::readsAiken_data() {
  QTest::addColumn<QStringList>("options");
  QTest::newRow("recognised by itself") << QStringList();
  QTest::newRow("--from aiken") << QStringList{"--from", "aiken"};
}

void TestQuizToolMake::readsAiken() {
  QFETCH(QStringList, options);
  QTemporaryDir dir;
  // The letters are followed by a full stop or by a bracket, and the right answer is neither time
  // the first option, so the test sees it moved to the front.
  QVERIFY(WriteText(dir.filePath("quiz.txt"),
                    "Яка столиця України?\n"
                    "A. Львів\n"
                    "B) Київ\n"
                    "C. Одеса\n"
                    "D. Tom & Jerry\n"
                    "E. Харків\n"
                    "ANSWER: B\n"
                    "\n"
                    "2 + 2 = ?\n"
                    "A. 3\nB. 5\nC. 22\nD. 0\nE. 4\n"
                    "ANSWER: E\n"));
  // The options come after the two paths, so this also needs a parser that accepts them there.
  const TToolRun run =
      RunQuizTool(QStringList{"make", dir.filePath("quiz.txt"), dir.filePath("quiz")} + options);
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  // ANSWER: B puts "Київ" first and leaves A, C, D and E in their order. In the second question
  // ANSWER: E gives 4 and then 3, 5, 22, 0.
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/vopruk.txt")),
           QByteArray("2\r\nuk01\r\n"
                      "\xCA\xE8\xBF\xE2\r\n"
                      "\xCB\xFC\xE2\xB3\xE2\r\n"
                      "\xCE\xE4\xE5\xF1\xE0\r\n"
                      "Tom && Jerry\r\n"
                      "\xD5\xE0\xF0\xEA\xB3\xE2\r\n"
                      "uk02\r\n4\r\n3\r\n5\r\n22\r\n0\r\n"));
}

void TestQuizToolMake::sourceErrors_data() {
  QTest::addColumn<QByteArray>("source");
  // Starts with the source's name so that the test can put the temporary folder in front, and
  // holds only the beginning of the message, since it is searched for and not compared whole.
  QTest::addColumn<QString>("error");
  QTest::newRow("Aiken question of four options")
      << QByteArray("Q?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n")
      << "quiz.txt:1: error: this question has 4 options; the quiz needs exactly five";
  QTest::newRow("Aiken question of six options")
      << QByteArray("Q?\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: A\n")
      << "quiz.txt:1: error: this question has 6 options";
  QTest::newRow("three wrong answers")
      << QByteArray("? Q\n+ a\n- b\n- c\n- d\n") << "quiz.txt:1: error: this question has 3 wrong";
  QTest::newRow("two right answers")
      << QByteArray("? Q\n+ a\n+ b\n- c\n- d\n- e\n- f\n") << "quiz.txt:3:1: error: a second right";
  QTest::newRow("answer before any question") << QByteArray("+ a\n? Q\n+ a\n- b\n- c\n- d\n- e\n")
                                              << "quiz.txt:1:1: error: this line comes";
  // The picture named is the source itself: a file that exists and can be read but holds no image,
  // unlike a path that leads nowhere.
  QTest::newRow("picture that is no picture")
      << QByteArray("? Q\npicture: quiz.txt\n+ a\n- b\n- c\n- d\n- e\n")
      << "quiz.txt:2:10: error: cannot read the picture";
  // These bytes are "Київ" in Windows-1251. In UTF-8, CA announces one continuation byte and E8 is
  // not one, so the line cannot be decoded.
  QTest::newRow("not UTF-8") << QByteArray("? Q\n+ \xCA\xE8\xBF\xE2\n- b\n- c\n- d\n- e\n")
                             << "quiz.txt:2: error: this line is not UTF-8";
  // The emoji is four bytes of UTF-8 but a single character, in column 5 after "+", a space, "a"
  // and a space.
  QTest::newRow("emoji") << QByteArray("? Q\n+ a \xF0\x9F\x98\x80\n- b\n- c\n- d\n- e\n")
                         << "quiz.txt:2:5: error: \"😀\" (U+1F600) is not in Windows-1251";
  QTest::newRow("answer wider than its button")
      << QByteArray("? Q\n+ a\n- b\n- WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n- d\n- e\n")
      << "quiz.txt:4: question 1: error: the answer is";
}

void TestQuizToolMake::sourceErrors() {
  QFETCH(QByteArray, source);
  QFETCH(QString, error);
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), source));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QCOMPARE(run.Status, 1);
  // As the expected text begins with quiz.txt, filePath turns it into the full path and message
  // that the tool prints.
  QVERIFY2(run.Err.contains(dir.filePath(error)), qPrintable(Describe(run)));
  QVERIFY(!QFileInfo::exists(dir.filePath("quiz/Ris")));
}

void TestQuizToolMake::failedRunKeepsPreviousQuiz() {
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), kSource));
  QCOMPARE(RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")}).Status, 0);
  // Kept as bytes because a picture made again from another question would still have the same
  // name.
  const QByteArray picture = ReadBytes(dir.filePath("quiz/Ris/uk01.jpg"));
  // Five wrong answers instead of four, so this run fails on the source's form alone. The next
  // source has the right number and gets further before it fails.
  QVERIFY(WriteText(dir.filePath("quiz.txt"), "? Q\n+ a\n- b\n- c\n- d\n- a\n- e\n"));
  QCOMPARE(RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")}).Status, 1);
  // The right answer again among the wrong ones is found only by the check of what was made.
  QVERIFY(WriteText(dir.filePath("quiz.txt"), "? Q\n+ a\n- b\n- c\n- a\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QCOMPARE(run.Status, 1);
  QVERIFY2(run.Err.contains("[right-repeated]"), qPrintable(Describe(run)));
  // Both failed runs were given this same folder, so the questions and the picture must still be
  // those of the first run.
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/vopruk.txt")), kQuestionFile);
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/uk01.jpg")), picture);
  // Hidden entries are listed too, so that a work folder left behind by a failed run is noticed
  // whatever its name.
  QCOMPARE(
      QDir(dir.filePath("quiz")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{"Ris"});
}

void TestQuizToolMake::refusesForeignFolder() {
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), kSource));
  // A question file that make did not write in this folder. That is enough for it to refuse, even
  // though the quiz being made is in the other language and would not overwrite it.
  QVERIFY(WriteText(dir.filePath("quiz/Ris/voprru.txt"), "0\r\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  // Status 2 stands for a refused folder or command line, as against 1 for an error in the source.
  QCOMPARE(run.Status, 2);
  QVERIFY2(run.Err.contains("--force"), qPrintable(Describe(run)));
  QVERIFY(!QFileInfo::exists(dir.filePath("quiz/Ris/vopruk.txt")));
  QCOMPARE(RunQuizTool({"make", "--force", dir.filePath("quiz.txt"), dir.filePath("quiz")}).Status,
           0);
  // With --force the new quiz is added beside the foreign file, which keeps its content.
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/voprru.txt")), QByteArray("0\r\n"));
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/vopruk.txt")), kQuestionFile);
}

void TestQuizToolMake::refusesUnsafeFolder_data() {
  // Chooses how the test prepares the folder: a link, a change of owner or group, or the
  // permission bits.
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("message");  // a part of the error, "" when make must succeed
  QTest::newRow("others may write") << "0777" << 2
                                    << "others may write into %1 (its permissions "
                                       "are 0777)";
  // The sticky bit stops users from deleting each other's files but not from adding new ones, so
  // the folder is refused all the same.
  QTest::newRow("sticky, others may write") << "1777" << 2 << "(chmod go-w %1)";
  QTest::newRow("a group of others may write")
      << "group" << 2 << "others may write into %1 (its permissions are 0770)";
  // The same 0770 as in the row above, but the group is the user's own, so the write permission
  // lets in nobody else.
  QTest::newRow("the owner's own group may write") << "own group" << 0 << "";
  QTest::newRow("another user's folder")
      << "nobody" << 2 << "%1 belongs to the user nobody, who could change it";
  QTest::newRow("a symbolic link") << "link" << 2 << "%1 is a symbolic link; give the folder";
}

// A folder that others could change under make's hands is refused before make writes into it.
void TestQuizToolMake::refusesUnsafeFolder() {
#ifdef _WIN32
  QSKIP("no owners and permission bits on Windows folders the way Linux has them");
#else
  QFETCH(QString, kind);
  QFETCH(int, status);
  QFETCH(QString, message);
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), kSource));
  const QString folder = dir.filePath("quiz");
  // The target of the link, so that the link row is refused for being a link and not for leading
  // nowhere.
  QVERIFY(QDir().mkpath(dir.filePath("real")));
  const QByteArray path = QFile::encodeName(folder);
  if (kind == "link") {
    QVERIFY(::symlink(QFile::encodeName(dir.filePath("real")).constData(), path.constData()) == 0);
  } else {
    QVERIFY(QDir().mkpath(folder));
  }
  // Both calls return pointers to static storage that getgrnam and getpwnam further down may
  // overwrite. self and own must therefore be used before those calls, as they are.
  const passwd* self = ::getpwuid(::geteuid());
  const group* own = ::getgrgid(::getegid());
  QVERIFY(self && own);
  // Recognised by the group having the same name as the user. Where users share one main group
  // this row would test the opposite case, so it is skipped.
  if (kind == "own group" && QByteArray(own->gr_name) != self->pw_name)
    QSKIP("this user has no group of its own");
  if (kind == "group") {
    // The group "users" holds others than this user, or may.
    const group* users = ::getgrnam("users");
    // uid_t(-1) leaves the owner as it is. An ordinary user can hand a folder only to a group he
    // belongs to, hence the skip when chown fails.
    if (!users || ::chown(path.constData(), uid_t(-1), users->gr_gid) != 0)
      QSKIP("this user may not give a folder to the group \"users\"");
  }
  if (kind == "nobody") {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody) QSKIP("only root can give a folder to another user");
    QVERIFY(::chown(path.constData(), nobody->pw_uid, uid_t(-1)) == 0);
  }
  // Both group rows get 0770. chmod sets the bits exactly, where the mode of a newly made folder
  // would be narrowed by the umask.
  const mode_t mode = kind == "0777" ? 0777 : kind == "1777" ? 01777 : 0770;
  // chmod would follow the link and change its target. The nobody folder keeps its default bits so
  // that its owner is the only reason for refusing it.
  if (kind != "link" && kind != "nobody") QVERIFY(::chmod(path.constData(), mode) == 0);
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), folder});
  QVERIFY2(run.Status == status, qPrintable(Describe(run)));
  if (status == 0) {
    QCOMPARE(ReadBytes(folder + "/Ris/vopruk.txt"), kQuestionFile);
    return;
  }
  QVERIFY2(run.Err.startsWith("velmor-quiz: ") && run.Err.contains(message.arg(folder)),
           qPrintable(Describe(run)));
  // For the link this lists the target, so it also shows that nothing was written through the
  // link.
  QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList());
#endif
}

void TestQuizToolMake::keptQuizPutBack_data() {
  // Handed to the tool as it stands, with commas between the faults.
  QTest::addColumn<QString>("faults");
  QTest::addColumn<QString>("then");  // the command run after the faulty make, or ""
  QTest::newRow("no exchange") << "no-exchange"
                               << "";
  QTest::newRow("stopped between the renames, then make") << "no-exchange,stop-between-renames"
                                                          << "make";
  QTest::newRow("stopped between the renames, then check") << "no-exchange,stop-between-renames"
                                                           << "check";
}

// Where folders cannot be swapped in one step, the old quiz is kept aside until the new one is
// in place; a run stopped in between leaves it for the next make or check to put back, with
// the other language's files it holds.
void TestQuizToolMake::keptQuizPutBack() {
  QFETCH(QString, faults);
  QFETCH(QString, then);
  QTemporaryDir dir;
  const QString folder = dir.filePath("quiz");
  QVERIFY(WriteText(dir.filePath("uk.txt"), kSource));
  QVERIFY(WriteText(dir.filePath("ru.txt"), "? 2 + 2?\n+ 4\n- 3\n- 5\n- 22\n- 0\n"));
  QCOMPARE(RunQuizTool({"make", dir.filePath("uk.txt"), folder}).Status, 0);
  // Puts both languages into one Ris before the fault, so that the test can see whether replacing
  // one quiz loses the other.
  QCOMPARE(RunQuizTool({"make", "--lang", "ru", dir.filePath("ru.txt"), folder}).Status, 0);
  const QByteArray russian = ReadBytes(folder + "/Ris/voprru.txt");
  QCOMPARE(russian, QByteArray("1\r\nru01\r\n4\r\n3\r\n5\r\n22\r\n0\r\n"));

  // Differs from the Russian questions in its last answer, 1 instead of 0, so neither file can
  // pass for the other.
  QVERIFY(WriteText(dir.filePath("uk.txt"), "? 2 + 2?\n+ 4\n- 3\n- 5\n- 22\n- 1\n"));
  const QByteArray newQuestions = "1\r\nuk01\r\n4\r\n3\r\n5\r\n22\r\n1\r\n";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Set for the faulty run alone; the run that repairs the folder is started without this
  // environment.
  environment.insert("VELMOR_QUIZ_TEST_FAULTS", faults);
  const TToolRun faulty = RunQuizTool({"make", dir.filePath("uk.txt"), folder}, environment);
  const QStringList all{"*"};
  const QDir::Filters entries = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
  // Without the exchange but not stopped, make has to finish by way of the two renames and leave
  // the same result, with nothing kept aside.
  if (then.isEmpty()) {
    QVERIFY2(faulty.Status == 0, qPrintable(Describe(faulty)));
    QCOMPARE(ReadBytes(folder + "/Ris/vopruk.txt"), newQuestions);
    QCOMPARE(ReadBytes(folder + "/Ris/voprru.txt"), russian);
    QCOMPARE(QDir(folder).entryList(all, entries), QStringList{"Ris"});
    return;
  }
  // Stopped as if killed: no Ris, the old one aside, the work folder left behind.
  QVERIFY2(faulty.Status == 3, qPrintable(Describe(faulty)));
  QVERIFY(!QFileInfo::exists(folder + "/Ris"));
  // This is the state in which only the copy put aside holds the old quiz, so losing it here would
  // lose both languages.
  QCOMPARE(ReadBytes(folder + "/Ris.velmor-quiz-old/vopruk.txt"), kQuestionFile);

  // make gets the same new source again and so completes the interrupted change; check has no
  // source and can only put the old quiz back.
  const TToolRun run =
      RunQuizTool(then == "make" ? QStringList{"make", dir.filePath("uk.txt"), folder}
                                 : QStringList{"check", folder});
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  const QString note =
      QDir::toNativeSeparators(folder + "/Ris") +
      ": note: a make was stopped while it put a new quiz in place of the old one; the old "
      "quiz, kept as " +
      QDir::toNativeSeparators(folder + "/Ris.velmor-quiz-old") + ", is back in " +
      QDir::toNativeSeparators(folder + "/Ris") + " [restored]";
  // Holds after either command: the Russian file lived only in the folder put aside, so it is back
  // only if that folder was restored before anything new was made.
  QCOMPARE(ReadBytes(folder + "/Ris/voprru.txt"), russian);
  QVERIFY(!QFileInfo::exists(folder + "/Ris.velmor-quiz-old"));
  if (then == "make") {
    QVERIFY2(run.Out.contains(note), qPrintable(Describe(run)));
    QCOMPARE(ReadBytes(folder + "/Ris/vopruk.txt"), newQuestions);
    QCOMPARE(QDir(folder).entryList(all, entries), QStringList{"Ris"});
  } else {
    // check names the folder simply as Ris, so the full path is cut off the note and "Ris" put in
    // front: "/tmp/x/quiz/Ris: note: a make" becomes "Ris: note: a make". Searching for ": note: "
    // passes over the colon of a Windows drive.
    QVERIFY2(run.Out.contains(note.mid(note.indexOf(": note: ")).prepend("Ris")),
             qPrintable(Describe(run)));
    // The old questions and not the new ones: check repairs the folder but does not finish the
    // interrupted make.
    QCOMPARE(ReadBytes(folder + "/Ris/vopruk.txt"), kQuestionFile);
  }
}

void TestQuizToolMake::otherLanguageGoesBeside() {
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("uk.txt"), kSource));
  QVERIFY(WriteText(dir.filePath("ru.txt"),
                    "? Столица Украины?\n+ Киев\n- Львов\n- Одесса\n"
                    "- Харьков\n- Днепр\n"
                    "? 2 + 2?\n+ 4\n- 3\n- 5\n- 22\n- 0\n"));
  QCOMPARE(RunQuizTool({"make", dir.filePath("uk.txt"), dir.filePath("quiz")}).Status, 0);
  // Taken before the second make, to be compared with a stamp taken after it.
  const std::optional<TFileStamp> before = StampOf(dir.filePath("quiz/Ris/uk01.jpg"));
  QVERIFY(before);
  const TToolRun run =
      RunQuizTool({"make", "--lang", "ru", dir.filePath("ru.txt"), dir.filePath("quiz")});
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  // entryList sorts by name unless told otherwise, which is the order of the expected list. It
  // must match exactly, so a missing or an extra file fails.
  QCOMPARE(QDir(dir.filePath("quiz/Ris")).entryList(QDir::Files),
           (QStringList{"ru01.jpg", "ru02.jpg", "uk01.jpg", "voprru.txt", "vopruk.txt"}));
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/vopruk.txt")), kQuestionFile);
  // Eleven bytes are 3 for the count, 6 for the picture's name and the first two letters of
  // "Киев", enough to show the language and the encoding.
  QCOMPARE(ReadBytes(dir.filePath("quiz/Ris/voprru.txt")).left(11),
           QByteArray("2\r\nru01\r\n\xCA\xE8"));
  const std::optional<TFileStamp> after = StampOf(dir.filePath("quiz/Ris/uk01.jpg"));
  QVERIFY(after);
  // Equal bytes would not be enough here, since a picture copied or drawn again could have them
  // too. An equal stamp means that it is still the same file, not written since.
  QVERIFY(*after == *before);
}

void TestQuizToolMake::launcherEntry() {
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), kSource));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Sends the launcher into the temporary folder, so the test does not touch the menu of the user
  // who runs it and finds an otherwise empty folder.
  environment.insert("XDG_DATA_HOME", dir.filePath("data"));
  // The space in the name makes the test cover a path that needs care in a desktop entry.
  const QString folder = dir.filePath("my quiz");
  const TToolRun run =
      RunQuizTool({"make", "--launcher", dir.filePath("quiz.txt"), folder}, environment);
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  const QStringList entries = QDir(dir.filePath("data/applications")).entryList(QDir::Files);
  // QCOMPARE leaves the test when it fails, so entries[0] below is used only when there is exactly
  // one entry.
  QCOMPARE(entries.size(), 1);
  const QString entry =
      QString::fromUtf8(ReadBytes(dir.filePath("data/applications/" + entries[0])));
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  // The validator is an optional tool: without it the checks at the end still run.
  if (!validator.isEmpty()) {
    QProcess validate;
    validate.start(validator, {dir.filePath("data/applications/" + entries[0])});
    QVERIFY(validate.waitForFinished(30000));
    // Its output must be empty too, because the validator can print a warning and still exit with
    // 0.
    QVERIFY2(validate.exitCode() == 0 && validate.readAllStandardOutput().isEmpty(),
             qPrintable(entry));
  }
  // A key is searched for with the newline before it, so that "TryExec=" cannot pass for "Exec=".
  // The path is compared in canonical form, as the temporary folder may itself be reached through
  // a link.
  QVERIFY2(entry.startsWith("[Desktop Entry]\n") && entry.contains("\nType=Application\n") &&
               entry.contains("\nPath=" + QFileInfo(folder).canonicalFilePath() + "\n") &&
               entry.contains("\nExec=\""),
           qPrintable(entry));
}

void TestQuizToolMake::commandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  // The test reads it from standard output when the status is 0 and from standard error otherwise.
  QTest::addColumn<QString>("firstLine");  // of standard output, or of standard error
  QTest::newRow("--version") << QStringList{"--version"} << 0 << "velmor-quiz 3.1";
  QTest::newRow("--help") << QStringList{"--help"} << 0 << "usage: velmor-quiz check [FOLDER]";
  // make has no source here, which would be an error by itself, so --help must be acted on before
  // the arguments are checked.
  QTest::newRow("--help after a command")
      << QStringList{"make", "--help"} << 0 << "usage: velmor-quiz check [FOLDER]";
  QTest::newRow("no command") << QStringList{} << 2 << "velmor-quiz: no command given";
  QTest::newRow("unknown command")
      << QStringList{"play"} << 2 << "velmor-quiz: unknown command \"play\"";
  QTest::newRow("make without a source")
      << QStringList{"make"} << 2 << "velmor-quiz: make takes a source file and at most one folder";
  // No test makes this q.txt, so the expected message also shows that the language is checked
  // before the source is read.
  QTest::newRow("unknown language")
      << QStringList{"make", "--lang", "en", "q.txt"} << 2 << "velmor-quiz: --lang is uk or ru";
#ifdef _WIN32
  // Windows' error 3: the folder on the way is not there.
  QTest::newRow("source missing") << QStringList{"make", "/nonexistent/q.txt"} << 2
                                  << "velmor-quiz: cannot read /nonexistent/q.txt: " +
                                         SystemText(3);
#else
  QTest::newRow("source missing")
      << QStringList{"make", "/nonexistent/q.txt"} << 2
      << "velmor-quiz: cannot read /nonexistent/q.txt: No such file or directory";
#endif
  QTest::newRow("make of a source and two folders")
      << QStringList{"make", "q.txt", "a", "b"} << 2
      << "velmor-quiz: make takes a source file and at most one folder";
  QTest::newRow("--lang without its value")
      << QStringList{"make", "q.txt", "--lang"} << 2 << "velmor-quiz: --lang needs a value";
  // An empty value after "=" counts as given, so it is rejected as an unknown language and not as
  // missing, unlike the row above.
  QTest::newRow("--lang= with an empty value")
      << QStringList{"make", "q.txt", "--lang="} << 2 << "velmor-quiz: --lang is uk or ru";
  QTest::newRow("--apply without its file")
      << QStringList{"describe", "quiz", "--apply"} << 2 << "velmor-quiz: --apply needs a file";
  QTest::newRow("check of two folders")
      << QStringList{"check", "a", "b"} << 2 << "velmor-quiz: check takes at most one folder";
}

void TestQuizToolMake::commandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, firstLine);
  const TToolRun run = RunQuizTool(arguments);
  QCOMPARE(run.Status, status);
  // Only the first line is compared, so the rest of the help or of an error can change without
  // touching these rows.
  QCOMPARE((status == 0 ? run.Out : run.Err).section('\n', 0, 0), firstLine);
}

// Supplies main. The class is declared in a .cpp file, so the code that moc generates for it has
// to be included after it, as the next line does.
QTEST_MAIN(TestQuizToolMake)
#include "tst_quiztool_make.moc"
