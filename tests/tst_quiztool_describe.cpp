// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz describe, run as the teacher runs it, on folders made by velmor-quiz make whose
// pictures had their question text taken out, as folders made before carry none. The texts
// read by OCR are compared with the source the pictures were drawn from; the texts stored by
// --apply are read back by Qt's JPEG reader and by a scan of the file's segments written here,
// and everything else in the file must stay as it was, byte for byte and pixel for pixel.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kPrefix = "velmor-question: ";

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  return WriteFileBytes(path, bytes.toStdString());
}

// Where a comment segment that carries a question's text lies in a JPEG file, and its text.
struct TSegment {
  qsizetype At = 0;
  qsizetype Size = 0;
  QByteArray Text;
};

// The question-text segments among the segments before the first scan, as the JPEG standard
// lays them out: FF, the marker, a two-byte big-endian length that counts itself.
QList<TSegment> QuestionSegments(const QByteArray& jpeg) {
  QList<TSegment> found;
  const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(jpeg[at]); };
  for (qsizetype at = 2; at + 4 <= jpeg.size() && byte(at) == 0xFF && byte(at + 1) != 0xDA;) {
    const qsizetype size = 2 + ((byte(at + 2) << 8) | byte(at + 3));
    const QByteArray data = jpeg.mid(at + 4, size - 4);
    if (byte(at + 1) == 0xFE && data.startsWith(kPrefix))
      found.push_back({at, size, data.mid(kPrefix.size())});
    at += size;
  }
  return found;
}

QByteArray WithoutQuestionSegments(QByteArray jpeg) {
  const QList<TSegment> segments = QuestionSegments(jpeg);
  for (auto s = segments.rbegin(); s != segments.rend(); ++s) jpeg.remove(s->At, s->Size);
  return jpeg;
}

// Makes a quiz of these questions (each with five made-up answers) into Folder with the real
// tool, then takes the question texts out of its pictures.
QString MakeOldQuiz(const QString& folder, const QString& language, const QStringList& questions) {
  QByteArray source;
  for (const QString& question : questions)
    source += "? " + question.toUtf8() + "\n+ A1\n- B2\n- C3\n- D4\n- E5\n\n";
  const QString sourcePath = folder + "/source-" + language + ".txt";
  if (!WriteBytes(sourcePath, source)) return "cannot write " + sourcePath;
  const TToolRun run = RunQuizTool({"make", sourcePath, folder, "--lang", language});
  if (run.Status != 0) return Describe(run);
  for (const QString& name : QDir(folder + "/Ris").entryList({language + "*.jpg"})) {
    const QString path = folder + "/Ris/" + name;
    if (!WriteBytes(path, WithoutQuestionSegments(ReadBytes(path)))) return "cannot write " + path;
  }
  return QString();
}

// The text lines under [Name] in a file that describe wrote, up to the next blank line, with
// the comment lines apart.
struct TDescribed {
  QStringList Comments;
  QString Text;
};

TDescribed DescribedEntry(const QString& file, const QString& name) {
  TDescribed entry;
  const QStringList lines = QString::fromUtf8(ReadBytes(file)).remove('\r').split('\n');
  const qsizetype start = lines.indexOf("[" + name + "]");
  QStringList text;
  for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
    (lines[i].startsWith('#') ? entry.Comments : text) << lines[i];
  entry.Text = text.join('\n');
  return entry;
}

// The words of a text, case and punctuation aside. Tesseract's Ukrainian data reads "ґ", the
// rarest letter of the language, as the "г" it was long written as; that counts as found.
QStringList Words(const QString& text) {
  return text.toLower()
      .replace(QChar(0x0491), QChar(0x0433))
      .split(QRegularExpression("[^\\p{L}\\p{N}]+"), Qt::SkipEmptyParts);
}

const char kNoOcr[] = "OCR is not available in this build";

}  // namespace

class TestQuizToolDescribe : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ"); }
  void ocrReadsMadePictures_data();
  void ocrReadsMadePictures();
  void listsTextsThePicturesCarry();
  void applyStoresTextsLeavingThePicture();
  void applyRefusesFileErrors_data();
  void applyRefusesFileErrors();
};

