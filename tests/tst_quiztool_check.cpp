// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz check on small quiz folders, each with one fault, run as the teacher runs it: the
// real program, its findings read from its output. Question files are written as literal
// Windows-1251 bytes, pictures by libjpeg's own compressor.
#include "support/JpegWriter.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstdio>
#endif

namespace {

using TFiles = std::map<QString, QByteArray>;

struct TExpected {
  QString File;
  int Line;
  QString Kind;
};
using TExpectedList = QList<TExpected>;

TJpegBytes PlainJpeg(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(40, 120, 200));
  return EncodeJpeg(image, {});
}

QByteArray ToBytes(const TJpegBytes& jpeg) {
  return QByteArray(reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size()));
}

QByteArray Jpeg(int width, int height) { return ToBytes(PlainJpeg(width, height)); }

// A small picture's data under a frame header that claims a larger picture: the decoder shows
// the data's few blocks and flat grey everywhere else, without an error.
QByteArray ClaimingJpeg(int width, int height, bool progressive) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(QColor(40, 120, 200));
  TJpegOptions options;
  options.Progressive = progressive;
  return ToBytes(WithJpegFrameSize(EncodeJpeg(image, options), width, height));
}

QByteArray Png() {
  QImage image(227, 209, QImage::Format_RGB32);
  image.fill(Qt::white);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// "Київ", "київ", "Львів", "Одеса", "Харків", "Дніпро" in Windows-1251.
const QByteArray kKyiv("\xCA\xE8\xBF\xE2");
const QByteArray kKyivLower("\xEA\xE8\xBF\xE2");
const QByteArray kLviv("\xCB\xFC\xE2\xB3\xE2");
const QByteArray kOdesa("\xCE\xE4\xE5\xF1\xE0");
const QByteArray kKharkiv("\xD5\xE0\xF0\xEA\xB3\xE2");
const QByteArray kDnipro("\xC4\xED\xB3\xEF\xF0\xEE");

QByteArray Block(const QByteArray& picture, const QList<QByteArray>& answers) {
  QByteArray block = picture + "\r\n";
  for (const QByteArray& answer : answers) block += answer + "\r\n";
  return block;
}
QByteArray CleanBlock(const QByteArray& picture = "q1") {
  return Block(picture, {kKyiv, kLviv, kOdesa, kKharkiv, "Tom && Jerry"});
}

// A clean one-question quiz in both languages, with the row's files put over it (an empty
// byte array in the row's map removes the file instead).
TFiles Folder(const TFiles& changes) {
  TFiles files{{"Ris/vopruk.txt", "1\r\n" + CleanBlock()},
               {"Ris/voprru.txt", "1\r\n" + CleanBlock()},
               {"Ris/q1.jpg", Jpeg(227, 209)}};
  for (const auto& [path, bytes] : changes) {
    if (bytes.isNull())
      files.erase(path);
    else
      files[path] = bytes;
  }
  return files;
}

struct TRun {
  int Status = -1;
  QString Output;
  QList<TExpected> Findings;
};

// Runs velmor-quiz; a run that does not end within a minute (one that hangs) is killed and
// gives the status -1.
TRun RunTool(const QStringList& arguments, const QString& folder = QString(),
             const std::function<void(QProcess&)>& prepare = {}) {
  QProcess process;
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  if (prepare) prepare(process);
  process.start(qEnvironmentVariable("VELMOR_QUIZ"), arguments);
  TRun run;
  if (!process.waitForFinished(60000)) return run;
  run.Status = process.exitCode();
  run.Output = PrintedText(process.readAllStandardOutput());
  static const QRegularExpression finding(
      R"(^(Ris/[^:]+):(?:(\d+):)? (?:question \d+: )?(?:error|warning): .* \[([a-z0-9-]+)\]$)");
  for (const QString& line : run.Output.split('\n', Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch m = finding.match(line);
    if (m.hasMatch()) run.Findings.append({m.captured(1), m.captured(2).toInt(), m.captured(3)});
  }
  return run;
}

QString Describe(const QList<TExpected>& findings) {
  QStringList parts;
  for (const TExpected& f : findings)
    parts << QString("%1:%2 [%3]").arg(f.File).arg(f.Line).arg(f.Kind);
  return parts.join(", ");
}

}  // namespace

Q_DECLARE_METATYPE(TFiles)
Q_DECLARE_METATYPE(TExpectedList)

class TestQuizToolCheck : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ"); }

  void findings_data();
  void findings();
  void specialFiles_data();
  void specialFiles();
  void swappedForPipes();
  void pictureOutsideFolder();
  void boundedMemory();
  void statusWithoutRisFolder();
  void sampleHasNoError();
};

