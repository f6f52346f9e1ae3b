// Hostile inputs met by the quiz window: question files and pictures that are missing, locked,
// malformed or odd in some other way. Each row builds a Ris folder, ticks "Uk", presses and
// clicks through a few steps on a real main window and then checks what the pupil sees: the
// error boxes, the picture, the captions, and the quiz state left behind.
#include "app/QuizState.h"
#include "app/Unit1.h"
#include "platform/Random.h"
#include "platform/Win1251.h"
#include "support/JpegWriter.h"
#include "support/TestSupport.h"

#include <jerror.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// How a file of a row's Ris folder is made.
enum class TKind {
  Bytes,   // a file holding Bytes
  Folder,  // a folder in the file's place
  Locked,  // a file holding Bytes that nobody may read
  Link,    // a symbolic link to the path in Bytes
  Socket,  // a local socket, which exists as a file but opens as none
  Fifo,    // a named pipe with no writer, whose blocking open would wait for ever
};

struct TFile {
  QString Path;
  TKind Kind = TKind::Bytes;
  QByteArray Bytes;
};

struct TSetup {
  TSetup(QList<TFile> files = {}, QList<TFile> later = {}, bool needsUnprivileged = false)
      : Files(std::move(files)), Later(std::move(later)), NeedsUnprivileged(needsUnprivileged) {}

  QList<TFile> Files;
  // Written by the step "write", between two presses.
  QList<TFile> Later;
  // Access rights mean nothing to root.
  bool NeedsUnprivileged = false;
};

// What the question area shows.
enum class TShown {
  Title,          // the built-in title picture, untouched
  Green,          // the green question picture
  Blue,           // the blue question picture
  GreenOverGrey,  // green at the top, flat grey at the bottom
  Grey,           // flat grey all over
  Undrawn,        // no picture is drawn: what lies beneath shows
  Hidden,         // the picture control is hidden: the grade panel shows
};

// The window and quiz state after a row's steps. Whatever a row does not set is as on a fresh
// window once "Uk" was ticked and the start button pressed: nothing read, nothing shown.
struct TEnd {
  QString Start = "Почати";
  bool StartEnabled = false;
  QStringList Answers = {" ", " ", " ", " ", " "};
  bool AnswersEnabled = true;
  // xpButton2's caption at the moment each question's answers began to be shuffled, one entry
  // per question asked: a message put there shows until the answers replace it.
  QStringList AtShuffle;
  int Total = 0, Remaining = 0, Right = 0, Wrong = 0;
  QString Counter = "0";  // Panel5 and Panel6
  QString Status = "Ваш статус: \"Профан!\"";
  QString Grade;  // Panel1
  bool Pending = false;
  bool Open = false;
  TShown Shown = TShown::Title;
  // xpButton2's caption is far wider than its face and is drawn cut at both ends.
  bool Clipped = false;

  // A question on the buttons, waiting for its answer.
  TEnd& Asked(const QStringList& answers) {
    Answers = answers;
    Pending = true;
    Start = "Далі";
    return *this;
  }
  TEnd& Buttons(const QStringList& captions) {
    Answers = captions;
    return *this;
  }
  TEnd& StartButton(const QString& caption, bool enabled = false) {
    Start = caption;
    StartEnabled = enabled;
    return *this;
  }
  // The counters; Panel5 and Panel6 show the remaining questions unless CounterShows says else.
  TEnd& Counts(int total, int remaining, int right = 0, int wrong = 0) {
    Total = total;
    Remaining = remaining;
    Right = right;
    Wrong = wrong;
    Counter = QString::number(remaining);
    return *this;
  }
  TEnd& CounterShows(const QString& text) {
    Counter = text;
    return *this;
  }
  TEnd& StatusShows(const QString& text) {
    Status = text;
    return *this;
  }
  TEnd& Shows(TShown shown) {
    Shown = shown;
    return *this;
  }
  TEnd& FileOpen() {
    Open = true;
    return *this;
  }
  TEnd& Shuffled(const QStringList& captions) {
    AtShuffle = captions;
    return *this;
  }
  TEnd& WideCaption() {
    Clipped = true;
    return *this;
  }
  TEnd& Ended(const QString& grade) {
    Grade = grade;
    Shown = TShown::Hidden;
    AnswersEnabled = false;
    Pending = false;
    Open = false;
    return *this;
  }
};