void TestQuizToolDescribe::ocrReadsMadePictures_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("questions");
  // Letters that only one of the two languages has (і ї є ґ, ы э ъ) show that each file's
  // pictures are read with their own language's data.
  QTest::newRow("Ukrainian, vopruk.txt")
      << "uk"
      << QStringList{"Яка річка тече через Київ?", "Скільки ніг має їжак, а скільки павук?",
                     "Що таке ґудзик, а хто такий єнот?"};
  QTest::newRow("Russian, voprru.txt")
      << "ru"
      << QStringList{"Какой объём у этого куба?", "Сколько щупалец у осьминога?",
                     "Почему мы видим молнию раньше, чем слышим гром?"};
}

void TestQuizToolDescribe::ocrReadsMadePictures() {
  QFETCH(QString, language);
  QFETCH(QStringList, questions);
  QTemporaryDir dir;
  const QString made = MakeOldQuiz(dir.path(), language, questions);
  QVERIFY2(made.isEmpty(), qPrintable(made));
  const TToolRun run = RunQuizTool({"describe", dir.path()});
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  // CI expects the Windows build alone to skip: Linux builds there have Tesseract.
  if (run.Out.contains(kNoOcr)) {
#ifdef _WIN32
    QSKIP("the Windows build of velmor-quiz has no Tesseract, so describe reads no picture by OCR");
#else
    QSKIP("velmor-quiz was built without Tesseract, so describe reads no picture by OCR");
#endif
  }
  const QString file = dir.filePath("questions-described.txt");
  QVERIFY2(run.Out.contains(QDir::toNativeSeparators(file)), qPrintable(run.Out));
  int words = 0, found = 0;
  for (int q = 0; q < questions.size(); ++q) {
    const QString name = QStringLiteral("%1%2").arg(language).arg(q + 1, 2, 10, QChar('0'));
    const TDescribed entry = DescribedEntry(file, name);
    QVERIFY2(entry.Comments.join('\n').contains("OCR"), qPrintable(name));
    const QStringList read = Words(entry.Text);
    QStringList missing;
    for (const QString& word : Words(questions[q])) {
      ++words;
      if (read.contains(word))
        ++found;
      else
        missing << word;
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(name + ": OCR read \"" + entry.Text + "\", without " + missing.join(", ")));
  }
  qInfo("%s: OCR found %d of the %d words of the source", qPrintable(language), found, words);
}

void TestQuizToolDescribe::listsTextsThePicturesCarry() {
  QTemporaryDir dir;
  const QByteArray source =
      "? Яка столиця України?\nПодумай добре.\n+ Київ\n- Львів\n- Одеса\n"
      "- Харків\n- Дніпро\n";
  QVERIFY(WriteBytes(dir.filePath("source.txt"), source));
  const TToolRun made = RunQuizTool({"make", dir.filePath("source.txt"), dir.filePath("quiz")});
  QVERIFY2(made.Status == 0, qPrintable(Describe(made)));
  const QString file = dir.filePath("texts.txt");
  const TToolRun run = RunQuizTool({"describe", "--output", file, dir.filePath("quiz")});
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  const TDescribed entry = DescribedEntry(file, "uk01");
  QCOMPARE(entry.Text, QString("Яка столиця України?\nПодумай добре."));
  QCOMPARE(entry.Comments, QStringList{"# the picture carries this text already"});

  // A second run would overwrite the teacher's corrections: it refuses and leaves the file.
  QVERIFY(WriteBytes(file, "[uk01]\nЯка столиця України?\n"));
  const TToolRun again = RunQuizTool({"describe", "--output", file, dir.filePath("quiz")});
  QCOMPARE(again.Status, 2);
  QVERIFY2(again.Err.contains("exists already"), qPrintable(Describe(again)));
  QCOMPARE(ReadBytes(file), QByteArray("[uk01]\nЯка столиця України?\n"));
}

