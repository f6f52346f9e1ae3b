// SPDX-License-Identifier: GPL-3.0-or-later
#include "Make.h"

#include "Check.h"
#include "Files.h"
#include "Photo.h"
#include "QuestionText.h"
#include "Render.h"
#include "app/QuizTexts.h"
#include "platform/PlainFile.h"
#include "platform/Win1251.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace {

// The file that marks a Ris folder as made by this tool, so that make may write into it again.
const char kMarker[] = ".velmor-quiz";
const int kJpegQuality = 92;

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", unsigned(c));
  return text;
}

std::string Character(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

unsigned char Win1251Byte(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c > 0xFFFF) return 0;
  return UnicodeCharToWin1251(QChar(char16_t(c)));
}

// The character Windows-1251 holds that comes nearest to one it does not: typographic forms of
// the apostrophe, dashes and blanks, and letters with marks that the code page lacks.
char32_t Nearest(char32_t c) {
  static const std::map<char32_t, char32_t> kNearest = {
      {0x02BC, 0x2019},  // modifier letter apostrophe, as Ukrainian is typed on phones
      {0x02BB, 0x2018}, {0x02B9, 0x0027}, {0x02C8, 0x0027}, {0x2032, 0x0027}, {0x00B4, 0x0027},
      {0x2033, 0x0022}, {0x2010, 0x002D}, {0x2011, 0x002D}, {0x2012, 0x2013}, {0x2015, 0x2014},
      {0x2212, 0x002D}, {0x00D7, 0x0078}, {0x2002, 0x0020}, {0x2003, 0x0020}, {0x2007, 0x0020},
      {0x2009, 0x0020}, {0x200A, 0x0020}, {0x202F, 0x0020}, {0x2024, 0x002E}};
  const auto found = kNearest.find(c);
  if (found != kNearest.end()) return found->second;
  if (c <= 0xFFFF) {
    const QString decomposed = QChar(char16_t(c)).decomposition();
    if (!decomposed.isEmpty() && Win1251Byte(decomposed[0].unicode()) != 0)
      return decomposed[0].unicode();
  }
  return 0;
}

// The quiz's question file of a language ("uk" or "ru"), relative to the quiz folder.
const char* QuestionFile(const std::string& language) {
  return (language == "uk" ? kUkrainian : kRussian).QuestionFileName;
}

// The quiz's picture folder, where its question files lie too, as a name in the quiz folder.
QString RisName() { return QString::fromLatin1(kPictureFolder).chopped(1); }

// Puts the files of an existing Ris folder into the new one, except those that this run makes
// anew: the language's question file and its pictures. Hard links leave them untouched.
bool KeepOthers(const TFolder& from, const TFolder& to, const QString& language, bool top = true) {
  const QRegularExpression own("^" + language + "[0-9]+" +
                               QRegularExpression::escape(QString::fromLatin1(kPictureSuffix)) +
                               "$");
  const QString questionFile = QFileInfo(QuestionFile(language.toStdString())).fileName();
  for (const QString& name : from.Names()) {
    if (top && (name == questionFile || own.match(name).hasMatch())) continue;
    if (from.Kind(name) == TFolder::TKind::Folder) {
      TFolder inner, innerTo;
      if (to.MakeFolder(name) != 0 || inner.Open(from, name) != 0 || innerTo.Open(to, name) != 0 ||
          !KeepOthers(inner, innerTo, language, false))
        return false;
      continue;
    }
    if (from.LinkTo(name, to, name) != 0) return false;
  }
  return true;
}

// The work folder of a run: made beside the Ris folder, on the same disk, so that the finished
// Ris folder moves into place in one step. A file in it marks it as this tool's, so that a
// later run may remove it when this one was killed before it could.
const char kWorkPrefix[] = ".velmor-quiz-";
const char kWorkMarker[] = "velmor-quiz-work";
// One run at a time writes into a quiz folder; the lock names the process that holds it, so
// that a lock left by a killed run is taken over.
const char kLockName[] = ".velmor-quiz.lock";

// The quiz counts its questions in 8 bits.
constexpr int kMaxQuestions = 255;
// Far more than 255 questions take, however long their texts: a question's text must fit its
// picture, its answers their buttons.
constexpr long long kMaxSourceBytes = 4LL * 1024 * 1024;
// Like a compiler, make reports every error it finds, but no more than a screen of them.
constexpr size_t kMaxErrorsShown = 50;

struct TError {
  int Line = 0;
  int Column = 0;
  std::string Text;
  int Question = 0;  // the question's number for an error found in what the quiz would show
};

