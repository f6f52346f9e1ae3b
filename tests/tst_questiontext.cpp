// SPDX-License-Identifier: GPL-3.0-or-later
// The question's text in its picture: velmor-quiz's comment segment read by Qt's own JPEG
// reader as an independent decoder (the text, and pixels equal to the picture without it), a
// comment written by Qt's writer read by the quiz's decoder, and check's note on a picture
// that carries none.
#include "Check.h"
#include "QuestionText.h"
#include "platform/JPEGImage.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray QtJpeg(const QString& comment = QString()) {
  QImage image(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, 128));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  if (!comment.isEmpty()) writer.setText("velmor-question", comment);
  writer.write(image);
  return bytes;
}

QImageReader ReaderOf(QBuffer& buffer) {
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, "jpeg");
}

std::string HeaderText(const QByteArray& jpeg) {
  return ReadJPEGHeader(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                        size_t(jpeg.size()))
      .QuestionText;
}

}  // namespace

class TestQuestionText : public QObject {
  Q_OBJECT

private slots:
  void storedTextReadByAnotherDecoder_data();
  void storedTextReadByAnotherDecoder();
  void commentOfAnotherWriter();
  void checkNotesPicturesWithoutText();
};

void TestQuestionText::storedTextReadByAnotherDecoder_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("storedCharacters");
  QTest::newRow("one line") << "Яка столиця України?" << 20;
  QTest::newRow("two lines") << "Скільки буде 2 + 2?\nПодумай добре." << 34;
  // A segment holds 65533 bytes, 17 of them the marker: 32758 two-byte letters.
  QTest::newRow("longer than a segment") << QString(40000, QChar(0x0416)) << 32758;
  // 65516 bytes of text fill a segment; of more, a two-byte letter that would be cut in half
  // is left out whole.
  QTest::newRow("65515 bytes") << QString(65515, 'a') << 65515;
  QTest::newRow("65516 bytes") << QString(65516, 'a') << 65516;
  QTest::newRow("65517 bytes") << QString(65517, 'a') << 65516;
  QTest::newRow("65517 bytes, the last letter of two")
      << QString(65515, 'a') + QChar(0x0416) << 65515;
}

void TestQuestionText::storedTextReadByAnotherDecoder() {
  QFETCH(QString, text);
  QFETCH(int, storedCharacters);
  const QByteArray plain = QtJpeg();
  const QByteArray marked = WithQuestionText(plain, text);

  QBuffer plainBuffer(const_cast<QByteArray*>(&plain)),
      markedBuffer(const_cast<QByteArray*>(&marked));
  QImageReader plainReader = ReaderOf(plainBuffer);
  QImageReader markedReader = ReaderOf(markedBuffer);
  // Qt's reader gives a comment's text with its white space simplified.
  QCOMPARE(markedReader.text("velmor-question"), text.left(storedCharacters).simplified());
  const QImage before = plainReader.read();
  const QImage after = markedReader.read();
  QVERIFY2(!after.isNull(), qPrintable(markedReader.errorString()));
  QCOMPARE(after, before);
  QCOMPARE(QString::fromStdString(HeaderText(marked)), text.left(storedCharacters));
}

// Qt's writer stores "key: text" in a comment: the quiz reads its own key and no other.
void TestQuestionText::commentOfAnotherWriter() {
  QCOMPARE(HeaderText(QtJpeg("Хто кого ловить?")), std::string("Хто кого ловить?"));
  QCOMPARE(HeaderText(QtJpeg()), std::string());
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.setText("Description", "velmor question without its marker");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QVERIFY(QImageWriter(&buffer, "jpeg").write(image));
  QCOMPARE(HeaderText(bytes), std::string());
}

void TestQuestionText::checkNotesPicturesWithoutText() {
  QTemporaryDir dir;
  // Two questions in Windows-1251: q1 carries its text, q2 does not.
  QVERIFY(WriteFileBytes(dir.filePath("Ris/vopruk.txt"),
                         "2\r\nq1\r\nr\r\na\r\nb\r\nc\r\nd\r\nq2\r\nr\r\na\r\nb\r\nc\r\nd\r\n"));
  QVERIFY(WriteFileBytes(dir.filePath("Ris/q1.jpg"),
                         WithQuestionText(QtJpeg(), "Питання?").toStdString()));
  QVERIFY(WriteFileBytes(dir.filePath("Ris/q2.jpg"), QtJpeg().toStdString()));
  const TCheckReport report = CheckFolder(dir.path().toStdString());
  QStringList notes;
  for (const TFinding& f : report.Findings)
    if (f.Kind == "no-question-text")
      notes << QString("%1:%2 q%3 %4")
                   .arg(QString::fromStdString(f.File))
                   .arg(f.Line)
                   .arg(f.Question)
                   .arg(f.Severity == TSeverity::Note ? "note" : "not a note");
  QCOMPARE(notes, QStringList{"Ris/vopruk.txt:8 q2 note"});
  // A note counts as no warning (the small test pictures have the wrong proportions).
  int warnings = 0;
  for (const TFinding& f : report.Findings)
    warnings += f.File == report.Files.front().File && f.Severity == TSeverity::Warning;
  QCOMPARE(report.Files.front().Warnings, warnings);
}

QTEST_MAIN(TestQuestionText)
#include "tst_questiontext.moc"