void TestQuizToolCheck::findings_data() {
  QTest::addColumn<TFiles>("changes");
  QTest::addColumn<TExpectedList>("expected");
  QTest::addColumn<QString>("mentions");  // a piece of the finding's text, when it matters

  const QString uk = "Ris/vopruk.txt", ru = "Ris/voprru.txt";

  QTest::newRow("clean") << TFiles{} << TExpectedList{} << "";
  QTest::newRow("UTF-8 text") << TFiles{{uk,
                                         "1\r\nq1\r\n\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2\r\n"
                                         "b\r\nc\r\nd\r\ne\r\n"}}
                              << TExpectedList{{uk, 3, "utf8"}} << "РљРёС—РІ";
  QTest::newRow("byte-order mark")
      << TFiles{{uk, "\xEF\xBB\xBF" + ("1\r\n" + CleanBlock())}} << TExpectedList{{uk, 1, "bom"}}
      << "'п»ї1' is not a valid integer value.";
  QTest::newRow("undefined byte 0x98")
      << TFiles{{uk, "1\r\nq1\r\n" + kKyiv + "\r\nab\x98\r\n" + kOdesa + "\r\n" + kKharkiv +
                         "\r\n" + kDnipro + "\r\n"}}
      << TExpectedList{{uk, 4, "undefined-byte"}} << "column 3";
  // 10 blocks whose 50 answers each hold a byte 0x98: the first 10 lines are listed, the other
  // 40 summed up at the 11th (line 15).
  QTest::newRow("byte 0x98 in 50 lines")
      << TFiles{{uk, "10\r\n" +
                         Block("q1", {"a\x98", "b\x98", "c\x98", "d\x98", "e\x98"}).repeated(10)}}
      << TExpectedList{{uk, 3, "undefined-byte"},  {uk, 4, "undefined-byte"},
                       {uk, 5, "undefined-byte"},  {uk, 6, "undefined-byte"},
                       {uk, 7, "undefined-byte"},  {uk, 9, "undefined-byte"},
                       {uk, 10, "undefined-byte"}, {uk, 11, "undefined-byte"},
                       {uk, 12, "undefined-byte"}, {uk, 13, "undefined-byte"},
                       {uk, 15, "undefined-byte"}}
      << "Ris/vopruk.txt:15: error: byte 0x98 in 40 more lines, from this one on, is no character";
  QTest::newRow("count with a trailing blank")
      << TFiles{{uk, "1 \r\n" + CleanBlock()}} << TExpectedList{{uk, 1, "count"}}
      << "'1 ' is not a valid integer value.";
  QTest::newRow("count above the blocks")
      << TFiles{{uk, "2\r\n" + CleanBlock()}} << TExpectedList{{uk, 1, "count-mismatch"}} << "";
  QTest::newRow("count below the blocks") << TFiles{{uk, "1\r\n" + CleanBlock() + CleanBlock()}}
                                          << TExpectedList{{uk, 1, "count-mismatch"}} << "255";
  QTest::newRow("count 256 is 0 to the quiz")
      << TFiles{{uk, "256\r\n" + CleanBlock()}} << TExpectedList{{uk, 1, "count"}}
      << "Invalid floating point operation";
  QTest::newRow("300 questions") << TFiles{{uk, "300\r\n" + CleanBlock().repeated(300)}}
                                 << TExpectedList{{uk, 1, "too-many-questions"}} << "255";
  // The quiz counts in 8 bits: 255 questions are its most, and it reads a count modulo 256.
  QTest::newRow("255 questions") << TFiles{{uk, "255\r\n" + CleanBlock().repeated(255)}}
                                 << TExpectedList{} << "";
  QTest::newRow("256 questions") << TFiles{{uk, "256\r\n" + CleanBlock().repeated(256)}}
                                 << TExpectedList{{uk, 1, "too-many-questions"}} << "256 questions";
  // Blocks after the 255th are counted but not checked: the quiz never shows them. Block 255's
  // missing picture is found (at line 2 + 6 × 254), block 280's repeated answer and block 300's
  // missing picture and short block are not.
  QTest::newRow("300 questions, the last 45 not checked")
      << TFiles{{uk, "300\r\n" + CleanBlock().repeated(254) + CleanBlock("q255") +
                         CleanBlock().repeated(24) + Block("q1", {kKyiv, kKyiv, "a", "b", "c"}) +
                         CleanBlock().repeated(19) + Block("q300", {kKyiv, kLviv})}}
      << TExpectedList{{uk, 1526, "picture-missing"}, {uk, 1, "too-many-questions"}}
      << "Ris/vopruk.txt:1532: note: the 45 questions from here on, after the 255th, are not "
         "checked";
  QTest::newRow("256 questions, the last not checked")
      << TFiles{{uk, "256\r\n" + CleanBlock().repeated(256)}}
      << TExpectedList{{uk, 1, "too-many-questions"}}
      << "Ris/vopruk.txt:1532: note: the 1 question from here on, after the 255th, is not checked";
  // The encoding checks still take the blocks that are only counted: 45 lines with a byte 0x98
  // in blocks 256 to 300 (the first at line 3 + 6 × 255, the 11th 60 lines on), and a file
  // that is plain ASCII up to its last block's UTF-8 "Київ" (at line 3 + 6 × 299).
  QTest::newRow("byte 0x98 in 45 blocks not checked")
      << TFiles{{uk, "300\r\n" + CleanBlock().repeated(255) +
                         Block("q1", {"a\x98", "b", "c", "d", "e"}).repeated(45)}}
      << TExpectedList{{uk, 1533, "undefined-byte"}, {uk, 1539, "undefined-byte"},
                       {uk, 1545, "undefined-byte"}, {uk, 1551, "undefined-byte"},
                       {uk, 1557, "undefined-byte"}, {uk, 1563, "undefined-byte"},
                       {uk, 1569, "undefined-byte"}, {uk, 1575, "undefined-byte"},
                       {uk, 1581, "undefined-byte"}, {uk, 1587, "undefined-byte"},
                       {uk, 1593, "undefined-byte"}, {uk, 1, "too-many-questions"}}
      << "Ris/vopruk.txt:1593: error: byte 0x98 in 35 more lines";
  QTest::newRow("UTF-8 only in a block not checked")
      << TFiles{{uk, "300\r\n" + Block("q1", {"a", "b", "c", "d", "e"}).repeated(299) +
                         Block("q1", {"\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "b", "c", "d", "e"})}}
      << TExpectedList{{uk, 1797, "utf8"}, {uk, 1, "too-many-questions"}} << "РљРёС—РІ";
  QTest::newRow("count 257 is 1 to the quiz")
      << TFiles{{uk, "257\r\n" + CleanBlock()}} << TExpectedList{} << "count 257";
  QTest::newRow("count 258 is 2 to the quiz")
      << TFiles{{uk, "258\r\n" + CleanBlock()}} << TExpectedList{{uk, 1, "count-mismatch"}}
      << "the count line says 258";
  QTest::newRow("count line only")
      << TFiles{{uk, "0\r\n"}} << TExpectedList{{uk, 1, "no-questions"}} << "";
  QTest::newRow("empty line between blocks")
      << TFiles{{uk, "3\r\n" + CleanBlock() + "\r\n" + CleanBlock() + CleanBlock()}}
      << TExpectedList{{uk, 8, "empty-line"}} << "2 questions";
  QTest::newRow("trailing empty lines are fine")
      << TFiles{{uk, "1\r\n" + CleanBlock() + "\r\n\r\n"}} << TExpectedList{} << "";
  QTest::newRow("block cut short") << TFiles{{uk, "1\r\nq1\r\n" + kKyiv + "\r\n" + kLviv}}
                                   << TExpectedList{{uk, 4, "short-block"}} << "after 2 answers";
  QTest::newRow("picture missing")
      << TFiles{{"Ris/q1.jpg", {}},
                {ru, "1\r\n" + CleanBlock("q2")},
                {uk, "1\r\n" + CleanBlock("q2")}}
      << TExpectedList{{uk, 2, "picture-missing"}, {ru, 2, "picture-missing"}} << "";
  // Windows matches file names whatever their case: there Ris/q1.JPG is the picture.
#ifdef _WIN32
  QTest::newRow("picture with an upper-case extension")
      << TFiles{{"Ris/q1.jpg", {}}, {"Ris/q1.JPG", Jpeg(227, 209)}} << TExpectedList{} << "";
#else
  QTest::newRow("picture with an upper-case extension")
      << TFiles{{"Ris/q1.jpg", {}}, {"Ris/q1.JPG", Jpeg(227, 209)}}
      << TExpectedList{{uk, 2, "picture-missing"}, {ru, 2, "picture-missing"}}
      << "did you mean Ris/q1.JPG";
#endif
  QTest::newRow("picture named .jpeg")
      << TFiles{{"Ris/q1.jpg", {}}, {"Ris/Q1.jpeg", Jpeg(227, 209)}}
      << TExpectedList{{uk, 2, "picture-missing"}, {ru, 2, "picture-missing"}}
      << "did you mean Ris/Q1.jpeg";
  QTest::newRow("PNG renamed to .jpg")
      << TFiles{{"Ris/q1.jpg", Png()}}
      << TExpectedList{{uk, 2, "picture-jpeg"}, {ru, 2, "picture-jpeg"}} << "JPEG error #53.";
  QTest::newRow("picture of no bytes")
      << TFiles{{"Ris/q1.jpg", QByteArray("")}}
      << TExpectedList{{uk, 2, "picture-jpeg"}, {ru, 2, "picture-jpeg"}} << "JPEG error #42.";
  QTest::newRow("EXIF orientation 6")
      << TFiles{{"Ris/q1.jpg", ToBytes(WithExifOrientation6(PlainJpeg(227, 209)))}}
      << TExpectedList{{uk, 2, "exif"}, {ru, 2, "exif"}} << "";
  QTest::newRow("4:3 photo") << TFiles{{"Ris/q1.jpg", Jpeg(320, 240)}}
                             << TExpectedList{{uk, 2, "proportions"}, {ru, 2, "proportions"}}
                             << "320 × 240";
  // Proportions up to 1.10 times the area's either way pass: 227 / 209 * 1.10 = 1.1947, and
  // 1.0861 / 1.10 = 0.9874.
  QTest::newRow("249 × 209, 1.097 times")
      << TFiles{{"Ris/q1.jpg", Jpeg(249, 209)}} << TExpectedList{} << "";
  QTest::newRow("227 × 190, 1.10 times exactly")
      << TFiles{{"Ris/q1.jpg", Jpeg(227, 190)}} << TExpectedList{} << "";
  QTest::newRow("250 × 209, 1.101 times")
      << TFiles{{"Ris/q1.jpg", Jpeg(250, 209)}}
      << TExpectedList{{uk, 2, "proportions"}, {ru, 2, "proportions"}} << "sideways by 10%";
  QTest::newRow("207 × 209, 1 / 1.097 times")
      << TFiles{{"Ris/q1.jpg", Jpeg(207, 209)}} << TExpectedList{} << "";
  QTest::newRow("206 × 209, 1 / 1.102 times")
      << TFiles{{"Ris/q1.jpg", Jpeg(206, 209)}}
      << TExpectedList{{uk, 2, "proportions"}, {ru, 2, "proportions"}}
      << "from top to bottom by 9%";
  // The quiz's own path rule: a backslash separates folders, and a Windows-1251 name is found
  // under its UTF-8 file name.
  QTest::newRow("Cyrillic picture name in a subfolder")
      << TFiles{{uk, "1\r\n" + CleanBlock("tema\\" + kKyiv)}, {"Ris/tema/Київ.jpg", Jpeg(227, 209)}}
      << TExpectedList{} << "";
  // A note names the picture by its file name as the teacher sees it, not by its UTF-8 bytes
  // read as Windows-1251.
  QTest::newRow("Cyrillic picture without its question's text")
      << TFiles{{uk, "1\r\n" + CleanBlock(kKyiv)}, {"Ris/Київ.jpg", Jpeg(227, 209)}}
      << TExpectedList{} << "Ris/Київ.jpg carries no text";
  QTest::newRow("trailing blank in a picture name")
      << TFiles{{uk, "1\r\n" + CleanBlock("q1 ")}, {"Ris/q1 .jpg", Jpeg(227, 209)}}
      << TExpectedList{{uk, 2, "picture-name-blanks"}} << "";
  QTest::newRow("right answer repeated")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, kLviv, kOdesa, kKyiv, kDnipro})}}
      << TExpectedList{{uk, 6, "right-repeated"}} << "";
  QTest::newRow("answers differing by case")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, kLviv, kKyivLower, kKharkiv, kDnipro})}}
      << TExpectedList{{uk, 5, "similar-answers"}} << "";
  QTest::newRow("answers differing by a trailing blank")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, kLviv, kOdesa, kLviv + " ", kDnipro})}}
      << TExpectedList{{uk, 6, "similar-answers"}} << "";
  QTest::newRow("ampersand before a blank")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, "Tom & Jerry", kOdesa, kKharkiv, kDnipro})}}
      << TExpectedList{{uk, 4, "ampersand"}} << "typing Space clicks";
  // The button hides the first "&" and underlines what follows it, "&" too; the last "&"
  // that is not one of a doubled "&&" names the key.
  QTest::newRow("ampersand at the end")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, "Tom &", kOdesa, kKharkiv, kDnipro})}}
      << TExpectedList{{uk, 4, "ampersand"}}
      << "it hides the first \"&\"; write \"&&\" for a plain \"&\"";
  QTest::newRow("doubled ampersand at the end")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, "Tom &&", kOdesa, kKharkiv, kDnipro})}}
      << TExpectedList{} << "";
  QTest::newRow("three ampersands")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, "&&&x", kOdesa, kKharkiv, kDnipro})}}
      << TExpectedList{{uk, 4, "ampersand"}} << "underlines \"&\", and typing \"x\" clicks";
  QTest::newRow("two shortcut marks")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, "a&b&c", kOdesa, kKharkiv, kDnipro})}}
      << TExpectedList{{uk, 4, "ampersand"}} << "underlines \"b\", and typing \"c\" clicks";
  QTest::newRow("one shortcut on two answers")
      << TFiles{{uk, "1\r\n" + Block("q1", {"&a1", kLviv, "&A2", kKharkiv, kDnipro})}}
      << TExpectedList{{uk, 3, "ampersand"}, {uk, 5, "ampersand"}, {uk, 5, "shortcut-clash"}} << "";
  QTest::newRow("answer wider than its button")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, kLviv, QByteArray(40, 'W'), kKharkiv, kDnipro})}}
      << TExpectedList{{uk, 5, "answer-too-wide"}} << "";
  QTest::newRow("empty answer") << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, kLviv, "", kKharkiv,
                                                                      kDnipro})}}
                                << TExpectedList{{uk, 5, "empty-answer"}} << "";
  // Flat grey, without an error: a picture's data under a frame header that claims much more.
  QTest::newRow("4000 x 3000 over the data of 16 x 16")
      << TFiles{{"Ris/q1.jpg", ClaimingJpeg(4000, 3000, false)}}
      << TExpectedList{{uk, 2, "picture-grey"},
                       {uk, 2, "proportions"},
                       {ru, 2, "picture-grey"},
                       {ru, 2, "proportions"}}
      << "flat grey";
  QTest::newRow("progressive 51480 x 255 over the data of 16 x 16")
      << TFiles{{"Ris/q1.jpg", ClaimingJpeg(51480, 255, true)}}
      << TExpectedList{{uk, 2, "picture-grey"},
                       {uk, 2, "proportions"},
                       {ru, 2, "picture-grey"},
                       {ru, 2, "proportions"}}
      << "flat grey";
  // A missing picture's message flashes on the first answer button, which its answer takes at
  // once: the pupil sees the picture shown before.
  QTest::newRow("first picture missing")
      << TFiles{{uk, "1\r\n" + CleanBlock("q9")}} << TExpectedList{{uk, 2, "picture-missing"}}
      << "only the quiz's title picture";
  QTest::newRow("later picture missing")
      << TFiles{{uk, "2\r\n" + CleanBlock() + CleanBlock("q9")}}
      << TExpectedList{{uk, 8, "picture-missing"}} << "only the previous question's picture";
  // Names of any length are shortened in the report (see findings()).
  QTest::newRow("picture name of 5000 bytes")
      << TFiles{{uk, "1\r\n" + CleanBlock(QByteArray(5000, 'p'))}}
      << TExpectedList{{uk, 2, "picture-missing"}} << "there is no Ris/ppp";
  QTest::newRow("picture name of 100 KB")
      << TFiles{{uk, "1\r\n" + CleanBlock(QByteArray(100000, 'p'))}}
      << TExpectedList{{uk, 2, "picture-missing"}} << "100000 bytes long";
  // Lines longer than the check keeps: compared and converted as wholes all the same.
  const QByteArray longA(70000, 'a');
  QTest::newRow("long right answer repeated")
      << TFiles{{uk, "1\r\n" + Block("q1", {longA, kLviv, kOdesa, longA, kDnipro})}}
      << TExpectedList{{uk, 3, "answer-too-wide"},
                       {uk, 6, "right-repeated"},
                       {uk, 6, "answer-too-wide"}}
      << "70000 bytes long";
  QTest::newRow("long answers differing in their last byte")
      << TFiles{{uk, "1\r\n" + Block("q1", {longA + "b", kLviv, kOdesa, longA + "c", kDnipro})}}
      << TExpectedList{{uk, 3, "answer-too-wide"}, {uk, 6, "answer-too-wide"}} << "";
  QTest::newRow("long answers differing by case")
      << TFiles{{uk, "1\r\n" + Block("q1", {longA + kKyiv, kLviv, kOdesa,
                                            longA.toUpper() + kKyivLower, kDnipro})}}
      << TExpectedList{{uk, 3, "answer-too-wide"},
                       {uk, 6, "similar-answers"},
                       {uk, 6, "answer-too-wide"}}
      << "";
  QTest::newRow("answer with 70000 trailing blanks")
      << TFiles{{uk, "1\r\n" + Block("q1", {kKyiv, kLviv, kOdesa, kKyiv + QByteArray(70000, ' '),
                                            kDnipro})}}
      << TExpectedList{{uk, 6, "similar-answers"}, {uk, 6, "answer-too-wide"}} << "";
  QTest::newRow("count after 70000 blanks and zeros")
      << TFiles{{uk, QByteArray(70000, ' ') + QByteArray(70000, '0') + "1\r\n" + CleanBlock()}}
      << TExpectedList{} << "count 1";
  QTest::newRow("count of 70000 digits")
      << TFiles{{uk, "1" + QByteArray(70000, '0') + "\r\n" + CleanBlock()}}
      << TExpectedList{{uk, 1, "count"}} << "'1000000000";
  QTest::newRow("hexadecimal count after 70000 zeros")
      << TFiles{{uk, "0x" + QByteArray(70000, '0') + "1\r\n" + CleanBlock()}} << TExpectedList{}
      << "count 0x000";
  QTest::newRow("Ukrainian only") << TFiles{{ru, {}}} << TExpectedList{{ru, 0, "one-language"}}
                                  << "\"Ru\"";
  QTest::newRow("no question file")
      << TFiles{{ru, {}}, {uk, {}}}
      << TExpectedList{{uk, 0, "no-question-file"}, {ru, 0, "no-question-file"}} << "";
}