struct TQuestionOut {
  std::string PictureName;
  std::string Answers[5];
  int QuestionLine = 0;
  int AnswerLines[5] = {};
};

// An error of the source as make prints it: "SOURCE:LINE:COLUMN: question 3: error: TEXT",
// without "question N: " when Question is 0.
std::string SourceErrorLine(const std::string& Where, int Question, const std::string& Text) {
  return (Question > 0
              ? QCoreApplication::translate("velmor-quiz", "%1: question %2: error: %3")
                    .arg(Q(Where), QString::number(Question), Q(Text))
              : QCoreApplication::translate("velmor-quiz", "%1: error: %2").arg(Q(Where), Q(Text)))
      .toStdString();
}

// A finding's text with the question it was found in before it, for the window's list.
std::string InQuestion(int Question, const std::string& Text) {
  if (Question == 0) return Text;
  return QCoreApplication::translate("velmor-quiz", "question %1: %2")
      .arg(Question)
      .arg(Q(Text))
      .toStdString();
}

class TMaker {
public:
  TMaker(const TMakeOptions& options, std::ostream& out, std::ostream& err, bool checkOnly = false)
      : FOptions(options), FOut(out), FErr(err), FCheckOnly(checkOnly) {}
  ~TMaker();
  int Run();
  std::vector<TSourceFinding> Findings() const;

private:
  void Error(int line, int column, const std::string& text, int question = 0) {
    FErrors.push_back({line, column, text, question});
  }
  std::optional<QString> ReadSource(int& status);
  std::string Encode(const TSourceText& text);
  QImage Photo(const TSourceText& picture, int question);
  void CheckText(const TSourceQuestion& question);
  void Prepare(const TSource& source);
  int PrepareTarget();
  void RemoveLeftovers();
  int Draw(const TSource& source);
  int WriteQuestionFile();
  int Finish();
  std::string PutInPlace();
  int PrintErrors();
  void PrintFindings(const TCheckReport& report, bool errorsOnly, std::ostream& to);
  void WriteLauncher(const QString& folder);
  // The question file's name in the Ris folder.
  QString QuestionFileName() const { return QFileInfo(QuestionFile(FOptions.Language)).fileName(); }
  std::string Where(int line, int column) const {
    std::string where = FOptions.Source;
    if (line > 0) where += ":" + std::to_string(line);
    if (column > 0) where += ":" + std::to_string(column);
    return where;
  }
  // A file of the new Ris folder by the name it will have in the teacher's folder; the work
  // folder is no concern of hers.
  QString Shown(const QString& name) const { return QDir(FFolder).filePath(kPictureFolder + name); }
  int WriteFailed(int code, const QString& name) {
    FErr << "velmor-quiz: " << WriteProblem(code, Shown(name)) << "\n";
    return 2;
  }

  const TMakeOptions& FOptions;
  std::ostream& FOut;
  std::ostream& FErr;
  std::vector<TError> FErrors;
  // A check without a make keeps the warnings that the check of the made quiz would give.
  const bool FCheckOnly;
  std::vector<TError> FWarnings;
  std::vector<TQuestionOut> FQuestions;
  QString FSourceFolder;
  QString FFolder;  // as the teacher named it
  QString FRis;
  bool FRisExists = false;
  // The quiz folder, the work folder while it exists and the new Ris folder in it, each held
  // open from the moment it is made: later steps find none of them again by its path.
  TFolder FTarget;
  QString FWorkName;
  TFolder FWork;
  TFolder FNewRis;
  std::unique_ptr<QLockFile> FLock;
  TAnswerCheck FAnswerCheck;
};

// The answer's Windows-1251 bytes, every "&" doubled so that the button shows it and takes it
// as no shortcut mark.
std::string TMaker::Encode(const TSourceText& text) {
  std::string bytes;
  int column = text.Column;
  for (const char32_t c : text.Text.toUcs4()) {
    // A variation selector only picks a form of the character before it; it has no place on
    // a button, and the character it follows is reported on its own.
    if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) {
      ++column;
      continue;
    }
    unsigned char byte = Win1251Byte(c);
    if (byte == 0 && c != 0) {
      const char32_t nearest = Nearest(c);
      if (nearest != 0 && FOptions.Substitute) {
        FOut << QCoreApplication::translate("velmor-quiz",
                                            "%1: note: \"%2\" (%3) written as \"%4\" (%5)")
                    .arg(Q(Where(text.Line, column)), Q(Character(c)), Q(CodePoint(c)),
                         Q(Character(nearest)), Q(CodePoint(nearest)))
                    .toStdString()
             << "\n";
        byte = Win1251Byte(nearest);
      } else if (nearest != 0) {
        Error(
            text.Line, column,
            QCoreApplication::translate("velmor-quiz",
                                        "\"%1\" (%2) is not in Windows-1251, the quiz's code page; "
                                        "the nearest it has is \"%3\" (%4): write that, or "
                                        "give --substitute")
                .arg(Q(Character(c)), Q(CodePoint(c)), Q(Character(nearest)), Q(CodePoint(nearest)))
                .toStdString());
      } else {
        Error(
            text.Line, column,
            QCoreApplication::translate("velmor-quiz",
                                        "\"%1\" (%2) is not in Windows-1251, the quiz's code page, "
                                        "and has no near character there: leave it out")
                .arg(Q(Character(c)), Q(CodePoint(c)))
                .toStdString());
      }
    }
    if (byte == '&') bytes += '&';
    if (byte != 0) bytes += static_cast<char>(byte);
    ++column;
  }
  return bytes;
}

