// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuestionFile.h"
#include "platform/Exceptions.h"
#include "platform/RunTime.h"
#include "support/QuizWindow.h"
#include "support/TestSupport.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

namespace {

// The length is passed along with the pointer, so zero bytes inside the array survive. The picture
// names with a NUL in them depend on this: a string built from the pointer alone would end at the
// first NUL.
std::string Bytes(const QByteArray& bytes) { return std::string(bytes.constData(), bytes.size()); }

// A path as the platform takes it: the file system's own bytes on Linux, UTF-8 on Windows.
std::string BytesOfPath(const QString& path) {
  // Both branches are compiled on every platform, and the constant picks one. The result goes to
  // the tested functions as plain bytes, while the tests go on using the QString to create and
  // change files.
  return Bytes(kPathsAreUtf8 ? path.toUtf8() : QFile::encodeName(path));
}

#ifdef _WIN32

// Windows names files in Unicode, with "\" between folders.
QString CannotName(const QByteArray& path) {
  // Returns the reason why a file of this name can't be created, which picturePath hands to QSKIP,
  // or an empty string if it can. The bytes must be valid UTF-8 because the two helpers below
  // decode them with fromUtf8, which would replace bad bytes and so name another file.
  if (!QByteArrayView(path).isValidUtf8())
    return "file names are Unicode on Windows: Windows-1251 bytes name no file";
  // A backslash would be taken as a folder separator, so "Ris/tema\q1.jpg" would become q1.jpg in
  // the folder tema, which is just the case its row must tell apart.
  if (path.contains('\\')) return "no backslash in a file name on Windows";
  return {};
}

// Creates an empty file with the folders on its way, or empties one that exists. mkpath also
// succeeds when the folders are already there, so several files may share "Ris". The file is
// closed as the QFile goes out of scope.
bool WriteRawFile(const QByteArray& path) {
  const QString name = QString::fromUtf8(path);
  QFile file(name);
  return QDir().mkpath(QFileInfo(name).path()) && file.open(QIODevice::WriteOnly);
}

// Deletes the file and then its folders from the innermost outwards: for "Ris/a/b/q1.jpg" it tries
// "Ris/a/b", "Ris/a" and "Ris". Failures are ignored on purpose of the walk: rmdir refuses a
// folder that still holds another file, and the call for that other file removes it later.
void RemoveRawFile(const QByteArray& path) {
  QFile::remove(QString::fromUtf8(path));
  // The loop must stop at index 0 or below: a further search would start from -1, which
  // lastIndexOf takes as the last character, and the walk would begin again.
  for (qsizetype slash = path.lastIndexOf('/'); slash > 0; slash = path.lastIndexOf('/', slash - 1))
    QDir().rmdir(QString::fromUtf8(path.left(slash)));
}

#else

// No row is skipped on this side: names reach the system calls as bytes, and a backslash is an
// ordinary character in them.
QString CannotName(const QByteArray&) { return {}; }

// Creates an empty file, and the folders on its way, under a path given as raw bytes: file
// names that are no valid UTF-8 cannot pass through QString.
bool WriteRawFile(const QByteArray& path) {
  // Makes one folder per slash, outermost first, since mkdir creates a single level: for
  // "Ris/a/b/q1.jpg" that is "Ris", "Ris/a" and "Ris/a/b". The path has to be relative, because a
  // slash at index 0 ends the loop before a folder is made.
  for (qsizetype slash = path.indexOf('/'); slash > 0; slash = path.indexOf('/', slash + 1)) {
    // A folder that exists is no failure: a row with two files meets "Ris" again on the second
    // one.
    if (::mkdir(path.left(slash).constData(), 0755) != 0 && errno != EEXIST) return false;
  }
  // O_TRUNC leaves a file that already exists empty, as the Windows variant does with WriteOnly.
  const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Zero is a valid descriptor, so the test is for a negative one. The descriptor is closed at
  // once, since the tests need the name and not the content.
  return handle >= 0 && ::close(handle) == 0;
}

// Removes such a file and then each of its folders that is left empty, which QTemporaryDir
// could not do for names it cannot decode.
void RemoveRawFile(const QByteArray& path) {
  ::unlink(path.constData());
  // Goes from the innermost folder outwards, because rmdir takes empty folders only. The result is
  // not looked at: "Ris" stays while a second file of the row is in it and goes with that file's
  // own call.
  for (qsizetype slash = path.lastIndexOf('/'); slash > 0; slash = path.lastIndexOf('/', slash - 1))
    ::rmdir(path.left(slash).constData());
}

#endif

}  // namespace

// Qt Test calls the private slots by name. A slot ending in _data fills a table, and the slot of
// the same name without that ending runs once per row, reading the row's columns with QFETCH by
// their exact names and types. Most tests write a file into a fresh temporary folder, pass its
// path as bytes to TQuestionFile, FileExists or PicturePath, and compare what comes back. StrToInt
// and InOutErrorText are also tested directly, without a file.
class TestQuestionFile : public QObject {
  Q_OBJECT

private slots:
  void init();

  void readLine_data();
  void readLine();
  void readLine_longLineWithEndingsAcrossChunks();
  void reopenStartsTheNewFile();
  void notOpen();
  void readsTheFileAsItWasWhenOpened();
  void readPictureName_data();
  void readPictureName();
  void readCountLine_data();
  void readCountLine();

  void strToInt_data();
  void strToInt();
  void strToInt_rejected_data();
  void strToInt_rejected();
  void strToInt_keepsLowEightBits();
  void strToInt_longLineQuotesItsBeginning_data();
  void strToInt_longLineQuotesItsBeginning();

  void openErrors_data();
  void openErrors();
  void inOutErrorText_data();
  void inOutErrorText();

  void fileExists_data();
  void fileExists();

  void picturePath_data();
  void picturePath();

private:
  QString WriteFixture(const QString& name, const QByteArray& bytes);