void TestQuizToolDescribe::applyStoresTextsLeavingThePicture() {
  QTemporaryDir dir;
  const QString made = MakeOldQuiz(dir.path(), "uk", {"Перше питання?", "Друге?", "Третє?"});
  QVERIFY2(made.isEmpty(), qPrintable(made));
  const QString ris = dir.filePath("Ris/");
  QByteArray before[3];
  QImage pixels[3];
  for (int i = 0; i < 3; ++i) {
    before[i] = ReadBytes(ris + QStringLiteral("uk0%1.jpg").arg(i + 1));
    pixels[i] = QImage(ris + QStringLiteral("uk0%1.jpg").arg(i + 1));
    QVERIFY(!pixels[i].isNull());
  }
  const QStringList files = QDir(ris).entryList(QDir::Files | QDir::Hidden);

  // As Notepad saves it: a byte-order mark and CR LF line ends.
  const QByteArray first =
      "\xEF\xBB\xBF# corrected\r\n[uk01]\r\nЯка столиця\r\nУкраїни?\r\n\r\n"
      "[uk02]\r\nСкільки буде 2 + 2?\r\n\r\n[uk03]\r\n# left empty\r\n";
  QVERIFY(WriteBytes(dir.filePath("first.txt"), first));
  const TToolRun run = RunQuizTool({"describe", "--apply", dir.filePath("first.txt"), dir.path()});
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  QVERIFY2(run.Out.contains(QDir::toNativeSeparators("Ris/uk03.jpg") + ": skipped"),
           qPrintable(run.Out));
  // Stored again over the text of the first run: the picture carries the new text alone.
  QVERIFY(WriteBytes(dir.filePath("second.txt"), "[uk02]\nСкільки буде 3 + 3?\n"));
  const TToolRun again =
      RunQuizTool({"describe", "--apply", dir.filePath("second.txt"), dir.path()});
  QVERIFY2(again.Status == 0, qPrintable(Describe(again)));

  const QString expected[] = {"Яка столиця\nУкраїни?", "Скільки буде 3 + 3?", QString()};
  for (int i = 0; i < 3; ++i) {
    const QString path = ris + QStringLiteral("uk0%1.jpg").arg(i + 1);
    const QByteArray after = ReadBytes(path);
    const QList<TSegment> segments = QuestionSegments(after);
    QCOMPARE(segments.size(), expected[i].isEmpty() ? 0 : 1);
    if (!segments.isEmpty()) QCOMPARE(QString::fromUtf8(segments[0].Text), expected[i]);
    QCOMPARE(WithoutQuestionSegments(after), before[i]);
    QImageReader reader(path);
    // Qt's reader gives a comment's text with its white space simplified.
    QCOMPARE(reader.text("velmor-question"), expected[i].simplified());
    QCOMPARE(reader.read(), pixels[i]);
  }
  // The new pictures were renamed over the old ones: nothing is left beside them.
  QCOMPARE(QDir(ris).entryList(QDir::Files | QDir::Hidden), files);
}

void TestQuizToolDescribe::applyRefusesFileErrors_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("says");
  QTest::newRow("unknown picture name")
      << QByteArray("[uk01]\nПерше?\n\n[uk07]\nСьоме?\n") << 4 << "no picture Ris/uk07.jpg";
  QTest::newRow("text before the first name")
      << QByteArray("# texts\nПерше?\n[uk01]\nПерше?\n") << 2 << "before the first picture name";
  QTest::newRow("saved as Windows-1251")
      << QByteArray("[uk01]\n\xCF\xE5\xF0\xF8\xE5?\n") << 2 << "not UTF-8";
  QTest::newRow("a name twice") << QByteArray("[uk01]\nПерше?\n[uk01]\nЩе раз?\n") << 3
                                << "[uk01] again";
}

void TestQuizToolDescribe::applyRefusesFileErrors() {
  QFETCH(QByteArray, file);
  QFETCH(int, line);
  QFETCH(QString, says);
  QTemporaryDir dir;
  const QString made = MakeOldQuiz(dir.path(), "uk", {"Перше питання?"});
  QVERIFY2(made.isEmpty(), qPrintable(made));
  const QByteArray before = ReadBytes(dir.filePath("Ris/uk01.jpg"));
  const QString texts = dir.filePath("texts.txt");
  QVERIFY(WriteBytes(texts, file));
  const TToolRun run = RunQuizTool({"describe", "--apply", texts, dir.path()});
  QCOMPARE(run.Status, 1);
  const QString where = texts + ":" + QString::number(line) + ": error: ";
  QVERIFY2(run.Err.contains(where) && run.Err.contains(says), qPrintable(Describe(run)));
  // One error in the file, and no picture is changed.
  QCOMPARE(ReadBytes(dir.filePath("Ris/uk01.jpg")), before);
}

QTEST_MAIN(TestQuizToolDescribe)
#include "tst_quiztool_describe.moc"