// Every character of the question's text must be one that its picture's font draws itself;
// any other shows as an empty box.
void TMaker::CheckText(const TSourceQuestion& question) {
  for (const TSourceText& line : question.TextLines) {
    const QList<uint> characters = line.Text.toUcs4();
    for (const int index : UndrawableCharacters(line.Text)) {
      const char32_t c = characters[index];
      Error(line.Line, line.Column + index,
            QCoreApplication::translate("velmor-quiz",
                                        "\"%1\" (%2) is not in the font of the picture (%3): the "
                                        "pupil would see an empty box; leave it out or say it in "
                                        "words")
                .arg(Q(Character(c)), Q(CodePoint(c)), QuestionFontFamily())
                .toStdString());
    }
  }
}

QImage TMaker::Photo(const TSourceText& picture, int question) {
  if (picture.Line == 0) return QImage();
  const QString path = QDir(FSourceFolder).filePath(picture.Text);
  std::string why;
  bool cutShort = false;
  // The photo is never drawn larger than the picture.
  const QImage image = LoadPhoto(path, std::max(kQuestionWidth, kQuestionHeight), why, cutShort);
  if (image.isNull())
    Error(picture.Line, picture.Column,
          QCoreApplication::translate("velmor-quiz", "cannot read the picture %1: %2")
              .arg(QDir::toNativeSeparators(path), Q(why))
              .toStdString());
  if (image.isNull() || !cutShort) return image;
  // The question is made all the same, as the teacher may want it: the photo's missing part
  // is drawn flat grey, as the quiz shows a cut picture.
  const std::string text =
      QCoreApplication::translate("velmor-quiz",
                                  "the photo %1 is cut short (its data ends early, as after a "
                                  "full disk or an interrupted copy): the question's picture "
                                  "shows the missing part of it flat grey; copy the photo again")
          .arg(QDir::toNativeSeparators(path))
          .toStdString();
  if (FCheckOnly)
    FWarnings.push_back({picture.Line, picture.Column, text + " [photo-cut]", question});
  else
    FOut << FindingLine(Where(picture.Line, picture.Column), question, TSeverity::Warning, text,
                        "photo-cut")
         << "\n";
  return image;
}

// What can be found without drawing: the answers as the quiz's buttons show them, and the
// characters of the question texts.
void TMaker::Prepare(const TSource& source) {
  const int count = static_cast<int>(source.Questions.size());
  const int digits = std::max(2, static_cast<int>(std::to_string(count).size()));
  for (int q = 0; q < count; ++q) {
    const TSourceQuestion& question = source.Questions[q];
    TQuestionOut out;
    out.PictureName =
        FOptions.Language + QString("%1").arg(q + 1, digits, 10, QChar('0')).toStdString();
    out.QuestionLine = question.Line;
    out.Answers[0] = Encode(question.Right);
    out.AnswerLines[0] = question.Right.Line;
    std::vector<std::string> answers{out.Answers[0]};
    for (int k = 0; k < 4 && k < int(question.Wrong.size()); ++k) {
      out.Answers[k + 1] = Encode(question.Wrong[k]);
      out.AnswerLines[k + 1] = question.Wrong[k].Line;
      answers.push_back(out.Answers[k + 1]);
    }
    for (const TAnswerFinding& f : FAnswerCheck.Findings(answers)) {
      if (f.Severity != TSeverity::Error) {
        if (FCheckOnly)
          FWarnings.push_back({out.AnswerLines[f.Index] ? out.AnswerLines[f.Index] : question.Line,
                               0, f.Text + " [" + f.Kind + "]", q + 1});
        continue;
      }
      const int line = out.AnswerLines[f.Index] ? out.AnswerLines[f.Index] : question.Line;
      Error(line, 0, f.Text + " [" + f.Kind + "]", q + 1);
    }
    CheckText(question);
    FQuestions.push_back(out);
  }
}

