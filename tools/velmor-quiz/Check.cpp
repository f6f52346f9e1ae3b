// SPDX-License-Identifier: GPL-3.0-or-later
#include "Check.h"

#include "Files.h"
#include "JPEGEnd.h"
#include "app/QuestionFile.h"
#include "app/QuizRules.h"
#include "app/Unit1.h"
#include "platform/Canvas.h"
#include "platform/CustomControl.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/JPEGImage.h"
#include "platform/RunTime.h"
#include "platform/Win1251.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace {

// The area the quiz stretches every picture over.
constexpr int kPictureWidth = 227;
constexpr int kPictureHeight = 209;
// Proportions further than this from the area's are worth a warning: the stretch shows.
constexpr double kProportionTolerance = 1.10;

struct TLanguage {
  const char* File;
  const char* Box;
  const char* Other;
};
constexpr TLanguage kLanguages[] = {{"Ris/vopruk.txt", "Uk", "Ris/voprru.txt"},
                                    {"Ris/voprru.txt", "Ru", "Ris/vopruk.txt"}};

std::string Utf8(const std::string& win1251) { return Win1251ToUnicode(win1251).toStdString(); }

// A picture's path as the teacher reads it. File names are UTF-8 (on Windows always, on Linux
// as a folder copied from Windows has them); a Linux name in the question file's own
// Windows-1251 bytes is shown as that text.
std::string PathText(const std::string& path) {
  const QByteArray bytes = QByteArray::fromStdString(path);
  return QString::fromUtf8(bytes).toUtf8() == bytes ? path : Utf8(path);
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A text of the file as the pupil reads it, in quotation marks; a very long one by its
// beginning, so that one line of a file cannot flood the report.
std::string Quoted(const std::string& win1251) {
  constexpr size_t kLongest = 80;
  if (win1251.size() > kLongest) return "\"" + Utf8(win1251.substr(0, kLongest)) + "…\"";
  return "\"" + Utf8(win1251) + "\"";
}

// The text the quiz's error box shows for an error, as the pupil reads it.
std::string BoxText(const Exception& error) {
  return "\"" + Utf8(ErrorBoxText(error.Message())) + "\"";
}

// The file's bytes for the encoding checks, as far as they can be read; the quiz's own reader
// reports a read error in its place.
// What the quiz shows when its count is 0: the error of its own score rounding.
std::string ZeroCountBoxText() {
  try {
    RoundQuotient(0, 0);
  } catch (const Exception& error) {
    return BoxText(error);
  }
  return "\"\"";
}

std::string ReadWhole(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The length of a valid UTF-8 sequence of more than one byte at text[i], 0 when there is none.
size_t Utf8SequenceLength(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length;
  unsigned minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  unsigned code = lead & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// True when the text holds bytes above 127 and all of them form valid UTF-8 sequences: a file
// saved by an editor that writes UTF-8, which Windows-1251 text practically never is.
bool IsUtf8Text(const std::string& text) {
  bool wide = false;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
    wide = true;
    i += length;
  }
  return wide;
}

std::string RightTrimmed(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

// True when the caption holds an "&" that is not one of a doubled "&&".
bool HasSingleAmpersand(const std::string& caption) {
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (i + 1 < caption.size() && caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return true;
  }
  return false;
}

std::string KeyName(unsigned char key) {
  if (key == ' ') return QCoreApplication::translate("velmor-quiz", "Space").toStdString();
  return "\"" + Utf8(std::string(1, static_cast<char>(key))) + "\"";
}

struct TPictureResult {
  std::optional<std::string> LoadError;  // the finding's text
  int Width = 0, Height = 0;
  std::optional<std::string> Cut;  // the finding's text when the data ends early
  bool Rotated = false;
  std::string Rotation;
  bool HasQuestionText = false;
};

class TChecker {
public:
  explicit TChecker(TCheckReport& report) : FReport(report) {}

  void CheckFile(const TLanguage& language);
  void CheckLanguages();

private:
  void Add(int line, int question, TSeverity severity, const char* kind, std::string text) {
    FReport.Findings.push_back({FFile, line, question, severity, kind, std::move(text)});
    TFileSummary& summary = FReport.Files.back();
    if (severity != TSeverity::Note)
      (severity == TSeverity::Error ? summary.Errors : summary.Warnings)++;
  }
  // Returns true when the file begins with a UTF-8 byte-order mark.
  bool CheckEncoding(const std::string& bytes, const std::vector<std::string>& rawLines);
  void CheckCount(const std::string& countLine, bool bom);
  void CheckPicture(int line, int question, const std::string& name);
  void CheckAnswers(int firstLine, int question, const std::vector<std::string>& answers);
  const TPictureResult& Picture(const std::string& path);

  TCheckReport& FReport;
  std::string FFile;
  std::map<std::string, TPictureResult> FPictures;
  TAnswerCheck FAnswers;
  // The file is UTF-8 text, which the quiz shows garbled: one finding says so for all.
  bool FUtf8 = false;
};

void TChecker::CheckLanguages() {
  const bool uk = FReport.Files[0].Present, ru = FReport.Files[1].Present;
  if (uk == ru) return;
  const TLanguage& missing = uk ? kLanguages[1] : kLanguages[0];
  FFile = missing.File;
  // The warning is the missing file's, and counts in its summary.
  FReport.Findings.push_back({FFile, 0, 0, TSeverity::Warning, "one-language",
                              QCoreApplication::translate(
                                  "velmor-quiz",
                                  "there is no %1: a pupil who ticks \"%2\" and presses \"Почати\" "
                                  "sees \"Текстовий файл не знайдено!\" on the first answer "
                                  "button")
                                  .arg(Q(missing.File), Q(missing.Box))
                                  .toStdString()});
  FReport.Files[uk ? 1 : 0].Warnings++;
}

void TChecker::CheckFile(const TLanguage& language) {
  FFile = language.File;
  FReport.Files.push_back({});
  TFileSummary& summary = FReport.Files.back();
  summary.File = FFile;
  const std::string& path = FFile;
  if (!FileExists(path)) {
    const TLanguage& other = &language == &kLanguages[0] ? kLanguages[1] : kLanguages[0];
    if (!FileExists(other.File))
      Add(0, 0, TSeverity::Error, "no-question-file",
          (QFileInfo(QString::fromStdString(path)).isDir()
               ? QCoreApplication::translate("velmor-quiz",
                                             "there is no %1: the quiz shows \"Текстовий файл не "
                                             "знайдено!\" (this is a folder)")
               : QCoreApplication::translate("velmor-quiz",
                                             "there is no %1: the quiz shows \"Текстовий файл не "
                                             "знайдено!\""))
              .arg(Q(FFile))
              .toStdString());
    return;
  }
  summary.Present = true;

  TQuestionFile file;
  try {
    file.Open(path);
  } catch (const EInOutError& error) {
    Add(0, 0, TSeverity::Error, "open",
        QCoreApplication::translate("velmor-quiz",
                                    "the quiz cannot open the file and shows the error box %1")
            .arg(Q(BoxText(error)))
            .toStdString());
    return;
  }
  const std::string bytes = ReadWhole(path);
  FUtf8 = false;
  std::vector<std::string> rawLines;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    rawLines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  const int physicalLines = static_cast<int>(rawLines.size());

  int line = 1;
  int question = 0;
  int unread = 0;
  try {
    const bool bom = CheckEncoding(bytes, rawLines);
    CheckCount(file.ReadLine(), bom);

    while (line < physicalLines) {
      const int nameLine = ++line;
      const std::string name = file.ReadLine();
      if (name.empty()) {
        // The quiz ends here; what follows is never read. Count the blocks that it holds.
        for (int rest = line; rest < physicalLines;) {
          const std::string text = file.ReadLine();
          ++rest;
          if (text.empty()) continue;
          ++unread;
          for (int k = 0; k < 5 && rest < physicalLines; ++k, ++rest) file.ReadLine();
        }
        if (unread > 0)
          Add(nameLine, question + 1, TSeverity::Error, "empty-line",
              (unread == 1
                   ? QCoreApplication::translate("velmor-quiz",
                                                 "an empty line where a picture name belongs: "
                                                 "the quiz ends here and never reads the "
                                                 "%n question below; remove the empty "
                                                 "line",
                                                 nullptr, unread)
                   : QCoreApplication::translate("velmor-quiz",
                                                 "an empty line where a picture name belongs: "
                                                 "the quiz ends here and never reads the "
                                                 "%n questions below; remove the empty "
                                                 "line",
                                                 nullptr, unread))
                  .toStdString());
        break;
      }
      ++question;
      std::vector<std::string> answers;
      for (int k = 0; k < 5; ++k) {
        if (line >= physicalLines) break;
        ++line;
        answers.push_back(file.ReadLine());
      }
      CheckPicture(nameLine, question, name);
      if (answers.size() < 5) {
        Add(line, question, TSeverity::Error, "short-block",
            (answers.size() == 1
                 ? QCoreApplication::translate(
                       "velmor-quiz",
                       "the file ends after %n answer of this question: the "
                       "quiz shows empty answers for the missing ones",
                       nullptr, int(answers.size()))
                 : QCoreApplication::translate("velmor-quiz",
                                               "the file ends after %n answers of this question: "
                                               "the quiz shows empty answers for the missing ones",
                                               nullptr, int(answers.size())))
                .toStdString());
      }
      CheckAnswers(nameLine + 1, question, answers);
    }
  } catch (const EInOutError& error) {
    Add(line, question, TSeverity::Error, "read",
        QCoreApplication::translate("velmor-quiz",
                                    "the quiz cannot read the file and shows the error box %1")
            .arg(Q(BoxText(error)))
            .toStdString());
  }
  summary.Questions = question;

  if (summary.CountValid && summary.Questions > 255) {
    Add(1, 0, TSeverity::Error, "too-many-questions",
        QCoreApplication::translate("velmor-quiz",
                                    "the file holds %n questions, but the quiz counts them in 8 "
                                    "bits, up to 255: its count, bars, rank and grade go wrong; "
                                    "split the questions into two quizzes",
                                    nullptr, summary.Questions)
            .toStdString());
  } else if (summary.CountValid && summary.Questions > 0) {
    const int total = summary.CountValue & 0xFF;
    if (total == 0) {
      Add(1, 0, TSeverity::Error, "count",
          QCoreApplication::translate("velmor-quiz",
                                      "the count %1 leaves 0 for the quiz (it keeps the count "
                                      "modulo 256): at the first question it shows the error box "
                                      "%2; write %3")
              .arg(Q(summary.Count), Q(ZeroCountBoxText()), QString::number(summary.Questions))
              .toStdString());
    } else if (total != summary.Questions && summary.CountValue != summary.Questions + unread) {
      // A count that matches the blocks behind an empty line is reported with that line.
      const QString text = total < summary.Questions
                               ? QCoreApplication::translate(
                                     "velmor-quiz",
                                     "the count line says %1 but the file holds %n questions: "
                                     "the bars, the rank and the grade will be wrong, and "
                                     "the counter of questions left wraps from 0 to 255; "
                                     "write %2",
                                     nullptr, summary.Questions)
                               : QCoreApplication::translate(
                                     "velmor-quiz",
                                     "the count line says %1 but the file holds %n questions: "
                                     "the bars, the rank and the grade will be wrong; "
                                     "write %2",
                                     nullptr, summary.Questions);
      Add(1, 0, TSeverity::Error, "count-mismatch",
          text.arg(Q(summary.Count), QString::number(summary.Questions)).toStdString());
    }
  } else if (summary.CountValid && summary.Questions == 0) {
    Add(1, 0, TSeverity::Error, "no-questions",
        QCoreApplication::translate("velmor-quiz",
                                    "the file holds no question: the quiz shows its grade at the "
                                    "start press")
            .toStdString());
  }
}

bool TChecker::CheckEncoding(const std::string& bytes, const std::vector<std::string>& rawLines) {
  static const std::string kBom = "\xEF\xBB\xBF";
  if (bytes.compare(0, kBom.size(), kBom) == 0) return true;
  if (IsUtf8Text(bytes)) {
    for (size_t i = 0; i < rawLines.size(); ++i) {
      const std::string& raw = rawLines[i];
      if (std::none_of(raw.begin(), raw.end(), [](char c) { return c & 0x80; })) continue;
      std::string text = RightTrimmed(raw);
      if (!text.empty() && text.back() == '\r') text.pop_back();
      Add(static_cast<int>(i) + 1, 0, TSeverity::Error, "utf8",
          QCoreApplication::translate("velmor-quiz",
                                      "the file is UTF-8 text, but the quiz reads Windows-1251: "
                                      "\"%1\" shows as %2; let \"velmor-quiz make\" write the "
                                      "file, or save it as Windows-1251 (Cyrillic)")
              .arg(QString::fromStdString(text).left(40), Q(Quoted(text)))
              .toStdString());
      break;
    }
    FUtf8 = true;
    return false;
  }
  for (size_t i = 0; i < rawLines.size(); ++i) {
    const size_t column = rawLines[i].find('\x98');
    if (column == std::string::npos) continue;
    Add(static_cast<int>(i) + 1, 0, TSeverity::Error, "undefined-byte",
        QCoreApplication::translate("velmor-quiz",
                                    "byte 0x98 at column %1 is no character in Windows-1251: the "
                                    "button shows a placeholder for it")
            .arg(column + 1)
            .toStdString());
  }
  return false;
}

void TChecker::CheckCount(const std::string& countLine, bool bom) {
  TFileSummary& summary = FReport.Files.back();
  summary.Count = Utf8(countLine);
  try {
    summary.CountValue = StrToInt(countLine);
    summary.CountValid = true;
  } catch (const EConvertError& error) {
    if (bom)
      Add(1, 0, TSeverity::Error, "bom",
          QCoreApplication::translate(
              "velmor-quiz",
              "the file begins with a UTF-8 byte-order mark: the quiz stops "
              "at the start with the error box %1 and leaves every button "
              "disabled; let \"velmor-quiz make\" write the file, or save "
              "it as Windows-1251 (Cyrillic)")
              .arg(Q(BoxText(error)))
              .toStdString());
    else
      Add(1, 0, TSeverity::Error, "count",
          QCoreApplication::translate("velmor-quiz",
                                      "the first line must be the number of questions: the quiz "
                                      "stops at the start with the error box %1")
              .arg(Q(BoxText(error)))
              .toStdString());
  }
}

// What the pupil sees of a picture whose data ends before its end marker, or nothing when the
// picture is whole. The quiz draws such a picture without any error, its missing part grey.
std::optional<std::string> CutShort(const std::string& path) {
  long long size = 0;
  int error = 0;
  const std::optional<QByteArray> bytes = ReadTeacherFile(path, kJPEGMaxFileBytes, size, error);
  if (!bytes || bytes->isEmpty()) return std::nullopt;
  const auto end = FindJPEGEarlyEnd(reinterpret_cast<const unsigned char*>(bytes->constData()),
                                    static_cast<size_t>(bytes->size()));
  if (!end) return std::nullopt;
  const QString read = QString::number(bytes->size());
  if (end->Progressive || end->Height <= 0)
    return QCoreApplication::translate(
               "velmor-quiz",
               "the picture's data ends early, after %1 bytes (the file was "
               "cut short, as by a full disk or an interrupted copy): the "
               "quiz shows it blurred or partly flat grey, without an "
               "error; make or copy the picture again")
        .arg(read)
        .toStdString();
  return QCoreApplication::translate("velmor-quiz",
                                     "the picture's data ends early, after %1 bytes (the file was "
                                     "cut short, as by a full disk or an interrupted copy): the "
                                     "quiz shows its lower %2% flat grey, without an error; make "
                                     "or copy the picture again")
      .arg(read, QString::number(100 - 100 * end->Rows / end->Height))
      .toStdString();
}

const TPictureResult& TChecker::Picture(const std::string& path) {
  auto found = FPictures.find(path);
  if (found != FPictures.end()) return found->second;
  TPictureResult& result = FPictures[path];
  const std::string& full = path;
  TJPEGImage image;
  try {
    image.LoadFromFile(full);
    result.Width = image.Width();
    result.Height = image.Height();
    result.HasQuestionText = !image.QuestionText().empty();
    image.Pixels(kPictureWidth, kPictureHeight);
    result.Cut = CutShort(full);
  } catch (const Exception& error) {
    const QByteArray format = QImageReader::imageFormat(QString::fromStdString(full));
    if (!format.isEmpty() && format != "jpeg")
      result.LoadError = QCoreApplication::translate("velmor-quiz",
                                                     "it is a %1 picture, not a JPEG: the quiz "
                                                     "cannot show it and shows the error box %2; "
                                                     "save it as JPEG")
                             .arg(QString::fromLatin1(format.toUpper()), Q(BoxText(error)))
                             .toStdString();
    else
      result.LoadError = QCoreApplication::translate(
                             "velmor-quiz", "the quiz cannot show it and shows the error box %1")
                             .arg(Q(BoxText(error)))
                             .toStdString();
    return result;
  }
  QImageReader reader(QString::fromStdString(full));
  const QImageIOHandler::Transformations turn = reader.transformation();
  if (turn != QImageIOHandler::TransformationNone) {
    result.Rotated = true;
    switch (turn) {
      case QImageIOHandler::TransformationRotate90:
        result.Rotation =
            QCoreApplication::translate(
                "velmor-quiz",
                "%1 is marked to be shown turned a quarter to the right (EXIF orientation), which "
                "the quiz ignores: it shows the picture as stored; save "
                "it upright, or let \"velmor-quiz make\" turn it")
                .toStdString();
        break;
      case QImageIOHandler::TransformationRotate180:
        result.Rotation = QCoreApplication::translate(
                              "velmor-quiz",
                              "%1 is marked to be shown upside down (EXIF orientation), which "
                              "the quiz ignores: it shows the picture as stored; save "
                              "it upright, or let \"velmor-quiz make\" turn it")
                              .toStdString();
        break;
      case QImageIOHandler::TransformationRotate270:
        result.Rotation =
            QCoreApplication::translate(
                "velmor-quiz",
                "%1 is marked to be shown turned a quarter to the left (EXIF orientation), which "
                "the quiz ignores: it shows the picture as stored; save "
                "it upright, or let \"velmor-quiz make\" turn it")
                .toStdString();
        break;
      default:
        result.Rotation = QCoreApplication::translate(
                              "velmor-quiz",
                              "%1 is marked to be shown mirrored (EXIF orientation), which "
                              "the quiz ignores: it shows the picture as stored; save "
                              "it upright, or let \"velmor-quiz make\" turn it")
                              .toStdString();
        break;
    }
  }
  return result;
}

// Files beside the one the quiz wants whose names differ only by letter case, blanks around
// the name or the extension: "q2.JPG", "q2.jpeg", "q2.png", as a list; empty when none.
QString DidYouMean(const std::string& wantedPath) {
  const QFileInfo wanted(QString::fromStdString(wantedPath));
  QStringList near;
  for (const QFileInfo& entry : wanted.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
    if (entry.completeBaseName().trimmed().compare(wanted.completeBaseName().trimmed(),
                                                   Qt::CaseInsensitive) == 0)
      near << QDir::cleanPath(wanted.dir().path() + "/" + entry.fileName());
  }
  return near.join(", ");
}

void TChecker::CheckPicture(int line, int question, const std::string& name) {
  if (RightTrimmed(name) != name || name.front() == ' ')
    Add(line, question, TSeverity::Warning, "picture-name-blanks",
        QCoreApplication::translate(
            "velmor-quiz",
            "the picture name %1 begins or ends with a blank, which is part "
            "of the file name the quiz looks for")
            .arg(Q(Quoted(name)))
            .toStdString());
  const std::string path = PicturePath(name);
  if (path.empty()) {
    const std::vector<std::string> candidates = PictureCandidatePaths(name);
    if (candidates.empty()) {
      Add(line, question, TSeverity::Error, "picture-missing",
          QCoreApplication::translate("velmor-quiz",
                                      "the picture name holds a NUL byte, which no file name can "
                                      "hold: the quiz shows \"Графічний файл не знайдено!\"")
              .toStdString());
      return;
    }
    const QString near = DidYouMean(candidates.front());
    Add(line, question, TSeverity::Error, "picture-missing",
        (near.isEmpty()
             ? QCoreApplication::translate("velmor-quiz",
                                           "there is no %1: the quiz shows \"Графічний файл не "
                                           "знайдено!\" and the previous picture")
                   .arg(Q(candidates.front()))
             : QCoreApplication::translate("velmor-quiz",
                                           "there is no %1: the quiz shows \"Графічний файл не "
                                           "знайдено!\" and the previous picture; did you mean "
                                           "%2? The quiz wants exactly %1, a JPEG file")
                   .arg(Q(candidates.front()), near))
            .toStdString());
    return;
  }
  const TPictureResult& picture = Picture(path);
  if (picture.LoadError) {
    Add(line, question, TSeverity::Error, "picture-jpeg",
        PathText(path) + ": " + *picture.LoadError);
    return;
  }
  if (picture.Cut)
    Add(line, question, TSeverity::Error, "picture-cut", PathText(path) + ": " + *picture.Cut);
  if (!picture.HasQuestionText)
    Add(line, question, TSeverity::Note, "no-question-text",
        QCoreApplication::translate("velmor-quiz",
                                    "%1 carries no text of its question: a screen reader can only "
                                    "say which question it is (\"Питання 3 з 16\"), not read it; "
                                    "\"velmor-quiz make\" stores the text in the pictures it "
                                    "makes")
            .arg(Q(PathText(path)))
            .toStdString());
  if (picture.Rotated)
    Add(line, question, TSeverity::Warning, "exif",
        Q(picture.Rotation).arg(Q(PathText(path))).toStdString());
  const double ratio =
      (double(picture.Width) / picture.Height) / (double(kPictureWidth) / kPictureHeight);
  if (ratio > kProportionTolerance || ratio < 1 / kProportionTolerance) {
    const int percent = static_cast<int>(std::lround(std::fabs(ratio - 1) * 100));
    Add(line, question, TSeverity::Warning, "proportions",
        (ratio > 1 ? QCoreApplication::translate("velmor-quiz",
                                                 "%1 is %2 × %3: the quiz stretches it to 227 × "
                                                 "209, squashing it sideways by %4%")
                   : QCoreApplication::translate("velmor-quiz",
                                                 "%1 is %2 × %3: the quiz stretches it to 227 × "
                                                 "209, squashing it from top to bottom by %4%"))
            .arg(Q(PathText(path)), QString::number(picture.Width), QString::number(picture.Height),
                 QString::number(percent))
            .toStdString());
  }
}

void TChecker::CheckAnswers(int firstLine, int question, const std::vector<std::string>& answers) {
  for (const TAnswerFinding& f : FAnswers.Findings(answers, !FUtf8))
    Add(firstLine + static_cast<int>(f.Index), question, f.Severity, f.Kind.c_str(), f.Text);
}

}  // namespace

// The answer buttons as the quiz window lays them out: their width and their caption font.
class TAnswerButtonMetrics {
public:
  TAnswerButtonMetrics() {
    TForm1 form;
    FFont = form.xpButton2->Font();
    FWidth = form.xpButton2->Width();
  }
  // The width of the caption's text as the button draws it (its first "&" is not drawn).
  int TextWidth(const std::string& caption) {
    std::string shown = caption;
    const size_t amp = shown.find('&');
    if (amp != std::string::npos) shown.erase(amp, 1);
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(painter);
    canvas.Font = FFont;
    return canvas.TextExtent(shown).cx;
  }
  // The caption is clipped to the face inside a 4-pixel frame.
  int VisibleWidth() const { return FWidth - 8; }

private:
  TFont FFont;
  int FWidth = 0;
};

TAnswerCheck::TAnswerCheck() = default;
TAnswerCheck::~TAnswerCheck() = default;

std::vector<TAnswerFinding> TAnswerCheck::Findings(const std::vector<std::string>& answers,
                                                   bool widths) {
  std::vector<TAnswerFinding> findings;
  const auto add = [&](size_t index, TSeverity severity, const char* kind, std::string text) {
    findings.push_back({index, severity, kind, std::move(text)});
  };
  const auto folded = [](const std::string& text) {
    return Win1251ToUnicode(RightTrimmed(text)).toCaseFolded();
  };
  for (size_t i = 0; i < answers.size(); ++i) {
    const std::string& answer = answers[i];
    if (answer.empty()) {
      add(i, TSeverity::Warning, "empty-answer",
          QCoreApplication::translate("velmor-quiz", "an empty answer: its button shows nothing")
              .toStdString());
      continue;
    }
    for (size_t j = 0; j < i; ++j) {
      if (answers[j] == answer) {
        if (j == 0)
          add(i, TSeverity::Error, "right-repeated",
              QCoreApplication::translate("velmor-quiz",
                                          "the right answer %1 again among the wrong ones: both "
                                          "buttons count as right")
                  .arg(Q(Quoted(answer)))
                  .toStdString());
        else
          add(i, TSeverity::Warning, "duplicate-answer",
              QCoreApplication::translate("velmor-quiz",
                                          "the wrong answer %1 twice: two buttons look the same")
                  .arg(Q(Quoted(answer)))
                  .toStdString());
        break;
      }
      if (folded(answers[j]) == folded(answer)) {
        add(i, TSeverity::Warning, "similar-answers",
            (j == 0
                 ? QCoreApplication::translate("velmor-quiz",
                                               "%1 and %2 differ only by letter case or trailing "
                                               "blanks: only the right answer's exact text counts "
                                               "as right")
                 : QCoreApplication::translate("velmor-quiz",
                                               "%1 and %2 differ only by letter case or trailing "
                                               "blanks"))
                .arg(Q(Quoted(answer)), Q(Quoted(answers[j])))
                .toStdString());
        break;
      }
    }
    if (HasSingleAmpersand(answer)) {
      const size_t amp = answer.find('&');
      const bool underlines = amp + 1 < answer.size();
      const QString underlined =
          underlines ? Q(KeyName(static_cast<unsigned char>(answer[amp + 1]))) : QString();
      // The button's own mnemonic rules tell which key clicks it.
      const unsigned char key = MnemonicOf(answer);
      const QString typed = key != 0 ? Q(KeyName(key)) : QString();
      QString text;
      if (underlines && key != 0)
        text =
            QCoreApplication::translate("velmor-quiz",
                                        "the button takes \"&\" as a shortcut mark: it hides the "
                                        "first \"&\" and underlines %1, and typing %2 clicks "
                                        "this answer; write \"&&\" for a plain \"&\" "
                                        "(\"velmor-quiz make\" does)")
                .arg(underlined, typed);
      else if (underlines)
        text =
            QCoreApplication::translate("velmor-quiz",
                                        "the button takes \"&\" as a shortcut mark: it hides the "
                                        "first \"&\" and underlines %1; write \"&&\" for a "
                                        "plain \"&\" (\"velmor-quiz make\" does)")
                .arg(underlined);
      else if (key != 0)
        text =
            QCoreApplication::translate("velmor-quiz",
                                        "the button takes \"&\" as a shortcut mark: it hides the "
                                        "first \"&\", and typing %1 clicks this answer; write "
                                        "\"&&\" for a plain \"&\" (\"velmor-quiz make\" does)")
                .arg(typed);
      else
        text =
            QCoreApplication::translate("velmor-quiz",
                                        "the button takes \"&\" as a shortcut mark: it hides the "
                                        "first \"&\"; write \"&&\" for a plain \"&\" "
                                        "(\"velmor-quiz make\" does)");
      add(i, TSeverity::Warning, "ampersand", text.toStdString());
      if (key != 0) {
        for (size_t j = 0; j < i; ++j) {
          if (IsAccel(key, answers[j])) {
            add(i, TSeverity::Warning, "shortcut-clash",
                QCoreApplication::translate("velmor-quiz",
                                            "typing %1 is the shortcut of this answer and of %2")
                    .arg(Q(KeyName(key)), Q(Quoted(answers[j])))
                    .toStdString());
            break;
          }
        }
      }
    }
    if (!widths) continue;
    if (!FMetrics) FMetrics = std::make_unique<TAnswerButtonMetrics>();
    const int width = FMetrics->TextWidth(answer);
    if (width > FMetrics->VisibleWidth())
      add(i, TSeverity::Error, "answer-too-wide",
          QCoreApplication::translate(
              "velmor-quiz",
              "the answer is %1 pixels wide in the button's font; the button "
              "shows %2, so the pupil sees it cut at both ends: %3")
              .arg(QString::number(width), QString::number(FMetrics->VisibleWidth()),
                   Q(Quoted(answer)))
              .toStdString());
  }
  return findings;
}

int TCheckReport::Errors() const {
  int errors = 0;
  for (const TFinding& finding : Findings) errors += finding.Severity == TSeverity::Error;
  return errors;
}

// The quiz names its files relative to the folder it runs in, and so does the checker, so that
// the quiz's own path rules apply unchanged.
class TFolderScope {
public:
  explicit TFolderScope(const std::string& folder) : FPrevious(QDir::currentPath()) {
    FEntered = QDir::setCurrent(QString::fromStdString(folder));
  }
  ~TFolderScope() { QDir::setCurrent(FPrevious); }
  bool Entered() const { return FEntered; }

private:
  QString FPrevious;
  bool FEntered = false;
};

TCheckReport CheckFolder(const std::string& folder) {
  const std::optional<TFinding> restored = RestoreKeptQuiz(folder);
  TFolderScope scope(folder);
  if (!scope.Entered() || !QFileInfo(QStringLiteral("Ris")).isDir())
    throw TCheckFailure{QCoreApplication::translate("velmor-quiz",
                                                    "there is no folder %1/Ris: a quiz folder "
                                                    "holds its questions and pictures in Ris")
                            .arg(Q(folder))
                            .toStdString()};
  TCheckReport report;
  if (restored) report.Findings.push_back(*restored);
  TChecker checker(report);
  for (const TLanguage& language : kLanguages) checker.CheckFile(language);
  checker.CheckLanguages();
  return report;
}

void PrintReport(const TCheckReport& report, std::ostream& out) {
  for (const TFinding& f : report.Findings) {
    const std::string where = f.Line > 0 ? f.File + ":" + std::to_string(f.Line) : f.File;
    out << FindingLine(where, f.Question, f.Severity, f.Text, f.Kind) << "\n";
  }
  for (const TFileSummary& s : report.Files) {
    if (!s.Present) {
      out << QCoreApplication::translate("velmor-quiz", "%1: missing").arg(Q(s.File)).toStdString()
          << "\n";
      continue;
    }
    // Each count in two texts, for the English forms; the translations count in their own.
    const QString questions =
        s.Questions == 1
            ? QCoreApplication::translate("velmor-quiz", "%n question", nullptr, s.Questions)
            : QCoreApplication::translate("velmor-quiz", "%n questions", nullptr, s.Questions);
    const QString errors =
        s.Errors == 1 ? QCoreApplication::translate("velmor-quiz", "%n error", nullptr, s.Errors)
                      : QCoreApplication::translate("velmor-quiz", "%n errors", nullptr, s.Errors);
    const QString warnings =
        s.Warnings == 1
            ? QCoreApplication::translate("velmor-quiz", "%n warning", nullptr, s.Warnings)
            : QCoreApplication::translate("velmor-quiz", "%n warnings", nullptr, s.Warnings);
    const QString count =
        s.CountValid ? Q(s.Count)
                     : QCoreApplication::translate("velmor-quiz", "none that the quiz reads");
    out << (s.Errors == 0
                ? QCoreApplication::translate("velmor-quiz", "%1: playable, %2, count %3, %4, %5")
                : QCoreApplication::translate("velmor-quiz",
                                              "%1: not playable, %2, count %3, %4, %5"))
               .arg(Q(s.File), questions, count, errors, warnings)
               .toStdString()
        << "\n";
  }
}

std::string FindingLine(const std::string& where, int question, TSeverity severity,
                        const std::string& text, const std::string& kind) {
  QString line;
  if (question > 0) {
    line = severity == TSeverity::Error
               ? QCoreApplication::translate("velmor-quiz", "%1: question %2: error: %3 [%4]")
           : severity == TSeverity::Warning
               ? QCoreApplication::translate("velmor-quiz", "%1: question %2: warning: %3 [%4]")
               : QCoreApplication::translate("velmor-quiz", "%1: question %2: note: %3 [%4]");
    line = line.arg(Q(where), QString::number(question), Q(text), Q(kind));
  } else {
    line = severity == TSeverity::Error
               ? QCoreApplication::translate("velmor-quiz", "%1: error: %2 [%3]")
           : severity == TSeverity::Warning
               ? QCoreApplication::translate("velmor-quiz", "%1: warning: %2 [%3]")
               : QCoreApplication::translate("velmor-quiz", "%1: note: %2 [%3]");
    line = line.arg(Q(where), Q(text), Q(kind));
  }
  return line.toStdString();
}