  // Owns the current row's folder. Replacing or destroying the pointer deletes the folder with its
  // content, so paths from WriteFixture must not be kept beyond the row.
  std::unique_ptr<QTemporaryDir> FDir;
};

// Qt Test runs this before each test function and again before each row. The assignment deletes
// the previous row's folder, so rows can all use the name q.txt without seeing one another's
// files.
void TestQuestionFile::init() {
  FDir = std::make_unique<QTemporaryDir>();
  QVERIFY(FDir->isValid());
}

// Writes the bytes unchanged under the row's folder and returns the full path. Called again with
// the same name in one row, it yields the same path.
QString TestQuestionFile::WriteFixture(const QString& name, const QByteArray& bytes) {
  const QString path = FDir->filePath(name);
  // Stops the whole run instead of failing one row: QVERIFY leaves a function with a plain return,
  // which one that returns a path can't use, and a test without its fixture would prove nothing.
  if (!WriteFileBytes(path, Bytes(bytes))) qFatal("cannot write fixture %s", qPrintable(path));
  return path;
}

// The rows fix the line rules together: LF alone ends a line, CR is dropped wherever it stands,
// and Ctrl-Z (0x1A) ends the line's text while the bytes after it are skipped up to the next LF.
// Blanks and all other bytes are kept. The column "lines" holds the lines expected before the end
// of the file.
void TestQuestionFile::readLine_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QByteArrayList>("lines");

  QTest::newRow("lf-endings") << QByteArray("12\nA\nB\n") << QByteArrayList{"12", "A", "B"};
  QTest::newRow("crlf-endings") << QByteArray("12\r\nA\r\nB\r\n") << QByteArrayList{"12", "A", "B"};
  // A CR by itself doesn't end a line: "A" and "B" join, and the break comes at the LF.
  QTest::newRow("lone-cr-dropped") << QByteArray("A\rB\nC") << QByteArrayList{"AB", "C"};
  QTest::newRow("cr-only-file-is-one-line") << QByteArray("A\rB\rC\r") << QByteArrayList{"ABC"};
  // The literal is split after \x1a because a hex escape takes every hex digit that follows, and C
  // and D are hex digits. The splits in other rows of this file have the same cause.
  QTest::newRow("ctrlz-mid-line") << QByteArray(
                                         "AB\x1a"
                                         "CD\r\nE\n")
                                  << QByteArrayList{"AB", "E"};
  // Once Ctrl-Z is met, neither a CR nor a second Ctrl-Z changes anything: "\rB\x1aC" is skipped
  // as a whole, and reading goes on with "D" after the LF.
  QTest::newRow("ctrlz-skips-lone-cr-and-second-ctrlz") << QByteArray(
                                                               "A\x1a\rB\x1a"
                                                               "C\nD")
                                                        << QByteArrayList{"A", "D"};
  QTest::newRow("ctrlz-at-end-is-empty-line") << QByteArray("A\n\x1a") << QByteArrayList{"A", ""};
  QTest::newRow("ctrlz-without-lf-at-end") << QByteArray(
                                                  "A\x1a"
                                                  "BC")
                                           << QByteArrayList{"A"};
  QTest::newRow("missing-final-lf") << QByteArray("A\nlast") << QByteArrayList{"A", "last"};
  QTest::newRow("blank-only-line-kept")
      << QByteArray("A\n   \n\nB\n") << QByteArrayList{"A", "   ", "", "B"};
  QTest::newRow("leading-trailing-blanks-kept") << QByteArray(" x \n") << QByteArrayList{" x "};
  // The three bytes of a UTF-8 byte order mark stay in front of the text. A number line that
  // begins with them is then refused by StrToInt, as its row "utf8-bom" shows.
  QTest::newRow("bom-bytes-kept") << QByteArray(
                                         "\xEF\xBB\xBF"
                                         "12\r\n")
                                  << QByteArrayList{
                                         "\xEF\xBB\xBF"
                                         "12"};
  // Bytes above 0x7F pass through without decoding. The byte 0xFF is worth a row of its own kind,
  // since as a signed char it equals EOF (-1) and a reader could take it for the end.
  QTest::newRow("cp1251-bytes-unchanged") << QByteArray("\xCF\xEE\xF7\xE0\xF2\xE8&\xFF\x01\n")
                                          << QByteArrayList{"\xCF\xEE\xF7\xE0\xF2\xE8&\xFF\x01"};
  // The list is empty, so the test goes straight to its reads past the end.
  QTest::newRow("empty-file") << QByteArray() << QByteArrayList{};
  QTest::newRow("only-lf") << QByteArray("\n") << QByteArrayList{""};
}

// Every file is read past its end a few times: the end reads as an empty line each time.
void TestQuestionFile::readLine() {
  QFETCH(QByteArray, content);
  QFETCH(QByteArrayList, lines);

  TQuestionFile file;
  // Opening is expected to succeed for the empty file too; an exception here fails the row.
  file.Open(BytesOfPath(WriteFixture("q.txt", content)));
  QVERIFY(file.IsOpen());
  for (const QByteArray& expected : lines)
    QCOMPARE(QByteArray::fromStdString(file.ReadLine()), expected);
  for (int i = 0; i < 3; ++i) QCOMPARE(file.ReadLine(), std::string());
  file.Close();
  QVERIFY(!file.IsOpen());
}

