// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole quizzes played on a real main window. A test makes the files of a Ris folder in a
// scratch folder of its own (question files from literal bytes, pictures from libjpeg's own
// compressor), scripts the answer order, plays a row's steps with pointer and key input
// through the window, and then compares one record of what the pupil sees (TScreen) with the
// window and the quiz state behind it.
#include "app/Unit1.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// How a file of the Ris folder is made.
enum class TKind {
  Bytes,   // a file holding Bytes
  Folder,  // a folder in the file's place
  Locked,  // a file holding Bytes that nobody may read
  Link,    // a symbolic link to the path in Bytes
  Socket,  // a local socket, which exists as a file but opens as none
  Fifo,    // a named pipe with no writer, whose blocking open would wait for ever
  Sparse,  // a file holding Bytes, then a hole that makes it 300 MB long
  Held,    // a file holding Bytes that the test holds open for writing, as an editor would
};

struct TFile {
  QString Path;
  TKind Kind = TKind::Bytes;
  QByteArray Bytes;
};

TFile Bytes(const QString& path, const QByteArray& bytes);
TFile Folder(const QString& path);
TFile Locked(const QString& path, const QByteArray& bytes);
TFile Link(const QString& path, const QByteArray& target);
TFile Socket(const QString& path);
TFile Fifo(const QString& path);
TFile Sparse(const QString& path, const QByteArray& bytes);
TFile Held(const QString& path, const QByteArray& bytes);
// A link that points at itself.
TFile Loop(const QString& path);
// Ris/vopruk.txt and Ris/voprru.txt.
TFile Questions(const QByteArray& text);
TFile QuestionsRu(const QByteArray& text);
TFile Picture(const QString& name, const QByteArray& bytes);

// Why this system cannot make the file, or "" when it can. Windows has no sockets or named
// pipes in folders, gives symbolic links only with a privilege, and has no read permission to
// take away from a file; on Linux a file held open for writing stays readable, so it is no
// fault there.
QString CannotMake(const TFile& file);
// Makes the file below the current folder; "{10MB}" in its bytes stands for a 10 MB line.
// A held file stays open until ReleaseHeldFiles, which TQuizWindow calls as it closes.
bool WriteFile(const TFile& file);
void ReleaseHeldFiles();

// Whether the tests run as root, to whom access rights do not apply; never on Windows.
bool RunsAsRoot();

// A row names a 10 MB answer line by a stand-in, in files and expected captions alike, and
// the row's own folder, which only exists once the row runs, by "{cwd}" (written as the system
// writes it, C:\...\tst_failures-XXXXXX on Windows).
extern const QString kHuge;
QString Expand(QString text);

// Question pictures: flat colours coded by libjpeg's own compressor.
extern const QRgb kGreen, kBlue, kAmber, kPurple, kGrey;
QByteArray Jpeg(int width, int height, QRgb color, bool arithmetic = false);
QByteArray GreenJpeg();
QByteArray BlueJpeg();
QString JpegError(int code);

// The five answers of question n, the right one first: "right n", "wrong na" ... "wrong nd".
QStringList AnswersOf(int n);
// One question block: the picture name and the five answers of question n, LF ended.
QByteArray Block(const QByteArray& picture, int n);
QByteArray Block(int n);
// A block with answers given as bytes, the right one first.
QByteArray Block(const QByteArray& picture, const QList<QByteArray>& answers);
// A question file of the count line and the blocks of questions 1 to n, and the pictures
// q1 ... qn in green, blue, amber and purple (then purple again).
QList<TFile> Quiz(const QByteArray& count, int questions, bool russian = false);
// The files with the one at file.Path replaced, or left out.
QList<TFile> With(QList<TFile> files, const TFile& file);
QList<TFile> Without(QList<TFile> files, const QString& path);

// The texts of the window, as the pupil reads them.
extern const QString kStart, kNextUk, kNextRu, kNoQuestionFile, kNoPicture, kInvalidOp;
extern const QString kNovice, kOperator, kDirector, kJuniorUk, kSeniorUk, kJuniorRu, kSeniorRu;

// What the question area shows.
enum class TShown {
  Title,          // the built-in title picture, untouched
  Green,          // the green question picture
  Blue,           // the blue question picture
  Amber,          // the amber question picture
  GreenOverGrey,  // green at the top, flat grey at the bottom
  Grey,           // flat grey all over
  Undrawn,        // no picture is drawn: what lies beneath shows
  Hidden,         // the picture control is hidden: the grade panel shows
};

// Which of the two language boxes is ticked.
enum class TTicked { None, Uk, Ru };