void TestQuizToolCheck::findings() {
  QFETCH(TFiles, changes);
  QFETCH(TExpectedList, expected);
  QFETCH(QString, mentions);

  QTemporaryDir dir;
  for (const auto& [path, bytes] : Folder(changes))
    QVERIFY(WriteFileBytes(dir.filePath(path), bytes.toStdString()));
  const TRun run = RunTool({"check", dir.path()});

  QVERIFY2(Describe(run.Findings) == Describe(expected), qPrintable(run.Output));
  bool anyError = false;
  for (const QString& line : run.Output.split('\n')) anyError |= line.contains(": error: ");
  QCOMPARE(run.Status, anyError ? 1 : 0);
  if (!mentions.isEmpty())
    QVERIFY2(run.Output.contains(mentions), qPrintable(run.Output.left(4000)));
  // No line of a file, however long, floods the report.
  for (const QString& line : run.Output.split('\n'))
    QVERIFY2(line.size() < 1000, qPrintable(line.left(2000)));
}

// What stands in a file's place when it is no plain file, named as it is.
void TestQuizToolCheck::specialFiles_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("kind");  // "fifo", "socket", a link's target ("/dev/zero"), "loop"
  QTest::addColumn<TExpectedList>("expected");
  QTest::addColumn<QString>("mentions");

  const QString uk = "Ris/vopruk.txt", ru = "Ris/voprru.txt";
  QTest::newRow("pipe as the question file")
      << uk << "fifo" << TExpectedList{{uk, 0, "no-question-file"}, {ru, 0, "no-question-file"}}
      << "Ris/vopruk.txt is a named pipe (FIFO), not a file: the quiz shows \"Текстовий файл не "
         "знайдено!\"";
  QTest::newRow("socket as the question file")
      << uk << "socket" << TExpectedList{{uk, 0, "no-question-file"}, {ru, 0, "no-question-file"}}
      << "Ris/vopruk.txt is a socket, not a file";
  QTest::newRow("device as the question file")
      << uk << "/dev/null"
      << TExpectedList{{uk, 0, "no-question-file"}, {ru, 0, "no-question-file"}}
      << "Ris/vopruk.txt is a device, not a file";
  QTest::newRow("looping link as the question file")
      << uk << "loop" << TExpectedList{{uk, 0, "no-question-file"}, {ru, 0, "no-question-file"}}
      << "Ris/vopruk.txt is a symbolic link that leads round in a loop";
  QTest::newRow("pipe as the Russian file")
      << ru << "fifo" << TExpectedList{{ru, 0, "one-language"}}
      << "Ris/voprru.txt is a named pipe (FIFO), not a file: a pupil who ticks \"Ru\"";
  // Ris/Q1.jpeg lies beside it, but a device in the picture's own place is no misspelling.
  QTest::newRow("picture a link to /dev/zero")
      << "Ris/q1.jpg"
      << "/dev/zero" << TExpectedList{{uk, 2, "picture-missing"}, {ru, 2, "picture-missing"}}
      << "Ris/q1.jpg is a device, not a file";
  QTest::newRow("pipe as the picture")
      << "Ris/q1.jpg"
      << "fifo" << TExpectedList{{uk, 2, "picture-missing"}, {ru, 2, "picture-missing"}}
      << "Ris/q1.jpg is a named pipe (FIFO), not a file";
}

