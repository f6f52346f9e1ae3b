// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QuizWindow.h"

#include "app/QuizState.h"
#include "platform/Win1251.h"
#include "support/JpegWriter.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>

// Builds the files a quiz needs, runs the real form on them with simulated mouse and key input,
// and compares the outcome with an expected screen. TFile values only describe files; WriteFile
// creates them under the current folder, which the TQuizWindow constructor switches to its own
// temporary one. Play then carries out the steps, and Check compares the reported errors,
// QuizState, the controls and the pixels on screen with a TScreen, of which only the fields that
// were set count. The destructor puts the process-wide state back, so windows have to follow one
// another rather than overlap.
const QString kHuge = "{10MB}";
constexpr int kHugeSize = 10 * 1024 * 1024;

// These colours differ by far more than Near's tolerance in at least one channel, so a decoded
// picture cannot pass for another one. A new colour has to keep that distance.
const QRgb kGreen = qRgb(30, 200, 60);
const QRgb kBlue = qRgb(40, 60, 210);
const QRgb kAmber = qRgb(230, 160, 20);
const QRgb kPurple = qRgb(140, 40, 160);
const QRgb kGrey = qRgb(128, 128, 128);

const QString kStart = "Почати";
const QString kNextUk = "Далі";
const QString kNextRu = "Далее";
const QString kNoQuestionFile = "Текстовий файл не знайдено!";
const QString kNoPicture = "Графічний файл не знайдено!";
const QString kInvalidOp = "Invalid floating point operation.";
const QString kNovice = "Ваш статус: \"Профан!\"";
const QString kOperator = "Статус: \"Оператор ПК!\"";
const QString kDirector = "Статус: \"Директор Microsoft!\"";
const QString kJuniorUk = "Статус: \"Молодший спеціаліст!\"";
const QString kSeniorUk = "Статус: \"Старший спеціаліст!\"";
const QString kJuniorRu = "Статус: \"Младший специалист!\"";
const QString kSeniorRu = "Статус: \"Старший специалист!\"";

namespace {

// Each "{10MB}" in the text becomes 10,485,760 letters x, so a test can name a huge line without
// spelling it out. Expand does the same for the captions expected on screen.
QByteArray ExpandBytes(QByteArray bytes) {
  return bytes.replace(kHuge.toLatin1(), QByteArray(kHugeSize, 'x'));
}

// Long captions are shown by their start and length only.
QString Short(const QString& text) {
  if (text.size() <= 80) return '"' + text + '"';
  return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(40)).arg(text.size());
}

// JPEG coding shifts colours slightly, so each channel may be off by 12: a red of 30 is matched by
// 18 to 42.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
         std::abs(qBlue(a) - qBlue(b)) <= 12;
}

// The mask drops the alpha byte, and zeros pad to six digits: kGreen gives #1ec83c.
QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QChar('0')); }

QByteArray AsByteArray(const TJpegBytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The built-in title picture as the question area shows it, to tell whether it is still there.
const QImage& TitleOnScreen() {
  // Rendered once, at the first call, and at the 227 by 209 size that CheckShown demands of the
  // question area, so the two can be compared pixel by pixel. Needs a running QApplication.
  static const QImage title = [] {
    TImage reference(nullptr);
    reference.SetBounds(0, 0, 227, 209);
    reference.LoadFromResource(":/resources/title.jpg");
    return reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }();
  return title;
}

#ifdef _WIN32
// WriteFile adds a handle for each Held file and ReleaseHeldFiles closes them; until then the
// files stay open.
std::vector<HANDLE>& HeldHandles() {
  static std::vector<HANDLE> handles;
  return handles;
}
#endif

}  // namespace

// These helpers touch no disk. The third field holds the contents, except for a link, where it is
// the target.
TFile Bytes(const QString& path, const QByteArray& bytes) { return {path, TKind::Bytes, bytes}; }
TFile Folder(const QString& path) { return {path, TKind::Folder, {}}; }
TFile Locked(const QString& path, const QByteArray& bytes) { return {path, TKind::Locked, bytes}; }
TFile Link(const QString& path, const QByteArray& target) { return {path, TKind::Link, target}; }
TFile Socket(const QString& path) { return {path, TKind::Socket, {}}; }
TFile Fifo(const QString& path) { return {path, TKind::Fifo, {}}; }
TFile Sparse(const QString& path, const QByteArray& bytes) { return {path, TKind::Sparse, bytes}; }
TFile Held(const QString& path, const QByteArray& bytes) { return {path, TKind::Held, bytes}; }
// The target is the link's own file name, looked up in the link's own folder: Ris/q1.jpg points to
// q1.jpg in Ris, which is itself, so opening it never reaches a file.
TFile Loop(const QString& path) { return Link(path, QFileInfo(path).fileName().toLatin1()); }
TFile Questions(const QByteArray& text) { return Bytes("Ris/vopruk.txt", text); }
TFile QuestionsRu(const QByteArray& text) { return Bytes("Ris/voprru.txt", text); }
TFile Picture(const QString& name, const QByteArray& bytes) {
  return Bytes("Ris/" + name + ".jpg", bytes);
}

// Gives the reason why this system cannot make such a file, or an empty string when it can.
// WriteFile returns false for the same kinds, so a test can ask here first and skip with the
// reason.
QString CannotMake(const TFile& file) {
#ifdef _WIN32
  switch (file.Kind) {
    case TKind::Socket:
      return "no socket files in folders on Windows";
    case TKind::Fifo:
      return "no named pipes in folders on Windows";
    case TKind::Link:
      return "no symbolic links on Windows without a privilege";
    case TKind::Locked:
      return "no read permission to take away on Windows; a file held open for writing is its "
             "form of the fault";
    default:
      return {};
  }
#else
  if (file.Kind == TKind::Held)
    return "only Windows keeps a file held open for writing from readers";
  return {};
#endif
}