// Removes the work folder through its own handle, so that whatever was renamed or linked
// into its place in the meantime is left alone; its name goes too while it still names it.
TMaker::~TMaker() {
  if (FWork.IsOpen()) {
    FNewRis.Close();
    FWork.Empty();
    if (FWork.IsAt(FTarget, FWorkName)) FTarget.Remove(FWorkName);
    FWork.Close();
  }
  // The lock is named through the quiz folder's handle.
  FLock.reset();
}

// Removes the work folders that runs killed before their end left in the quiz folder: only
// those that hold this tool's mark, and only while this run holds the folder's lock, so that
// no running make loses its work. An old Ris folder kept aside by a run that was killed after
// its new one was in place goes too.
void TMaker::RemoveLeftovers() {
  for (const QString& name : FTarget.Names()) {
    if (!name.startsWith(kWorkPrefix) || FTarget.Kind(name) != TFolder::TKind::Folder) continue;
    TFolder work;
    if (work.Open(FTarget, name) != 0 || work.Kind(kWorkMarker) != TFolder::TKind::Other) continue;
    work.Empty();
    if (work.IsAt(FTarget, name)) FTarget.Remove(name);
  }
  if (FTarget.Kind(kKeptQuizName) == TFolder::TKind::Folder &&
      FTarget.Kind(RisName()) == TFolder::TKind::Folder)
    FTarget.Remove(kKeptQuizName);
}

// Makes the folder, takes its lock and makes the work folder, with the other files of an
// existing Ris folder in it. Returns 0 or the exit status, with the error written.
int TMaker::PrepareTarget() {
  if (const int error = MakeFolders(FFolder)) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate("velmor-quiz", "cannot make the folder %1: %2")
                .arg(Q(FOptions.Folder), Q(WriteReason(error, QDir(FFolder).filePath(RisName()))))
                .toStdString()
         << "\n";
    return 2;
  }
  FRis = QDir(FFolder).filePath(RisName());
  if (const int error = FTarget.Open(FFolder)) {
    FErr << "velmor-quiz: "
         << (QFileInfo(FFolder).isSymLink()
                 ? QCoreApplication::translate("velmor-quiz",
                                               "%1 is a symbolic link; give the folder it leads "
                                               "to, %2, or make the quiz in a folder of your own")
                       .arg(Q(FOptions.Folder), QFileInfo(FFolder).symLinkTarget())
                 : QCoreApplication::translate("velmor-quiz", "cannot make the folder %1: %2")
                       .arg(Q(FOptions.Folder), Q(SystemText(error))))
                .toStdString()
         << "\n";
    return 2;
  }
  if (const std::string why = FTarget.Unsafe(FFolder); !why.empty()) {
    FErr << "velmor-quiz: " << why << "\n";
    return 2;
  }

  FLock = std::make_unique<QLockFile>(FTarget.Path() + "/" + kLockName);
  // Only a lock whose process is gone is stale, however long a run takes.
  FLock->setStaleLockTime(0);
  if (!FLock->tryLock(0)) {
    if (FLock->error() == QLockFile::LockFailedError) {
      FErr << "velmor-quiz: "
           << QCoreApplication::translate(
                  "velmor-quiz",
                  "another velmor-quiz make is writing into %1 now; wait until "
                  "it has finished")
                  .arg(Q(FOptions.Folder))
                  .toStdString()
           << "\n";
    } else {
      // The lock says only that it failed; a folder made in its place tells why.
      const QString probe = kWorkPrefix + QString("probe");
      const int error = FTarget.MakeFolder(probe);
      if (error == 0) FTarget.Remove(probe);
      FErr << "velmor-quiz: " << WriteProblem(error, FRis) << "\n";
    }
    FLock.reset();
    return 2;
  }
  // A run killed between the two renames of a file system that cannot swap folders left the
  // old quiz aside: it is put back first, so that its other files are kept as ever.
  if (const std::optional<TFinding> restored = RestoreKeptQuiz(FTarget, FFolder))
    FOut << FindingLine(QDir::toNativeSeparators(FRis).toStdString(), 0, restored->Severity,
                        restored->Text, restored->Kind)
         << "\n";
  RemoveLeftovers();

  const TFolder::TKind risKind = FTarget.Kind(RisName());
  FRisExists = risKind != TFolder::TKind::None;
  TFolder oldRis;
  if (FRisExists && (risKind != TFolder::TKind::Folder || oldRis.Open(FTarget, RisName()) != 0)) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate("velmor-quiz", "%1 is not a folder; move it away first")
                .arg(FRis)
                .toStdString()
         << "\n";
    return 2;
  }
  if (FRisExists && oldRis.Kind(kMarker) == TFolder::TKind::None && !FOptions.Force) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate(
                "velmor-quiz",
                "%1 was not made by velmor-quiz; give --force to write into it "
                "anyway (its files other than this language's question "
                "file and pictures are kept)")
                .arg(FRis)
                .toStdString()
         << "\n";
    return 2;
  }

  int error = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = kWorkPrefix + QString::number(QRandomGenerator::global()->generate(), 36);
    error = FTarget.MakeFolder(name);
    if (error == 0) {
      // Opened at once, and never through a link that took its place.
      error = FWork.Open(FTarget, name);
      if (error == 0) FWorkName = name;
      break;
    }
    if (FTarget.Kind(name) == TFolder::TKind::None) break;
  }
  if (!FWork.IsOpen()) return WriteFailed(error, QString());
  if (const int markError = FWork.WriteNewFile(kWorkMarker,
                                               "A work folder of velmor-quiz make; a later run "
                                               "removes it when that run was stopped.\n"))
    return WriteFailed(markError, QString());
  if (const int risError = FWork.MakeFolder(RisName())) return WriteFailed(risError, QString());
  if (const int risError = FNewRis.Open(FWork, RisName())) return WriteFailed(risError, QString());
  if (FRisExists && !KeepOthers(oldRis, FNewRis, QString::fromStdString(FOptions.Language))) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate(
                "velmor-quiz",
                "cannot keep the other files of %1 in the new quiz: the disk "
                "may be full, or a file there may not be read")
                .arg(FRis)
                .toStdString()
         << "\n";
    return 2;
  }
  return 0;
}