void TestQuizToolCheck::specialFiles() {
#ifdef _WIN32
  QSKIP("no named pipes, sockets or symbolic links in folders on Windows");
#else
  QFETCH(QString, path);
  QFETCH(QString, kind);
  QFETCH(TExpectedList, expected);
  QFETCH(QString, mentions);

  QTemporaryDir dir;
  TFiles files = Folder({{"Ris/Q1.jpeg", Jpeg(227, 209)}});
  files.erase(path);
  if (path == "Ris/vopruk.txt") files.erase("Ris/voprru.txt");
  for (const auto& [file, bytes] : files)
    QVERIFY(WriteFileBytes(dir.filePath(file), bytes.toStdString()));
  const QByteArray where = QFile::encodeName(dir.filePath(path));
  if (kind == "fifo") {
    QCOMPARE(::mkfifo(where.constData(), 0600), 0);
  } else if (kind == "socket") {
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Bound by a short name relative to the folder, as a socket's path is limited.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath("Ris")));
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s",
                  QFileInfo(path).fileName().toLatin1().constData());
    const int bound = ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    QDir::setCurrent(previous);
    ::close(handle);
    QCOMPARE(bound, 0);
  } else {
    const QByteArray target =
        kind == "loop" ? QFileInfo(path).fileName().toLatin1() : kind.toLatin1();
    QCOMPARE(::symlink(target.constData(), where.constData()), 0);
  }
  const TRun run = RunTool({"check", dir.path()});
  QVERIFY2(Describe(run.Findings) == Describe(expected), qPrintable(run.Output));
  QVERIFY2(run.Output.contains(mentions), qPrintable(run.Output));
  QVERIFY2(!run.Output.contains("did you mean"), qPrintable(run.Output));