// A 10 MB line, then a CR LF pair and a Ctrl-Z tail that straddle the read buffer, so that
// state carried from one chunk to the next is exercised.
void TestQuestionFile::readLine_longLineWithEndingsAcrossChunks() {
  // The line has 10485760 bytes, far more than a reader would hold in one chunk.
  const int longLength = 10 * 1024 * 1024;
  QByteArray content(longLength, 'a');
  // Puts a CR at 4095, 69631 and so on, 160 in all, each on the last byte of a 4096-byte block.
  // The expected line is therefore 10485600 bytes long.
  for (int i = 4095; i < longLength; i += 65536) content[i] = '\r';
  QByteArray expectedLong;
  expectedLong.reserve(longLength);
  for (char c : content)
    if (c != '\r') expectedLong.append(c);
  // Ctrl-Z is followed by 204800 bytes to skip, so the reader has to remember that it is skipping
  // when it refills its buffer. Losing that would put some of the z bytes into a line.
  content += "\r\nB\x1a";
  content += QByteArray(200 * 1024, 'z');
  content += "\r\nC";

  TQuestionFile file;
  file.Open(BytesOfPath(WriteFixture("long.txt", content)));
  const std::string first = file.ReadLine();
  // The sizes are compared first, which gives a readable failure. The content is checked with
  // QVERIFY, which reports the expression and not ten megabytes of text.
  QCOMPARE(first.size(), size_t(expectedLong.size()));
  QVERIFY(first == Bytes(expectedLong));
  QCOMPARE(file.ReadLine(), std::string("B"));
  QCOMPARE(file.ReadLine(), std::string("C"));
  QCOMPARE(file.ReadLine(), std::string());
}

// Opening again drops the first file with its buffered bytes and reads the second from its start.
void TestQuestionFile::reopenStartsTheNewFile() {
  const std::string first = BytesOfPath(WriteFixture("first.txt", "1\n2\n3\n"));
  const std::string second = BytesOfPath(WriteFixture("second.txt", "x\ny"));

  TQuestionFile file;
  file.Open(first);
  QCOMPARE(file.ReadLine(), std::string("1"));
  // No Close comes in between. "2" and "3" of the first file are still unread here, and a buffer
  // left over would give "2" instead of "x".
  file.Open(second);
  QVERIFY(file.IsOpen());
  QCOMPARE(file.ReadLine(), std::string("x"));
  QCOMPARE(file.ReadLine(), std::string("y"));
  QCOMPARE(file.ReadLine(), std::string());
  // The first file was left after one line, yet it starts at "1" again: no position is remembered
  // per path.
  file.Open(first);
  QCOMPARE(file.ReadLine(), std::string("1"));
}

// Reading or closing without an open file fails with error 103, also after a failed open and
// after a close; a failed open leaves no file open.
void TestQuestionFile::notOpen() {
  const std::string path = BytesOfPath(WriteFixture("q.txt", "A\n"));
  // Checks IsOpen, ReadLine and Close on one object. A failed check inside returns from the lambda
  // alone, so the test is marked as failed but the later objects are still tried.
  auto expectNotOpen = [](TQuestionFile& file) {
    QVERIFY(!file.IsOpen());
    try {
      file.ReadLine();
      QFAIL("ReadLine did not throw");
    } catch (const EInOutError& error) {
      QCOMPARE(error.ErrorCode, 103);
      QCOMPARE(error.Message(), std::string("I/O error 103"));
    }
    try {
      file.Close();
      QFAIL("Close did not throw");
    } catch (const EInOutError& error) {
      QCOMPARE(error.ErrorCode, 103);
      QCOMPARE(error.Message(), std::string("I/O error 103"));
    }
  };

  TQuestionFile fresh;
  expectNotOpen(fresh);

  TQuestionFile closed;
  closed.Open(path);
  closed.Close();
  expectNotOpen(closed);

  // This object has a file open when the second Open fails. The check after it shows that the
  // first file is given up as well and can't be read on by mistake.
  TQuestionFile failed;
  failed.Open(path);
  const std::string missing = BytesOfPath(FDir->filePath("missing.txt"));
  QVERIFY_THROWS_EXCEPTION(EInOutError, failed.Open(missing));
  expectNotOpen(failed);
}

// Bytes written after the open are not read, whether they lengthen the last line or add
// lines: a file that another program keeps lengthening still ends. On Windows no one can
// write it meanwhile.
void TestQuestionFile::readsTheFileAsItWasWhenOpened() {
  // The last line has no LF on purpose: a reader that followed the growing file would return "BC"
  // and then "D" where "B" and the end are expected.
  const QString path = WriteFixture("q.txt", "1\nA\nB");
  TQuestionFile file;
  file.Open(BytesOfPath(path));
  QFile more(path);
#ifdef _WIN32
  // Windows lets no other program write the file while the quiz reads it.
  QVERIFY(!more.open(QIODevice::Append));
#else
  QVERIFY(more.open(QIODevice::Append));
  QVERIFY(more.write("C\nD\n") == 4);
  // QFile buffers what is written. Closing brings the bytes to the file before the first ReadLine,
  // without which the test could pass for the wrong reason.
  more.close();
#endif
  QCOMPARE(file.ReadLine(), std::string("1"));
  QCOMPARE(file.ReadLine(), std::string("A"));
  QCOMPARE(file.ReadLine(), std::string("B"));
  QCOMPARE(file.ReadLine(), std::string());
  QCOMPARE(file.ReadLine(), std::string());
}

// A picture name is read to its line's end; of a name longer than any path only one byte
// more than the longest path is kept, and PicturePath finds no file for it.
void TestQuestionFile::readPictureName_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<QByteArray>("kept");

  // The rows are built around kLongestPath and follow it if it changes.
  const qsizetype longest = qsizetype(kLongestPath);
  // The CR is dropped as in ReadLine, while the blanks around and inside the name stay, since they
  // may be part of a file's name.
  QTest::newRow("short") << QByteArray(" q 1 \r") << QByteArray(" q 1 ");
  QTest::newRow("as long as a path") << QByteArray(longest, 'p') << QByteArray(longest, 'p');
  QTest::newRow("one byte longer") << QByteArray(longest + 1, 'p') << QByteArray(longest + 1, 'p');
  // The two CRs stand right at the limit and take up none of it: the one extra byte that is kept
  // is the first "q". The remaining q bytes are read and thrown away.
  QTest::newRow("1 MB, carriage returns in it")
      << QByteArray(longest, 'p') + "\r\r" + QByteArray(1 << 20, 'q')
      << QByteArray(longest, 'p') + "q";
  // Ctrl-Z cuts the name at 100 bytes, and the megabyte behind it is skipped without counting as
  // part of a long name.
  QTest::newRow("Ctrl-Z before the limit")
      << QByteArray(100, 'p') + "\x1a" + QByteArray(1 << 20, 'q') << QByteArray(100, 'p');
}