// Draws the questions one at a time, and writes each picture while no error has been found;
// after the first error it goes on only to find the others. Returns 0 or the exit status of a
// failed write.
int TMaker::Draw(const TSource& source) {
  for (size_t q = 0; q < source.Questions.size(); ++q) {
    const TSourceQuestion& question = source.Questions[q];
    const QImage photo = Photo(question.Picture, int(q) + 1);
    if (question.Picture.Line != 0 && photo.isNull()) continue;
    QString why;
    const std::optional<QImage> picture = RenderQuestion(question.Text, photo, why);
    if (!picture) {
      Error(question.Line, 0,
            QCoreApplication::translate("velmor-quiz", "question %1: %2")
                .arg(q + 1)
                .arg(why)
                .toStdString());
      continue;
    }
    if (FOptions.Progress)
      FOut << "progress: " << q + 1 << "/" << source.Questions.size() << std::endl;
    if (!FNewRis.IsOpen() || !FErrors.empty()) continue;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    const QString name = QString::fromStdString(FQuestions[q].PictureName) + kPictureSuffix;
    if (!writer.write(*picture)) {
      FErr << "velmor-quiz: "
           << QCoreApplication::translate("velmor-quiz", "cannot make %1: %2")
                  .arg(Shown(name), writer.errorString())
                  .toStdString()
           << "\n";
      return 2;
    }
    // The question's text goes into the picture too, for a screen reader to read.
    jpeg = WithQuestionText(jpeg, question.Text.join('\n'));
    if (const int error = FNewRis.WriteNewFile(name, jpeg)) return WriteFailed(error, name);
  }
  return 0;
}

int TMaker::WriteQuestionFile() {
  QByteArray text = QByteArray::number(int(FQuestions.size())) + "\r\n";
  for (const TQuestionOut& q : FQuestions) {
    text += QByteArray::fromStdString(q.PictureName) + "\r\n";
    for (const std::string& answer : q.Answers) text += QByteArray::fromStdString(answer) + "\r\n";
  }
  if (const int error = FNewRis.WriteNewFile(QuestionFileName(), text))
    return WriteFailed(error, QuestionFileName());
  // A Ris folder kept from an earlier run holds its mark already.
  if (FNewRis.Kind(kMarker) == TFolder::TKind::None)
    if (const int error = FNewRis.WriteNewFile(kMarker, "This folder was made by velmor-quiz.\n"))
      return WriteFailed(error, kMarker);
  if (const int error = FNewRis.Sync()) return WriteFailed(error, QString());
  return 0;
}