#endif
}

// Another user swaps the question file and a picture for named pipes and back while check runs:
// check opens each file once, never waiting, so every run ends, whatever it then finds.
void TestQuizToolCheck::swappedForPipes() {
#ifdef _WIN32
  QSKIP("no named pipes in folders on Windows");
#else
  QTemporaryDir dir;
  for (const auto& [path, bytes] : Folder({}))
    QVERIFY(WriteFileBytes(dir.filePath(path), bytes.toStdString()));
  const QByteArray risFolder = QFile::encodeName(dir.filePath("Ris"));
  const int ris = ::open(risFolder.constData(), O_RDONLY | O_DIRECTORY);
  QVERIFY(ris >= 0);
  QCOMPARE(::mkfifoat(ris, "pipe1", 0600), 0);
  QCOMPARE(::mkfifoat(ris, "pipe2", 0600), 0);
  std::atomic<bool> stop{false};
  std::thread swapper([&] {
    while (!stop) {
      ::renameat2(ris, "vopruk.txt", ris, "pipe1", RENAME_EXCHANGE);
      ::renameat2(ris, "q1.jpg", ris, "pipe2", RENAME_EXCHANGE);
      ::usleep(50);
    }
  });
  const auto finish = qScopeGuard([&] {
    stop = true;
    swapper.join();
    ::close(ris);
  });
  for (int i = 0; i < 20; ++i) {
    const TRun run = RunTool({"check", dir.path()});
    QVERIFY2(run.Status >= 0, qPrintable(QString("run %1 did not end").arg(i + 1)));
  }
#endif
}