bool WriteFile(const TFile& file) {
  if (!CannotMake(file).isEmpty()) return false;
  // A relative path is taken from the folder current at this moment, so the quiz window's folder
  // has to be in place. Missing parent folders are made first.
  const QString path = QDir::current().filePath(file.Path);
  QDir().mkpath(QFileInfo(path).absolutePath());
  switch (file.Kind) {
    case TKind::Folder:
      return QDir().mkpath(path);
#ifndef _WIN32
    case TKind::Link:
      // The target is stored as given and is resolved from the link's folder, not from the current
      // one. Like mkfifo below, this fails when the path already exists.
      return ::symlink(file.Bytes.constData(), QFile::encodeName(path).constData()) == 0;
    case TKind::Fifo:
      return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case TKind::Socket: {
      // Bound and closed: the socket file stays behind.
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The relative path is used here because sun_path holds only about a hundred bytes, which a
      // temporary folder's full path could exceed. It must be shorter than the array, so that a
      // closing zero byte from the initialisation remains.
      const QByteArray name = QFile::encodeName(file.Path);
      if (size_t(name.size()) >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
      // If no socket can be made, the handle is -1, bind fails on it and the result is false.
      const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound =
          ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      ::close(handle);
      return bound;
    }
#endif
    case TKind::Sparse: {
      // Both systems leave the part past the bytes unwritten.
      QFile sized(path);
      // The bytes are written first and the size is then raised to 300 MiB (314,572,800 bytes), so
      // the file reports a huge length while hardly any data is written.
      return WriteFileBytes(path, file.Bytes.toStdString()) && sized.resize(300LL * 1024 * 1024);
    }
    case TKind::Bytes:
    case TKind::Locked:
    case TKind::Held: {
      // Clears what an earlier write left there. A link is removed itself, so its target is not
      // overwritten, and a locked file is replaced although it could not be opened. It does not
      // matter if nothing was there.
      QFile::remove(path);
      if (!WriteFileBytes(path, ExpandBytes(file.Bytes).toStdString())) return false;
      // Permissions go last, since the contents could not be written without them.
      if (file.Kind == TKind::Locked) return QFile::setPermissions(path, {});
#ifdef _WIN32
      if (file.Kind == TKind::Held) {
        // Open for writing with others allowed to read and write, as an editor keeps a file:
        // the quiz, which lets no one write while it reads, cannot open it then.
        const HANDLE handle =
            CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                        GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
        HeldHandles().push_back(handle);
      }
#endif
      return true;
    }
    default:
      return false;
  }
}

void ReleaseHeldFiles() {
#ifdef _WIN32
  // The list is emptied afterwards, so a second call closes nothing twice.
  for (HANDLE handle : HeldHandles()) CloseHandle(handle);
  HeldHandles().clear();
#endif
}

#ifdef _WIN32
bool RunsAsRoot() { return false; }
#else
// Root reads files whatever their permissions, so a Locked file is no obstacle to it and a test
// that counts on one has to know.
bool RunsAsRoot() { return ::geteuid() == 0; }
#endif

// Uses the current folder at the time of the call, so an expected text with {cwd} must be expanded
// while the quiz window's folder is still current, as Check does.
QString Expand(QString text) {
  // The folder as the system writes it, with "\" between folders on Windows.
  text.replace("{cwd}", QDir::toNativeSeparators(QDir::currentPath()));
  return text.replace(kHuge, QString(kHugeSize, 'x'));
}

// One flat colour at the default quality, so every part of the decoded picture stays close to it
// and CheckShown can judge by two sample points.
QByteArray Jpeg(int width, int height, QRgb color, bool arithmetic) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  TJpegOptions options;
  options.Arithmetic = arithmetic;
  return AsByteArray(EncodeJpeg(image, options));
}

QByteArray GreenJpeg() { return Jpeg(64, 48, kGreen); }
QByteArray BlueJpeg() { return Jpeg(80, 60, kBlue); }
QString JpegError(int code) { return QStringLiteral("JPEG error #%1.").arg(code); }

// The right answer comes first, the place from which Step reads it back as Answer(1). The number
// in each text keeps the captions of different questions apart: 2 gives "right 2", "wrong 2a" and
// so on.
QStringList AnswersOf(int n) {
  const QString i = QString::number(n);
  return {"right " + i, "wrong " + i + "a", "wrong " + i + "b", "wrong " + i + "c",
          "wrong " + i + "d"};
}

// One question in the text file: the picture's name, then the answers, each on a line of its own.
// Block(3) therefore makes six lines, from "q3" and "right 3" to "wrong 3d".
QByteArray Block(const QByteArray& picture, const QList<QByteArray>& answers) {
  QByteArray block = picture + "\n";
  for (const QByteArray& answer : answers) block += answer + "\n";
  return block;
}

QByteArray Block(const QByteArray& picture, int n) {
  QList<QByteArray> answers;
  for (const QString& answer : AnswersOf(n)) answers << answer.toLatin1();
  return Block(picture, answers);
}

QByteArray Block(int n) { return Block("q" + QByteArray::number(n), n); }