int TMaker::PrintErrors() {
  std::stable_sort(FErrors.begin(), FErrors.end(),
                   [](const TError& a, const TError& b) { return a.Line < b.Line; });
  for (size_t i = 0; i < FErrors.size() && i < kMaxErrorsShown; ++i) {
    const TError& e = FErrors[i];
    FErr << SourceErrorLine(Where(e.Line, e.Column), e.Question, e.Text) << "\n";
  }
  if (FErrors.size() > kMaxErrorsShown)
    FErr << "velmor-quiz: "
         << QCoreApplication::translate("velmor-quiz", "and %n more errors", nullptr,
                                        int(FErrors.size() - kMaxErrorsShown))
                .toStdString()
         << "\n";
  return 1;
}
void TMaker::PrintFindings(const TCheckReport& report, bool errorsOnly, std::ostream& to) {
  for (const TFinding& f : report.Findings) {
    if (errorsOnly && f.Severity != TSeverity::Error) continue;
    // Notes (pictures of the other language without their question's text) are for `check`.
    if (f.Kind == "one-language" || f.Severity == TSeverity::Note) continue;
    std::string where =
        kPictureFolder + QFileInfo(QString::fromStdString(f.File)).fileName().toStdString();
    if (f.Line > 0) where += ":" + std::to_string(f.Line);
    // A finding in one of this run's answers points at the source line it came from.
    const bool ours = f.File == QuestionFile(FOptions.Language);
    if (ours && f.Question > 0 && f.Question <= int(FQuestions.size()) && f.Line >= 2) {
      const TQuestionOut& q = FQuestions[f.Question - 1];
      const int index = (f.Line - 2) % 6 - 1;
      where = Where(index >= 0 && q.AnswerLines[index] ? q.AnswerLines[index] : q.QuestionLine, 0);
    } else if (ours) {
      // The count and the file as a whole are this run's making, from the source as a whole.
      where = Where(0, 0);
    }
    to << FindingLine(where, f.Question, f.Severity, f.Text, f.Kind) << "\n";
  }
}

// A value of a desktop entry: backslashes, line breaks and tabs escaped.
QString DesktopValue(const QString& text) {
  QString value;
  for (const QChar c : text) {
    if (c == '\\')
      value += "\\\\";
    else if (c == '\n')
      value += "\\n";
    else if (c == '\t')
      value += "\\t";
    else if (c == '\r')
      value += "\\r";
    else
      value += c;
  }
  if (value.startsWith(' ')) value = "\\s" + value.mid(1);
  return value;
}