// A picture that lies outside the quiz folder shows, but the folder is not whole without it.
void TestQuizToolCheck::pictureOutsideFolder() {
  QTemporaryDir dir;
  const QString quiz = dir.filePath("quiz");
  for (const auto& [path, bytes] :
       Folder({{"Ris/vopruk.txt", "2\r\n" + CleanBlock() + CleanBlock("..\\..\\elsewhere")},
               {"Ris/voprru.txt", {}}}))
    QVERIFY(WriteFileBytes(quiz + "/" + path, bytes.toStdString()));
  QVERIFY(WriteFileBytes(dir.filePath("elsewhere.jpg"), Jpeg(227, 209).toStdString()));
  // A name that leaves Ris but stays in the quiz folder is whole with it.
  QVERIFY(WriteFileBytes(quiz + "/beside.jpg", Jpeg(227, 209).toStdString()));
  QVERIFY(
      WriteFileBytes(quiz + "/Ris/voprru.txt", ("1\r\n" + CleanBlock("..\\beside")).toStdString()));
  const TRun run = RunTool({"check", quiz});
  const QString uk = "Ris/vopruk.txt";
  QVERIFY2(Describe(run.Findings) == Describe({{uk, 8, "picture-outside"}}),
           qPrintable(run.Output));
  QVERIFY2(run.Output.contains("Ris/../../elsewhere.jpg lies outside the quiz folder, at " +
                               QDir::toNativeSeparators(
                                   QFileInfo(dir.filePath("elsewhere.jpg")).canonicalFilePath())),
           qPrintable(run.Output));
  QCOMPARE(run.Status, 0);
}