void TestQuestionFile::readPictureName() {
  QFETCH(QByteArray, line);
  QFETCH(QByteArray, kept);

  TQuestionFile file;
  // The second line tells whether the whole first line was consumed. If the bytes beyond the limit
  // were left unread, the next ReadLine would return them instead of "next".
  file.Open(BytesOfPath(WriteFixture("q.txt", line + "\nnext\n")));
  const std::string name = file.ReadPictureName();
  QCOMPARE(name.size(), size_t(kept.size()));
  QVERIFY(name == Bytes(kept));
  QCOMPARE(file.ReadLine(), std::string("next"));
  // The one byte too many is what marks the name as too long. Cut to exactly the limit, it would
  // look like a complete name and could match a different file.
  if (name.size() > kLongestPath) QCOMPARE(PicturePath(name), std::string());
}

// Count lines longer than what is kept of them, each with its value or its message written
// out, as StrToInt gives them for the whole line.
void TestQuestionFile::readCountLine_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<int>("value");
  QTest::addColumn<QByteArray>("message");  // empty for a whole number

  // Each run is longer than the 4097 bytes that readCountLine allows to be kept, so the value or
  // the fault lies beyond what a plain cut would preserve.
  const QByteArray blanks(5000, ' '), zeros(5000, '0'), mb(1 << 20, ' ');
  const QByteArray tail = "' is not a valid integer value";
  // An empty message marks the row as one that must convert to the given value.
  auto number = [](const char* name, const QByteArray& line, int value) {
    QTest::newRow(name) << line << value << QByteArray();
  };
  // Builds the message for a refused line: the quoted first 300 bytes, the byte 0x85 for the part
  // left out, then the fixed ending. The value 0 is a filler that readCountLine doesn't look at
  // for these rows.
  auto rejected = [&](const char* name, const QByteArray& line, const QByteArray& quoted) {
    QTest::newRow(name) << line << 0 << "'" + quoted + "\x85" + tail;
  };
  number("short, kept as it is", "  12", 12);
  number("blanks, then 3", blanks + "3", 3);
  number("a megabyte of blanks, then 3", mb + "3", 3);
  number("blanks with carriage returns, then 3", blanks + "\r\r" + blanks + "3\r", 3);
  number("blanks, then 0", blanks + "0", 0);
  number("zeros, then 12", zeros + "12", 12);
  // The least number is accepted with its minus, although 2147483648 without it is over the limit,
  // so the sign has to survive the shortening.
  number("blanks, minus, zeros, the least number", blanks + "-" + zeros + "2147483648",
         int(INT32_MIN));
  number("blanks, plus, zeros, the greatest number", blanks + "+" + zeros + "2147483647",
         int(INT32_MAX));
  // At least one zero has to remain. With all of them dropped the text would be a lone "-", which
  // StrToInt refuses; the row "dollar and zeros only" guards the same for "$".
  number("minus and zeros only", "-" + zeros, 0);
  number("dollar, zeros, FF", "$" + zeros + "FF", 255);
  number("0x, zeros, 1f", "0x" + zeros + "1f", 31);
  // Eight hex digits fill 32 bits: FFFFFFFF is -1 as a signed number, and the minus in front turns
  // it into 1.
  number("blanks, minus, X, zeros, eight digits", blanks + "-X" + zeros + "FFFFFFFF", 1);
  number("dollar and zeros only", "$" + zeros, 0);
  rejected("blanks only", blanks, QByteArray(300, ' '));
  // A blank after the digits makes the line invalid, so it must not get lost with the leading
  // blanks, or the line would pass as 3.
  rejected("blanks, then 3 and a blank", blanks + "3 ", QByteArray(300, ' '));
  rejected("blanks, then a sign alone", blanks + "+", QByteArray(300, ' '));
  // Shortening the zeros to a single one would leave "0x1", a valid hex number, where the whole
  // line is refused.
  rejected("zeros, then x1", zeros + "x1", QByteArray(300, '0'));
  rejected("zeros past the greatest number", zeros + "2147483648", QByteArray(300, '0'));
  rejected("digits far past it", QByteArray(5000, '1'), QByteArray(300, '1'));
  // The quoted part is 300 bytes with the prefix counted in, hence 299 zeros after the "$". Nine
  // significant hex digits don't fit into 32 bits.
  rejected("dollar, zeros, nine digits", "$" + zeros + "100000000", "$" + QByteArray(299, '0'));
  // Here dropping all the zeros would leave " 1", which converts to 1, although the whole line is
  // no number.
  rejected("zeros, then a blank, then a digit", zeros + " 1", QByteArray(300, '0'));
  rejected("blanks, then Cyrillic", blanks + "\xE4\xE2\xE0", QByteArray(300, ' '));
}

void TestQuestionFile::readCountLine() {
  QFETCH(QByteArray, line);
  QFETCH(int, value);
  QFETCH(QByteArray, message);

  TQuestionFile file;
  file.Open(BytesOfPath(WriteFixture("q.txt", line + "\r\nnext\r\n")));
  const std::string kept = file.ReadCountLine();
  // However long the line is, what is kept has a fixed upper bound. "next" then shows that the
  // rest of the line was read past.
  QVERIFY(kept.size() <= 4097);
  QCOMPARE(file.ReadLine(), std::string("next"));
  // The whole line, without its carriage returns, as StrToInt takes it.
  std::string whole = Bytes(line);
  // StrToInt refuses a CR, whereas the reader drops it, so the two texts are comparable only after
  // this step.
  whole.erase(std::remove(whole.begin(), whole.end(), '\r'), whole.end());
  // The kept text and the whole line must give the same value or the same message. For a refused
  // long line the kept text therefore has to be over 300 bytes and begin with the same 300, or the
  // quotation would differ.
  for (const std::string& text : {kept, whole}) {
    if (message.isEmpty()) {
      QCOMPARE(StrToInt(text), int32_t(value));
      continue;
    }
    try {
      StrToInt(text);
      QFAIL("no EConvertError");
    } catch (const EConvertError& error) {
      QCOMPARE(QByteArray::fromStdString(error.Message()), message);
    }
  }
}