// What a row checks of the window and the quiz state behind it after its steps. Every field
// holds what is expected, or nothing when the row does not check it; each builder sets its own
// field and no other. A row starts from one of the states below, which say what they check.
struct TScreen {
  std::optional<QString> FStartButton;  // xpButton1's caption
  std::optional<bool> FStartEnabled;
  std::optional<QStringList> FAnswers;  // the captions of xpButton2 ... xpButton6
  std::optional<bool> FAnswersEnabled;
  // K black, T window text, L lime, R red, G green, one letter per answer button, in their
  // fonts and, while the buttons are enabled, on screen.
  std::optional<QString> FColours;
  // xpButton2's caption at the moment each question's answers began to be shuffled, one entry
  // per question asked: a message put there shows until the answers replace it.
  std::optional<QStringList> FAtShuffle;
  struct TCounts {
    int Total, Remaining, Right, Wrong;
  };
  std::optional<TCounts> FCounts;   // of the quiz state; Panel2 and Panel3 show Right and Wrong
  std::optional<QString> FCounter;  // Panel5 and Panel6
  // "Position/Max Position/Max" of ProgressBar1 and ProgressBar2, as set and as drawn.
  std::optional<QString> FBars;
  std::optional<QString> FStatus;  // Panel4
  std::optional<QString> FGrade;   // Panel1
  std::optional<bool> FPending;    // an answer is awaited
  std::optional<bool> FFileOpen;   // the question file
  std::optional<TShown> FShown;
  std::optional<TTicked> FTicked;
  std::optional<bool> FBoxesEnabled;
  std::optional<bool> FCredits;  // the four credit lines show
  // The control with the focus, by name.
  std::optional<QString> FFocus;
  // A caption that xpButton2 was painted with at some point.
  std::optional<QString> FFlashed;
  // Whether xpButton2's caption runs past its face at both ends and is drawn cut there.
  std::optional<bool> FWideCaption;

  TScreen& StartButton(const QString& caption);
  TScreen& StartEnabled(bool enabled);
  TScreen& Buttons(const QStringList& captions);
  TScreen& ButtonsEnabled(bool enabled);
  TScreen& ColoursShow(const QString& colours);
  TScreen& Shuffled(const QStringList& captions);
  TScreen& Counts(int total, int remaining, int right, int wrong);
  TScreen& CounterShows(const QString& text);
  TScreen& BarsShow(const QString& bars);
  TScreen& StatusShows(const QString& text);
  TScreen& GradeShows(const QString& grade);
  TScreen& Pending(bool pending);
  TScreen& FileOpen(bool open);
  TScreen& Shows(TShown shown);
  TScreen& Ticked(TTicked ticked);
  TScreen& BoxesEnabled(bool enabled);
  TScreen& CreditsShow(bool shown);
  TScreen& Focused(const QString& control);
  TScreen& FlashedOnce(const QString& caption);
  TScreen& WideCaption(bool wide);

  // What the row checks, one line a field, for the log of a failed row.
  QStringList Description() const;
};

// The window as it opens: "Почати" disabled, five blank answers enabled, no shuffle, all counts
// 0, the novice's status, no grade, nothing pending, no file open, the title picture, no box
// ticked, both boxes enabled, the credits shown. Colours, bars, focus, a flashed caption and a
// wide caption are left unchecked.
TScreen Opened();
// The window once "Uk" was ticked and the start button pressed with nothing read: as it
// opened, but with "Uk" ticked, both boxes disabled and the credits hidden.
TScreen AfterStart();
// AfterStart with a question asked: the answers on the buttons, an answer pending, and the
// start button renamed "Далі".
TScreen Asking(const QStringList& answers);

// One thing a row does to the window, named by the constants of QuizSteps.
struct TStep {
  enum TAction {
    TickUk,       // a click on the "Uk" box
    TickRu,       // a click on the "Ru" box
    SpaceOnUk,    // Space typed on the "Uk" box, which has the focus
    PressStart,   // a click on xpButton1, as "Почати"
    PressNext,    // the same, as "Далі"
    ClickRight,   // a click on the first answer button equal to the right answer
    ClickWrong,   // a click on the first that differs from it
    ClickAnswer,  // a click on answer button Button
    TypeKey,      // Key typed into the window
    FocusAnswer,  // answer button Button given the focus
    HoldSpace,    // Space held on the focused control with the window system's auto-repeat
    Deactivate,   // another window activated, so that the quiz's is no longer active
    WriteLater,   // the row's later files made
  };
  TAction Action;
  int Button = 0;  // 2 to 6: xpButton2 ... xpButton6
  char Key = 0;
  // Run with every file descriptor of the process taken.
  bool Crowded = false;

  // How the log names the step.
  QString Name() const;
};