// check holds a line at a time, not the file: a 2 GB question file (sparse, one line of NUL
// bytes) is checked in far less address space than the file takes.
void TestQuizToolCheck::boundedMemory() {
#if defined(_WIN32)
  QSKIP("no address-space limit for a child on Windows");
#elif defined(__SANITIZE_ADDRESS__)
  QSKIP("AddressSanitizer reserves more address space than any limit leaves");
#else
  QTemporaryDir dir;
  for (const auto& [path, bytes] : Folder({{"Ris/voprru.txt", {}}}))
    QVERIFY(WriteFileBytes(dir.filePath(path), bytes.toStdString()));
  QFile big(dir.filePath("Ris/vopruk.txt"));
  QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(2LL << 30));
  big.close();
  const TRun run = RunTool({"check", dir.path()}, QString(), [](QProcess& process) {
    process.setChildProcessModifier([] {
      const rlimit limit{1536LL << 20, 1536LL << 20};
      ::setrlimit(RLIMIT_AS, &limit);
    });
  });
  QVERIFY2(Describe(run.Findings) ==
               Describe({{"Ris/vopruk.txt", 1, "count"}, {"Ris/voprru.txt", 0, "one-language"}}),
           qPrintable(run.Output.left(4000)));
  QCOMPARE(run.Status, 1);