// The accepted form is: leading blanks, at most one sign, an optional hex prefix ($, x, X, 0x or
// 0X), then digits to the very end.
void TestQuestionFile::strToInt_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("value");

  QTest::newRow("decimal") << QByteArray("12") << 12;
  QTest::newRow("leading-blank") << QByteArray(" 12") << 12;
  QTest::newRow("leading-blanks") << QByteArray("   12") << 12;
  QTest::newRow("plus") << QByteArray("+12") << 12;
  QTest::newRow("minus") << QByteArray("-12") << -12;
  QTest::newRow("zero") << QByteArray("0") << 0;
  QTest::newRow("decimal-leading-zeros") << QByteArray("000000000000012") << 12;
  QTest::newRow("dollar") << QByteArray("$0C") << 12;
  QTest::newRow("0x") << QByteArray("0x0C") << 12;
  QTest::newRow("0X-lower-digits") << QByteArray("0X0c") << 12;
  QTest::newRow("x") << QByteArray("x1F") << 31;
  QTest::newRow("X-mixed-case") << QByteArray("X1f") << 31;
  // A hex number is taken as a 32-bit pattern: all bits set reads as -1, while the same amount in
  // decimal, 4294967295, would be over the limit.
  QTest::newRow("hex-all-ones-is-minus-one") << QByteArray("$FFFFFFFF") << -1;
  QTest::newRow("hex-sign-bit") << QByteArray("$80000000") << int(INT32_MIN);
  QTest::newRow("minus-hex") << QByteArray("-$1") << -1;
  // Negating the least 32-bit number gives the same number again, since +2147483648 can't be
  // represented.
  QTest::newRow("minus-hex-wraps") << QByteArray("-$80000000") << int(INT32_MIN);
  QTest::newRow("blank-sign-hex") << QByteArray(" +0x10") << 16;
  // Ten digits are written but two are significant. The limit of eight applies after the leading
  // zeros, in contrast to "$100000000" among the refused rows.
  QTest::newRow("hex-leading-zeros-not-counted") << QByteArray("$00000000FF") << 255;
  QTest::newRow("max") << QByteArray("2147483647") << int(INT32_MAX);
  QTest::newRow("min") << QByteArray("-2147483648") << int(INT32_MIN);
  QTest::newRow("300") << QByteArray("300") << 300;
  QTest::newRow("hex-1FF") << QByteArray("$1FF") << 511;
}

void TestQuestionFile::strToInt() {
  QFETCH(QByteArray, text);
  QFETCH(int, value);
  QCOMPARE(StrToInt(Bytes(text)), int32_t(value));
}

// The rows are near misses of the accepted form: a missing digit, a character in the wrong place,
// or a value just past a limit.
void TestQuestionFile::strToInt_rejected_data() {
  QTest::addColumn<QByteArray>("text");

  // Blanks are allowed in front but not behind.
  QTest::newRow("trailing-blank") << QByteArray("12 ");
  QTest::newRow("empty") << QByteArray("");
  QTest::newRow("blank-only") << QByteArray(" ");
  QTest::newRow("lone-plus") << QByteArray("+");
  QTest::newRow("lone-minus") << QByteArray("-");
  QTest::newRow("lone-dollar") << QByteArray("$");
  QTest::newRow("lone-0x") << QByteArray("0x");
  QTest::newRow("sign-lone-x") << QByteArray("-x");
  QTest::newRow("double-minus") << QByteArray("--1");
  QTest::newRow("plus-minus") << QByteArray("+-1");
  QTest::newRow("blank-after-sign") << QByteArray("- 1");
  // The sign belongs before the prefix: "-$1" is a number, "$-1" is not.
  QTest::newRow("sign-after-prefix") << QByteArray("$-1");
  // One above the greatest number, and the next row is one below the least. Decimal values are
  // refused there and don't wrap as hex ones do.
  QTest::newRow("above-max") << QByteArray("2147483648");
  QTest::newRow("below-min") << QByteArray("-2147483649");
  QTest::newRow("far-above-max") << QByteArray("99999999999999999999999999");
  QTest::newRow("nine-hex-digits") << QByteArray("$100000000");
  QTest::newRow("hex-not-digit") << QByteArray("$1G");
  QTest::newRow("decimal-with-hex-digit") << QByteArray("1A");
  QTest::newRow("inner-blank") << QByteArray("1 2");
  QTest::newRow("utf8-bom") << QByteArray(
      "\xEF\xBB\xBF"
      "12");
  QTest::newRow("decimal-point") << QByteArray("1.0");
  // A tab doesn't count as a leading blank.
  QTest::newRow("leading-tab") << QByteArray("\t12");
  // Removing CRs is the reader's part, so StrToInt treats one that is left as a wrong character.
  QTest::newRow("cr-left-in-text") << QByteArray("12\r");
}

void TestQuestionFile::strToInt_rejected() {
  QFETCH(QByteArray, text);
  try {
    StrToInt(Bytes(text));
    QFAIL("no EConvertError");
  } catch (const EConvertError& error) {
    // These texts are all short, so the message quotes them complete, with blanks and control
    // bytes as they were given.
    QCOMPARE(error.Message(), "'" + Bytes(text) + "' is not a valid integer value");
  }
}

// StrToInt returns the full 32-bit number, and the cast to uint8_t keeps its low byte: 300 is 256
// + 44 and gives 44, -1 gives 255, and $1FF is 511 = 256 + 255 and gives 255.
void TestQuestionFile::strToInt_keepsLowEightBits() {
  QCOMPARE(uint8_t(StrToInt("300")), uint8_t(44));
  QCOMPARE(uint8_t(StrToInt("-1")), uint8_t(255));
  QCOMPARE(uint8_t(StrToInt("$1FF")), uint8_t(255));
}

