// SPDX-License-Identifier: GPL-3.0-or-later
#include "MakerWindow.h"

#include "Check.h"
#include "Files.h"
#include "Make.h"
#include "QuestionPreview.h"
#include "app/QuizTexts.h"
#include "platform/PlainFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <sstream>

namespace {

// A source is read whole; make refuses larger ones, and so does the window's check.
constexpr qint64 kMaxSourceBytes = 4LL * 1024 * 1024;

// The question of a source line: the last one that begins on or above it, -1 for none.
int QuestionOfLine(const std::vector<TSourceQuestion>& Questions, int Line) {
  int found = -1;
  for (size_t i = 0; i < Questions.size() && Questions[i].Line <= Line; ++i) found = int(i);
  return Line > 0 ? found : -1;
}

// The quiz's question file of a language, relative to the quiz folder.
const char* QuestionFileName(const QString& Language) {
  // Any language other than "ru" gets the Ukrainian name.
  return (Language == "ru" ? kRussian : kUkrainian).QuestionFileName;
}

}  // namespace

// The comment line comes in the window's own language, the questions in the quiz's. The "\n" that
// begins each question block ends the comment line, so a translation must keep its leading "#" and
// stay on one line.
QString StarterText(const QString& Language) {
  const QString comment = QCoreApplication::translate(
      "TMakerWindow",
      "# A line \"? ...\" begins a question, \"+ ...\" is its right answer and \"- ...\" each of "
      "its four wrong ones; \"picture: photo.jpg\" adds a photo; lines that begin with \"#\" "
      "are comments.");
  if (Language == "ru")
    return comment +
           "\n? Какая столица Украины?\n+ Киев\n- Львов\n- Одесса\n- Харьков\n- Днепр\n"
           "\n? Сколько дней в неделе?\n+ Семь\n- Пять\n- Шесть\n- Восемь\n- Десять\n";
  return comment +
         "\n? Яка столиця України?\n+ Київ\n- Львів\n- Одеса\n- Харків\n- Дніпро\n"
         "\n? Скільки днів у тижні?\n+ Сім\n- П'ять\n- Шість\n- Вісім\n- Десять\n";
}

TMakerWindow::TMakerWindow(const QString& Tool, const QString& Quiz, QWidget* Parent)
    : QWidget(Parent), FTool(Tool), FQuiz(Quiz) {
  // These defaults are looked up again at each use, so a function assigned after construction
  // takes effect at once.
  ChooseNewFile = [this] {
    return QFileDialog::getSaveFileName(this, tr("New questions file"), QDir::homePath(),
                                        tr("Text files (*.txt)"));
  };
  ChooseSourceFile = [this] {
    return QFileDialog::getOpenFileName(this, tr("Open a questions file"), QDir::homePath(),
                                        tr("Text files (*.txt);;All files (*)"));
  };
  ChooseQuizFolder = [this] {
    return QFileDialog::getExistingDirectory(this, tr("Check a quiz folder"), QDir::homePath());
  };
  OpenUrl = [](const QUrl& Url) { return QDesktopServices::openUrl(Url); };
  // The started program is detached: it outlives this window, and the result tells only whether it
  // started.
  StartProgram = [](const QString& Program, const QStringList& Arguments,
                    const QString& WorkingFolder) {
    return QProcess::startDetached(Program, Arguments, WorkingFolder);
  };

  setWindowTitle(tr("Velmor Quiz Maker"));
  setAcceptDrops(true);
  CreateLayout();
  CreateShortcuts();

  FWatcher = new QFileSystemWatcher(this);
  // Both signals carry a path, which the slot leaves out: it looks at the state of FSource itself.
  connect(FWatcher, &QFileSystemWatcher::fileChanged, this, &TMakerWindow::SourceChanged);
  connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, &TMakerWindow::SourceChanged);
  // Each start of a running single-shot timer begins its wait anew, so changes at 0, 40 and 90 ms
  // give one check, at about 240 ms.
  FRecheck.setSingleShot(true);
  FRecheck.setInterval(150);
  connect(&FRecheck, &QTimer::timeout, this, &TMakerWindow::CheckSourceNow);

  // Make's messages and its progress come in the order it wrote them, and neither pipe can fill.
  FMake.setProcessChannelMode(QProcess::MergedChannels);
  connect(&FMake, &QProcess::readyReadStandardOutput, this, &TMakerWindow::MakeOutput);
  connect(&FMake, &QProcess::finished, this, &TMakerWindow::MakeEnded);
  // QProcess sends no finished signal when the program fails to start, so this handler reports the
  // end of the run in place of MakeEnded. Other errors, such as a crash, are left to MakeEnded;
  // handling them here too would emit MakeFinished twice.
  connect(&FMake, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
    if (Error != QProcess::FailedToStart) return;
    SetStatus(tr("Cannot start %1: %2").arg(FTool, FMake.errorString()));
    UpdateActions();
    emit MakeFinished(-1);
  });
  // With no source and no make running, this disables Make and hides the progress bar and Cancel.
  UpdateActions();
}

