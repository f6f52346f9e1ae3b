// SPDX-License-Identifier: GPL-3.0-or-later
// velmor-quiz keeps what it says: a write that fails, a full disk or a killed run never leave
// a quiz that looks made and is not; limits come before any work; every error of a source
// comes in one run; phone photos up to the quiz's own limit are taken. The tool runs as the
// teacher runs it; its pictures are written by libjpeg's compressor through the tests' writer.
#include "support/JpegWriter.h"
#include "support/TestSupport.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#endif
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>

namespace {

bool WriteText(const QString& path, const QByteArray& bytes) {
  return WriteFileBytes(path, bytes.toStdString());
}

QByteArray Bytes(const TJpegBytes& jpeg) {
  return QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
}

// A source of the given number of questions, each with its own text and five answers.
QByteArray Questions(int count, const QByteArray& tag = "") {
  QByteArray source;
  for (int i = 1; i <= count; ++i)
    source += "? Питання " + tag + QByteArray::number(i) +
              "\n+ Так\n- Ні\n- Можливо\n- Ніколи\n- Завжди\n\n";
  return source;
}

// Every file below a folder with its bytes, to tell a quiz left as it was.
QMap<QString, QByteArray> Contents(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(folder).relativeFilePath(path)] = ReadBytes(path);
  }
  return files;
}

QStringList WorkFolders(const QString& folder) {
  return QDir(folder).entryList({".velmor-quiz-*"}, QDir::Dirs | QDir::Hidden);
}

}  // namespace

class TestQuizToolPromises : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY2(!qEnvironmentVariable("VELMOR_QUIZ").isEmpty(), "VELMOR_QUIZ"); }
#ifndef _WIN32
  void failedWriteKeepsPreviousQuiz_data();
  void failedWriteKeepsPreviousQuiz();
#endif
  void killedRunIsCleanedUp();
  void cutPictureIsFound_data();
  void cutPictureIsFound();
  void limitsComeFirst_data();
  void limitsComeFirst();
  void everyErrorInOneRun();
  void errorsAreCapped();
  void phonePhotos_data();
  void phonePhotos();
#ifndef _WIN32
  void launcherNamesInstalledFiles();
#endif
  void messages_data();
  void messages();
};

#ifndef _WIN32
void TestQuizToolPromises::failedWriteKeepsPreviousQuiz_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("error");
  QTest::newRow("file-size limit of 4 KB") << "limit"
                                           << "a file-size limit";
  QTest::newRow("full disk") << "full"
                             << "the disk is full";
}