// The count is written as given and need not agree with the number of questions made, so a test
// can state a wrong or unreadable one. The question file comes first in the list, then a picture
// for each question.
QList<TFile> Quiz(const QByteArray& count, int questions, bool russian) {
  static const QRgb colours[] = {kGreen, kBlue, kAmber, kPurple};
  QByteArray text = count + "\n";
  QList<TFile> pictures;
  for (int n = 1; n <= questions; ++n) {
    text += Block(n);
    // The first four questions have colours of their own and later ones repeat the fourth: for
    // question 6, min(6, 4) - 1 is index 3, purple. Widths differ too: 61, 62 and so on.
    pictures << Picture(QString("q%1").arg(n), Jpeg(60 + n, 45, colours[std::min(n, 4) - 1]));
  }
  return QList<TFile>{russian ? QuestionsRu(text) : Questions(text)} + pictures;
}

// Replaces the entry that has the same path. A path that is not in the list adds nothing, so a new
// file has to be appended instead.
QList<TFile> With(QList<TFile> files, const TFile& file) {
  for (TFile& f : files) {
    if (f.Path == file.Path) f = file;
  }
  return files;
}

QList<TFile> Without(QList<TFile> files, const QString& path) {
  files.removeIf([&](const TFile& f) { return f.Path == path; });
  return files;
}

// Each setter fills one optional field and returns the object for chaining. A field never set is
// not checked, and a later call replaces an earlier one, which is how AfterStart and Asking vary
// the screen of Opened.
TScreen& TScreen::StartButton(const QString& caption) {
  FStartButton = caption;
  return *this;
}
TScreen& TScreen::StartEnabled(bool enabled) {
  FStartEnabled = enabled;
  return *this;
}
TScreen& TScreen::Buttons(const QStringList& captions) {
  FAnswers = captions;
  return *this;
}
TScreen& TScreen::ButtonsEnabled(bool enabled) {
  FAnswersEnabled = enabled;
  return *this;
}
TScreen& TScreen::ColoursShow(const QString& colours) {
  FColours = colours;
  return *this;
}
TScreen& TScreen::Shuffled(const QStringList& captions) {
  FAtShuffle = captions;
  return *this;
}
TScreen& TScreen::Counts(int total, int remaining, int right, int wrong) {
  FCounts = TCounts{total, remaining, right, wrong};
  return *this;
}
TScreen& TScreen::CounterShows(const QString& text) {
  FCounter = text;
  return *this;
}
TScreen& TScreen::BarsShow(const QString& bars) {
  FBars = bars;
  return *this;
}
TScreen& TScreen::StatusShows(const QString& text) {
  FStatus = text;
  return *this;
}
TScreen& TScreen::GradeShows(const QString& grade) {
  FGrade = grade;
  return *this;
}
TScreen& TScreen::Pending(bool pending) {
  FPending = pending;
  return *this;
}
TScreen& TScreen::FileOpen(bool open) {
  FFileOpen = open;
  return *this;
}
TScreen& TScreen::Shows(TShown shown) {
  FShown = shown;
  return *this;
}
TScreen& TScreen::Ticked(TTicked ticked) {
  FTicked = ticked;
  return *this;
}
TScreen& TScreen::BoxesEnabled(bool enabled) {
  FBoxesEnabled = enabled;
  return *this;
}
TScreen& TScreen::CreditsShow(bool shown) {
  FCredits = shown;
  return *this;
}
TScreen& TScreen::Focused(const QString& control) {
  FFocus = control;
  return *this;
}
TScreen& TScreen::FlashedOnce(const QString& caption) {
  FFlashed = caption;
  return *this;
}
TScreen& TScreen::WideCaption(bool wide) {
  FWideCaption = wide;
  return *this;
}

// Lists just the fields that were set, in words; Check prints this when a row fails. A new field
// needs a line here as well as a test in CheckScreen.
QStringList TScreen::Description() const {
  QStringList lines;
  auto yesNo = [](bool b) { return QString(b ? "yes" : "no"); };
  auto list = [](const QStringList& texts) {
    QStringList shown;
    for (const QString& text : texts) shown << Short(text);
    return "{" + shown.join(", ") + "}";
  };
  // Both tables are indexed by the enumerator's value, so they must keep the order of TShown and
  // TTicked.
  static const char* const shownNames[] = {"title",           "green", "blue",    "amber",
                                           "green over grey", "grey",  "undrawn", "hidden"};
  static const char* const tickedNames[] = {"none", "Uk", "Ru"};
  if (FStartButton) lines << "start button " + Short(*FStartButton);
  if (FStartEnabled) lines << "start button enabled " + yesNo(*FStartEnabled);
  if (FAnswers) lines << "answers " + list(*FAnswers);
  if (FAnswersEnabled) lines << "answers enabled " + yesNo(*FAnswersEnabled);
  if (FColours) lines << "colours " + *FColours;
  if (FAtShuffle) lines << "xpButton2 at each shuffle " + list(*FAtShuffle);
  if (FCounts)
    lines << QStringLiteral("total %1, remaining %2, right %3, wrong %4")
                 .arg(FCounts->Total)
                 .arg(FCounts->Remaining)
                 .arg(FCounts->Right)
                 .arg(FCounts->Wrong);
  if (FCounter) lines << "counter panels " + Short(*FCounter);
  if (FBars) lines << "bars " + *FBars;
  if (FStatus) lines << "status " + Short(*FStatus);
  if (FGrade) lines << "grade " + Short(*FGrade);
  if (FPending) lines << "answer pending " + yesNo(*FPending);
  if (FFileOpen) lines << "question file open " + yesNo(*FFileOpen);
  if (FShown) lines << QString("question area ") + shownNames[int(*FShown)];
  if (FTicked) lines << QString("ticked ") + tickedNames[int(*FTicked)];
  if (FBoxesEnabled) lines << "boxes enabled " + yesNo(*FBoxesEnabled);
  if (FCredits) lines << "credits show " + yesNo(*FCredits);
  if (FFocus) lines << "focus on " + *FFocus;
  if (FFlashed) lines << "xpButton2 painted once with " + Short(*FFlashed);
  if (FWideCaption) lines << "xpButton2's caption cut at both ends " + yesNo(*FWideCaption);
  return lines;
}

