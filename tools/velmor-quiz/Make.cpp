// SPDX-License-Identifier: GPL-3.0-or-later
#include "Make.h"

#include "Check.h"
#include "Render.h"
#include "platform/PlainFile.h"
#include "platform/Win1251.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>

namespace {

// The file that marks a Ris folder as made by this tool, so that make may write into it again.
const char kMarker[] = ".velmor-quiz";
const int kJpegQuality = 92;

struct TError {
  int Line = 0;
  int Column = 0;
  std::string Text;
};

struct TQuestionOut {
  std::string PictureName;
  QImage Picture;
  std::string Answers[5];
  int QuestionLine = 0;
  int AnswerLines[5] = {};
};

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", unsigned(c));
  return text;
}

std::string Character(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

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

class TMaker {
public:
  TMaker(const TMakeOptions& options, std::ostream& out, std::ostream& err)
      : FOptions(options), FOut(out), FErr(err) {}
  int Run();

private:
  void Error(int line, int column, const std::string& text) {
    FErrors.push_back({line, column, text});
  }
  std::string Encode(const TSourceText& text);
  QImage Photo(const TSourceText& picture);
  bool Convert(const TSource& source);
  int WriteFolder();
  bool WriteFiles(const QString& ris);
  void PrintFindings(const TCheckReport& report, bool errorsOnly, std::ostream& to);
  void WriteLauncher(const QString& folder);
  const char* QuestionFileName() const {
    return FOptions.Language == "uk" ? "vopruk.txt" : "voprru.txt";
  }
  std::string Where(int line, int column) const {
    std::string where = FOptions.Source;
    if (line > 0) where += ":" + std::to_string(line);
    if (column > 0) where += ":" + std::to_string(column);
    return where;
  }

  const TMakeOptions& FOptions;
  std::ostream& FOut;
  std::ostream& FErr;
  std::vector<TError> FErrors;
  std::vector<TQuestionOut> FQuestions;
  QString FSourceFolder;
};

// The answer's Windows-1251 bytes, every "&" doubled so that the button shows it and takes it
// as no shortcut mark.
std::string TMaker::Encode(const TSourceText& text) {
  std::string bytes;
  int column = text.Column;
  for (const char32_t c : text.Text.toUcs4()) {
    unsigned char byte = Win1251Byte(c);
    if (byte == 0 && c != 0) {
      const char32_t nearest = Nearest(c);
      const std::string what = "\"" + Character(c) + "\" (" + CodePoint(c) + ")";
      if (nearest != 0 && FOptions.Substitute) {
        FOut << Where(text.Line, column) << ": note: " << what << " written as \""
             << Character(nearest) << "\" (" << CodePoint(nearest) << ")\n";
        byte = Win1251Byte(nearest);
      } else if (nearest != 0) {
        Error(text.Line, column,
              what + " is not in Windows-1251, the quiz's code page; the nearest it has is \"" +
                  Character(nearest) + "\" (" + CodePoint(nearest) +
                  "): write that, or give --substitute");
      } else {
        Error(text.Line, column,
              what +
                  " is not in Windows-1251, the quiz's code page, and has no near "
                  "character there: leave it out");
      }
    }
    if (byte == '&') bytes += '&';
    if (byte != 0) bytes += static_cast<char>(byte);
    ++column;
  }
  return bytes;
}

QImage TMaker::Photo(const TSourceText& picture) {
  if (picture.Line == 0) return QImage();
  const QString path = QDir(FSourceFolder).filePath(picture.Text);
  QImageReader reader(path);
  // A phone's photo stands upright only once its EXIF orientation is applied.
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull())
    Error(picture.Line, picture.Column,
          "cannot read the picture " + path.toStdString() + ": " +
              reader.errorString().toStdString());
  return image;
}