// The second make of a quiz fails on its writes; the first quiz must stay whole, and nothing
// may claim that the second was made.
void TestQuizToolPromises::failedWriteKeepsPreviousQuiz() {
  QFETCH(QString, fault);
  QFETCH(QString, error);
  QTemporaryDir dir;
  const QString disk = dir.filePath("disk");
  QVERIFY(QDir().mkpath(disk));
  bool mounted = false;
  if (fault == "full") {
    if (::geteuid() != 0) QSKIP("a small disk of its own needs root to mount");
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=200k") != 0)
      QSKIP("tmpfs cannot be mounted here");
    mounted = true;
  }
  const auto unmount = qScopeGuard([&] {
    if (mounted) ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
  });
  QVERIFY(WriteText(dir.filePath("quiz.txt"), Questions(2)));
  const QString quiz = disk + "/quiz";
  const TToolRun first = RunQuizTool({"make", dir.filePath("quiz.txt"), quiz});
  QVERIFY2(first.Status == 0, qPrintable(Describe(first)));
  const QMap<QString, QByteArray> before = Contents(quiz);

  QVERIFY(WriteText(dir.filePath("quiz.txt"), Questions(40, "нове ")));
  QProcess process;
  if (fault == "limit") {
    process.setChildProcessModifier([] {
      const rlimit limit{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
  } else {
    // All but a few kilobytes of the disk are taken.
    QFile filler(disk + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QVERIFY(filler.resize(filler.size() - 6 * 1024));
  }
  process.start(qEnvironmentVariable("VELMOR_QUIZ"), {"make", dir.filePath("quiz.txt"), quiz});
  const TToolRun second = FinishedToolRun(process);
  QVERIFY2(second.Status == 2 && second.Err.contains(error) && !second.Out.contains("checked"),
           qPrintable(Describe(second)));
  QVERIFY2(second.Err.contains(quiz + "/Ris/") && !second.Err.contains(".velmor-quiz-"),
           qPrintable(Describe(second)));
  QCOMPARE(Contents(quiz), before);
  QCOMPARE(WorkFolders(quiz), QStringList());
}
#endif

// A make killed while it draws leaves its work folder behind, and the previous quiz as it was;
// the next make removes that folder, but not one the tool did not make.
void TestQuizToolPromises::killedRunIsCleanedUp() {
  QTemporaryDir dir;
  const QString quiz = dir.filePath("quiz");
  QVERIFY(WriteText(dir.filePath("quiz.txt"), Questions(2)));
  QCOMPARE(RunQuizTool({"make", dir.filePath("quiz.txt"), quiz}).Status, 0);
  const QMap<QString, QByteArray> before = Contents(quiz + "/Ris");
  QVERIFY(QDir().mkpath(quiz + "/.velmor-quiz-mine"));

  QVERIFY(WriteText(dir.filePath("long.txt"), Questions(255)));
  QProcess process;
  process.start(qEnvironmentVariable("VELMOR_QUIZ"), {"make", dir.filePath("long.txt"), quiz});
  // Killed once its first pictures are on the disk.
  const auto picturesWritten = [&] {
    for (const QString& work : WorkFolders(quiz))
      if (QDir(quiz + "/" + work + "/Ris").entryList({"uk*.jpg"}).size() >= 3) return true;
    return false;
  };
  QTRY_VERIFY_WITH_TIMEOUT(picturesWritten(), 60000);
  process.kill();
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(Contents(quiz + "/Ris"), before);
  QCOMPARE(WorkFolders(quiz).size(), 2);

  const TToolRun next = RunQuizTool({"make", dir.filePath("quiz.txt"), quiz});
  QVERIFY2(next.Status == 0, qPrintable(Describe(next)));
  QCOMPARE(WorkFolders(quiz), QStringList{".velmor-quiz-mine"});
  QCOMPARE(QDir(quiz).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestQuizToolPromises::cutPictureIsFound_data() {
  QTest::addColumn<bool>("progressive");
  QTest::addColumn<double>("kept");
  QTest::addColumn<bool>("cut");
  QTest::newRow("baseline, whole") << false << 1.0 << false;
  QTest::newRow("baseline, cut to a third") << false << 0.33 << true;
  QTest::newRow("progressive, whole") << true << 1.0 << false;
  QTest::newRow("progressive, cut to a half") << true << 0.5 << true;
  // All of its data is there, and the quiz shows it whole: a warning of its own says so.
  QTest::newRow("baseline, end marker missing") << false << -2.0 << false;
}

void TestQuizToolPromises::cutPictureIsFound() {
  QFETCH(bool, progressive);
  QFETCH(double, kept);
  QFETCH(bool, cut);
  QImage picture(227, 209, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, (x * y) & 255));
  TJpegOptions options;
  options.Progressive = progressive;
  QByteArray jpeg = Bytes(EncodeJpeg(picture, options));
  if (kept < 0)
    jpeg.chop(2);
  else
    jpeg.truncate(qsizetype(jpeg.size() * kept));
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("Ris/vopruk.txt"), "1\r\nq1\r\na\r\nb\r\nc\r\nd\r\ne\r\n"));
  QVERIFY(WriteText(dir.filePath("Ris/q1.jpg"), jpeg));
  const TToolRun run = RunQuizTool({"check", dir.path()});
  QVERIFY2(run.Status == (cut ? 1 : 0), qPrintable(Describe(run)));
  QVERIFY2(run.Out.contains("Ris/vopruk.txt:2: question 1: error: Ris/q1.jpg: the picture's data "
                            "ends early") == cut,
           qPrintable(Describe(run)));
}

void TestQuizToolPromises::limitsComeFirst_data() {
  QTest::addColumn<QByteArray>("source");
  QTest::addColumn<QString>("error");
  QTest::newRow("50 MB source") << QByteArray(50 * 1024 * 1024, 'a')
                                << "quiz.txt: error: the source has 51200 KB";
  QTest::newRow("3000 questions") << Questions(3000)
                                  << "quiz.txt:1786: error: question 256 of 3000: the quiz "
                                     "counts its questions in 8 bits, up to 255";
}

// The limit is told before anything is drawn or written: not even the quiz folder is made.
void TestQuizToolPromises::limitsComeFirst() {
  QFETCH(QByteArray, source);
  QFETCH(QString, error);
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), source));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QVERIFY2(run.Status == 1 && run.Err.startsWith(dir.filePath(error)), qPrintable(Describe(run)));
  QVERIFY(!QFileInfo::exists(dir.filePath("quiz")));
}