#endif
}

void TestQuizToolCheck::statusWithoutRisFolder() {
  QTemporaryDir dir;
  QCOMPARE(RunTool({"check", dir.path()}).Status, 2);
  // Without a folder argument the current folder is checked.
  QVERIFY(WriteFileBytes(dir.filePath("Ris/vopruk.txt"), ("1\r\n" + CleanBlock()).toStdString()));
  QVERIFY(WriteFileBytes(dir.filePath("Ris/voprru.txt"), ("1\r\n" + CleanBlock()).toStdString()));
  QVERIFY(WriteFileBytes(dir.filePath("Ris/q1.jpg"), Jpeg(227, 209).toStdString()));
  const TRun run = RunTool({"check"}, dir.path());
  QCOMPARE(run.Status, 0);
  QVERIFY2(run.Output.contains("Ris/vopruk.txt: playable, 1 question, count 1"),
           qPrintable(run.Output));
}

void TestQuizToolCheck::sampleHasNoError() {
  const TRun run = RunTool({"check", QFINDTESTDATA("../sample")});
  QVERIFY2(run.Status == 0 && !run.Output.contains(": error: "), qPrintable(run.Output));
  QVERIFY2(run.Output.contains("Ris/vopruk.txt: playable") &&
               run.Output.contains("Ris/voprru.txt: playable"),
           qPrintable(run.Output));
}

QTEST_MAIN(TestQuizToolCheck)
#include "tst_quiztool_check.moc"