// One argument of an Exec line, quoted so that no character of a path acts as syntax.
QString ExecArgument(const QString& argument) {
  QString quoted = "\"";
  for (const QChar c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  quoted.replace('%', "%%");
  return DesktopValue(quoted);
}

// The name under which the install lays out the quiz's icon.
const char kIconName[] = "org.velmor.velmor";

// The velmor that the menu entry starts: the installed one when there is one, else the one
// built beside this tool, which the entry needs for as long as the build folder is there.
QString LauncherProgram(std::ostream& out) {
  const QString toolFolder = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
  const QString beside = toolFolder + "/velmor";
  // CMake builds both programs into the build folder's top, beside its cache.
  const bool built = QFileInfo::exists(toolFolder + "/CMakeCache.txt");
  if (!built && QFileInfo(beside).isExecutable()) return beside;
  QStringList path = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  path.removeIf([&](const QString& entry) { return QDir(entry).canonicalPath() == toolFolder; });
  const QString installed = QStandardPaths::findExecutable("velmor", path);
  if (!installed.isEmpty()) return installed;
  if (!QFileInfo(beside).isExecutable()) return "velmor";
  out << QCoreApplication::translate(
             "velmor-quiz",
             "note: the menu entry starts %1, in the build folder: it stops "
             "working when that folder goes; install the quiz and run make "
             "--launcher again to let it start the installed one")
             .arg(beside)
             .toStdString()
      << "\n";
  return beside;
}

void TMaker::WriteLauncher(const QString& folder) {
  const QString absolute = QFileInfo(folder).canonicalFilePath();
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + "/.local/share";
  const QString applications = data + "/applications";
  const QString id = QString::fromLatin1(
      QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
  const QString path = applications + "/velmor-quiz-" + id + ".desktop";
  const QString program = LauncherProgram(FOut);
  const QString entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=" +
      DesktopValue("Velmor: " + QFileInfo(absolute).fileName()) +
      "\n"
      "Comment=" +
      DesktopValue(QCoreApplication::translate("velmor-quiz", "The quiz in %1").arg(absolute)) +
      "\n"
      "Exec=" +
      ExecArgument(program) +
      "\n"
      "Path=" +
      DesktopValue(absolute) +
      "\n"
      "Icon=" +
      QString(kIconName) +
      "\n"
      "Terminal=false\n"
      "Categories=Education;\n";
  QSaveFile file(path);
  if (MakeFolders(applications) != 0 || !file.open(QIODevice::WriteOnly) ||
      file.write(entry.toUtf8()) != entry.toUtf8().size() || !file.commit()) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate("velmor-quiz", "cannot write the menu entry %1")
                .arg(path)
                .toStdString()
         << "\n";
    return;
  }
  FOut << QCoreApplication::translate("velmor-quiz", "menu entry: %1").arg(path).toStdString()
       << "\n";
}

// The source as text, read whole within its limit; a source that is not UTF-8 is an error of
// its own.
std::optional<QString> TMaker::ReadSource(int& status) {
  long long size = 0;
  int error = 0;
  const std::optional<QByteArray> bytes = ReadTeacherFile(
      PathBytes(QString::fromStdString(FOptions.Source)), kMaxSourceBytes, size, error);
  status = 2;
  if (!bytes) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate("velmor-quiz", "cannot read %1: %2")
                .arg(Q(FOptions.Source), Q(SystemText(error)))
                .toStdString()
         << "\n";
    return std::nullopt;
  }
  status = 1;
  if (bytes->isEmpty() && size > 0) {
    Error(0, 0,
          QCoreApplication::translate("velmor-quiz",
                                      "the source has %1 KB; a quiz of at most 255 questions takes "
                                      "far less than its limit of %2 MB: is this the right file?")
              .arg(size / 1024)
              .arg(kMaxSourceBytes / (1024 * 1024))
              .toStdString());
    return std::nullopt;
  }
  if (bytes->startsWith("\xFF\xFE") || bytes->startsWith("\xFE\xFF") ||
      (bytes->size() > 1 && bytes->contains('\0'))) {
    Error(1, 0,
          QCoreApplication::translate("velmor-quiz",
                                      "the source is UTF-16 text (what Notepad calls \"Unicode\"); "
                                      "save it as UTF-8 (in Notepad: Save as, Encoding \"UTF-8\")")
              .toStdString());
    return std::nullopt;
  }
  const QList<QByteArray> lines = bytes->split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString line = decoder.decode(lines[i]);
    if (decoder.hasError()) {
      Error(i + 1, 0,
            QCoreApplication::translate("velmor-quiz",
                                        "this line is not UTF-8 text; save the source as UTF-8 (in "
                                        "Notepad: Save as, Encoding \"UTF-8\")")
                .toStdString());
      return std::nullopt;
    }
  }
  status = 0;
  return QString::fromUtf8(*bytes);
}

// Puts the new Ris folder where the old one is. Both are swapped in one step where the file
// system can, so that the quiz never sees half of each, and the old one goes with the work
// folder. Elsewhere (FAT, exFAT, NFS, Windows) the old one is moved aside under a marked name
// first, which the next make or check puts back when this run is killed before the new one
// follows it, and back at once when the new one cannot. Returns "" or the system's reason.
std::string TMaker::PutInPlace() {
  FNewRis.Close();
  if (!FRisExists) {
    const int error = FWork.Rename(RisName(), FTarget, RisName());
    return error == 0 ? "" : SystemText(error);
  }
  const int exchange = FWork.Exchange(RisName(), FTarget, RisName());
  if (exchange == 0) return "";
  if (exchange != EINVAL) return SystemText(exchange);
  if (const int error = FTarget.Rename(RisName(), FTarget, kKeptQuizName)) return SystemText(error);
  // As if killed here: nothing more of this run happens.
  if (TestFault("stop-between-renames")) std::_Exit(3);
  if (const int error = FWork.Rename(RisName(), FTarget, RisName())) {
    FTarget.Rename(kKeptQuizName, FTarget, RisName());
    return SystemText(error);
  }
  // The old quiz goes only once the new one's name is on the disk.
  if (FTarget.Sync() == 0) FTarget.Remove(kKeptQuizName);
  return "";
}