// Errors of every kind, in questions far apart, come in one run, each with its line and
// column; the variation selector after "☀" is no error of its own.
void TestQuizToolPromises::everyErrorInOneRun() {
  QTemporaryDir dir;
  QByteArray source = "? Яка погода?\n+ \xE2\x98\x80\xEF\xB8\x8F\n- b\n- c\n- d\n- e\n\n";
  source += Questions(10);
  source += "? Три відповіді\n+ a\n- b\n- c\n- d\n\n";
  source += "? 汉字\n+ a\n- b\n- c\n- d\n- e\n\n";
  source += "? Широка\n+ a\n- b\n- WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n- d\n- e\n\n";
  source += "? Та сама\n+ a\n- b\n- a\n- d\n- e\n";
  QVERIFY(WriteText(dir.filePath("quiz.txt"), source));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QCOMPARE(run.Status, 1);
  const QString path = dir.filePath("quiz.txt");
  const QStringList expected = {
      path + ":2:3: error: \"☀\" (U+2600) is not in Windows-1251",
      path + ":78: error: this question has 3 wrong answers",
      path + ":84:3: error: \"汉\" (U+6C49) is not in the font of the picture",
      path + ":84:4: error: \"字\" (U+5B57) is not in the font of the picture",
      path + ":94: question 14: error: the answer is",
      path + ":101: question 15: error: the right answer \"a\" again among the wrong ones",
  };
  const QStringList lines = run.Err.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), expected.size());
  for (int i = 0; i < expected.size(); ++i)
    QVERIFY2(lines[i].startsWith(expected[i]), qPrintable(Describe(run)));
  QVERIFY2(!run.Err.contains("U+FE0F"), qPrintable(Describe(run)));
}

void TestQuizToolPromises::errorsAreCapped() {
  QTemporaryDir dir;
  QByteArray source;
  for (int i = 0; i < 60; ++i) source += "? Q\n+ a\n- b\n- c\n- d\n\n";
  QVERIFY(WriteText(dir.filePath("quiz.txt"), source));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  QCOMPARE(run.Status, 1);
  const QStringList lines = run.Err.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 51);
  QVERIFY2(lines[49].startsWith(dir.filePath("quiz.txt") + ":295: error: this question has 3"),
           qPrintable(lines[49]));
  QCOMPARE(lines[50], QString("velmor-quiz: and 10 more errors"));
}

void TestQuizToolPromises::phonePhotos_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("claimed");
  QTest::addColumn<QString>("error");
  QTest::newRow("48 MP, 8000 x 6000") << QSize(8000, 6000) << QSize() << QString();
  QTest::newRow("108 MP, 12000 x 9000") << QSize(12000, 9000) << QSize() << QString();
  QTest::newRow("beyond the limit, 16400 x 12300")
      << QSize(160, 123) << QSize(16400, 12300)
      << "error: cannot read the picture %1: the photo is 16400 × 12300 pixels; the largest "
         "that the quiz shows is 16384 × 12288";
}

// A photo as phones take them: the left half red, the right half blue, which the made picture
// must show in the same order.
void TestQuizToolPromises::phonePhotos() {
  QFETCH(QSize, size);
  QFETCH(QSize, claimed);
  QFETCH(QString, error);
  TJpegOptions options;
  options.Quality = 50;
  TJpegBytes jpeg = EncodeJpeg(size.width(), size.height(), options, [&](int, unsigned char* row) {
    for (int x = 0; x < size.width(); ++x) {
      const bool left = x < size.width() / 2;
      row[3 * x] = left ? 255 : 0;
      row[3 * x + 1] = 0;
      row[3 * x + 2] = left ? 0 : 255;
    }
  });
  if (claimed.isValid()) jpeg = WithJpegFrameSize(jpeg, claimed.width(), claimed.height());
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("photo.jpg"), Bytes(jpeg)));
  jpeg = {};
  QVERIFY(WriteText(dir.filePath("quiz.txt"),
                    "? Який колір?\npicture: photo.jpg\n+ a\n- b\n- c\n- d\n- e\n"));
  const TToolRun run = RunQuizTool({"make", dir.filePath("quiz.txt"), dir.filePath("quiz")});
  if (!error.isEmpty()) {
    // The picture's path as the system writes it.
    const QString photo = QDir::toNativeSeparators(dir.filePath("photo.jpg"));
    QVERIFY2(run.Status == 1 && run.Err.contains(error.arg(photo)), qPrintable(Describe(run)));
    return;
  }
  QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
  const QImage picture(dir.filePath("quiz/Ris/uk01.jpg"));
  QRect red, blue;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) red |= QRect(x, y, 1, 1);
      if (c.blue() > 200 && c.red() < 60 && c.green() < 60) blue |= QRect(x, y, 1, 1);
    }
  }
  QVERIFY2(red.width() > 20 && blue.width() > 20 && red.right() < blue.left(),
           qPrintable(QString("red %1 wide, blue %2 wide").arg(red.width()).arg(blue.width())));
}