// Rows name a 10 MB answer line by a stand-in, in files and expected captions alike, and the
// row's own folder, which only exists once the row runs, by "{cwd}".
const QString kHuge = "{10MB}";
constexpr int kHugeSize = 10 * 1024 * 1024;

QByteArray ExpandBytes(QByteArray bytes) {
  return bytes.replace(kHuge.toLatin1(), QByteArray(kHugeSize, 'x'));
}

QString Expand(QString text) {
  text.replace("{cwd}", QDir::currentPath());
  return text.replace(kHuge, QString(kHugeSize, 'x'));
}

// Long captions are shown by their start and length only.
QString Short(const QString& text) {
  if (text.size() <= 80) return '"' + text + '"';
  return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(40)).arg(text.size());
}

const QRgb kGreen = qRgb(30, 200, 60);
const QRgb kBlue = qRgb(40, 60, 210);
const QRgb kGrey = qRgb(128, 128, 128);

QByteArray AsByteArray(const TJpegBytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TJpegBytes AsJpegBytes(const QByteArray& bytes) { return TJpegBytes(bytes.begin(), bytes.end()); }

// A picture of one flat colour, coded by libjpeg's own compressor.
QByteArray Jpeg(int width, int height, QRgb color, bool arithmetic = false) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  TJpegOptions options;
  options.Arithmetic = arithmetic;
  return AsByteArray(EncodeJpeg(image, options));
}

QByteArray GreenJpeg() { return Jpeg(64, 48, kGreen); }
QByteArray BlueJpeg() { return Jpeg(80, 60, kBlue); }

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

// Start marker, tables, frame and scan headers, and not one byte of image data.
QByteArray HeadersOnly() {
  const QByteArray jpeg = GreenJpeg();
  return jpeg.left(ScanData(jpeg));
}

QString JpegError(int code) { return QStringLiteral("JPEG error #%1.").arg(code); }

TFile Bytes(const QString& path, const QByteArray& bytes) { return {path, TKind::Bytes, bytes}; }
TFile Folder(const QString& path) { return {path, TKind::Folder, {}}; }
TFile Locked(const QString& path, const QByteArray& bytes) { return {path, TKind::Locked, bytes}; }
TFile Link(const QString& path, const QByteArray& target) { return {path, TKind::Link, target}; }
TFile Socket(const QString& path) { return {path, TKind::Socket, {}}; }
TFile Fifo(const QString& path) { return {path, TKind::Fifo, {}}; }
TFile Loop(const QString& path) { return Link(path, QFileInfo(path).fileName().toLatin1()); }

TFile Questions(const QByteArray& text) { return Bytes("Ris/vopruk.txt", text); }
TFile Picture(const QString& name, const QByteArray& bytes) {
  return Bytes("Ris/" + name + ".jpg", bytes);
}

// The five answers of question n, the right one first.
QStringList AnswersOf(int n) {
  const QString i = QString::number(n);
  return {"right " + i, "wrong " + i + "a", "wrong " + i + "b", "wrong " + i + "c",
          "wrong " + i + "d"};
}

// One question block: the picture name and the five answers of question n.
QByteArray Block(const QByteArray& picture, int n) {
  QByteArray block = picture + "\n";
  for (const QString& answer : AnswersOf(n)) block += answer.toLatin1() + "\n";
  return block;
}

QByteArray Block(int n) { return Block("q" + QByteArray::number(n), n); }

const QString kNoQuestionFile = "Текстовий файл не знайдено!";
const QString kNoPicture = "Графічний файл не знайдено!";

