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

const char* const kEncodingFix =
    "; let \"velmor-quiz make\" write the file, or save it as Windows-1251 (Cyrillic)";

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
  if (key == ' ') return "Space";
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
  FReport.Findings.push_back(
      {FFile, 0, 0, TSeverity::Warning, "one-language",
       std::string("there is no ") + missing.File + ": a pupil who ticks \"" + missing.Box +
           "\" and presses \"Почати\" sees \"Текстовий файл не знайдено!\" on the first answer "
           "button"});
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
          std::string("there is no ") + FFile + ": the quiz shows \"Текстовий файл не знайдено!\"" +
              (QFileInfo(QString::fromStdString(path)).isDir() ? " (this is a folder)" : ""));
    return;
  }
  summary.Present = true;

  TQuestionFile file;
  try {
    file.Open(path);
  } catch (const EInOutError& error) {
    Add(0, 0, TSeverity::Error, "open",
        "the quiz cannot open the file and shows the error box " + BoxText(error));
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
              "an empty line where a picture name belongs: the quiz ends here and never reads "
              "the " +
                  std::to_string(unread) + (unread == 1 ? " question" : " questions") +
                  " below; remove the empty line");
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
            "the file ends after " + std::to_string(answers.size()) +
                (answers.size() == 1 ? " answer" : " answers") +
                " of this question: the quiz shows empty answers for the missing ones");
      }
      CheckAnswers(nameLine + 1, question, answers);
    }
  } catch (const EInOutError& error) {
    Add(line, question, TSeverity::Error, "read",
        "the quiz cannot read the file and shows the error box " + BoxText(error));
  }
  summary.Questions = question;

  if (summary.CountValid && summary.Questions > 255) {
    Add(1, 0, TSeverity::Error, "too-many-questions",
        "the file holds " + std::to_string(summary.Questions) +
            " questions, but the quiz counts them in 8 bits, up to 255: its count, bars, rank "
            "and grade go wrong; split the questions into two quizzes");
  } else if (summary.CountValid && summary.Questions > 0) {
    const int total = summary.CountValue & 0xFF;
    if (total == 0) {
      Add(1, 0, TSeverity::Error, "count",
          "the count " + summary.Count +
              " leaves 0 for the quiz (it keeps the count modulo 256): at the first question it "
              "shows the error box " +
              ZeroCountBoxText() + "; write " + std::to_string(summary.Questions));
    } else if (summary.CountValue != summary.Questions &&
               summary.CountValue != summary.Questions + unread) {
      // A count that matches the blocks behind an empty line is reported with that line.
      std::string text = "the count line says " + summary.Count + " but the file holds " +
                         std::to_string(summary.Questions) +
                         " questions: the bars, the rank and the grade will be wrong";
      if (total < summary.Questions)
        text += ", and the counter of questions left wraps from 0 to 255";
      Add(1, 0, TSeverity::Error, "count-mismatch",
          text + "; write " + std::to_string(summary.Questions));
    }
  } else if (summary.CountValid && summary.Questions == 0) {
    Add(1, 0, TSeverity::Error, "no-questions",
        "the file holds no question: the quiz shows its grade at the start press");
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
          "the file is UTF-8 text, but the quiz reads Windows-1251: \"" +
              QString::fromStdString(text).left(40).toStdString() + "\" shows as " + Quoted(text) +
              kEncodingFix);
      break;
    }
    FUtf8 = true;
    return false;
  }
  for (size_t i = 0; i < rawLines.size(); ++i) {
    const size_t column = rawLines[i].find('\x98');
    if (column == std::string::npos) continue;
    Add(static_cast<int>(i) + 1, 0, TSeverity::Error, "undefined-byte",
        "byte 0x98 at column " + std::to_string(column + 1) +
            " is no character in Windows-1251: the button shows a placeholder for it");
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
          "the file begins with a UTF-8 byte-order mark: the quiz stops at the start with the "
          "error box " +
              BoxText(error) + " and leaves every button disabled" + kEncodingFix);
    else
      Add(1, 0, TSeverity::Error, "count",
          "the first line must be the number of questions: the quiz stops at the start with the "
          "error box " +
              BoxText(error));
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
  std::string seen;
  if (end->Progressive || end->Height <= 0)
    seen = "the quiz shows it blurred or partly flat grey, without an error";
  else
    seen = "the quiz shows its lower " + std::to_string(100 - 100 * end->Rows / end->Height) +
           "% flat grey, without an error";
  return "the picture's data ends early, after " + std::to_string(bytes->size()) +
         " bytes (the file was cut short, as by a full disk or an interrupted copy): " + seen +
         "; make or copy the picture again";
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
    std::string what = "the quiz cannot show it and shows the error box " + BoxText(error);
    if (!format.isEmpty() && format != "jpeg")
      what = "it is a " + format.toUpper().toStdString() + " picture, not a JPEG: " + what +
             "; save it as JPEG";
    result.LoadError = what;
    return result;
  }
  QImageReader reader(QString::fromStdString(full));
  const QImageIOHandler::Transformations turn = reader.transformation();
  if (turn != QImageIOHandler::TransformationNone) {
    result.Rotated = true;
    switch (turn) {
      case QImageIOHandler::TransformationRotate90:
        result.Rotation = "turned a quarter to the right";
        break;
      case QImageIOHandler::TransformationRotate180:
        result.Rotation = "upside down";
        break;
      case QImageIOHandler::TransformationRotate270:
        result.Rotation = "turned a quarter to the left";
        break;
      default:
        result.Rotation = "mirrored";
        break;
    }
  }
  return result;
}