// The base from which the other screens are derived. It says nothing of colours, bars, focus,
// painted captions or wide captions, so these stay unchecked until a row sets them. The empty
// Shuffled list is a check too: no shuffle may have taken place.
TScreen Opened() {
  return TScreen()
      .StartButton(kStart)
      .StartEnabled(false)
      .Buttons({" ", " ", " ", " ", " "})
      .ButtonsEnabled(true)
      .Shuffled({})
      .Counts(0, 0, 0, 0)
      .CounterShows("0")
      .StatusShows(kNovice)
      .GradeShows("")
      .Pending(false)
      .FileOpen(false)
      .Shows(TShown::Title)
      .Ticked(TTicked::None)
      .BoxesEnabled(true)
      .CreditsShow(true);
}

TScreen AfterStart() { return Opened().Ticked(TTicked::Uk).BoxesEnabled(false).CreditsShow(false); }

// Counts, counter, status and picture are still those of Opened, so a row must set whatever its
// question changes.
TScreen Asking(const QStringList& answers) {
  return AfterStart().Buttons(answers).Pending(true).StartButton(kNextUk);
}

QString TStep::Name() const {
  // Indexed by Action, so the order must be that of the enumeration. A crowded click on xpButton3
  // reads "crowded click b3".
  static const char* const names[] = {"uk",    "ru",       "space", "start", "next",
                                      "right", "wrong",    "click", "type",  "focus",
                                      "hold",  "inactive", "write"};
  QString name = names[Action];
  if (Action == ClickAnswer || Action == FocusAnswer) name += QStringLiteral(" b%1").arg(Button);
  if (Action == TypeKey) name += QStringLiteral(" '%1'").arg(QChar(Key));
  return Crowded ? "crowded " + name : name;
}

#ifdef _WIN32

TNoFreeDescriptor::TNoFreeDescriptor() = default;
TNoFreeDescriptor::~TNoFreeDescriptor() = default;

QString TNoFreeDescriptor::Unavailable() {
  return "no limit of open files on Windows that a test could lower";
}

#else

// Makes the next open fail for want of a descriptor, while files already open keep working. On any
// failure it returns without changing the limit, which Play detects through Active.
TNoFreeDescriptor::TNoFreeDescriptor() {
  if (::getrlimit(RLIMIT_NOFILE, &FSaved) != 0) return;
  // The lowest free descriptor is what the next open would get.
  const int lowestFree = ::dup(0);
  if (lowestFree < 0) return;
  ::close(lowestFree);
  rlimit crowded = FSaved;
  // The limit is one above the highest number allowed. If 9 is the lowest free descriptor, a limit
  // of 9 allows 0 to 8, and all of those are taken. Only the soft limit changes, so it can be
  // raised again later.
  crowded.rlim_cur = rlim_t(lowestFree);
  FActive = ::setrlimit(RLIMIT_NOFILE, &crowded) == 0;
}

TNoFreeDescriptor::~TNoFreeDescriptor() {
  if (FActive) ::setrlimit(RLIMIT_NOFILE, &FSaved);
}

QString TNoFreeDescriptor::Unavailable() { return {}; }

#endif

// Sets up the folder, then the random source, then the form with its watched handlers, and shows
// it last. The draws must hold at least one number, since the source takes remainders by their
// count.
TQuizWindow::TQuizWindow(std::vector<int> draws) {
  FPreviousFolder = QDir::currentPath();
  // Without a usable folder no form is made, so a test has to find out whether the window is ready
  // before it uses form.
  if (!FFolder.isValid() || !QDir::setCurrent(FFolder.path())) return;
  FPreviousRandom =
      SetRandomSource([this, draws = std::move(draws), next = size_t(0)](int range) mutable {
        // The list of draws stands for one shuffle: with four draws, calls 1, 5 and 9 begin one.
        // The caption noted then shows what xpButton2 held before the new answers were dealt.
        if (next % draws.size() == 0) FAtShuffle << Win1251ToUnicode(form->xpButton2->Caption());
        const int draw = draws[next++ % draws.size()];
        // Keeps the result below range: a draw of 3 is returned for a range of 4 but becomes 0 for
        // a range of 3.
        return draw < range ? draw : 0;
      });
  form = std::make_unique<TForm1>();
  form->xpButton2->installEventFilter(this);
  // Wraps a form handler so that paint counts are taken just before and just after it, and the
  // picture's pixel after it. PressStart and ClickAnswer use them to tell what was drawn inside
  // the handler from what was drawn later by the event loop. The list for the exit stays empty
  // until the handler has returned.
  auto watch = [this](auto handler) {
    return [this, handler](TCustomControl* Sender) {
      FPaintsAtEntry = AnswerPaints();
      FPaintsAtExit.clear();
      (form.get()->*handler)(Sender);
      FPaintsAtExit = AnswerPaints();
      FPictureAtExit = PictureOnScreen();
    };
  };
  form->xpButton1->OnClick = watch(&TForm1::xpButton1Click);
  for (TxpButton* button : AnswerButtons()) {
    // Counts the runs on top of the usual watching, so ClickAnswer can tell that one click ran the
    // handler exactly once.
    button->OnClick = [this, inner = watch(&TForm1::xpButtonClick)](TCustomControl* Sender) {
      ++FAnswerHandlerRuns;
      inner(Sender);
    };
  }
  form->ShowCentered();
  FReady = QTest::qWaitForWindowActive(form.get());
  Settle();
}