bool WriteFile(const TFile& file) {
  const QString path = QDir::current().filePath(file.Path);
  QDir().mkpath(QFileInfo(path).absolutePath());
  switch (file.Kind) {
    case TKind::Folder:
      return QDir().mkpath(path);
    case TKind::Link:
      return ::symlink(file.Bytes.constData(), QFile::encodeName(path).constData()) == 0;
    case TKind::Fifo:
      return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case TKind::Socket: {
      // Bound and closed: the socket file stays behind.
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const QByteArray name = QFile::encodeName(file.Path);
      if (size_t(name.size()) >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
      const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound =
          ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      ::close(handle);
      return bound;
    }
    case TKind::Bytes:
    case TKind::Locked: {
      QFile::remove(path);
      if (!WriteFileBytes(path, ExpandBytes(file.Bytes).toStdString())) return false;
      return file.Kind == TKind::Bytes || QFile::setPermissions(path, {});
    }
  }
  return false;
}

// Lowers the process's limit of open files to the number it holds, for as long as it lives.
class TNoFreeDescriptor {
public:
  TNoFreeDescriptor() {
    if (::getrlimit(RLIMIT_NOFILE, &FSaved) != 0) return;
    // The lowest free descriptor is what the next open would get.
    const int lowestFree = ::dup(0);
    if (lowestFree < 0) return;
    ::close(lowestFree);
    rlimit crowded = FSaved;
    crowded.rlim_cur = rlim_t(lowestFree);
    FActive = ::setrlimit(RLIMIT_NOFILE, &crowded) == 0;
  }
  ~TNoFreeDescriptor() {
    if (FActive) ::setrlimit(RLIMIT_NOFILE, &FSaved);
  }
  TNoFreeDescriptor(const TNoFreeDescriptor&) = delete;
  TNoFreeDescriptor& operator=(const TNoFreeDescriptor&) = delete;
  bool Active() const { return FActive; }

private:
  rlimit FSaved{};
  bool FActive = false;
};

}  // namespace

Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TEnd)

class TestFailures : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QTemporaryDir> folder;
  QString previousFolder;
  TRandomSource previousRandom;
  // The built-in title picture as the question area shows it, to tell whether it is still there.
  QImage title;
  QStringList atShuffle;
  int draws = 0;

  // Lets the window handle what is pending: paints, and the error boxes they post.
  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  void Click(QWidget* control) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(form.get(), control->rect().center()));
    Settle();
  }

  // What is on screen in a control's place, without painting anything again.
  QImage OnScreen(QWidget* control) {
    const QPoint at = control->mapTo(form.get(), QPoint(0, 0));
    return form->screen()
        ->grabWindow(form->winId(), at.x(), at.y(), control->width(), control->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  static bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
           std::abs(qBlue(a) - qBlue(b)) <= 12;
  }

  static QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QChar('0')); }

  QStringList Captions() {
    QStringList captions;
    for (TxpButton* b :
         {form->xpButton2, form->xpButton3, form->xpButton4, form->xpButton5, form->xpButton6})
      captions << Win1251ToUnicode(b->Caption());
    return captions;
  }

  void CheckShown(TShown shown);
  void CheckClipped();

private slots:
  void initTestCase();
  void init();
  void cleanup();
  void hostileInput_data();
  void hostileInput();
};