#ifndef _WIN32
// The menu entry names the icon as the install lays it out, and starts the installed velmor
// when one is on the path; without one, the built velmor, with a note that it needs the build.
void TestQuizToolPromises::launcherNamesInstalledFiles() {
  QTemporaryDir dir;
  QVERIFY(WriteText(dir.filePath("quiz.txt"), Questions(1)));
  QVERIFY(WriteText(dir.filePath("bin/velmor"), "#!/bin/sh\n"));
  QVERIFY(QFile::setPermissions(dir.filePath("bin/velmor"),
                                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QString built = QFileInfo(qEnvironmentVariable("VELMOR_QUIZ")).canonicalPath() + "/velmor";
  for (const bool installed : {true, false}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dir.filePath(installed ? "with" : "without"));
    environment.insert("PATH",
                       installed ? dir.filePath("bin") + ":/usr/bin:/bin" : "/usr/bin:/bin");
    const TToolRun run = RunQuizTool(
        {"make", "--launcher", dir.filePath("quiz.txt"), dir.filePath("quiz")}, environment);
    QVERIFY2(run.Status == 0, qPrintable(Describe(run)));
    const QString applications =
        dir.filePath(installed ? "with/applications" : "without/applications");
    const QStringList entries = QDir(applications).entryList(QDir::Files);
    QCOMPARE(entries.size(), 1);
    const QString entry = QString::fromUtf8(ReadBytes(applications + "/" + entries[0]));
    const QString program = installed ? dir.filePath("bin/velmor") : built;
    QVERIFY2(entry.contains("\nIcon=org.velmor.velmor\n") &&
                 entry.contains("\nExec=\"" + program + "\"\n"),
             qPrintable(entry));
    QVERIFY2(run.Out.contains("in the build folder") == !installed, qPrintable(Describe(run)));
  }
}

#endif

void TestQuizToolPromises::messages_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QString>("absent");
#ifndef _WIN32
  // On Windows the system names the path with its own separators.
  QTest::newRow("target is a file")
      << "make-into-file" << Questions(1)
      << "velmor-quiz: cannot make the folder %1/file/quiz: %1/file is a file, not a folder"
      << "";
#endif
  QTest::newRow("UTF-16 source")
      << "make" << QByteArray("\xFF\xFE?\0 \0Q\0\n\0", 10)
      << "%1/quiz.txt:1: error: the source is UTF-16 text (what Notepad calls \"Unicode\"); save "
         "it as UTF-8"
      << "";
  QTest::newRow("question file saved as UTF-8")
      << "check"
      << QByteArray("1\r\nq1\r\nКиїв\r\nЛьвів — західна столиця\r\nОдеса\r\nХарків\r\nДніпро\r\n")
      << "Ris/vopruk.txt:3: error: the file is UTF-8 text"
      << "[answer-too-wide]";
}

void TestQuizToolPromises::messages() {
  QFETCH(QString, command);
  QFETCH(QByteArray, input);
  QFETCH(QString, expected);
  QFETCH(QString, absent);
  QTemporaryDir dir;
  TToolRun run;
  if (command == "check") {
    QVERIFY(WriteText(dir.filePath("Ris/vopruk.txt"), input));
    QImage picture(227, 209, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(WriteText(dir.filePath("Ris/q1.jpg"), Bytes(EncodeJpeg(picture, {}))));
    run = RunQuizTool({"check", dir.path()});
  } else {
    QVERIFY(WriteText(dir.filePath("quiz.txt"), input));
    QVERIFY(WriteText(dir.filePath("file"), "not a folder"));
    run = RunQuizTool(
        {"make", dir.filePath("quiz.txt"),
         command == "make-into-file" ? dir.filePath("file/quiz") : dir.filePath("quiz")});
  }
  const QString all = run.Out + run.Err;
  QVERIFY2(all.contains(QString(expected).replace("%1", dir.path())), qPrintable(Describe(run)));
  if (!absent.isEmpty()) QVERIFY2(!all.contains(absent), qPrintable(Describe(run)));
}

QTEST_MAIN(TestQuizToolPromises)
#include "tst_quiztool_promises.moc"