void TestQuestionFile::strToInt_longLineQuotesItsBeginning_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("quoted");

  const QByteArray ellipsis = "\x85";
  // 299 digits and an "x" make exactly 300 bytes. The "x" makes it invalid, and being the last
  // byte that fits, it shows whether the cut is off by one.
  const QByteArray longest = QByteArray(299, '7') + "x";
  QTest::newRow("300 bytes, whole") << longest << longest;
  QTest::newRow("301 bytes") << longest + "7" << longest + ellipsis;
  // The fault is the blank at byte 401, outside the quotation: the message shows the beginning of
  // the text and not the place that is wrong.
  QTest::newRow("digits, then a blank past the limit")
      << QByteArray(400, '1') + " " << QByteArray(300, '1') + ellipsis;
  // The cut counts bytes: 298 blanks leave room for two of the one-byte letters, and the third is
  // replaced by the ellipsis.
  QTest::newRow("blanks, then Cyrillic words") << QByteArray(298, ' ') + "\xE4\xE2\xE0 \xF1\xF2\xEE"
                                               << QByteArray(298, ' ') + "\xE4\xE2" + ellipsis;
  // Even ten megabytes of input give a quotation of 301 bytes, ellipsis included.
  QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'q') << QByteArray(300, 'q') + ellipsis;
}

void TestQuestionFile::strToInt_longLineQuotesItsBeginning() {
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, quoted);
  try {
    StrToInt(Bytes(text));
    QFAIL("no EConvertError");
  } catch (const EConvertError& error) {
    QCOMPARE(QByteArray::fromStdString(error.Message()),
             "'" + quoted + "' is not a valid integer value");
  }
}

// "kind" tells openErrors which path to build; the code and the text are what the exception must
// carry. The codes are the platform's own numbers, so the table is written once for each side.
void TestQuestionFile::openErrors_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("errorCode");
  QTest::addColumn<QString>("text");

#ifdef _WIN32
  // Windows' own codes: 2 file not found, 3 path not found, 32 sharing violation. A folder is
  // no question file, as on Linux.
  QTest::newRow("missing-file") << "missing" << 2 << "File not found";
  QTest::newRow("missing-folder") << "missing-folder" << 3 << "Invalid filename";
  QTest::newRow("folder-in-place-of-file") << "folder" << 2 << "File not found";
  QTest::newRow("path-through-file") << "through-file" << 3 << "Invalid filename";
  // A path past the system's length limit is not found as a path; Wine, which has no such
  // limit, finds no file of that name.
  if (RunsUnderWine())
    QTest::newRow("name-too-long") << "too-long" << 2 << "File not found";
  else
    QTest::newRow("name-too-long") << "too-long" << 3 << "Invalid filename";
  QTest::newRow("permission-denied") << "denied" << 5 << "File access denied";
  QTest::newRow("held-open-for-writing") << "held" << 32 << "I/O error 32";
#else
  QTest::newRow("missing-file") << "missing" << ENOENT << "File not found";
  // Linux reports a missing folder and a missing file with the same code, so the texts are equal
  // here, unlike on Windows.
  QTest::newRow("missing-folder") << "missing-folder" << ENOENT << "File not found";
  // The folder does exist, so "not found" is not the system's answer to opening it but the one
  // that Open gives for a path that is no file.
  QTest::newRow("folder-in-place-of-file") << "folder" << ENOENT << "File not found";
  QTest::newRow("path-through-file") << "through-file" << ENOTDIR << "Invalid filename";
  QTest::newRow("name-too-long") << "too-long" << ENAMETOOLONG << "Invalid filename";
  QTest::newRow("permission-denied") << "denied" << EACCES << "File access denied";
#endif
}

void TestQuestionFile::openErrors() {
  QFETCH(QString, kind);
  QFETCH(int, errorCode);
  QFETCH(QString, text);

  // Lets go of a file held open for writing as the row ends, failed or not.
  struct TRelease {
    ~TRelease() { ReleaseHeldFiles(); }
  } release;
  // Serves as the file to pass through, to lock or to hold open; the other kinds build their own
  // paths.
  const QString existing = WriteFixture("q.txt", "1\n");
  QString path;
  if (kind == "missing") {
    path = FDir->filePath("none.txt");
  } else if (kind == "missing-folder") {
    path = FDir->filePath("none/q.txt");
  } else if (kind == "folder") {
    path = FDir->filePath("Ris");
    QVERIFY(QDir().mkpath(path));
  } else if (kind == "through-file") {
    // Uses a regular file as if it were a folder, which the system refuses while walking the path.
    path = existing + "/q.txt";
  } else if (kind == "too-long") {
    // The name has 304 characters, above the 255 that common file systems allow for one name.
    path = FDir->filePath(QString(300, 'n') + ".txt");
  } else if (kind == "denied") {
    if (const QString why = CannotMake(Locked(existing, "1\n")); !why.isEmpty())
      QSKIP(qPrintable(why));
    // Root passes the permission check, so Open would succeed and the row would fail without
    // telling anything.
    if (RunsAsRoot()) QSKIP("root opens files regardless of their permissions");
    // An empty set of flags takes away every permission, the owner's included.
    QVERIFY(QFile::setPermissions(existing, QFileDevice::Permissions()));
    path = existing;
  } else if (kind == "held") {
    // Another program writes the file; the quiz lets no one write a file while it reads.
    QVERIFY(WriteFile(Held(existing, "1\n")));
    path = existing;
  }

  TQuestionFile file;
  try {
    file.Open(BytesOfPath(path));
    QFAIL("Open did not throw");
  } catch (const EInOutError& error) {
    QCOMPARE(error.ErrorCode, errorCode);
    QCOMPARE(QString::fromStdString(error.Message()), text);
  }
  // Reached after the expected exception: a failed Open must leave the object closed.
  QVERIFY(!file.IsOpen());
}