// Checks the new Ris folder in full, as `check` does, and only then puts it in place.
int TMaker::Finish() {
  if (const int status = WriteQuestionFile()) return status;
  TCheckReport report;
  try {
    report = CheckFolder(FWork.Path().toStdString());
  } catch (const TCheckFailure& failure) {
    FErr << "velmor-quiz: " << failure.Text << "\n";
    return 2;
  }
  // Errors in the other language's files are the teacher's to fix there; this run answers for
  // the files it wrote.
  const std::string ownFile = QuestionFile(FOptions.Language);
  const bool ownErrors = std::any_of(
      report.Findings.begin(), report.Findings.end(),
      [&](const TFinding& f) { return f.Severity == TSeverity::Error && f.File == ownFile; });
  if (ownErrors) {
    PrintFindings(report, true, FErr);
    FErr << "velmor-quiz: "
         << QCoreApplication::translate("velmor-quiz",
                                        "the quiz made would have errors; %1 is left as it was")
                .arg(FRis)
                .toStdString()
         << "\n";
    return 1;
  }

  if (const std::string reason = PutInPlace(); !reason.empty()) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate("velmor-quiz",
                                        "cannot put the new folder in place of %1: %2")
                .arg(FRis, Q(reason))
                .toStdString()
         << "\n";
    return 2;
  }
  if (const int error = FTarget.Sync()) return WriteFailed(error, QString());
  PrintFindings(report, false, FOut);
  const TFileSummary& summary = report.Files[FOptions.Language == "uk" ? 0 : 1];
  const QString made =
      QDir::cleanPath(FRis) + "/" + QFileInfo(QString::fromStdString(summary.File)).fileName();
  const QString first = Q(FQuestions.front().PictureName), last = Q(FQuestions.back().PictureName);
  FOut << QCoreApplication::translate(
              "velmor-quiz", "%1: %n questions, pictures %2.jpg to %3.jpg; checked, no errors",
              nullptr, summary.Questions)
              .arg(made, first, last)
              .toStdString()
       << "\n";
  if (FOptions.Launcher) WriteLauncher(FFolder);
  return 0;
}

int TMaker::Run() {
  int status = 0;
  const std::optional<QString> text = ReadSource(status);
  if (!text) return status == 1 && !FCheckOnly ? PrintErrors() : status;
  FSourceFolder = QFileInfo(QString::fromStdString(FOptions.Source)).absolutePath();
  FFolder = QString::fromStdString(FOptions.Folder);
  if (QuestionFontFamily().isEmpty()) {
    FErr << "velmor-quiz: "
         << QCoreApplication::translate(
                "velmor-quiz", "no Cyrillic font to draw the questions: install fonts-liberation2")
                .toStdString()
         << "\n";
    return 2;
  }
  const TSource source = ParseSource(*text, FOptions.Format);
  for (const TSourceError& e : source.Errors) Error(e.Line, e.Column, e.Text);
  const int count = static_cast<int>(source.Questions.size());
  // The limit comes before any work: a source of thousands of questions is refused at once.
  if (count > kMaxQuestions) {
    Error(source.Questions[kMaxQuestions].Line, 0,
          QCoreApplication::translate("velmor-quiz",
                                      "question %1 of %2: the quiz counts its questions in 8 bits, "
                                      "up to 255; split the questions into two quizzes")
              .arg(kMaxQuestions + 1)
              .arg(count)
              .toStdString());
    return PrintErrors();
  }
  if (count == 0 && FErrors.empty())
    Error(0, 0,
          QCoreApplication::translate("velmor-quiz",
                                      "the source holds no question; a question begins with \"?\"")
              .toStdString());
  Prepare(source);
  if (FErrors.empty() && !FCheckOnly)
    if (const int status = PrepareTarget()) return status;
  if (const int status = Draw(source)) return status;
  if (FCheckOnly) return FErrors.empty() ? 0 : 1;
  if (!FErrors.empty()) return PrintErrors();
  return Finish();
}
}  // namespace

std::vector<TSourceFinding> TMaker::Findings() const {
  std::vector<TSourceFinding> findings;
  for (const TError& e : FErrors)
    findings.push_back({e.Line, e.Column, TSeverity::Error, InQuestion(e.Question, e.Text)});
  for (const TError& w : FWarnings)
    findings.push_back({w.Line, w.Column, TSeverity::Warning, InQuestion(w.Question, w.Text)});
  std::stable_sort(
      findings.begin(), findings.end(),
      [](const TSourceFinding& a, const TSourceFinding& b) { return a.Line < b.Line; });
  return findings;
}

int MakeQuiz(const TMakeOptions& options, std::ostream& out, std::ostream& err) {
  return TMaker(options, out, err).Run();
}

int CheckSource(const TMakeOptions& options, std::vector<TSourceFinding>& findings,
                std::string& failure) {
  std::ostringstream out, err;
  TMaker maker(options, out, err, true);
  const int status = maker.Run();
  findings = maker.Findings();
  failure.clear();
  if (status == 2) {
    // The reason as make prints it, without the program's name before it.
    failure = err.str();
    const std::string prefix = "velmor-quiz: ";
    if (failure.rfind(prefix, 0) == 0) failure.erase(0, prefix.size());
    while (!failure.empty() && failure.back() == '\n') failure.pop_back();
  }
  return status;
}