// A make still running when the window closes is ended like a cancelled one, leaving the quiz
// folder as it was.
TMakerWindow::~TMakerWindow() {
  // The connections go first: waitForFinished can deliver finished, and MakeEnded would then work
  // on a window that is being destroyed.
  FMake.disconnect(this);
  if (FMake.state() != QProcess::NotRunning) {
    FMake.kill();
    // The wait is bounded at five seconds, so a process slow to die cannot hold up the closing for
    // longer.
    FMake.waitForFinished(5000);
  }
}

// The controls are made in the order in which the eye reads the window, which is also the
// order in which Tab moves through them.
void TMakerWindow::CreateLayout() {
  auto* top = new QVBoxLayout(this);

  auto* fileRow = new QHBoxLayout;
  FNewButton = new QPushButton(tr("&New questions file…"), this);
  FOpenButton = new QPushButton(tr("&Open…"), this);
  FSourceLabel = new QLabel(tr("No questions file open: make a new one, open one, or drop one "
                               "on this window."),
                            this);
  FSourceLabel->setWordWrap(true);
  FSourceLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  FSourceLabel->setAccessibleName(tr("Questions file"));
  fileRow->addWidget(FNewButton);
  fileRow->addWidget(FOpenButton);
  fileRow->addWidget(FSourceLabel, 1);
  top->addLayout(fileRow);

  auto* quizRow = new QHBoxLayout;
  auto* languageBox = new QGroupBox(tr("Language of the quiz"), this);
  auto* languageRow = new QHBoxLayout(languageBox);
  FUk = new QRadioButton("&Uk", languageBox);
  FRu = new QRadioButton("&Ru", languageBox);
  FUk->setAccessibleName(tr("Ukrainian (Uk)"));
  FRu->setAccessibleName(tr("Russian (Ru)"));
  // One language is checked from the start. The two buttons share a parent, so Qt keeps just one
  // of them checked, and Language() needs to ask only FRu.
  FUk->setChecked(true);
  languageRow->addWidget(FUk);
  languageRow->addWidget(FRu);
  quizRow->addWidget(languageBox);
  auto* folderLabel = new QLabel(tr("Quiz &folder:"), this);
  FFolderEdit = new QLineEdit(this);
  FFolderEdit->setAccessibleName(tr("Quiz folder"));
  // The buddy makes the label's Alt key move the focus to the field; the two lists below get their
  // keys in the same way.
  folderLabel->setBuddy(FFolderEdit);
  quizRow->addWidget(folderLabel);
  quizRow->addWidget(FFolderEdit, 1);
  top->addLayout(quizRow);

  auto* middle = new QHBoxLayout;
  auto* lists = new QVBoxLayout;
  auto* questionsLabel = new QLabel(tr("&Questions:"), this);
  FQuestionList = new QListWidget(this);
  FQuestionList->setAccessibleName(tr("Questions"));
  questionsLabel->setBuddy(FQuestionList);
  auto* findingsLabel = new QLabel(tr("F&indings:"), this);
  FFindingList = new QListWidget(this);
  FFindingList->setAccessibleName(tr("Findings"));
  FFindingList->setWordWrap(true);
  findingsLabel->setBuddy(FFindingList);
  lists->addWidget(questionsLabel);
  lists->addWidget(FQuestionList, 1);
  lists->addWidget(findingsLabel);
  // Findings get twice the spare height of the questions, as their wrapped texts take more room.
  lists->addWidget(FFindingList, 2);
  middle->addLayout(lists, 1);
  auto* previewBox = new QGroupBox(tr("As the pupil sees it"), this);
  auto* previewLayout = new QVBoxLayout(previewBox);
  FPreview = new TQuestionPreview(previewBox);
  previewLayout->addWidget(FPreview);
  previewLayout->addStretch();
  middle->addWidget(previewBox);
  top->addLayout(middle, 1);

  auto* makeRow = new QHBoxLayout;
  FMakeButton = new QPushButton(tr("&Make the quiz"), this);
  FProgress = new QProgressBar(this);
  FProgress->setAccessibleName(tr("Progress of the make"));
  FProgress->setVisible(false);
  FCancelButton = new QPushButton(tr("&Cancel"), this);
  FCancelButton->setVisible(false);
  FPlayButton = new QPushButton(tr("&Play"), this);
  FMenuButton = new QPushButton(tr("&Add to the menu"), this);
  // The mnemonic is the "d" because "f" belongs to the quiz folder's label and "c" to Cancel. Two
  // controls with the same Alt letter would make the key only move between them instead of
  // pressing one.
  FCheckButton = new QPushButton(tr("Check a quiz fol&der…"), this);
  makeRow->addWidget(FMakeButton);
  makeRow->addWidget(FProgress, 1);
  makeRow->addWidget(FCancelButton);
  makeRow->addWidget(FPlayButton);
  makeRow->addWidget(FMenuButton);
  makeRow->addWidget(FCheckButton);
  top->addLayout(makeRow);
  // The menu entry that make writes is one of the Linux desktops.
#ifdef _WIN32
  FMenuButton->setVisible(false);
#endif

  FMessages = new QPlainTextEdit(this);
  FMessages->setReadOnly(true);
  // Beyond 500 lines the oldest are dropped, so a long run cannot grow the box without limit.
  FMessages->setMaximumBlockCount(500);
  FMessages->setAccessibleName(tr("Messages of velmor-quiz"));
  FMessages->setFixedHeight(fontMetrics().lineSpacing() * 5);
  top->addWidget(FMessages);
  FStatus = new QLabel(this);
  FStatus->setAccessibleName(tr("Status"));
  FStatus->setWordWrap(true);
  top->addWidget(FStatus);

  connect(FNewButton, &QPushButton::clicked, this, &TMakerWindow::NewSource);
  connect(FOpenButton, &QPushButton::clicked, this, [this] {
    const QString path = ChooseSourceFile();
    if (!path.isEmpty()) OpenSource(path);
  });
  // The question file's name depends on the language, so a change of language can turn Play and
  // the menu button on or off. One button's signal is enough, as checking either toggles both.
  connect(FUk, &QRadioButton::toggled, this, &TMakerWindow::UpdateActions);
  // textEdited comes from the teacher's typing and not from setText, so the folder that OpenSource
  // fills in does not count as chosen.
  connect(FFolderEdit, &QLineEdit::textEdited, this, [this] {
    FFolderChosen = true;
    UpdateActions();
  });
  connect(FQuestionList, &QListWidget::currentRowChanged, this, &TMakerWindow::ShowQuestion);
  // A click on the finding that is already current changes no item, so itemClicked is needed to go
  // back to its question; currentItemChanged serves the arrow keys. A click on another finding
  // calls FindingChosen twice, and the second call selects the same row again.
  connect(FFindingList, &QListWidget::itemClicked, this, &TMakerWindow::FindingChosen);
  connect(FFindingList, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* Item) { FindingChosen(Item); });
  connect(FMakeButton, &QPushButton::clicked, this, &TMakerWindow::MakeQuiz);
  connect(FCancelButton, &QPushButton::clicked, this, &TMakerWindow::CancelMake);
  connect(FPlayButton, &QPushButton::clicked, this, &TMakerWindow::Play);
  connect(FMenuButton, &QPushButton::clicked, this, &TMakerWindow::AddToMenu);
  connect(FCheckButton, &QPushButton::clicked, this, &TMakerWindow::CheckQuizFolder);
}