// A few numbers have a wording of their own, and the others fall back to "I/O error" with the
// number. Several numbers may share one text.
void TestQuestionFile::inOutErrorText_data() {
  QTest::addColumn<int>("errorNumber");
  QTest::addColumn<QString>("text");

#ifdef _WIN32
  QTest::newRow("ERROR_FILE_NOT_FOUND") << 2 << "File not found";
  QTest::newRow("ERROR_PATH_NOT_FOUND") << 3 << "Invalid filename";
  QTest::newRow("ERROR_TOO_MANY_OPEN_FILES") << 4 << "Too many open files";
  QTest::newRow("ERROR_ACCESS_DENIED") << 5 << "File access denied";
  QTest::newRow("ERROR_SHARING_VIOLATION") << 32 << "I/O error 32";
  // The numbers that Linux gives a second meaning (EPERM, ENFILE, ENAMETOOLONG) are other
  // errors on Windows.
  QTest::newRow("1") << 1 << "I/O error 1";
  QTest::newRow("23") << 23 << "I/O error 23";
  QTest::newRow("36") << 36 << "I/O error 36";
#else
  QTest::newRow("ENOENT") << ENOENT << "File not found";
  QTest::newRow("ENOTDIR") << ENOTDIR << "Invalid filename";
  QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Invalid filename";
  QTest::newRow("EMFILE") << EMFILE << "Too many open files";
  QTest::newRow("ENFILE") << ENFILE << "Too many open files";
  QTest::newRow("EACCES") << EACCES << "File access denied";
  QTest::newRow("EPERM") << EPERM << "File access denied";
  // The expected text is built from the constant, so the row doesn't depend on the number that a
  // platform gives it.
  QTest::newRow("EIO") << EIO << QString("I/O error %1").arg(EIO);
  // EISDIR has no wording of its own, while opening a folder is expected to report ENOENT and thus
  // "File not found".
  QTest::newRow("EISDIR") << EISDIR << QString("I/O error %1").arg(EISDIR);
#endif
}

void TestQuestionFile::inOutErrorText() {
  QFETCH(int, errorNumber);
  QFETCH(QString, text);
  QCOMPARE(QString::fromStdString(InOutErrorText(errorNumber)), text);
}

// Exists means here that the path leads to a file: a folder doesn't count, and a link counts as
// what it points to.
void TestQuestionFile::fileExists_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("exists");

  QTest::newRow("file") << "file" << true;
  QTest::newRow("empty-file") << "empty-file" << true;
  QTest::newRow("folder") << "folder" << false;
  QTest::newRow("missing") << "missing" << false;
  QTest::newRow("empty-path") << "empty-path" << false;
  QTest::newRow("link-to-file") << "link-to-file" << true;
  QTest::newRow("dangling-link") << "dangling-link" << false;
  QTest::newRow("nul-after-existing-path") << "nul-after-file" << false;
}

void TestQuestionFile::fileExists() {
  QFETCH(QString, kind);
  QFETCH(bool, exists);

  const QString file = WriteFixture("q.txt", "1\n");
  // Stays empty for the kind "empty-path", which has no branch below and tests exactly that.
  QString path;
  if (kind == "file") {
    path = file;
  } else if (kind == "empty-file") {
    path = WriteFixture("empty.jpg", QByteArray());
  } else if (kind == "folder") {
    path = FDir->filePath("Ris");
    QVERIFY(QDir().mkpath(path));
  } else if (kind == "missing") {
    path = FDir->filePath("none.txt");
  } else if (kind == "link-to-file") {
    // CannotMake gives a reason where links can't be created, and the row is then skipped instead
    // of failed.
    if (const QString why = CannotMake(Link("link.txt", {})); !why.isEmpty())
      QSKIP(qPrintable(why));
    path = FDir->filePath("link.txt");
    QVERIFY(QFile::link(file, path));
  } else if (kind == "dangling-link") {
    if (const QString why = CannotMake(Link("dangling.txt", {})); !why.isEmpty())
      QSKIP(qPrintable(why));
    path = FDir->filePath("dangling.txt");
    // The target none.txt is never created, so the link itself is on disk but leads nowhere.
    QVERIFY(QFile::link(FDir->filePath("none.txt"), path));
  }
  // The string carries its length, so the NUL and the ".jpg" behind it both reach FileExists.
  // Judged as a C string, the path would end at q.txt, which exists, and the answer would wrongly
  // be true.
  std::string bytes = BytesOfPath(path);
  // The path up to the NUL names a file, but no file's name holds a NUL.
  if (kind == "nul-after-file") bytes = BytesOfPath(file) + std::string(1, '\0') + ".jpg";
  QCOMPARE(FileExists(bytes), exists);
}