// The form goes first, while its folder and the random source are still there. FFolder is a member
// and goes after this body, so by then the files must be closed and the current folder set back.
TQuizWindow::~TQuizWindow() {
  FOtherWindow.reset();
  form.reset();
  // Before the folder goes: Windows removes no file that is open.
  ReleaseHeldFiles();
  QuizState.Reset();
  // The installed source captures this object, so it must be replaced before the object is gone.
  SetRandomSource(std::move(FPreviousRandom));
  QDir::setCurrent(FPreviousFolder);
}

// Notes the caption xpButton2 has at each paint event, so a text that is soon replaced can still
// be found afterwards. Returning false lets the painting go on. The test of form matters during
// destruction, when the pointer is already null and events may still arrive.
bool TQuizWindow::eventFilter(QObject* watched, QEvent* event) {
  if (form && watched == form->xpButton2 && event->type() == QEvent::Paint)
    FPainted << Win1251ToUnicode(form->xpButton2->Caption());
  return false;
}

// Index i stands for xpButton(i + 2); the checks and messages below count on this order.
std::array<TxpButton*, 5> TQuizWindow::AnswerButtons() const {
  return {form->xpButton2, form->xpButton3, form->xpButton4, form->xpButton5, form->xpButton6};
}

QList<int> TQuizWindow::AnswerPaints() const {
  QList<int> paints;
  for (TxpButton* button : AnswerButtons()) paints.push_back(button->PaintCount());
  return paints;
}

// Reads one pixel in the middle of the picture from the screen itself. Rendering the widget
// instead would draw its new contents and hide whether they had been painted yet.
QRgb TQuizWindow::PictureOnScreen() const {
  const QPoint centre = form->Image1->mapTo(form.get(), form->Image1->rect().center());
  return form->screen()
      ->grabWindow(form->winId(), centre.x(), centre.y(), 1, 1)
      .toImage()
      .pixel(0, 0);
}

// Names the control for messages and for focus checks. A widget outside the table gives its class
// name, and no widget gives "none".
QString TQuizWindow::NameOf(QWidget* widget) const {
  const std::pair<QWidget*, const char*> names[] = {{form->xpButton1, "xpButton1"},
                                                    {form->xpButton2, "xpButton2"},
                                                    {form->xpButton3, "xpButton3"},
                                                    {form->xpButton4, "xpButton4"},
                                                    {form->xpButton5, "xpButton5"},
                                                    {form->xpButton6, "xpButton6"},
                                                    {form->xpCheckBox1, "xpCheckBox1"},
                                                    {form->xpCheckBox2, "xpCheckBox2"},
                                                    {form->Panel2, "Panel2"},
                                                    {form->Panel3, "Panel3"},
                                                    {form->Panel5, "Panel5"},
                                                    {form->Panel6, "Panel6"},
                                                    {form->ProgressBar1, "ProgressBar1"},
                                                    {form->ProgressBar2, "ProgressBar2"}};
  for (const auto& [w, name] : names) {
    if (w == widget) return name;
  }
  return widget ? widget->metaObject()->className() : "none";
}

// Handling one round of events can post others, such as repaints, so a few rounds are run. The
// number is fixed, so a widget that keeps posting cannot hang the test.
void TQuizWindow::Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The click goes to the window at the control's centre, and Qt finds the receiver as it would for
// a real mouse. A control that is disabled or covered there does not react.
void TQuizWindow::Click(QWidget* control) {
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(form.get(), control->rect().center()));
  Settle();
}