bool TMaker::Convert(const TSource& source) {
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
    for (int k = 0; k < 4; ++k) {
      out.Answers[k + 1] = Encode(question.Wrong[k]);
      out.AnswerLines[k + 1] = question.Wrong[k].Line;
    }
    const QImage photo = Photo(question.Picture);
    if (question.Picture.Line != 0 && photo.isNull()) continue;
    QString why;
    if (auto picture = RenderQuestion(question.Text, photo, why))
      out.Picture = *picture;
    else
      Error(question.Line, 0, "question " + std::to_string(q + 1) + ": " + why.toStdString());
    FQuestions.push_back(out);
  }
  if (count == 0) Error(0, 0, "the source holds no question; a question begins with \"?\"");
  return FErrors.empty();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool TMaker::WriteFiles(const QString& ris) {
  const QString questionFile = QuestionFileName();
  QByteArray text = QByteArray::number(int(FQuestions.size())) + "\r\n";
  for (const TQuestionOut& q : FQuestions) {
    text += QByteArray::fromStdString(q.PictureName) + "\r\n";
    for (const std::string& answer : q.Answers) text += QByteArray::fromStdString(answer) + "\r\n";
    QImageWriter writer(ris + "/" + QString::fromStdString(q.PictureName) + ".jpg", "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(q.Picture)) {
      FErr << "velmor-quiz: cannot write " << writer.fileName().toStdString() << ": "
           << writer.errorString().toStdString() << "\n";
      return false;
    }
  }
  if (!WriteBytes(ris + "/" + questionFile, text) ||
      !WriteBytes(ris + "/" + kMarker, "This folder was made by velmor-quiz.\n")) {
    FErr << "velmor-quiz: cannot write into " << ris.toStdString() << "\n";
    return false;
  }
  return true;
}

bool HardLink(const QString& From, const QString& To) {
#ifdef _WIN32
  return CreateHardLinkW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(To).utf16()),
                         reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(From).utf16()),
                         nullptr) != 0;
#else
  const QByteArray a = QFile::encodeName(From), b = QFile::encodeName(To);
  return ::link(a.constData(), b.constData()) == 0;
#endif
}

// Puts the files of an existing Ris folder into the new one, except those that this run makes
// anew: the language's question file and its pictures. Hard links leave them untouched.
bool KeepOthers(const QString& from, const QString& to, const QString& language, bool top = true) {
  const QRegularExpression own("^" + language + "[0-9]+\\.jpg$");
  const QString questionFile = language == "uk" ? "vopruk.txt" : "voprru.txt";
  QDir source(from);
  for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::NoDotAndDotDot | QDir::System)) {
    const QString target = to + "/" + entry.fileName();
    if (top && (entry.fileName() == questionFile || own.match(entry.fileName()).hasMatch()))
      continue;
    if (entry.isDir() && !entry.isSymLink()) {
      if (!QDir().mkpath(target) || !KeepOthers(entry.filePath(), target, language, false))
        return false;
      continue;
    }
    if (!HardLink(entry.filePath(), target) && !QFile::copy(entry.filePath(), target)) return false;
  }
  return true;
}

void TMaker::PrintFindings(const TCheckReport& report, bool errorsOnly, std::ostream& to) {
  for (const TFinding& f : report.Findings) {
    if (errorsOnly && f.Severity != TSeverity::Error) continue;
    if (f.Kind == "one-language") continue;
    std::string where = "Ris/" + QFileInfo(QString::fromStdString(f.File)).fileName().toStdString();
    if (f.Line > 0) where += ":" + std::to_string(f.Line);
    // A finding in one of this run's answers points at the source line it came from.
    const bool ours = f.File == std::string("Ris/") + QuestionFileName();
    if (ours && f.Question > 0 && f.Question <= int(FQuestions.size()) && f.Line >= 2) {
      const TQuestionOut& q = FQuestions[f.Question - 1];
      const int index = (f.Line - 2) % 6 - 1;
      where = Where(index >= 0 ? q.AnswerLines[index] : q.QuestionLine, 0);
    }
    to << where << ": " << (f.Question > 0 ? "question " + std::to_string(f.Question) + ": " : "")
       << (f.Severity == TSeverity::Error ? "error: " : "warning: ") << f.Text << " [" << f.Kind
       << "]\n";
  }
}