namespace QuizSteps {
// The answer buttons by their names' numbers.
enum TAnswerButton { B2 = 2, B3, B4, B5, B6 };

inline constexpr TStep Uk{TStep::TickUk};
inline constexpr TStep Ru{TStep::TickRu};
inline constexpr TStep Space{TStep::SpaceOnUk};
inline constexpr TStep Start{TStep::PressStart};
inline constexpr TStep Next{TStep::PressNext};
inline constexpr TStep Right{TStep::ClickRight};
inline constexpr TStep Wrong{TStep::ClickWrong};
// Any answer: xpButton2's, whatever it holds.
inline constexpr TStep Answer{TStep::ClickAnswer, B2};
inline constexpr TStep Hold{TStep::HoldSpace};
inline constexpr TStep Inactive{TStep::Deactivate};
inline constexpr TStep Write{TStep::WriteLater};
constexpr TStep Click(TAnswerButton button) { return {TStep::ClickAnswer, button}; }
constexpr TStep FocusOn(TAnswerButton button) { return {TStep::FocusAnswer, button}; }
constexpr TStep Type(char key) { return {TStep::TypeKey, 0, key}; }
constexpr TStep Crowded(TStep step) {
  step.Crowded = true;
  return step;
}
}  // namespace QuizSteps

struct TQuizFiles {
  TQuizFiles(QList<TFile> files = {}, QList<TFile> later = {}, bool needsUnprivileged = false)
      : Files(std::move(files)), Later(std::move(later)), NeedsUnprivileged(needsUnprivileged) {}

  QList<TFile> Files;
  // Written by the step "write", between two presses.
  QList<TFile> Later;
  // Access rights mean nothing to root.
  bool NeedsUnprivileged = false;
};

Q_DECLARE_METATYPE(TFile)
Q_DECLARE_METATYPE(TScreen)
Q_DECLARE_METATYPE(TStep)
Q_DECLARE_METATYPE(TQuizFiles)

// Lowers the process's limit of open files to the number it holds, for as long as it lives.
class TNoFreeDescriptor {
public:
  TNoFreeDescriptor();
  ~TNoFreeDescriptor();
  TNoFreeDescriptor(const TNoFreeDescriptor&) = delete;
  TNoFreeDescriptor& operator=(const TNoFreeDescriptor&) = delete;
  bool Active() const { return FActive; }
  // Why this system has no such limit, or "" when it has.
  static QString Unavailable();

private:
#ifndef _WIN32
  rlimit FSaved{};
#endif
  bool FActive = false;
};

// The main window of one test function, in its scratch folder, with the answer order scripted
// and the error box recorded. The click handlers stay the window's own; the window only notes
// the answer buttons' paints around them.
class TQuizWindow : public QObject {
public:
  // Each shuffle takes the draws in turn, over and over; a draw out of range reads as 0.
  explicit TQuizWindow(std::vector<int> draws);
  ~TQuizWindow() override;

  std::unique_ptr<TForm1> form;
  RecordingReporter Errors;

  // False when the scratch folder or the active window could not be had.
  bool Ready() const { return FReady; }
  std::array<TxpButton*, 5> AnswerButtons() const;
  QString NameOf(QWidget* widget) const;

  // Lets the window handle what is pending: paints, and the error boxes they post.
  static void Settle();
  // A left click in the middle of the control, through the window.
  void Click(QWidget* control);
  // What is on screen in a control's place, without painting anything again.
  QImage OnScreen(QWidget* control) const;

  // Plays the steps in turn; Write makes the files of later.
  void Play(const QList<TStep>& steps, const QList<TFile>& later = {});
  // Compares the error box texts with errors, in order, and the window with what the record
  // checks; a failure logs the record.
  void Check(const TScreen& screen, const QStringList& errors);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Step(const TStep& step, const QList<TFile>& later);
  void CheckScreen(const TScreen& screen);
  void PressStart();
  void ClickAnswer(TxpButton* button);
  void CheckShown(TShown shown);
  void CheckWideCaption(bool wide);
  QList<int> AnswerPaints() const;
  QRgb PictureOnScreen() const;

  QTemporaryDir FFolder;
  std::unique_ptr<QWidget> FOtherWindow;
  QString FPreviousFolder;
  TRandomSource FPreviousRandom;
  bool FReady = false;
  QStringList FAtShuffle;
  QStringList FPainted;  // xpButton2's captions as painted
  // Paint counts of the five answer buttons as a handler starts and as it returns.
  QList<int> FPaintsAtEntry;
  QList<int> FPaintsAtExit;
  // The centre of the picture area on screen as a handler returns.
  QRgb FPictureAtExit = 0;
  int FAnswerHandlerRuns = 0;
};