// The conversion gives each pixel full alpha, so it can be compared directly with qRgb values.
QImage TQuizWindow::OnScreen(QWidget* control) const {
  const QPoint at = control->mapTo(form.get(), QPoint(0, 0));
  return form->screen()
      ->grabWindow(form->winId(), at.x(), at.y(), control->width(), control->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// A press that shows a question writes the five answer captions, each drawn at once. A new
// picture shows only after the handler: the answers are on screen before it is decoded.
void TQuizWindow::PressStart() {
  QVERIFY2(form->xpButton1->isEnabled(), "xpButton1 is disabled");
  const QRgb pictureBefore = PictureOnScreen();
  Click(form->xpButton1);
  // When no question was put, as after the last one or an error, there are no new captions whose
  // painting could be checked.
  if (!QuizState.AnswerPending) return;
  // Five counts also prove that the handler ran to its end, since the list is cleared at its
  // start.
  QCOMPARE(FPaintsAtExit.size(), 5);
  for (int i = 0; i < 5; ++i)
    QVERIFY2(FPaintsAtExit[i] > FPaintsAtEntry[i], qPrintable(QString("xpButton%1").arg(i + 2)));
  // Applies only when the picture has changed by now: if green gave way to blue, the pixel read at
  // the handler's exit must still be green.
  if (PictureOnScreen() != pictureBefore) QCOMPARE(FPictureAtExit, pictureBefore);
}

// An answer click repaints nothing while the handler runs; the five answer buttons repaint
// once it has returned, so each shows the colour the handler gave it.
void TQuizWindow::ClickAnswer(TxpButton* button) {
  QVERIFY2(button->isEnabled(), qPrintable(NameOf(button) + " is disabled"));
  const int runs = FAnswerHandlerRuns;
  // Does not go through Click, whose Settle would run before the two checks that follow.
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    button->mapTo(form.get(), button->rect().center()));
  QCOMPARE(FAnswerHandlerRuns, runs + 1);
  QCOMPARE(FPaintsAtExit, FPaintsAtEntry);
  Settle();
  const QList<int> after = AnswerPaints();
  for (int i = 0; i < after.size(); ++i)
    QVERIFY2(after[i] > FPaintsAtExit[i], qPrintable(QString("xpButton%1").arg(i + 2)));
}

void TQuizWindow::Play(const QList<TStep>& steps, const QList<TFile>& later) {
  for (qsizetype i = 0; i < steps.size(); ++i) {
    // Lives for one pass of the loop, so the descriptor limit is lifted again before the next
    // step.
    std::optional<TNoFreeDescriptor> crowd;
    if (steps[i].Crowded) {
      crowd.emplace();
      QVERIFY(crowd->Active());
    }
    Step(steps[i], later);
    // A failed check inside Step returns only from Step, so the failure has to be asked for here.
    // Otherwise the remaining steps would run on a broken state.
    if (QTest::currentTestFailed())
      QFAIL(qPrintable(QStringLiteral("failed at step %1, %2").arg(i + 1).arg(steps[i].Name())));
  }
}

void TQuizWindow::Step(const TStep& step, const QList<TFile>& later) {
  const std::array<TxpButton*, 5> answers = AnswerButtons();
  switch (step.Action) {
    case TStep::TickUk:
      return Click(form->xpCheckBox1);
    case TStep::TickRu:
      return Click(form->xpCheckBox2);
    case TStep::SpaceOnUk:
      // Space acts on the focused control, so this step is valid only while the first box has the
      // focus.
      QCOMPARE(QApplication::focusWidget(), form->xpCheckBox1);
      QTest::keyClick(form->windowHandle(), Qt::Key_Space);
      return Settle();
    case TStep::PressStart:
    case TStep::PressNext:
      return PressStart();
    case TStep::ClickRight:
    case TStep::ClickWrong: {
      // Captions and answers are compared as the quiz stores them, without conversion. ClickRight
      // takes the first button that matches and ClickWrong the first that does not, wherever the
      // shuffle put them.
      const std::string& right = QuizState.Answer(1);
      for (TxpButton* button : answers) {
        if ((button->Caption() == right) == (step.Action == TStep::ClickRight))
          return ClickAnswer(button);
      }
      QFAIL("no such answer on the buttons");
    }
    case TStep::ClickAnswer:
      // Steps use the number in the control's name, 2 to 6, which maps to index 0 to 4.
      QVERIFY(step.Button >= 2 && step.Button <= 6);
      return ClickAnswer(answers[size_t(step.Button - 2)]);
    case TStep::TypeKey:
      QTest::keyClick(form->windowHandle(), step.Key);
      return Settle();
    case TStep::FocusAnswer:
      QVERIFY(step.Button >= 2 && step.Button <= 6);
      answers[size_t(step.Button - 2)]->SetFocus();
      return Settle();
    case TStep::HoldSpace: {
      // One key event at a time to the focused control, as the window system delivers them:
      // the press, then pairs of auto-repeated release and press, then the release.
      auto send = [](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, " ", repeat);
        // The focus is looked up for every event, because the handler that a press starts may move
        // it or disable the control.
        if (QWidget* focus = QApplication::focusWidget())
          QCoreApplication::sendEvent(focus, &event);
      };
      send(QEvent::KeyPress, false);
      for (int i = 0; i < 5; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
      }
      send(QEvent::KeyRelease, false);
      return Settle();
    }
    case TStep::Deactivate:
      // Kept as a member, so the form stays inactive for the following steps too, until the window
      // goes or another Deactivate replaces it.
      FOtherWindow = std::make_unique<QWidget>();
      FOtherWindow->resize(50, 50);
      FOtherWindow->show();
      FOtherWindow->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(FOtherWindow.get()));
      QVERIFY(!form->isActiveWindow());
      return Settle();
    case TStep::WriteLater:
      // Writes the files in the middle of a run, so a test can let them appear or change after the
      // form has already looked for them.
      for (const TFile& file : later) QVERIFY2(WriteFile(file), qPrintable(file.Path));
      return;
  }
  QFAIL("unknown step");
}

// Errors must match in text, number and order, and an empty list means that none may have been
// reported. A difference here returns at once, before the screen is looked at.
void TQuizWindow::Check(const TScreen& end, const QStringList& errors) {
  QStringList reported;
  for (const std::string& text : Errors.Texts) reported << Win1251ToUnicode(text);
  QStringList expectedErrors;
  for (const QString& text : errors) expectedErrors << Expand(text);
  QCOMPARE(reported, expectedErrors);
  // The box is named after the program file, here the test's own.
  for (const std::string& caption : Errors.Captions)
    QCOMPARE(QString::fromStdString(caption), QCoreApplication::applicationName());
  CheckScreen(end);
  if (QTest::currentTestFailed())
    qInfo().noquote() << "The row checks:\n  " + end.Description().join("\n  ");
}