// Puts the new Ris folder where the old one is. Both are swapped in one step where the file
// system can, so that the quiz never sees half of each; elsewhere the old one is moved aside
// first, and back when the new one cannot follow it. Returns "" or the system's reason.
#ifdef _WIN32
std::string PutInPlace(const QString& made, const QString& ris, bool exists, const QString& aside) {
  auto move = [](const QString& from, const QString& to) {
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       0) != 0;
  };
  // Windows swaps no folders in one step.
  if (!exists) return move(made, ris) ? "" : Win1251ToUtf8(SystemErrorText(int(GetLastError())));
  if (!move(ris, aside)) return Win1251ToUtf8(SystemErrorText(int(GetLastError())));
  if (move(made, ris)) return "";
  const DWORD error = GetLastError();
  move(aside, ris);
  return Win1251ToUtf8(SystemErrorText(int(error)));
}
#else
std::string PutInPlace(const QString& made, const QString& ris, bool exists, const QString& aside) {
  const QByteArray from = QFile::encodeName(made), to = QFile::encodeName(ris);
  if (!exists) return ::rename(from.constData(), to.constData()) == 0 ? "" : std::strerror(errno);
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
    return "";
  if (errno != EINVAL && errno != ENOSYS) return std::strerror(errno);
  const QByteArray old = QFile::encodeName(aside);
  if (::rename(to.constData(), old.constData()) != 0) return std::strerror(errno);
  if (::rename(from.constData(), to.constData()) == 0) return "";
  const int error = errno;
  ::rename(old.constData(), to.constData());
  return std::strerror(error);
}
#endif