// Names are Windows-1251 bytes as a question file holds them; file names are the bytes on
// disk, UTF-8 where a copy from Windows made them, both written out literally.
void TestQuestionFile::picturePath_data() {
  // "files" are created below the row's folder, "name" is what the question file holds, and "path"
  // is the expected result, empty if no picture is found. A found path is "Ris/", the name with
  // "/" or "\" between folders, and ".jpg".
  QTest::addColumn<QByteArrayList>("files");
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QByteArray>("path");

  // The same word in both encodings: one byte per letter in Windows-1251, two in UTF-8.
  const QByteArray pytannia1251 = "\xEF\xE8\xF2\xE0\xED\xED\xFF";
  const QByteArray pytanniaUtf8 = "\xD0\xBF\xD0\xB8\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8F";
  // Ukrainian letters that lie outside the code page's two runs of Cyrillic: ґанок, їжак.
  const QByteArray ganok1251 = "\xB4\xE0\xED\xEE\xEA";
  const QByteArray ganokUtf8 = "\xD2\x91\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xBA";
  const QByteArray yizhak1251 = "\xBF\xE6\xE0\xEA";
  const QByteArray yizhakUtf8 = "\xD1\x97\xD0\xB6\xD0\xB0\xD0\xBA";
  const QByteArray tema1251 = "\xF2\xE5\xEC\xE0";
  const QByteArray temaUtf8 = "\xD1\x82\xD0\xB5\xD0\xBC\xD0\xB0";

  QTest::newRow("plain name") << QByteArrayList{"Ris/q1.jpg"} << QByteArray("q1")
                              << QByteArray("Ris/q1.jpg");
  QTest::newRow("missing") << QByteArrayList{"Ris/q1.jpg"} << QByteArray("q2") << QByteArray();
  // Windows matches file names whatever their case.
#ifdef _WIN32
  QTest::newRow("case differs") << QByteArrayList{"Ris/Q1.jpg"} << QByteArray("q1")
                                << QByteArray("Ris/q1.jpg");
#else
  // Case counts on this side, so Q1.jpg is not the picture of q1.
  QTest::newRow("case differs") << QByteArrayList{"Ris/Q1.jpg"} << QByteArray("q1") << QByteArray();
#endif
  QTest::newRow("Cyrillic name, file named in UTF-8")
      << QByteArrayList{"Ris/" + pytanniaUtf8 + ".jpg"} << pytannia1251
      << "Ris/" + pytanniaUtf8 + ".jpg";
  QTest::newRow("Ukrainian letters, file named in UTF-8")
      << QByteArrayList{"Ris/" + ganokUtf8 + yizhakUtf8 + ".jpg"} << ganok1251 + yizhak1251
      << "Ris/" + ganokUtf8 + yizhakUtf8 + ".jpg";
  // With no file under the UTF-8 name, the unconverted bytes are tried as well.
  QTest::newRow("Cyrillic name, file named in the raw bytes")
      << QByteArrayList{"Ris/" + pytannia1251 + ".jpg"} << pytannia1251
      << "Ris/" + pytannia1251 + ".jpg";
  // The files are listed with the raw one first, so the result comes from the order of the search
  // and not from the order of creation.
  QTest::newRow("Cyrillic name, both files: UTF-8 first")
      << QByteArrayList{"Ris/" + pytannia1251 + ".jpg", "Ris/" + pytanniaUtf8 + ".jpg"}
      << pytannia1251 << "Ris/" + pytanniaUtf8 + ".jpg";
  QTest::newRow("backslash is a subfolder")
      << QByteArrayList{"Ris/tema/q1.jpg"} << QByteArray("tema\\q1")
      << QByteArray("Ris/tema/q1.jpg");
  QTest::newRow("two levels of subfolders")
      << QByteArrayList{"Ris/a/b/q1.jpg"} << QByteArray("a\\b\\q1") << QByteArray("Ris/a/b/q1.jpg");
  QTest::newRow("Cyrillic subfolder and name in UTF-8")
      << QByteArrayList{"Ris/" + temaUtf8 + "/" + pytanniaUtf8 + ".jpg"}
      << tema1251 + "\\" + pytannia1251 << "Ris/" + temaUtf8 + "/" + pytanniaUtf8 + ".jpg";
  // If the subfolder holds no such file, a file whose own name contains the backslash is still
  // found.
  QTest::newRow("backslash kept in a file name, as before")
      << QByteArrayList{"Ris/tema\\q1.jpg"} << QByteArray("tema\\q1")
      << QByteArray("Ris/tema\\q1.jpg");
  // With both present, reading the backslash as a folder separator wins.
  QTest::newRow("subfolder before a backslashed file name")
      << QByteArrayList{"Ris/tema\\q1.jpg", "Ris/tema/q1.jpg"} << QByteArray("tema\\q1")
      << QByteArray("Ris/tema/q1.jpg");
  // The explicit length of 10 takes in the NUL after the nine characters. Cut at the NUL, the path
  // would lose the ".jpg" added to it and match the existing file; the expected result is no
  // picture.
  QTest::newRow("NUL after an existing picture's name")
      << QByteArrayList{"Ris/q01uk.jpg"} << QByteArray("q01uk.jpg\0", 10) << QByteArray();
  // Ten "../" and "etc/passwd" make 40 bytes, and the NUL is the 41st. The name must yield no
  // path, although its part before the NUL leads to a file elsewhere.
  QTest::newRow("NUL cutting a path out of Ris")
      << QByteArrayList{"Ris/q1.jpg"}
      << QByteArray("../../../../../../../../../../etc/passwd\0", 41) << QByteArray();
  // The literal is split because "\01" would be read as one octal escape. "Ris/q" exists, so a
  // search that stopped at the NUL would find it.
  QTest::newRow("NUL inside a name") << QByteArrayList{"Ris/q1.jpg", "Ris/q"}
                                     << QByteArray(
                                            "q\0"
                                            "1",
                                            3)
                                     << QByteArray();
}

void TestQuestionFile::picturePath() {
  QFETCH(QByteArrayList, files);
  QFETCH(QByteArray, name);
  QFETCH(QByteArray, path);

  for (const QByteArray& file : files) {
    // QSKIP returns from the test, so it has to come before the current folder is changed, which
    // is undone only at the end.
    if (const QString why = CannotName(file); !why.isEmpty()) QSKIP(qPrintable(why));
  }
  const QString previous = QDir::currentPath();
  // PicturePath gives paths relative to the current folder, beginning with "Ris/", so the row's
  // folder has to be the current one while files are made, searched and removed.
  QVERIFY(QDir::setCurrent(FDir->path()));
  for (const QByteArray& file : files) QVERIFY2(WriteRawFile(file), file.constData());
  const std::string found = PicturePath(Bytes(name));
  // The clean-up comes before the comparison, because a failing QCOMPARE returns at once and would
  // leave the files behind and the current folder changed for later tests.
  for (const QByteArray& file : files) RemoveRawFile(file);
  QDir::setCurrent(previous);
  QCOMPARE(QByteArray::fromStdString(found), path);
}

// Provides main, which runs the slots of the class. As the class is defined in a .cpp file, the
// code that moc generates for Q_OBJECT is included after it; without that include the program
// wouldn't link.
QTEST_MAIN(TestQuestionFile)
#include "tst_questionfile.moc"