// Goes through the fields that were set and returns at the first difference. Texts held by the
// controls are Windows-1251 bytes and are converted before comparing.
void TQuizWindow::CheckScreen(const TScreen& end) {
  if (end.FStartButton) QCOMPARE(Win1251ToUnicode(form->xpButton1->Caption()), *end.FStartButton);
  if (end.FStartEnabled) QCOMPARE(form->xpButton1->Enabled(), *end.FStartEnabled);
  // Guards the access by index in the loop below.
  if (end.FAnswers) QCOMPARE(end.FAnswers->size(), 5);
  QString colours;
  for (int i = 0; i < 5; ++i) {
    TxpButton* button = AnswerButtons()[size_t(i)];
    if (end.FAnswers) {
      const QString caption = Win1251ToUnicode(button->Caption());
      const QString expected = Expand(end.FAnswers->at(i));
      // QVERIFY2 with shortened texts is used because a caption may be ten million characters
      // long.
      QVERIFY2(caption == expected, qPrintable(QStringLiteral("xpButton%1: %2, expected %3")
                                                   .arg(i + 2)
                                                   .arg(Short(caption), Short(expected))));
    }
    if (end.FAnswersEnabled) QCOMPARE(button->Enabled(), *end.FAnswersEnabled);
    const TColor c = button->Font().Color;
    // One letter for each button, in the order xpButton2 to xpButton6: "LKKRK" means lime on the
    // first, red on the fourth and black on the others.
    colours += c == clBlack        ? 'K'
               : c == clWindowText ? 'T'
               : c == clLime       ? 'L'
               : c == clRed        ? 'R'
               : c == clGreen      ? 'G'
                                   : '?';
  }
  if (end.FColours) {
    QCOMPARE(colours, *end.FColours);
    // And on screen, while the quiz runs: a button shows its caption in lime, red or green, or
    // in none of them. Disabled at the end, the buttons keep their last look until next painted.
    const QHash<QChar, QRgb> shown = {
        {'L', qRgb(0, 255, 0)}, {'R', qRgb(255, 0, 0)}, {'G', qRgb(0, 128, 0)}};
    for (int i = 0; i < 5 && AnswerButtons()[size_t(i)]->Enabled(); ++i) {
      const QImage image = OnScreen(AnswerButtons()[size_t(i)]);
      // Each of the three colours must be present exactly when the button's letter names it. For K
      // or T none may appear, while for L lime must appear and red and green must not. One pixel
      // of the exact colour is enough.
      for (auto c = shown.begin(); c != shown.end(); ++c) {
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
          for (int x = 0; x < image.width() && !found; ++x) found = image.pixel(x, y) == c.value();
        QVERIFY2(found == (colours[i] == c.key()),
                 qPrintable(QStringLiteral("xpButton%1 %2 %3 on screen")
                                .arg(i + 2)
                                .arg(found ? "shows" : "does not show")
                                .arg(c.key())));
      }
    }
  }
  if (end.FAtShuffle) QCOMPARE(FAtShuffle, *end.FAtShuffle);

  if (end.FCounts) {
    QCOMPARE(int(QuizState.QuestionTotal), end.FCounts->Total);
    QCOMPARE(int(QuizState.Remaining), end.FCounts->Remaining);
    QCOMPARE(int(QuizState.RightCount), end.FCounts->Right);
    QCOMPARE(int(QuizState.WrongCount), end.FCounts->Wrong);
    // The panels must agree with the counters in QuizState, so a count that was changed but not
    // displayed fails.
    QCOMPARE(Win1251ToUnicode(form->Panel2->Caption()), QString::number(end.FCounts->Right));
    QCOMPARE(Win1251ToUnicode(form->Panel3->Caption()), QString::number(end.FCounts->Wrong));
  }
  if (end.FPending) QCOMPARE(QuizState.AnswerPending, *end.FPending);
  if (end.FFileOpen) QCOMPARE(QuizState.QuestionFile.IsOpen(), *end.FFileOpen);
  if (end.FCounter) {
    QCOMPARE(Win1251ToUnicode(form->Panel5->Caption()), *end.FCounter);
    QCOMPARE(Win1251ToUnicode(form->Panel6->Caption()), *end.FCounter);
  }
  if (end.FBars) {
    QCOMPARE(QString("%1/%2 %3/%4")
                 .arg(form->ProgressBar1->Position())
                 .arg(form->ProgressBar1->Max())
                 .arg(form->ProgressBar2->Position())
                 .arg(form->ProgressBar2->Max()),
             *end.FBars);
    // And as drawn: the bars' middle columns, the button face filled from the bottom in green
    // and red for Position / Max of the 195 rows inside the edge, to the nearest row; a
    // maximum of 0 shows an empty bar.
    const QStringList bars = end.FBars->split(' ');
    const QRgb fills[] = {qRgb(0, 128, 0), qRgb(255, 0, 0)};
    for (int i = 0; i < 2; ++i) {
      TProgressBar* bar = i == 0 ? form->ProgressBar1 : form->ProgressBar2;
      const int position = bars[i].section('/', 0, 0).toInt();
      const int max = bars[i].section('/', 1, 1).toInt();
      const int rows = bar->height() - 2;
      // Rounds half up in whole numbers. With 195 rows, 1 of 4 is (390 + 4) / 8 = 49, for 48.75,
      // and 1 of 2 is (390 + 2) / 4 = 98, for 97.5.
      const int filled = max == 0 ? 0 : (2 * rows * position + max) / (2 * max);
      const QImage image = OnScreen(bar);
      const QRgb face = QApplication::palette().color(QPalette::Active, QPalette::Button).rgb();
      int shown = 0;
      for (int y = 1; y <= rows; ++y) {
        const QRgb pixel = image.pixel(bar->width() / 2, y);
        // Counts the filled rows, while the check after it lets no colour through but the fill and
        // the button face.
        shown += pixel == fills[i];
        QVERIFY2(pixel == fills[i] || pixel == face,
                 qPrintable(QStringLiteral("ProgressBar%1 row %2").arg(i + 1).arg(y)));
      }
      QVERIFY2(shown == filled,
               qPrintable(QStringLiteral("ProgressBar%1 shows %2 rows, expected %3")
                              .arg(i + 1)
                              .arg(shown)
                              .arg(filled)));
    }
  }
  if (end.FStatus) QCOMPARE(Win1251ToUnicode(form->Panel4->Caption()), *end.FStatus);
  if (end.FGrade) QCOMPARE(Win1251ToUnicode(form->Panel1->Caption()), *end.FGrade);
  if (end.FCredits) {
    for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4})
      QCOMPARE(label->Visible(), *end.FCredits);
  }

  if (end.FTicked) {
    // With TTicked::None both comparisons expect an unticked box.
    QCOMPARE(form->xpCheckBox1->Checked(), *end.FTicked == TTicked::Uk);
    QCOMPARE(form->xpCheckBox2->Checked(), *end.FTicked == TTicked::Ru);
  }
  if (end.FBoxesEnabled) {
    QCOMPARE(form->xpCheckBox1->Enabled(), *end.FBoxesEnabled);
    QCOMPARE(form->xpCheckBox2->Enabled(), *end.FBoxesEnabled);
  }
  // An inactive window keeps the control that has its focus for when it is active again.
  if (end.FFocus) {
    QWidget* focus = form->isActiveWindow() ? QApplication::focusWidget() : form->focusWidget();
    QCOMPARE(NameOf(focus), *end.FFocus);
  }
  // Looks through all the captions noted by eventFilter, so the text may have been replaced since.
  // One paint with it is enough.
  if (end.FFlashed) QVERIFY2(FPainted.contains(*end.FFlashed), qPrintable(FPainted.join(" | ")));

  if (end.FShown) CheckShown(*end.FShown);
  // A failure in CheckShown returns only from that function, so it is asked for before going on.
  if (QTest::currentTestFailed()) return;
  if (end.FWideCaption) CheckWideCaption(*end.FWideCaption);
}