int TMaker::WriteFolder() {
  const QString folder = QString::fromStdString(FOptions.Folder);
  if (!QDir().mkpath(folder)) {
    FErr << "velmor-quiz: cannot make the folder " << FOptions.Folder << "\n";
    return 2;
  }
  const QString ris = QDir(folder).filePath("Ris");
  const QFileInfo risInfo(ris);
  const bool exists = risInfo.exists() || risInfo.isSymLink();
  if (exists && (!risInfo.isDir() || risInfo.isSymLink())) {
    FErr << "velmor-quiz: " << ris.toStdString() << " is not a folder; move it away first\n";
    return 2;
  }
  if (exists && !QFileInfo::exists(ris + "/" + kMarker) && !FOptions.Force) {
    FErr << "velmor-quiz: " << ris.toStdString()
         << " was not made by velmor-quiz; give --force to write into it anyway (its files "
            "other than this language's question file and pictures are kept)\n";
    return 2;
  }

  QTemporaryDir work(QDir(folder).filePath(".velmor-quiz-XXXXXX"));
  if (!work.isValid()) {
    FErr << "velmor-quiz: cannot write into " << FOptions.Folder << ": "
         << work.errorString().toStdString() << "\n";
    return 2;
  }
  const QString newRis = work.filePath("Ris");
  if (!QDir().mkpath(newRis) ||
      (exists && !KeepOthers(ris, newRis, QString::fromStdString(FOptions.Language)))) {
    FErr << "velmor-quiz: cannot prepare the new folder in " << work.path().toStdString() << "\n";
    return 2;
  }
  if (!WriteFiles(newRis)) return 2;

  TCheckReport report;
  try {
    report = CheckFolder(work.path().toStdString());
  } catch (const TCheckFailure& failure) {
    FErr << "velmor-quiz: " << failure.Text << "\n";
    return 2;
  }
  // Errors in the other language's files are the teacher's to fix there; this run answers for
  // the files it wrote.
  const std::string ownFile = std::string("Ris/") + QuestionFileName();
  const bool ownErrors = std::any_of(
      report.Findings.begin(), report.Findings.end(),
      [&](const TFinding& f) { return f.Severity == TSeverity::Error && f.File == ownFile; });
  if (ownErrors) {
    PrintFindings(report, true, FErr);
    FErr << "velmor-quiz: the quiz made would have errors; " << ris.toStdString()
         << " is left as it was\n";
    return 1;
  }

  if (const std::string reason = PutInPlace(newRis, ris, exists, work.filePath("old"));
      !reason.empty()) {
    FErr << "velmor-quiz: cannot put the new folder in place of " << ris.toStdString() << ": "
         << reason << "\n";
    return 2;
  }
  PrintFindings(report, false, FOut);
  const TFileSummary& summary = report.Files[FOptions.Language == "uk" ? 0 : 1];
  FOut << QDir::cleanPath(ris).toStdString() << "/"
       << QFileInfo(QString::fromStdString(summary.File)).fileName().toStdString() << ": "
       << summary.Questions << (summary.Questions == 1 ? " question" : " questions")
       << ", pictures " << FQuestions.front().PictureName << ".jpg to "
       << FQuestions.back().PictureName << ".jpg; checked, no errors\n";
  if (FOptions.Launcher) WriteLauncher(folder);
  return 0;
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

void TMaker::WriteLauncher(const QString& folder) {
  const QString absolute = QFileInfo(folder).canonicalFilePath();
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + "/.local/share";
  const QString applications = data + "/applications";
  const QString id = QString::fromLatin1(
      QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
  const QString path = applications + "/velmor-quiz-" + id + ".desktop";
  const QString beside = QCoreApplication::applicationDirPath() + "/velmor";
  const QString program = QFileInfo(beside).isExecutable() ? beside : "velmor";
  const QString entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=" +
      DesktopValue("Velmor: " + QFileInfo(absolute).fileName()) +
      "\n"
      "Comment=" +
      DesktopValue("The quiz in " + absolute) +
      "\n"
      "Exec=" +
      ExecArgument(program) +
      "\n"
      "Path=" +
      DesktopValue(absolute) +
      "\n"
      "Icon=velmor\n"
      "Terminal=false\n"
      "Categories=Education;\n";
  if (!QDir().mkpath(applications) || !WriteBytes(path, entry.toUtf8())) {
    FErr << "velmor-quiz: cannot write the menu entry " << path.toStdString() << "\n";
    return;
  }
  FOut << "menu entry: " << path.toStdString() << "\n";
}

// The source as text; its first byte that is not UTF-8 is an error of its own.
std::optional<QString> ReadSource(const std::string& path, std::ostream& err, int& status) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    err << "velmor-quiz: cannot read " << path << ": " << file.errorString().toStdString() << "\n";
    status = 2;
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  const QList<QByteArray> lines = bytes.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString line = decoder.decode(lines[i]);
    if (decoder.hasError()) {
      err << path << ":" << i + 1
          << ": error: this line is not UTF-8 text; save the source as UTF-8 (Unicode)\n";
      status = 1;
      return std::nullopt;
    }
  }
  return QString::fromUtf8(bytes);
}

int TMaker::Run() {
  int status = 0;
  const std::optional<QString> text = ReadSource(FOptions.Source, FErr, status);
  if (!text) return status;
  FSourceFolder = QFileInfo(QString::fromStdString(FOptions.Source)).absolutePath();
  if (QuestionFontFamily().isEmpty()) {
    FErr << "velmor-quiz: no Cyrillic font to draw the questions: install fonts-liberation2\n";
    return 2;
  }
  const TSource source = ParseSource(*text, FOptions.Format);
  for (const TSourceError& e : source.Errors) Error(e.Line, e.Column, e.Text);
  if (FErrors.empty()) Convert(source);
  if (!FErrors.empty()) {
    std::stable_sort(FErrors.begin(), FErrors.end(),
                     [](const TError& a, const TError& b) { return a.Line < b.Line; });
    for (const TError& e : FErrors)
      FErr << Where(e.Line, e.Column) << ": error: " << e.Text << "\n";
    return 1;
  }
  return WriteFolder();
}

}  // namespace

int MakeQuiz(const TMakeOptions& options, std::ostream& out, std::ostream& err) {
  return TMaker(options, out, err).Run();
}