// Files beside the one the quiz wants whose names differ only by letter case, blanks around
// the name or the extension: "q2.JPG", "q2.jpeg", "q2.png".
std::string DidYouMean(const std::string& wantedPath) {
  const QFileInfo wanted(QString::fromStdString(wantedPath));
  QStringList near;
  for (const QFileInfo& entry : wanted.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
    if (entry.completeBaseName().trimmed().compare(wanted.completeBaseName().trimmed(),
                                                   Qt::CaseInsensitive) == 0)
      near << QDir::cleanPath(wanted.dir().path() + "/" + entry.fileName());
  }
  if (near.isEmpty()) return "";
  return "; did you mean " + near.join(", ").toStdString() + "? The quiz wants exactly " +
         wantedPath + ", a JPEG file";
}

void TChecker::CheckPicture(int line, int question, const std::string& name) {
  if (RightTrimmed(name) != name || name.front() == ' ')
    Add(line, question, TSeverity::Warning, "picture-name-blanks",
        "the picture name " + Quoted(name) +
            " begins or ends with a blank, which is part of the file name the quiz looks for");
  const std::string path = PicturePath(name);
  if (path.empty()) {
    const std::vector<std::string> candidates = PictureCandidatePaths(name);
    if (candidates.empty()) {
      Add(line, question, TSeverity::Error, "picture-missing",
          "the picture name holds a NUL byte, which no file name can hold: the quiz shows "
          "\"Графічний файл не знайдено!\"");
      return;
    }
    Add(line, question, TSeverity::Error, "picture-missing",
        "there is no " + candidates.front() +
            ": the quiz shows \"Графічний файл не знайдено!\" and the previous picture" +
            DidYouMean(candidates.front()));
    return;
  }
  const TPictureResult& picture = Picture(path);
  if (picture.LoadError) {
    Add(line, question, TSeverity::Error, "picture-jpeg", Utf8(path) + ": " + *picture.LoadError);
    return;
  }
  if (picture.Cut)
    Add(line, question, TSeverity::Error, "picture-cut", Utf8(path) + ": " + *picture.Cut);
  if (!picture.HasQuestionText)
    Add(line, question, TSeverity::Note, "no-question-text",
        Utf8(path) + " carries no text of its question: a screen reader can only say which " +
            "question it is (\"Питання 3 з 16\"), not read it; \"velmor-quiz make\" stores " +
            "the text in the pictures it makes");
  if (picture.Rotated)
    Add(line, question, TSeverity::Warning, "exif",
        Utf8(path) + " is marked to be shown " + picture.Rotation +
            " (EXIF orientation), which the quiz ignores: it shows the picture as stored; save "
            "it upright, or let \"velmor-quiz make\" turn it");
  const double ratio =
      (double(picture.Width) / picture.Height) / (double(kPictureWidth) / kPictureHeight);
  if (ratio > kProportionTolerance || ratio < 1 / kProportionTolerance) {
    const int percent = static_cast<int>(std::lround(std::fabs(ratio - 1) * 100));
    Add(line, question, TSeverity::Warning, "proportions",
        Utf8(path) + " is " + std::to_string(picture.Width) + " × " +
            std::to_string(picture.Height) + ": the quiz stretches it to 227 × 209, " +
            (ratio > 1 ? "squashing it sideways" : "squashing it from top to bottom") + " by " +
            std::to_string(percent) + "%");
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
      add(i, TSeverity::Warning, "empty-answer", "an empty answer: its button shows nothing");
      continue;
    }
    for (size_t j = 0; j < i; ++j) {
      if (answers[j] == answer) {
        if (j == 0)
          add(i, TSeverity::Error, "right-repeated",
              "the right answer " + Quoted(answer) +
                  " again among the wrong ones: both buttons count as right");
        else
          add(i, TSeverity::Warning, "duplicate-answer",
              "the wrong answer " + Quoted(answer) + " twice: two buttons look the same");
        break;
      }
      if (folded(answers[j]) == folded(answer)) {
        add(i, TSeverity::Warning, "similar-answers",
            Quoted(answer) + " and " + Quoted(answers[j]) +
                " differ only by letter case or trailing blanks" +
                (j == 0 ? ": only the right answer's exact text counts as right" : ""));
        break;
      }
    }
    if (HasSingleAmpersand(answer)) {
      const size_t amp = answer.find('&');
      std::string text = "the button takes \"&\" as a shortcut mark: it hides the first \"&\"";
      if (amp + 1 < answer.size())
        text += " and underlines " + KeyName(static_cast<unsigned char>(answer[amp + 1]));
      // The button's own mnemonic rules tell which key clicks it.
      const unsigned char key = MnemonicOf(answer);
      if (key != 0) text += ", and typing " + KeyName(key) + " clicks this answer";
      add(i, TSeverity::Warning, "ampersand",
          text + "; write \"&&\" for a plain \"&\" (\"velmor-quiz make\" does)");
      if (key != 0) {
        for (size_t j = 0; j < i; ++j) {
          if (IsAccel(key, answers[j])) {
            add(i, TSeverity::Warning, "shortcut-clash",
                "typing " + KeyName(key) + " is the shortcut of this answer and of " +
                    Quoted(answers[j]));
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
          "the answer is " + std::to_string(width) + " pixels wide in the button's font; the " +
              "button shows " + std::to_string(FMetrics->VisibleWidth()) +
              ", so the pupil sees it cut at both ends: " + Quoted(answer));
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
  TFolderScope scope(folder);
  if (!scope.Entered() || !QFileInfo(QStringLiteral("Ris")).isDir())
    throw TCheckFailure{"there is no folder " + folder +
                        "/Ris: a quiz folder holds its questions and pictures in Ris"};
  TCheckReport report;
  TChecker checker(report);
  for (const TLanguage& language : kLanguages) checker.CheckFile(language);
  checker.CheckLanguages();
  return report;
}

void PrintReport(const TCheckReport& report, std::ostream& out) {
  for (const TFinding& f : report.Findings) {
    out << f.File;
    if (f.Line > 0) out << ':' << f.Line;
    out << ": ";
    if (f.Question > 0) out << "question " << f.Question << ": ";
    out << (f.Severity == TSeverity::Error     ? "error: "
            : f.Severity == TSeverity::Warning ? "warning: "
                                               : "note: ")
        << f.Text << " [" << f.Kind << "]\n";
  }
  for (const TFileSummary& s : report.Files) {
    out << s.File << ": ";
    if (!s.Present) {
      out << "missing\n";
      continue;
    }
    out << (s.Errors == 0 ? "playable" : "not playable") << ", " << s.Questions
        << (s.Questions == 1 ? " question" : " questions") << ", count "
        << (s.CountValid ? s.Count : "none that the quiz reads") << ", " << s.Errors
        << (s.Errors == 1 ? " error" : " errors") << ", " << s.Warnings
        << (s.Warnings == 1 ? " warning" : " warnings") << "\n";
  }
}