// Besides the Alt keys of the buttons' underlined letters, each action has the key that
// programs of its kind use for it.
void TMakerWindow::CreateShortcuts() {
  const auto add = [this](QKeySequence Keys, QPushButton* Button) {
    auto* shortcut = new QShortcut(Keys, this);
    connect(shortcut, &QShortcut::activated, Button, [Button] {
      // A shortcut belongs to the window, not the button, so it must ask the button's state
      // itself. Escape thus does nothing unless a make is running, as Cancel is hidden otherwise.
      if (Button->isVisible() && Button->isEnabled()) Button->click();
    });
    // The tooltip drops the mnemonic mark: "&Open…" becomes "Open…  (Ctrl+O)" where that is the
    // platform's key.
    Button->setToolTip(Button->text().remove('&') + "  (" +
                       Keys.toString(QKeySequence::NativeText) + ")");
  };
  add(QKeySequence::New, FNewButton);
  add(QKeySequence::Open, FOpenButton);
  add(QKeySequence(Qt::Key_F5), FMakeButton);
  add(QKeySequence(Qt::Key_Escape), FCancelButton);
  add(QKeySequence(Qt::Key_F6), FPlayButton);
  add(QKeySequence(Qt::CTRL | Qt::Key_L), FMenuButton);
  add(QKeySequence(Qt::CTRL | Qt::Key_K), FCheckButton);
  auto* quit = new QShortcut(QKeySequence::Quit, this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
}

// The text is as typed or shown, with native separators and perhaps blanks around it; callers
// convert or trim it where they need to.
QString TMakerWindow::QuizFolder() const { return FFolderEdit->text(); }

QString TMakerWindow::Language() const { return FRu->isChecked() ? "ru" : "uk"; }

void TMakerWindow::SetStatus(const QString& Text) { FStatus->setText(Text); }

// Derives each button's state afresh from the process, the source, the folder and the disk. It has
// to be called after a change to any of these, as nothing here is remembered.
void TMakerWindow::UpdateActions() {
  const bool making = Making();
  const bool haveSource = !FSource.isEmpty();
  const bool haveFolder = !QuizFolder().trimmed().isEmpty();
  // The empty folder is ruled out first because QDir("") means the current directory, whose files
  // would be taken for the quiz. Only the chosen language counts: a folder with just the Russian
  // question file is not made while Uk is checked.
  const bool made =
      haveFolder && QFileInfo::exists(QDir(QuizFolder()).filePath(QuestionFileName(Language())));
  FMakeButton->setEnabled(haveSource && haveFolder && !making);
  // The menu entry is written by running make again, so unlike Play it needs the source as well as
  // a made quiz.
  FMenuButton->setEnabled(haveSource && made && !making);
  FPlayButton->setEnabled(made && !making);
  FCheckButton->setEnabled(!making);
  FNewButton->setEnabled(!making);
  FOpenButton->setEnabled(!making);
  FProgress->setVisible(making);
  FCancelButton->setVisible(making);
}

void TMakerWindow::NewSource() {
  const QString path = ChooseNewFile();
  if (path.isEmpty()) return;
  // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed write
  // leaves an existing file whole.
  QSaveFile file(path);
  const QByteArray text = StarterText(Language()).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    SetStatus(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return;
  }
  // The file is watched before the editor opens, so its first save is already noticed.
  OpenSource(path);
  if (!OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
    SetStatus(tr("No text editor opened %1; open it in yours. This window checks it each time "
                 "it is saved.")
                  .arg(QDir::toNativeSeparators(path)));
}

void TMakerWindow::OpenSource(const QString& Path) {
  // An absolute path is needed because SourceChanged compares it with the watcher's list.
  FSource = QFileInfo(Path).absoluteFilePath();
  FSourceLabel->setText(QDir::toNativeSeparators(FSource));
  // The folder is named after the source without its last suffix: "history.txt" gives "history"
  // beside it, and "unit.1.txt" gives "unit.1".
  if (!FFolderChosen) {
    const QFileInfo info(FSource);
    FFolderEdit->setText(
        QDir::toNativeSeparators(info.absoluteDir().filePath(info.completeBaseName())));
  }
  // Watching begins before the check, so a save made during the check leads to another one.
  WatchSource();
  CheckSourceNow();
}

// The file and its folder are both watched: an editor that saves by writing a new file and
// renaming it over the old one ends the watch of the file, and the folder's change says so.
void TMakerWindow::WatchSource() {
  // The lists are tested first because removePaths warns when it is given an empty one.
  if (!FWatcher->files().isEmpty()) FWatcher->removePaths(FWatcher->files());
  if (!FWatcher->directories().isEmpty()) FWatcher->removePaths(FWatcher->directories());
  FWatcher->addPath(QFileInfo(FSource).absolutePath());
  if (QFileInfo::exists(FSource)) FWatcher->addPath(FSource);
}

void TMakerWindow::SourceChanged() {
  if (FSource.isEmpty()) return;
  // The watch is renewed once the file is back under its name. While it is missing, the watch on
  // the folder remains and brings the next call.
  if (!FWatcher->files().contains(FSource) && QFileInfo::exists(FSource))
    FWatcher->addPath(FSource);
  FRecheck.start();
}

void TMakerWindow::CheckSourceNow() {
  // The row is taken before the list is cleared, as clearing resets it to -1.
  const int selected = FQuestionList->currentRow();
  FQuestionList->clear();
  FFindingList->clear();
  FQuestions.clear();
  FPreview->Clear();

  long long size = 0;
  int error = 0;
  const std::optional<QByteArray> bytes =
      ReadTeacherFile(PathBytes(FSource), kMaxSourceBytes, size, error);
  // A file that cannot be read leaves FQuestions empty; CheckSource below gets the path itself and
  // supplies the reason.
  if (bytes) FQuestions = ParseSource(QString::fromUtf8(*bytes), TSourceFormat::Detect).Questions;
  for (size_t i = 0; i < FQuestions.size(); ++i) {
    const TSourceQuestion& q = FQuestions[i];
    // The question's text is filled in last, so a "%1" typed by the teacher is not taken for a
    // placeholder.
    FQuestionList->addItem(
        tr("%1. %2").arg(i + 1).arg(q.Text.isEmpty() ? tr("(no text)") : q.Text.front()));
  }

  TMakeOptions options;
  options.Source = FSource.toStdString();
  options.Language = Language().toStdString();
  std::vector<TSourceFinding> findings;
  std::string failure;
  const int status = CheckSource(options, findings, failure);
  int errors = 0, warnings = 0;
  for (const TSourceFinding& f : findings) {
    const bool isError = f.Severity == TSeverity::Error;
    (isError ? errors : warnings)++;
    const QString kind = isError ? tr("error") : tr("warning");
    QString where;
    if (f.Line > 0 && f.Column > 0)
      where = tr("line %1, column %2").arg(f.Line).arg(f.Column);
    else if (f.Line > 0)
      where = tr("line %1").arg(f.Line);
    else
      where = tr("the whole file");
    // Giving the list as parent both adds the item and hands its ownership to the list. The three
    // texts are filled in with one call, so percent signs in a finding stay as they are.
    auto* item = new QListWidgetItem(
        style()->standardIcon(isError ? QStyle::SP_MessageBoxCritical
                                      : QStyle::SP_MessageBoxWarning),
        tr("%1: %2: %3").arg(where, kind, QString::fromStdString(f.Text)), FFindingList);
    // The item carries the row of its question, or -1, for FindingChosen to read.
    item->setData(Qt::UserRole, QuestionOfLine(FQuestions, f.Line));
  }
  // Status 2 means that the check itself could not be done, so the counts say nothing and are
  // passed over.
  if (status == 2)
    SetStatus(tr("Cannot check %1: %2")
                  .arg(QDir::toNativeSeparators(FSource), QString::fromStdString(failure)));
  else if (errors > 0)
    SetStatus(tr("%n error(s) to mend before the quiz can be made", "", errors) +
              (warnings > 0 ? tr("; %n warning(s)", "", warnings) : QString()));
  else
    SetStatus(tr("%n question(s), no errors", "", int(FQuestions.size())) +
              (warnings > 0 ? tr("; %n warning(s)", "", warnings) : QString()) +
              tr(": ready to make"));
  // The selection survives a save where it can: row 4 of a list now three long becomes 2, and -1
  // becomes 0. An empty list is left out because clamp needs its upper bound not below its lower.
  // Setting the row also fills the preview through ShowQuestion.
  if (!FQuestions.empty())
    FQuestionList->setCurrentRow(std::clamp(selected, 0, int(FQuestions.size()) - 1));
  UpdateActions();
  emit SourceChecked();
}

void TMakerWindow::ShowQuestion(int Row) {
  // Row is -1 whenever the list is cleared or nothing is current.
  if (Row < 0 || Row >= int(FQuestions.size())) {
    FPreview->Clear();
    return;
  }
  // Rows and FQuestions share their order, so the row is the index. The source's folder is passed
  // because picture names are resolved against it.
  FPreview->ShowQuestion(FQuestions[Row], QFileInfo(FSource).absolutePath());
}

void TMakerWindow::FindingChosen(QListWidgetItem* Item) {
  // Clearing the findings also reports a change of the current item, with a null one.
  if (!Item) return;
  const int question = Item->data(Qt::UserRole).toInt();
  if (question >= 0 && question < FQuestionList->count()) FQuestionList->setCurrentRow(question);
}

void TMakerWindow::MakeQuiz() { StartMake(false); }

void TMakerWindow::AddToMenu() { StartMake(true); }

// Make runs as velmor-quiz does from a terminal, in a process of its own: it puts the new quiz
// in place only at its very end, so ending the process leaves the old quiz as it was.
void TMakerWindow::StartMake(bool Launcher) {
  // The same conditions as the Make button's are tested again, since MakeQuiz and AddToMenu are
  // public and can be called without it.
  if (Making() || FSource.isEmpty() || QuizFolder().trimmed().isEmpty()) return;
  FMessages->clear();
  // Half a line left from an earlier run would otherwise be joined to the first one of this run.
  FMakeOut.clear();
  FCancelled = false;
  // The arguments go as a list and not through a shell, so blanks and quotes in paths need no
  // escaping.
  QStringList arguments{"make",   FSource,    QDir::fromNativeSeparators(QuizFolder()),
                        "--lang", Language(), "--progress"};
  if (Launcher) arguments << "--launcher";
  // A range of 0 to 0 shows a busy bar, until the first progress line gives a total.
  FProgress->setRange(0, 0);
  SetStatus(Launcher ? tr("Making the quiz and its menu entry…") : tr("Making the quiz…"));
  FMake.start(FTool, arguments);
  // This comes after start, as Making() reads the process state, and before the focus moves, as it
  // is what makes Cancel visible.
  UpdateActions();
  FCancelButton->setFocus();
}

void TMakerWindow::MakeOutput() {
  // A read can end anywhere, even inside a UTF-8 character, so bytes are gathered here and decoded
  // only as whole lines. "progress: 3/" waits in the buffer until "12\n" arrives.
  FMakeOut += FMake.readAllStandardOutput();
  int end;
  while ((end = FMakeOut.indexOf('\n')) >= 0) {
    const QString line = QString::fromUtf8(FMakeOut.left(end));
    FMakeOut.remove(0, end + 1);
    static const QString kProgress = "progress: ";
    if (line.startsWith(kProgress)) {
      const QStringList parts = line.mid(kProgress.size()).split('/');
      if (parts.size() == 2) {
        // For "progress: 3/12" the range becomes 0 to 12 and the value 3; at "12/12" the bar turns
        // busy again.
        FProgress->setRange(0, parts[1].toInt());
        FProgress->setValue(parts[0].toInt());
        // The last picture drawn, make checks the folder as a whole.
        if (parts[0] == parts[1]) FProgress->setRange(0, 0);
      }
      continue;
    }
    FMessages->appendPlainText(line);
  }
}

void TMakerWindow::MakeEnded(int ExitCode, QProcess::ExitStatus Status) {
  // Takes whatever is still unread in the pipe before the result is shown; a last line without a
  // line end is then added on its own.
  MakeOutput();
  if (!FMakeOut.isEmpty()) FMessages->appendPlainText(QString::fromUtf8(FMakeOut));
  FMakeOut.clear();
  const QString folder = QDir::toNativeSeparators(QuizFolder());
  int result = ExitCode;
  // This is tested before the exit code, which has no meaning for a process that was killed or
  // crashed. Listeners get -1 in both cases.
  if (FCancelled || Status != QProcess::NormalExit) {
    result = -1;
    SetStatus(tr("Cancelled: the quiz in %1 is as it was.").arg(folder));
  } else if (ExitCode == 0) {
    SetStatus(tr("The quiz is made in %1.").arg(folder));
  } else if (ExitCode == 1) {
    SetStatus(tr("The quiz was not made: mend the errors above; the quiz in %1 is as it was.")
                  .arg(folder));
  } else {
    SetStatus(tr("The quiz could not be made; the messages above say why."));
  }
  UpdateActions();
  // UpdateActions must have run, as a disabled button cannot take the focus.
  if (result == 0) FPlayButton->setFocus();
  emit MakeFinished(result);
}

void TMakerWindow::CancelMake() {
  if (!Making()) return;
  // The flag is set before the kill so that MakeEnded, which runs when the process has ended,
  // finds it.
  FCancelled = true;
  FMake.kill();
}

void TMakerWindow::Play() {
  // The player gets no arguments; it is told of the quiz only by its working folder, made absolute
  // here.
  const QString folder = QDir(QuizFolder()).absolutePath();
  if (!StartProgram(FQuiz, {}, folder)) SetStatus(tr("Cannot start %1.").arg(FQuiz));
}

void TMakerWindow::CheckQuizFolder() {
  const QString folder = ChooseQuizFolder();
  if (folder.isEmpty()) return;
  // The findings of the questions file give way to those of the folder until the source is next
  // checked.
  FFindingList->clear();
  FMessages->clear();
  try {
    const TCheckReport report = CheckFolder(QDir::fromNativeSeparators(folder).toStdString());
    std::ostringstream printed;
    PrintReport(report, printed);
    // The lines as velmor-quiz check prints them: one per finding, then one per question file.
    const QStringList lines = QString::fromStdString(printed.str()).split('\n', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
      auto* item = new QListWidgetItem(lines[i], FFindingList);
      // Without this, missing data would read as 0 and a click would select the first question.
      item->setData(Qt::UserRole, -1);
      // The first lines match the report's findings by index and get an icon; the lines per
      // question file after them get none.
      if (i < int(report.Findings.size()))
        item->setIcon(style()->standardIcon(report.Findings[i].Severity == TSeverity::Error
                                                ? QStyle::SP_MessageBoxCritical
                                                : QStyle::SP_MessageBoxWarning));
    }
    SetStatus(
        report.Errors() == 0
            ? tr("%1: no errors.").arg(QDir::toNativeSeparators(folder))
            : tr("%1: %n error(s).", "", report.Errors()).arg(QDir::toNativeSeparators(folder)));
  } catch (const TCheckFailure& failure) {
    // A folder that cannot be checked ends here, with both lists of results left empty.
    SetStatus(QString::fromStdString(failure.Text));
  }
}

void TMakerWindow::dragEnterEvent(QDragEnterEvent* Event) {
  const QList<QUrl> urls = Event->mimeData()->urls();
  // Just one local file is taken, and none during a make, when the open buttons are disabled too.
  if (urls.size() == 1 && urls.front().isLocalFile() && !Making()) Event->acceptProposedAction();
}

void TMakerWindow::dropEvent(QDropEvent* Event) {
  const QList<QUrl> urls = Event->mimeData()->urls();
  // The conditions are tested anew, as a make may have begun or ended since the drag entered the
  // window.
  if (urls.size() != 1 || !urls.front().isLocalFile() || Making()) return;
  // A dropped file makes the quiz folder follow the source again, while the Open button keeps a
  // folder that the teacher has typed.
  FFolderChosen = false;
  OpenSource(urls.front().toLocalFile());
  Event->acceptProposedAction();
}