void TQuizWindow::CheckShown(TShown shown) {
  QCOMPARE(form->Image1->Visible(), shown != TShown::Hidden);
  if (shown == TShown::Hidden) return;
  const QImage image = OnScreen(form->Image1);
  // The sample points and the comparison with the title hold for this size only.
  QCOMPARE(image.size(), QSize(227, 209));
  // Two points in the middle column, near the top and the bottom edge, tell a complete picture
  // from one drawn only in its upper part.
  const QRgb top = image.pixel(113, 20);
  const QRgb bottom = image.pixel(113, 190);
  const QString seen = QStringLiteral("top %1, bottom %2").arg(Hex(top), Hex(bottom));
  auto flat = [&](QRgb colour) { return Near(top, colour) && Near(bottom, colour); };
  switch (shown) {
    case TShown::Title: {
      // The credit lines, while they show, lie over the picture.
      QList<QRect> credits;
      for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4}) {
        // Moves the label's rectangle into the picture's coordinates: a label at 30,50 over a
        // picture at 10,20 covers the image from 20,30.
        if (label->isVisible()) credits << label->geometry().translated(-form->Image1->pos());
      }
      const QImage& title = TitleOnScreen();
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const bool covered = std::any_of(credits.begin(), credits.end(),
                                           [&](const QRect& r) { return r.contains(x, y); });
          // Compared exactly, as both images come from the same decoded resource at the same size.
          if (!covered && image.pixel(x, y) != title.pixel(x, y))
            QFAIL(qPrintable(QStringLiteral("title pixel %1,%2 differs").arg(x).arg(y)));
        }
      }
      break;
    }
    case TShown::Green:
      QVERIFY2(flat(kGreen), qPrintable(seen));
      break;
    case TShown::Blue:
      QVERIFY2(flat(kBlue), qPrintable(seen));
      break;
    case TShown::Amber:
      QVERIFY2(flat(kAmber), qPrintable(seen));
      break;
    case TShown::GreenOverGrey:
      // The picture's colour is matched within the tolerance of Near, but grey must be exactly 128
      // in each channel.
      QVERIFY2(Near(top, kGreen) && bottom == kGrey, qPrintable(seen));
      break;
    case TShown::Grey:
      QVERIFY2(top == kGrey && bottom == kGrey, qPrintable(seen));
      break;
    case TShown::Undrawn:
      // What an undrawn area contains is not fixed, so only the title, a green top and a grey top
      // are ruled out.
      QVERIFY2(image != TitleOnScreen() && !Near(top, kGreen) && top != kGrey, qPrintable(seen));
      break;
    case TShown::Hidden:
      break;
  }
}

// A wide caption runs over the whole face and is cut at its edges: text pixels reach both ends
// of the face, and the frame around it looks as on a button with a short caption. Another
// caption leaves one end of the face or both without text.
void TQuizWindow::CheckWideCaption(bool wide) {
  // xpButton3 serves as the pattern for the frame, so it needs a short caption and must be in the
  // same state as xpButton2.
  const QImage shown = OnScreen(form->xpButton2);
  const QImage normal = OnScreen(form->xpButton3);
  QCOMPARE(shown.size(), normal.size());
  const int w = shown.width();
  const int h = shown.height();
  for (int y = 0; y < h; ++y) {
    // The three outer columns on each side must be equal, which fails if the text runs over the
    // frame.
    for (int x : {0, 1, 2, w - 3, w - 2, w - 1})
      QVERIFY2(shown.pixel(x, y) == normal.pixel(x, y),
               qPrintable(QStringLiteral("frame pixel %1,%2").arg(x).arg(y)));
  }
  // Finds text as any pixel darker than a grey of 100 in the given columns, leaving out five rows
  // at the top and bottom so that the frame does not count.
  auto dark = [&](int x0, int x1) {
    for (int y = 5; y < h - 5; ++y)
      for (int x = x0; x < x1; ++x)
        if (qGray(shown.pixel(x, y)) < 100) return true;
    return false;
  };
  // The strips are 15 columns wide and start five columns inside the edges: for a width of 200
  // they are 5 to 19 and 180 to 194. A wide caption needs text in both, and otherwise at least one
  // must be empty.
  QCOMPARE(dark(5, 20) && dark(w - 20, w - 5), wide);
}