void TestFailures::initTestCase() {
  TImage reference(nullptr);
  reference.SetBounds(0, 0, 227, 209);
  reference.LoadFromResource(":/resources/title.jpg");
  title = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestFailures::init() {
  folder = std::make_unique<QTemporaryDir>();
  QVERIFY(folder->isValid());
  previousFolder = QDir::currentPath();
  QVERIFY(QDir::setCurrent(folder->path()));
  // The answers keep their file order on the buttons, so xpButton2 shows the right one: each
  // shuffle takes four draws, 1 to 4, and the fifth answer is what is left. The source also
  // notes what xpButton2 shows when a question's shuffling begins.
  atShuffle.clear();
  draws = 0;
  previousRandom = SetRandomSource([this](int) {
    if (draws % 4 == 0) atShuffle << Win1251ToUnicode(form->xpButton2->Caption());
    return draws++ % 4 + 1;
  });
  form = std::make_unique<TForm1>();
  form->ShowCentered();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  Settle();
}

void TestFailures::cleanup() {
  form.reset();
  SetRandomSource(std::move(previousRandom));
  QDir::setCurrent(previousFolder);
  folder.reset();
}

void TestFailures::hostileInput_data() {
  QTest::addColumn<TSetup>("setup");
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QStringList>("errors");
  QTest::addColumn<TEnd>("end");
  auto row = [](const char* name, const TSetup& setup, const char* steps, const QStringList& errors,
                const TEnd& end) {
    QTest::newRow(name) << setup << QString(steps) << errors << end;
  };
  const QByteArray one = "1\n" + Block(1);
  const QStringList noQuestionFile = {kNoQuestionFile, " ", " ", " ", " "};
  const QStringList noPicture = {kNoPicture, " ", " ", " ", " "};
  const QString invalidOp = "Invalid floating point operation.";

  // The question file.
  row("question file missing", {}, "start", {}, TEnd().Buttons(noQuestionFile));
  row("folder in the question file's place", {{Folder("Ris/vopruk.txt")}}, "start", {},
      TEnd().Buttons(noQuestionFile));
  row("question file missing, answer enables a retry", {}, "start answer", {},
      TEnd().Buttons(noQuestionFile).StartButton("Почати", true));
  row("question file appears after a failed start",
      {{}, {Questions(one), Picture("q1", GreenJpeg())}}, "start answer write start", {},
      TEnd()
          .Asked(AnswersOf(1))
          .Counts(1, 1)
          .FileOpen()
          .Shows(TShown::Green)
          .Shuffled({kNoQuestionFile}));
  row("question file locked", {{Locked("Ris/vopruk.txt", one)}, {}, true}, "start",
      {"File access denied."}, TEnd());
  // Reading the process's own memory from its start fails: the file opens, its first read
  // does not.
  row("question file unreadable", {{Link("Ris/vopruk.txt", "/proc/self/mem")}}, "start",
      {QStringLiteral("I/O error %1.").arg(EIO)}, TEnd().FileOpen());
  // Only a plain file is a question file: a socket, a pipe (whose open would wait for a
  // writer) or a device (endless bytes) is not there for the quiz.
  row("socket in the question file's place", {{Socket("Ris/vopruk.txt")}}, "start", {},
      TEnd().Buttons(noQuestionFile));
  row("pipe in the question file's place", {{Fifo("Ris/vopruk.txt")}}, "start", {},
      TEnd().Buttons(noQuestionFile));
  row("question file is a link to an endless device", {{Link("Ris/vopruk.txt", "/dev/zero")}},
      "start", {}, TEnd().Buttons(noQuestionFile));
  row("no file descriptor left for the question file", {{Questions(one)}}, "crowded:start",
      {"Too many open files."}, TEnd());

  // The count line. A failed conversion leaves the file open and the start caption as it was.
  row("count line not a number", {{Questions("abc\n" + Block(1)), Picture("q1", GreenJpeg())}},
      "start", {"'abc' is not a valid integer value."}, TEnd().FileOpen());
  row("count line in Cyrillic words",
      {{Questions(QByteArray::fromStdString(Utf8ToWin1251("дванадцять\n")) + Block(1))}}, "start",
      {"'дванадцять' is not a valid integer value."}, TEnd().FileOpen());
  row("count line with a trailing blank", {{Questions("1 \n" + Block(1))}}, "start",
      {"'1 ' is not a valid integer value."}, TEnd().FileOpen());
  // A line of megabytes is quoted by its first 300 characters and an ellipsis.
  row("count line of 10 MB", {{Questions(kHuge.toLatin1() + "\n" + Block(1))}}, "start",
      {"'" + QString(300, 'x') + "…' is not a valid integer value."}, TEnd().FileOpen());
  // A count of 0 modulo 256 divides 0 by 0 at the first question, after its picture loaded.
  row("count 0", {{Questions("0\n" + Block(1)), Picture("q1", GreenJpeg())}}, "start", {invalidOp},
      TEnd().FileOpen().Shows(TShown::Green));
  row("count 256", {{Questions("256\n" + Block(1)), Picture("q1", GreenJpeg())}}, "start",
      {invalidOp}, TEnd().FileOpen().Shows(TShown::Green));
  row("count 0, retried", {{Questions("0\n" + Block(1)), Picture("q1", GreenJpeg())}},
      "start answer start answer", {invalidOp, invalidOp},
      TEnd().FileOpen().Shows(TShown::Green).StartButton("Почати", true));
  row("count 0, picture missing", {{Questions("0\n" + Block(1))}}, "start", {invalidOp},
      TEnd().FileOpen().Buttons(noPicture));
  row("count 0 and no question", {{Questions("0\n")}}, "start", {}, TEnd().Ended("11"));

  // Question blocks.
  const TSetup shortBlock = {{Questions("2\nq1\nright 1\nwrong 1a\n"), Picture("q1", GreenJpeg())}};
  row("file ends inside a block", shortBlock, "start", {},
      TEnd()
          .Asked({"right 1", "wrong 1a", "", "", ""})
          .Counts(2, 2)
          .FileOpen()
          .Shows(TShown::Green)
          .Shuffled({" "}));
  row("file ends inside a block, next press ends the quiz", shortBlock, "start answer next", {},
      TEnd()
          .Buttons({"right 1", "wrong 1a", "", "", ""})
          .StartButton("Далі")
          .Counts(2, 1, 1)
          .Ended("5")
          .Shuffled({" "}));
  row("10 MB answer line",
      {{Questions("1\nq1\n" + kHuge.toLatin1() + "\nwrong 1a\nwrong 1b\nwrong 1c\nwrong 1d\n"),
        Picture("q1", GreenJpeg())}},
      "start", {},
      TEnd()
          .Asked({kHuge, "wrong 1a", "wrong 1b", "wrong 1c", "wrong 1d"})
          .Counts(1, 1)
          .FileOpen()
          .Shows(TShown::Green)
          .Shuffled({" "})
          .WideCaption());

  // Pictures that are not there: the message shows on xpButton2 until the answers replace it,
  // and the title picture stays.
  const TEnd asked = TEnd().Asked(AnswersOf(1)).Counts(1, 1).FileOpen().Shuffled({" "});
  const TEnd missing = TEnd(asked).Shows(TShown::Title).Shuffled({kNoPicture});
  row("picture missing", {{Questions(one)}}, "start", {}, missing);
  row("folder in the picture's place", {{Questions(one), Folder("Ris/q1.jpg")}}, "start", {},
      missing);
  // A file deleted between the existence test and the load cannot be staged from here; a
  // link that points at itself fails the existence test as a vanished file would.
  row("picture is a link to itself", {{Questions(one), Loop("Ris/q1.jpg")}}, "start", {}, missing);
  row("pipe in the picture's place", {{Questions(one), Fifo("Ris/q1.jpg")}}, "start", {}, missing);
  row("picture is a link to an endless device", {{Questions(one), Link("Ris/q1.jpg", "/dev/zero")}},
      "start", {}, missing);
  row("picture name too long for a file name",
      {{Questions("1\n" + Block(QByteArray(300, 'q'), 1))}}, "start", {}, missing);
  // The name is used exactly, blanks and all.
  row("picture name with blanks",
      {{Questions("1\n" + Block(" q 1 ", 1)), Picture(" q 1 ", GreenJpeg()),
        Picture("q 1", BlueJpeg()), Picture("q1", BlueJpeg())}},
      "start", {}, TEnd(asked).Shows(TShown::Green));
  // No file's name holds a NUL byte, so a name with one names no picture, rather than the path
  // cut short at the NUL: here Ris/q1.jpg, or a file outside Ris.
  row("picture name with a NUL byte",
      {{Questions("1\n" + Block(QByteArray("q1.jpg\0", 7), 1)), Picture("q1", GreenJpeg())}},
      "start", {}, missing);
  row("NUL byte cutting a picture path out of Ris",
      {{Questions("1\n" + Block(QByteArray("../../../../../../../../../../etc/passwd\0", 41), 1))}},
      "start", {}, missing);

  // Folders copied from Windows: picture names are Windows-1251 in the question file, here
  // питання and тема, while the files on disk are named in UTF-8; and a backslash in a name
  // is the separator of a subfolder.
  const QByteArray pytannia1251 = "\xEF\xE8\xF2\xE0\xED\xED\xFF";
  row("Cyrillic picture name, file named in UTF-8",
      {{Questions("1\n" + Block(pytannia1251, 1)), Picture("питання", GreenJpeg())}}, "start", {},
      TEnd(asked).Shows(TShown::Green));
  row("picture in a subfolder named with a backslash",
      {{Questions("1\n" + Block("tema\\q1", 1)), Picture("tema/q1", GreenJpeg()),
        Picture("tema\\q1", BlueJpeg())}},
      "start", {}, TEnd(asked).Shows(TShown::Green));
  row("Cyrillic subfolder named with a backslash",
      {{Questions("1\n" + Block("\xF2\xE5\xEC\xE0\\" + pytannia1251, 1)),
        Picture("тема/питання", GreenJpeg())}},
      "start", {}, TEnd(asked).Shows(TShown::Green));

  // Pictures that fail to load stop the press at the first question: the title stays, the
  // start button keeps its caption, the answers are not read.
  const TEnd failed = TEnd().Counts(1, 1).FileOpen();
  row("picture locked", {{Questions(one), Locked("Ris/q1.jpg", GreenJpeg())}, {}, true}, "start",
      {"Cannot open file \"{cwd}/Ris/q1.jpg\". Permission denied."}, failed);
  row("picture unreadable", {{Questions(one), Link("Ris/q1.jpg", "/proc/self/mem")}}, "start",
      {"Cannot open file \"{cwd}/Ris/q1.jpg\". Input/output error."}, failed);
  row("picture not a JPEG", {{Questions(one), Picture("q1", "GIF89a, no JPEG at all")}}, "start",
      {JpegError(53)}, failed);
  row("picture of 12-bit samples",
      {{Questions(one), Picture("q1", WithPrecision(GreenJpeg(), 12))}}, "start",
      {JpegError(JERR_BAD_PRECISION)}, failed);
  row("picture 60000 x 60000",
      {{Questions(one), Picture("q1", WithSize(GreenJpeg(), 60000, 60000))}}, "start",
      {JpegError(JERR_IMAGE_TOO_BIG)}, failed);

  // Pictures whose faults show only when drawn, after the press has asked the question.
  row("picture of 0 bytes", {{Questions(one), Picture("q1", "")}}, "start", {JpegError(42)},
      TEnd(asked).Shows(TShown::Undrawn));
  row("picture cut in its data", {{Questions(one), Picture("q1", Truncated())}}, "start", {},
      TEnd(asked).Shows(TShown::GreenOverGrey));
  row("picture of headers only", {{Questions(one), Picture("q1", HeadersOnly())}}, "start", {},
      TEnd(asked).Shows(TShown::Grey));
  row("picture arithmetic-coded", {{Questions(one), Picture("q1", Jpeg(64, 48, kGreen, true))}},
      "start", {}, TEnd(asked).Shows(TShown::Green));

  // A picture error at the first question leaves the start caption, so a retry opens the file
  // again and asks the first question.
  row("picture error at the first question, retried",
      {{Questions("2\n" + Block(1) + Block(2)), Picture("q1", "not a JPEG"),
        Picture("q2", BlueJpeg())},
       {Picture("q1", GreenJpeg())}},
      "start answer write start", {JpegError(53)},
      TEnd().Asked(AnswersOf(1)).Counts(2, 2).FileOpen().Shows(TShown::Green).Shuffled({" "}));
  // At a later question the failed block is passed over as a whole: the buttons keep the
  // answers before it, and the press after next asks the question after it.
  const TSetup laterFails = {{Questions("3\n" + Block(1) + Block(2) + Block(3)),
                              Picture("q1", GreenJpeg()), Picture("q2", "not a JPEG"),
                              Picture("q3", BlueJpeg())}};
  row("picture error at a later question", laterFails, "start answer next", {JpegError(53)},
      TEnd()
          .Buttons(AnswersOf(1))
          .StartButton("Далі")
          .Counts(3, 2, 1)
          .CounterShows("3")
          .FileOpen()
          .Shows(TShown::Green)
          .Shuffled({" "}));
  const TEnd thirdAsked = TEnd()
                              .Asked(AnswersOf(3))
                              .Counts(3, 2, 1)
                              .FileOpen()
                              .Shows(TShown::Blue)
                              .Shuffled({" ", "right 1"})
                              .StatusShows("Статус: \"Молодший спеціаліст!\"");
  row("picture error at a later question, next press", laterFails, "start answer next answer next",
      {JpegError(53)}, thirdAsked);
  row("no file descriptor left for a later picture", laterFails,
      "start answer crowded:next answer next",
      {"Cannot open file \"{cwd}/Ris/q2.jpg\". Too many open files."}, thirdAsked);

  // After the end only a mnemonic can still reach an answer button; it does nothing.
  row("answer mnemonic after the end",
      {{Questions("1\nq1\n&Sun\nMoon\nMars\nVenus\nEarth\n"), Picture("q1", GreenJpeg())}},
      "start answer next key:s", {},
      TEnd()
          .Buttons({"&Sun", "Moon", "Mars", "Venus", "Earth"})
          .StartButton("Далі")
          .Counts(1, 0, 1)
          .Ended("11")
          .Shuffled({" "}));
}

void TestFailures::CheckShown(TShown shown) {
  QCOMPARE(form->Image1->Visible(), shown != TShown::Hidden);
  if (shown == TShown::Hidden) return;
  const QImage image = OnScreen(form->Image1);
  QCOMPARE(image.size(), QSize(227, 209));
  const QRgb top = image.pixel(113, 20);
  const QRgb bottom = image.pixel(113, 190);
  const QString seen = QStringLiteral("top %1, bottom %2").arg(Hex(top), Hex(bottom));
  switch (shown) {
    case TShown::Title:
      QVERIFY2(image == title, qPrintable(seen));
      break;
    case TShown::Green:
      QVERIFY2(Near(top, kGreen) && Near(bottom, kGreen), qPrintable(seen));
      break;
    case TShown::Blue:
      QVERIFY2(Near(top, kBlue) && Near(bottom, kBlue), qPrintable(seen));
      break;
    case TShown::GreenOverGrey:
      QVERIFY2(Near(top, kGreen) && bottom == kGrey, qPrintable(seen));
      break;
    case TShown::Grey:
      QVERIFY2(top == kGrey && bottom == kGrey, qPrintable(seen));
      break;
    case TShown::Undrawn:
      QVERIFY2(image != title && !Near(top, kGreen) && top != kGrey, qPrintable(seen));
      break;
    case TShown::Hidden:
      break;
  }
}

// The caption runs over the whole face and is cut at its edges: text pixels reach both ends
// of the face, and the frame around it looks as on a button with a short caption.
void TestFailures::CheckClipped() {
  const QImage wide = OnScreen(form->xpButton2);
  const QImage normal = OnScreen(form->xpButton3);
  QCOMPARE(wide.size(), normal.size());
  const int w = wide.width();
  const int h = wide.height();
  for (int y = 0; y < h; ++y) {
    for (int x : {0, 1, 2, w - 3, w - 2, w - 1})
      QVERIFY2(wide.pixel(x, y) == normal.pixel(x, y),
               qPrintable(QStringLiteral("frame pixel %1,%2").arg(x).arg(y)));
  }
  auto dark = [&](int x0, int x1) {
    for (int y = 5; y < h - 5; ++y)
      for (int x = x0; x < x1; ++x)
        if (qGray(wide.pixel(x, y)) < 100) return true;
    return false;
  };
  QVERIFY(dark(5, 20));
  QVERIFY(dark(w - 20, w - 5));
}

void TestFailures::hostileInput() {
  QFETCH(TSetup, setup);
  QFETCH(QString, steps);
  QFETCH(QStringList, errors);
  QFETCH(TEnd, end);
  if (setup.NeedsUnprivileged && ::geteuid() == 0) QSKIP("access rights do not hold for root");

  for (const TFile& file : setup.Files) QVERIFY2(WriteFile(file), qPrintable(file.Path));
  RecordingReporter reporter;
  Click(form->xpCheckBox1);
  QVERIFY(form->xpCheckBox1->Checked());

  for (QString step : steps.split(' ')) {
    // "crowded:" runs a step with every file descriptor of the process taken.
    std::optional<TNoFreeDescriptor> crowd;
    if (step.startsWith("crowded:")) {
      step.remove(0, 8);
      crowd.emplace();
      QVERIFY(crowd->Active());
    }
    if (step == "start" || step == "next") {
      QVERIFY2(form->xpButton1->Enabled(), qPrintable(step));
      Click(form->xpButton1);
    } else if (step == "answer") {
      Click(form->xpButton2);
    } else if (step == "write") {
      for (const TFile& file : setup.Later) QVERIFY2(WriteFile(file), qPrintable(file.Path));
    } else if (step.startsWith("key:")) {
      QTest::keyClick(form->windowHandle(), step.at(4).toLatin1());
      Settle();
    } else {
      QFAIL(qPrintable("unknown step " + step));
    }
  }

  QStringList reported;
  for (const std::string& text : reporter.Texts) reported << Win1251ToUnicode(text);
  QStringList expectedErrors;
  for (const QString& text : errors) expectedErrors << Expand(text);
  QCOMPARE(reported, expectedErrors);
  // The box is named after the program file, here the test's own.
  for (const std::string& caption : reporter.Captions)
    QCOMPARE(QString::fromStdString(caption), QString("tst_failures"));

  QCOMPARE(Win1251ToUnicode(form->xpButton1->Caption()), end.Start);
  QCOMPARE(form->xpButton1->Enabled(), end.StartEnabled);
  const QStringList captions = Captions();
  for (int i = 0; i < 5; ++i) {
    const QString expected = Expand(end.Answers[i]);
    QVERIFY2(captions[i] == expected, qPrintable(QStringLiteral("xpButton%1: %2, expected %3")
                                                     .arg(i + 2)
                                                     .arg(Short(captions[i]), Short(expected))));
  }
  for (TxpButton* b :
       {form->xpButton2, form->xpButton3, form->xpButton4, form->xpButton5, form->xpButton6})
    QCOMPARE(b->Enabled(), end.AnswersEnabled);
  QCOMPARE(atShuffle, end.AtShuffle);
  QCOMPARE(int(QuizState.QuestionTotal), end.Total);
  QCOMPARE(int(QuizState.Remaining), end.Remaining);
  QCOMPARE(int(QuizState.RightCount), end.Right);
  QCOMPARE(int(QuizState.WrongCount), end.Wrong);
  QCOMPARE(QuizState.AnswerPending, end.Pending);
  QCOMPARE(QuizState.QuestionFile.IsOpen(), end.Open);
  QCOMPARE(Win1251ToUnicode(form->Panel5->Caption()), end.Counter);
  QCOMPARE(Win1251ToUnicode(form->Panel6->Caption()), end.Counter);
  QCOMPARE(Win1251ToUnicode(form->Panel4->Caption()), end.Status);
  QCOMPARE(Win1251ToUnicode(form->Panel1->Caption()), end.Grade);
  for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4})
    QVERIFY(!label->isVisibleTo(form->Panel1));
  CheckShown(end.Shown);
  if (QTest::currentTestFailed()) return;
  if (end.Clipped) CheckClipped();
  if (QTest::currentTestFailed()) return;

  // The window still answers: a click on an answer moves the focus to an enabled start
  // button while the quiz runs, and does nothing once it has ended. Nothing more is reported.
  Click(form->xpButton2);
  QCOMPARE(form->xpButton1->Enabled(), end.AnswersEnabled);
  if (end.AnswersEnabled) QCOMPARE(QApplication::focusWidget(), form->xpButton1);
  QCOMPARE(reporter.Texts.size(), size_t(errors.size()));
}

QTEST_MAIN(TestFailures)
#include "tst_failures.moc"
