// SPDX-License-Identifier: GPL-3.0-or-later
#include "Check.h"

#include "Files.h"
#include "JPEGEnd.h"
#include "app/QuestionFile.h"
#include "app/QuizRules.h"
#include "app/QuizTexts.h"
#include "app/Unit1.h"
#include "platform/Canvas.h"
#include "platform/CustomControl.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/JPEGImage.h"
#include "platform/PlainFile.h"
#include "platform/RunTime.h"
#include "platform/Win1251.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// The area the quiz stretches every picture over.
constexpr int kPictureWidth = 227;
constexpr int kPictureHeight = 209;
// Proportions further than this from the area's are worth a warning: the stretch shows.
constexpr double kProportionTolerance = 1.10;
// The quiz keeps its count of questions in 8 bits: it never shows more than this many, and the
// blocks after them are only counted.
constexpr int kShownQuestions = 255;
// Blocks and lines of a kind are counted up to this, which the question count and the reports'
// texts still hold; a file of more (gigabytes of them) is reported with this many.
constexpr int kMostCounted = std::numeric_limits<int>::max() - kShownQuestions - 1;
// Of the lines holding a byte 0x98, the first this many are reported each, the rest in one sum.
constexpr int kListedUndefined = 10;

std::string Utf8(const std::string& win1251) { return Win1251ToUnicode(win1251).toStdString(); }

// A picture's path as the teacher reads it. File names are UTF-8 (on Windows always, on Linux
// as a folder copied from Windows has them); a Linux name in the question file's own
// Windows-1251 bytes is shown as that text.
// A long one is shortened.
std::string Shortened(const std::string& utf8, bool cut = false);

std::string PathText(const std::string& path) {
  const QByteArray bytes = QByteArray::fromStdString(path);
  return Shortened(QString::fromUtf8(bytes).toUtf8() == bytes ? path : Utf8(path));
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A text of the report that may come from a line or file name of any length, as its beginning
// and its end around an ellipsis, some 200 characters in all; CUT says that the text is the
// beginning of a longer one, which it ends with an ellipsis then.
std::string Shortened(const std::string& utf8, bool cut) {
  constexpr qsizetype kSide = 100;
  QString text = Q(utf8);
  if (text.size() > 2 * kSide + 1) {
    qsizetype head = kSide, tail = text.size() - kSide;
    // A character beyond 16 bits is not split.
    if (text[head - 1].isHighSurrogate()) --head;
    if (text[tail].isLowSurrogate()) ++tail;
    text = text.left(head) + QStringLiteral("…") + text.mid(tail);
  }
  if (cut) text += QStringLiteral("…");
  return text.toStdString();
}

// The path as Qt names it, from the bytes that the quiz's path rules give.
QString QtPath(const std::string& path) {
  const QByteArray bytes = QByteArray::fromStdString(path);
  return kPathsAreUtf8 ? QString::fromUtf8(bytes) : QFile::decodeName(bytes);
}

// What stands at PATH when it is neither a plain file nor nothing, in the teacher's words
// ("a folder", "a named pipe (FIFO)"); empty when nothing does or a plain file does.
QString WhatStandsThere(const std::string& path) {
  if (path.find('\0') != std::string::npos) return {};
#ifdef _WIN32
  const QFileInfo info(QtPath(path));
  if (!info.exists() || info.isFile()) return {};
  if (info.isDir()) return QCoreApplication::translate("velmor-quiz", "a folder");
  return QCoreApplication::translate("velmor-quiz", "a device");
#else
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  const bool link = S_ISLNK(info.st_mode);
  if (::stat(path.c_str(), &info) != 0) {
    if (!link) return {};
    return errno == ELOOP ? QCoreApplication::translate(
                                "velmor-quiz", "a symbolic link that leads round in a loop")
                          : QCoreApplication::translate(
                                "velmor-quiz", "a symbolic link to something that does not exist");
  }
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return QCoreApplication::translate("velmor-quiz", "a folder");
  if (S_ISFIFO(info.st_mode))
    return QCoreApplication::translate("velmor-quiz", "a named pipe (FIFO)");
  if (S_ISSOCK(info.st_mode)) return QCoreApplication::translate("velmor-quiz", "a socket");
  return QCoreApplication::translate("velmor-quiz", "a device");
#endif
}

// Where a picture really lies when that is outside the quiz folder (the current folder), its
// links followed; empty when it lies inside.
QString OutsideFolder(const std::string& path) {
  const QString folder = QDir::current().canonicalPath();
  const QString real = QFileInfo(QtPath(path)).canonicalFilePath();
  if (real.isEmpty() || folder.isEmpty()) return {};
#ifdef _WIN32
  const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
  const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
  if (real.startsWith(folder.endsWith('/') ? folder : folder + '/', sensitivity)) return {};
  return Q(Shortened(QDir::toNativeSeparators(real).toStdString()));
}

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

// What the quiz shows when its count is 0: the error of its own score rounding.
std::string ZeroCountBoxText() {
  try {
    RoundQuotient(0, 0);
  } catch (const Exception& error) {
    return BoxText(error);
  }
  return "\"\"";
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

// A line is kept by its first this many bytes. No picture name longer can name a file (Windows
// takes paths of at most 32767 characters, Linux of 4096 bytes), no answer longer fits on its
// button, and a report shows less of any line; the rest is read past, measured as it goes.
constexpr size_t kKeptLine = 64 * 1024;
// Of the bytes as they stand in the file, the report shows the beginning only.
constexpr size_t kKeptRaw = 512;

std::string RightTrimmed(const std::string& text);

// What one physical line of a question file holds: the text the quiz's line reader takes from
// it (carriage returns dropped, nothing after a Ctrl-Z), by its beginning and its length, and
// what the encoding checks need of its bytes as they stand.
struct TLine {
  std::string Text;     // at most kKeptLine bytes
  uint64_t Length = 0;  // of the whole text
  char Last = 0;        // the whole text's last byte
  // Of an answer longer than its kept beginning: digests of the whole text and of its case-
  // folded form without trailing blanks, for the comparisons with the other answers.
  QByteArray Digest, FoldedDigest;
  // Of a count line: a short form with the same value (see TCountForm).
  std::string CountForm;
  std::string Raw;  // the first kKeptRaw bytes as they stand, the line feed left out
  bool RawCut = false;
  bool Wide = false;                     // holds a byte above 127
  size_t Undefined = std::string::npos;  // where the first byte 0x98 stands, from 0

  bool Cut() const { return Length > Text.size(); }
};

// What a line is read for decides what is worked out of it as it streams by.
enum class TLineRole { Skip, Count, Name, Answer };

// For every Windows-1251 byte, the first byte whose case-folded form is the same: two texts
// are equal case-folded when their bytes map to the same ones.
const std::array<char, 256>& FoldedBytes() {
  static const std::array<char, 256> table = [] {
    std::array<QChar, 256> folded{};
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const QString text = Win1251ToUnicode(std::string(1, static_cast<char>(b))).toCaseFolded();
      folded[b] = text.isEmpty() ? QChar() : text[0];
      int first = 0;
      while (folded[first] != folded[b]) ++first;
      t[b] = static_cast<char>(first);
    }
    return t;
  }();
  return table;
}

// A digest of a text case-folded and without trailing blanks, fed a piece at a time: blanks
// wait until a later byte shows that they do not trail.
class TFoldedDigest {
public:
  void Add(const char* data, size_t size) {
    const std::array<char, 256>& fold = FoldedBytes();
    for (size_t i = 0; i < size; ++i) {
      if (data[i] == ' ') {
        ++FBlanks;
        continue;
      }
      for (; FBlanks > 0; --FBlanks) Put(' ');
      Put(fold[static_cast<unsigned char>(data[i])]);
    }
  }
  QByteArray Result() {
    Flush();
    return FHash.result();
  }

private:
  void Put(char c) {
    FBuffer[FUsed++] = c;
    if (FUsed == FBuffer.size()) Flush();
  }
  void Flush() {
    FHash.addData(QByteArrayView(FBuffer.data(), static_cast<qsizetype>(FUsed)));
    FUsed = 0;
  }
  QCryptographicHash FHash{QCryptographicHash::Md5};
  std::array<char, 16384> FBuffer;
  size_t FUsed = 0;
  uint64_t FBlanks = 0;
};

QByteArray FoldedDigestOf(const std::string& text) {
  TFoldedDigest digest;
  digest.Add(text.data(), text.size());
  return digest.Result();
}

// A count line of any length shortened to a form that the integer conversion reads to the same
// value or rejects as well: the conversion skips any number of leading blanks and reads any
// number of zeros before the first significant digit as none, so runs of them are kept short
// (a run of two zeros stays two, so that "0x" is still told from "00x"); what follows is kept
// as it is, up to a length that no number reaches.
class TCountForm {
public:
  void Add(const char* data, size_t size) {
    for (size_t i = 0; i < size && !FFull; ++i) Put(data[i]);
  }
  const std::string& Form() const { return FForm; }

private:
  void Put(char c) {
    if (!FSignificant && (c == ' ' || c == '0')) {
      FRun = c == FRunChar ? FRun + 1 : 1;
      FRunChar = c;
      if (FRun > (c == ' ' ? 1u : 2u)) return;
    } else {
      FRunChar = 0;
      if (c != '+' && c != '-' && c != '$' && c != 'x' && c != 'X') FSignificant = true;
    }
    // The longest form of a number: a blank, a sign, "0x", two zeros and ten digits.
    constexpr size_t kLongest = 64;
    if (FForm.size() == kLongest) {
      FForm += '\x01';  // no digit: the conversion rejects the form, as it does the line
      FFull = true;
      return;
    }
    FForm += c;
  }
  std::string FForm;
  bool FSignificant = false, FFull = false;
  char FRunChar = 0;
  size_t FRun = 0;
};

// Whether the bytes of a whole file are valid UTF-8 and hold a character above 127, fed a piece
// at a time; a sequence cut by the end of a line is invalid, as the line feed cannot continue it.
class TUtf8Scan {
public:
  // Returns whether a byte above 127 was met.
  bool Add(const unsigned char* data, size_t size) {
    bool wide = false;
    for (size_t i = 0; i < size; ++i) {
      if (FPending.empty()) {
        // Plain ASCII, eight bytes at a time.
        while (i + 8 <= size) {
          uint64_t word;
          std::memcpy(&word, data + i, sizeof word);
          if (word & 0x8080808080808080u) break;
          i += 8;
        }
        if (i == size) break;
      }
      const unsigned char c = data[i];
      if (c < 0x80 && FPending.empty()) continue;
      wide = true;
      if (FInvalid) continue;
      if (FPending.empty()) {
        FNeeded = c >= 0xC2 && c <= 0xDF   ? 2
                  : c >= 0xE0 && c <= 0xEF ? 3
                  : c >= 0xF0 && c <= 0xF4 ? 4
                                           : 0;
        if (FNeeded == 0)
          FInvalid = true;
        else
          FPending.assign(1, static_cast<char>(c));
        continue;
      }
      FPending += static_cast<char>(c);
      if (FPending.size() < FNeeded) {
        if ((c & 0xC0) != 0x80) FInvalid = true;
        continue;
      }
      if (Utf8SequenceLength(FPending, 0) != FNeeded) FInvalid = true;
      FWide = true;
      FPending.clear();
    }
    return wide;
  }
  void EndLine() {
    if (!FPending.empty()) FInvalid = true;
    FPending.clear();
  }
  bool Utf8() const { return FWide && !FInvalid; }

private:
  std::string FPending;
  size_t FNeeded = 0;
  bool FWide = false, FInvalid = false;
};

// Reads a question file a physical line at a time through one handle, holding no more than a
// chunk and the kept beginning of the line, and tells its lines' text as the quiz's line reader
// takes it.
class TLineReader {
public:
  explicit TLineReader(TPlainFile& file) : FFile(file), FBuffer(kChunk), FLeft(file.Size()) {}

  // Reads the next physical line; false when no byte is left. Throws EInOutError.
  bool Next(TLine& line, TLineRole role) {
    FReading = FRead + 1;
    if (FPos == FSize && !Fill()) return false;
    FRead = FReading;
    line = TLine();
    std::optional<QCryptographicHash> digest;
    // On the heap, made only for a long answer: its buffer is too large to clear at every line.
    std::unique_ptr<TFoldedDigest> folded;
    std::optional<TCountForm> count;
    if (role == TLineRole::Count) count.emplace();
    bool textEnded = false;
    uint64_t raw = 0;
    const auto addText = [&](const char* begin, const char* end) {
      if (begin == end) return;
      const size_t size = static_cast<size_t>(end - begin);
      line.Length += size;
      line.Last = end[-1];
      if (count) count->Add(begin, size);
      const size_t room = kKeptLine - line.Text.size();
      if (role == TLineRole::Answer && !digest && size > room) {
        // The answer outgrows what is kept: from here on it is known by its digests.
        digest.emplace(QCryptographicHash::Md5);
        folded = std::make_unique<TFoldedDigest>();
        digest->addData(QByteArrayView(line.Text.data(), qsizetype(line.Text.size())));
        folded->Add(line.Text.data(), line.Text.size());
      }
      line.Text.append(begin, std::min(size, room));
      if (digest) {
        digest->addData(QByteArrayView(begin, qsizetype(size)));
        folded->Add(begin, size);
      }
    };
    for (;;) {
      if (FPos == FSize && !Fill()) break;
      const char* begin = FBuffer.data() + FPos;
      const char* end = FBuffer.data() + FSize;
      const char* feed = static_cast<const char*>(std::memchr(begin, '\n', size_t(end - begin)));
      const char* segmentEnd = feed ? feed : end;
      const size_t size = static_cast<size_t>(segmentEnd - begin);
      // The bytes as they stand.
      if (line.Raw.size() < kKeptRaw)
        line.Raw.append(begin, std::min(size, kKeptRaw - line.Raw.size()));
      if (line.Undefined == std::string::npos) {
        if (const void* at = std::memchr(begin, '\x98', size))
          line.Undefined = raw + size_t(static_cast<const char*>(at) - begin);
      }
      line.Wide |= FUtf8.Add(reinterpret_cast<const unsigned char*>(begin), size);
      raw += size;
      // The text: carriage returns dropped, and nothing after a Ctrl-Z in this line.
      if (!textEnded) {
        const char* stop = static_cast<const char*>(std::memchr(begin, '\x1A', size));
        const char* textEnd = stop ? stop : segmentEnd;
        for (const char* run = begin; run < textEnd;) {
          const void* cr = std::memchr(run, '\r', size_t(textEnd - run));
          const char* runEnd = cr ? static_cast<const char*>(cr) : textEnd;
          addText(run, runEnd);
          run = runEnd + 1;
        }
        textEnded = stop != nullptr;
      }
      FPos = static_cast<size_t>(segmentEnd - FBuffer.data());
      if (feed) {
        ++FPos;
        break;
      }
    }
    FUtf8.EndLine();
    line.RawCut = raw > line.Raw.size();
    if (digest) {
      line.Digest = digest->result();
      line.FoldedDigest = folded->Result();
    }
    if (count) line.CountForm = count->Form();
    return true;
  }

  // Reads the next line at little cost when it lies whole in the chunk read, telling only
  // whether the quiz's text of it is empty and whether it holds a byte 0x98; false, having read
  // nothing, when the line is for Next: when it is not whole, or when the caller needs it in
  // full, as the first to hold a byte above 127 (until WIDEKNOWN) or one of the first to hold a
  // byte 0x98 (until UNDEFINEDKNOWN).
  bool NextPlain(bool& empty, bool& undefined, bool wideKnown, bool undefinedKnown) {
    bool text = false, ended = false, above = false;
    undefined = false;
    for (size_t i = FPos; i < FSize; ++i) {
      const unsigned char c = static_cast<unsigned char>(FBuffer[i]);
      if (c == '\n') {
        if (above) {
          FUtf8.Add(reinterpret_cast<const unsigned char*>(FBuffer.data()) + FPos, i - FPos);
          FUtf8.EndLine();
        }
        FPos = i + 1;
        FReading = ++FRead;
        empty = !text;
        return true;
      }
      if (c >= 0x80) {
        if (!wideKnown || (c == 0x98 && !undefinedKnown)) return false;
        above = true;
        undefined |= c == 0x98;
      }
      if (c == 0x1A) ended = true;
      text |= !ended && c != '\r';
    }
    return false;
  }

  // Whether the bytes read so far are UTF-8 text, which Windows-1251 text practically never is.
  bool Utf8() const { return FUtf8.Utf8(); }
  // The number of the line being read, or last read, from 1.
  TLineNumber Reading() const { return FReading; }

private:
  static constexpr size_t kChunk = 64 * 1024;

  // As the quiz does, the file is read as far as it was long when opened, so that one that
  // another program keeps lengthening still ends; one more read of a byte then reports a
  // file that cannot be read at all, whatever its size said.
  bool Fill() {
    if (FEnd) return false;
    const bool probe = FLeft <= 0;
    const size_t wanted =
        probe ? 1 : static_cast<size_t>(std::min<int64_t>(FLeft, int64_t(FBuffer.size())));
    int error = 0;
    const int64_t got = FFile.Read(FBuffer.data(), wanted, error);
    if (got < 0) throw EInOutError(error, InOutErrorText(error));
    FPos = 0;
    if (probe || got == 0) {
      FSize = 0;
      FEnd = true;
      return false;
    }
    FLeft -= got;
    FSize = static_cast<size_t>(got);
    return true;
  }

  TPlainFile& FFile;
  std::vector<char> FBuffer;
  int64_t FLeft;  // bytes of the size at open not yet read
  size_t FPos = 0, FSize = 0;
  bool FEnd = false;
  TUtf8Scan FUtf8;
  TLineNumber FRead = 0, FReading = 0;
};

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
  bool EndMarkerOnly = false;      // all its data is there, only the end marker is missing
  bool Rotated = false;
  std::string Rotation;
  bool HasQuestionText = false;
  bool Grey = false;  // it shows as flat grey all over
  QString Outside;    // where it lies, when outside the quiz folder
};

class TChecker {
public:
  explicit TChecker(TCheckReport& report) : FReport(report) {}

  void CheckFile(const TQuizLanguage& language);
  void CheckLanguages();

private:
  void Add(TLineNumber line, int question, TSeverity severity, const char* kind, std::string text) {
    FReport.Findings.push_back({FFile, line, question, severity, kind, std::move(text)});
    TFileSummary& summary = FReport.Files.back();
    if (severity != TSeverity::Note)
      (severity == TSeverity::Error ? summary.Errors : summary.Warnings)++;
  }
  // The findings of the file's encoding, put before its others (from firstFinding on): a
  // UTF-8 file (the first line with a byte above 127 shown), or else the bytes 0x98: one finding
  // for each of the first lines holding one (UNDEFINED), one for the rest of UNDEFINEDLINES.
  void CheckEncoding(size_t firstFinding, bool bom, bool utf8, TLineNumber wideLine,
                     std::string wideText, bool wideCut,
                     const std::vector<std::pair<TLineNumber, size_t>>& undefined,
                     int undefinedLines);
  void CheckCount(const TLine& countLine, bool bom);
  void CheckPicture(TLineNumber line, int question, const TLine& name);
  void CheckAnswers(TLineNumber firstLine, int question, const std::vector<TLine>& answers);
  const TPictureResult& Picture(const std::string& path);
  // The text of a finding about a picture the quiz does not find: what it shows instead.
  QString NotShown() const;

  TCheckReport& FReport;
  std::string FFile;
  std::map<std::string, TPictureResult> FPictures;
  TAnswerCheck FAnswers;
  // Where the findings of answers' widths stand, which a UTF-8 file takes back.
  std::vector<size_t> FAnswerWidths;
  // Whether a question before this one showed its picture, which stays when one is missing.
  bool FShownBefore = false;
};

void TChecker::CheckLanguages() {
  const bool uk = FReport.Files[0].Present, ru = FReport.Files[1].Present;
  if (uk == ru) return;
  const TQuizLanguage& missing = uk ? kRussian : kUkrainian;
  FFile = missing.QuestionFileName;
  // The warning is the missing file's, and counts in its summary.
  const QString standing = WhatStandsThere(missing.QuestionFileName);
  FReport.Findings.push_back(
      {FFile, 0, 0, TSeverity::Warning, "one-language",
       (standing.isEmpty()
            ? QCoreApplication::translate("velmor-quiz",
                                          "there is no %1: a pupil who ticks \"%2\" and presses "
                                          "\"Почати\" sees \"Текстовий файл не знайдено!\" on the "
                                          "first answer button")
                  .arg(Q(missing.QuestionFileName), Q(missing.BoxCaption))
            : QCoreApplication::translate("velmor-quiz",
                                          "%1 is %3, not a file: a pupil who ticks \"%2\" and "
                                          "presses \"Почати\" sees \"Текстовий файл не знайдено!\" "
                                          "on the first answer button")
                  .arg(Q(missing.QuestionFileName), Q(missing.BoxCaption), standing))
           .toStdString()});
  FReport.Files[uk ? 1 : 0].Warnings++;
}

void TChecker::CheckFile(const TQuizLanguage& language) {
  FFile = language.QuestionFileName;
  FReport.Files.push_back({});
  TFileSummary& summary = FReport.Files.back();
  summary.File = FFile;
  const std::string& path = FFile;
  if (!FileExists(path)) {
    const TQuizLanguage& other = &language == &kUkrainian ? kRussian : kUkrainian;
    if (!FileExists(other.QuestionFileName)) {
      const QString standing = WhatStandsThere(path);
      Add(0, 0, TSeverity::Error, "no-question-file",
          (standing.isEmpty()
               ? QCoreApplication::translate("velmor-quiz",
                                             "there is no %1: the quiz shows \"Текстовий файл не "
                                             "знайдено!\"")
                     .arg(Q(FFile))
               : QCoreApplication::translate("velmor-quiz",
                                             "%1 is %2, not a file: the quiz shows \"Текстовий "
                                             "файл не знайдено!\"")
                     .arg(Q(FFile), standing))
              .toStdString());
    }
    return;
  }
  summary.Present = true;

  // The one handle that the whole check reads through: opening never waits, and only a plain
  // file opens, so a pipe put in the file's place meanwhile cannot hang the check.
  TPlainFile file;
  if (int error = file.Open(path)) {
    // A folder is no question file, as a pipe or device is not: both are "not found".
    if (error == kErrorIsFolder) error = kErrorFileNotFound;
    Add(0, 0, TSeverity::Error, "open",
        QCoreApplication::translate("velmor-quiz",
                                    "the quiz cannot open the file and shows the error box %1")
            .arg(Q(BoxText(EInOutError(error, InOutErrorText(error)))))
            .toStdString());
    return;
  }
  TLineReader reader(file);
  const size_t firstFinding = FReport.Findings.size();
  FAnswerWidths.clear();

  TLineNumber line = 1;
  int question = 0;
  int unread = 0;
  bool bom = false;
  // The first line holding a byte above 127, for the finding of a UTF-8 file.
  TLineNumber wideLine = 0;
  std::string wideText;
  bool wideCut = false;
  // The first bytes 0x98, line and column, and the number of lines holding one, for the
  // findings of a Windows-1251 file; one more than are listed, for the line where the rest begin.
  std::vector<std::pair<TLineNumber, size_t>> undefined;
  int undefinedLines = 0;
  // The first line of the first block that the quiz never shows.
  TLineNumber firstUnshown = 0;
  const auto note = [&](const TLine& raw, TLineNumber number) {
    if (raw.Wide && wideLine == 0) {
      wideLine = number;
      wideText = raw.Raw;
      wideCut = raw.RawCut;
    }
    if (raw.Undefined == std::string::npos) return;
    if (undefined.size() <= size_t(kListedUndefined)) undefined.push_back({number, raw.Undefined});
    if (undefinedLines < kMostCounted) ++undefinedLines;
  };
  // Counts the blocks from here to the file's end, the first LEFT lines still in one begun, as
  // the quiz would read them: a block begins at a line that is not empty and takes 5 more.
  const auto countBlocks = [&](int left) {
    int blocks = 0;
    TLine rest;
    for (;;) {
      bool empty, undefinedByte;
      if (reader.NextPlain(empty, undefinedByte, wideLine != 0,
                           undefined.size() > size_t(kListedUndefined))) {
        if (undefinedLines < kMostCounted) undefinedLines += undefinedByte;
      } else {
        if (!reader.Next(rest, TLineRole::Skip)) break;
        note(rest, line + 1);
        empty = rest.Length == 0;
      }
      ++line;
      if (left > 0) {
        --left;
      } else if (!empty) {
        if (blocks < kMostCounted) ++blocks;
        left = 5;
      }
    }
    return blocks;
  };
  FShownBefore = false;
  try {
    TLine count;
    if (reader.Next(count, TLineRole::Count)) note(count, 1);
    bom = count.Raw.compare(0, 3, "\xEF\xBB\xBF") == 0;
    CheckCount(count, bom);

    TLine name;
    while (reader.Next(name, TLineRole::Name)) {
      const TLineNumber nameLine = ++line;
      note(name, nameLine);
      if (name.Length == 0) {
        // The quiz ends here; what follows is never read. Count the blocks that it holds.
        unread = countBlocks(0);
        if (unread > 0)
          Add(nameLine, question + 1, TSeverity::Error, "empty-line",
              QCoreApplication::translate("velmor-quiz",
                                          "an empty line where a picture name belongs: "
                                          "the quiz ends here and never reads the "
                                          "%n questions below; remove the empty "
                                          "line",
                                          nullptr, unread)
                  .toStdString());
        break;
      }
      ++question;
      if (question > kShownQuestions) {
        // The quiz never shows this block or any after it, so they are only counted.
        firstUnshown = nameLine;
        question += countBlocks(5);
        break;
      }
      std::vector<TLine> answers;
      for (int k = 0; k < 5; ++k) {
        TLine answer;
        if (!reader.Next(answer, TLineRole::Answer)) break;
        note(answer, ++line);
        answers.push_back(std::move(answer));
      }
      CheckPicture(nameLine, question, name);
      if (answers.size() < 5) {
        Add(line, question, TSeverity::Error, "short-block",
            QCoreApplication::translate("velmor-quiz",
                                        "the file ends after %n answers of this question: "
                                        "the quiz shows empty answers for the missing ones",
                                        nullptr, int(answers.size()))
                .toStdString());
      }
      CheckAnswers(nameLine + 1, question, answers);
    }
    // The encoding checks take the whole file.
    TLine rest;
    while (reader.Next(rest, TLineRole::Skip)) note(rest, ++line);
  } catch (const EInOutError& error) {
    Add(reader.Reading(), question, TSeverity::Error, "read",
        QCoreApplication::translate("velmor-quiz",
                                    "the quiz cannot read the file and shows the error box %1")
            .arg(Q(BoxText(error)))
            .toStdString());
  }
  if (question > kShownQuestions) {
    const int unshown = question - kShownQuestions;
    Add(firstUnshown, 0, TSeverity::Note, "not-checked",
        QCoreApplication::translate("velmor-quiz",
                                    "the %n questions from here on, after the 255th, are "
                                    "not checked: the quiz never shows more than 255",
                                    nullptr, unshown)
            .toStdString());
  }
  CheckEncoding(firstFinding, bom, reader.Utf8(), wideLine, wideText, wideCut, undefined,
                undefinedLines);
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

void TChecker::CheckEncoding(size_t firstFinding, bool bom, bool utf8, TLineNumber wideLine,
                             std::string wideText, bool wideCut,
                             const std::vector<std::pair<TLineNumber, size_t>>& undefined,
                             int undefinedLines) {
  if (!bom && utf8 && !FAnswerWidths.empty()) {
    // Widths mean nothing for text that the quiz reads in another encoding than it was
    // written in.
    std::vector<TFinding> kept;
    kept.reserve(FReport.Findings.size() - FAnswerWidths.size());
    size_t next = 0;
    for (size_t i = 0; i < FReport.Findings.size(); ++i) {
      if (next < FAnswerWidths.size() && FAnswerWidths[next] == i) {
        ++next;
        continue;
      }
      kept.push_back(std::move(FReport.Findings[i]));
    }
    FReport.Files.back().Errors -= static_cast<int>(FAnswerWidths.size());
    FReport.Findings = std::move(kept);
  }
  // The encoding's findings come first among the file's, as they explain the others.
  const size_t before = FReport.Findings.size();
  if (bom) {
    // The count's finding tells of the mark.
  } else if (utf8) {
    if (!wideCut) wideText = RightTrimmed(wideText);
    if (!wideText.empty() && wideText.back() == '\r') wideText.pop_back();
    Add(wideLine, 0, TSeverity::Error, "utf8",
        QCoreApplication::translate("velmor-quiz",
                                    "the file is UTF-8 text, but the quiz reads Windows-1251: "
                                    "\"%1\" shows as %2; let \"velmor-quiz make\" write the "
                                    "file, or save it as Windows-1251 (Cyrillic)")
            .arg(QString::fromStdString(wideText).left(40), Q(Quoted(wideText)))
            .toStdString());
  } else {
    for (size_t i = 0; i < std::min(undefined.size(), size_t(kListedUndefined)); ++i)
      Add(undefined[i].first, 0, TSeverity::Error, "undefined-byte",
          QCoreApplication::translate("velmor-quiz",
                                      "byte 0x98 at column %1 is no character in Windows-1251: the "
                                      "button shows a placeholder for it")
              .arg(undefined[i].second + 1)
              .toStdString());
    if (undefinedLines > kListedUndefined) {
      const int more = undefinedLines - kListedUndefined;
      Add(undefined[kListedUndefined].first, 0, TSeverity::Error, "undefined-byte",
          QCoreApplication::translate("velmor-quiz",
                                      "byte 0x98 in %n more lines, from this one on, "
                                      "is no character in Windows-1251: the button "
                                      "shows a placeholder for it",
                                      nullptr, more)
              .toStdString());
    }
  }
  const size_t moved = FReport.Findings.size() - std::min(before, FReport.Findings.size());
  std::rotate(FReport.Findings.begin() + static_cast<std::ptrdiff_t>(firstFinding),
              FReport.Findings.end() - static_cast<std::ptrdiff_t>(moved), FReport.Findings.end());
}

// The count as the quiz converts its whole count line, from the line's kept beginning and its
// short form.
int32_t CountValue(const TLine& line) {
  if (!line.Cut()) return StrToInt(line.Text);
  try {
    return StrToInt(line.CountForm);
  } catch (const EConvertError&) {
  }
  // The conversion's error quotes the beginning of the line, which the kept text shares; a
  // byte that is no digit makes sure that it fails as the whole line does.
  return StrToInt(line.Text + '\x01');
}

void TChecker::CheckCount(const TLine& countLine, bool bom) {
  TFileSummary& summary = FReport.Files.back();
  summary.Count = Shortened(Utf8(countLine.Text), countLine.Cut());
  try {
    summary.CountValue = CountValue(countLine);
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
std::optional<std::string> CutShort(const TJPEGData& bytes, bool& endMarkerOnly) {
  if (bytes.empty()) return std::nullopt;
  const auto end = FindJPEGEarlyEnd(bytes.data(), bytes.size());
  if (!end) return std::nullopt;
  endMarkerOnly = end->DataWhole;
  if (end->DataWhole)
    return QCoreApplication::translate("velmor-quiz",
                                       "the file ends without the 2 bytes of the end marker that "
                                       "closes a JPEG picture, as a file cut short by a full disk "
                                       "or an interrupted copy does: the picture's data is all "
                                       "there and the quiz shows it whole; copy or save the "
                                       "picture again so that it ends as it should")
        .toStdString();
  const int read = static_cast<int>(bytes.size());
  if (end->Progressive || end->Height <= 0)
    return QCoreApplication::translate(
               "velmor-quiz",
               "the picture's data ends early, after %n bytes (the file was "
               "cut short, as by a full disk or an interrupted copy): the "
               "quiz shows it blurred or partly flat grey, without an "
               "error; make or copy the picture again",
               nullptr, read)
        .toStdString();
  return QCoreApplication::translate("velmor-quiz",
                                     "the picture's data ends early, after %n bytes (the file was "
                                     "cut short, as by a full disk or an interrupted copy): the "
                                     "quiz shows its lower %1% flat grey, without an error; make "
                                     "or copy the picture again",
                                     nullptr, read)
      .arg(QString::number(100 - 100 * end->Rows / end->Height))
      .toStdString();
}

// Whether a decoded picture is all but a speck the flat grey that the decoder leaves where data
// is missing: scans that hold no data, or a size that the data does not fill.
bool FlatGrey(const QImage& pixels) {
  if (pixels.isNull()) return false;
  const long long total = static_cast<long long>(pixels.width()) * pixels.height();
  long long other = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) other += (row[x] & 0xFFFFFF) != 0x808080;
  }
  return other * 100 < total;
}

const TPictureResult& TChecker::Picture(const std::string& path) {
  auto found = FPictures.find(path);
  if (found != FPictures.end()) return found->second;
  TPictureResult& result = FPictures[path];
  // The picture is read once, as the quiz reads it; every other look at it takes those bytes.
  TJPEGImage image;
  const auto bytesOf = [&image] {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(image.Data().data()),
                                   static_cast<qsizetype>(image.Data().size()));
  };
  try {
    image.LoadFromFile(path);
    result.Width = image.Width();
    result.Height = image.Height();
    result.HasQuestionText = !image.QuestionText().empty();
    result.Grey = FlatGrey(image.Pixels(kPictureWidth, kPictureHeight));
    result.Cut = CutShort(image.Data(), result.EndMarkerOnly);
  } catch (const Exception& error) {
    QByteArray bytes = bytesOf();
    QBuffer buffer(&bytes);
    const QByteArray format =
        buffer.open(QIODevice::ReadOnly) ? QImageReader::imageFormat(&buffer) : QByteArray();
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
  result.Outside = OutsideFolder(path);
  QByteArray bytes = bytesOf();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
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
  const QFileInfo wanted(QtPath(wantedPath));
  QStringList near;
  for (const QFileInfo& entry : wanted.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
    if (entry.completeBaseName().trimmed().compare(wanted.completeBaseName().trimmed(),
                                                   Qt::CaseInsensitive) != 0)
      continue;
    const QString path = QDir::cleanPath(wanted.dir().path() + "/" + entry.fileName());
    // Only a file that the quiz could show is worth naming.
    if (PlainFileExists(PathBytes(path))) near << Q(Shortened(path.toStdString()));
  }
  return near.join(", ");
}

QString TChecker::NotShown() const {
  return FShownBefore
             ? QCoreApplication::translate(
                   "velmor-quiz",
                   "the quiz puts \"Графічний файл не знайдено!\" on the first answer button, but "
                   "the answers take the buttons at once, so the pupil sees no message, only "
                   "the previous question's picture above this question's answers")
             : QCoreApplication::translate(
                   "velmor-quiz",
                   "the quiz puts \"Графічний файл не знайдено!\" on the first answer button, but "
                   "the answers take the buttons at once, so the pupil sees no message, only "
                   "the quiz's title picture above this question's answers");
}

void TChecker::CheckPicture(TLineNumber line, int question, const TLine& nameLine) {
  const std::string& name = nameLine.Text;
  if (nameLine.Last == ' ' || name.front() == ' ')
    Add(line, question, TSeverity::Warning, "picture-name-blanks",
        QCoreApplication::translate(
            "velmor-quiz",
            "the picture name %1 begins or ends with a blank, which is part "
            "of the file name the quiz looks for")
            .arg(Q(Quoted(name)))
            .toStdString());
  // A name longer than what is kept names no file.
  const std::string path = nameLine.Cut() ? std::string() : PicturePath(name);
  if (path.empty()) {
    const std::vector<std::string> candidates = PictureCandidatePaths(name);
    if (candidates.empty()) {
      Add(line, question, TSeverity::Error, "picture-missing",
          QCoreApplication::translate("velmor-quiz",
                                      "the picture name holds a NUL byte, which no file name can "
                                      "hold: %1")
              .arg(NotShown())
              .toStdString());
      return;
    }
    if (nameLine.Cut()) {
      Add(line, question, TSeverity::Error, "picture-missing",
          QCoreApplication::translate("velmor-quiz",
                                      "the picture name is %n bytes long, longer than any file "
                                      "name can be: %1",
                                      nullptr, int(nameLine.Length))
              .arg(NotShown())
              .toStdString());
      return;
    }
    // What stands in the place of the first file the quiz looks for, if anything does.
    const std::string& wanted = candidates.front();
    QString standing, where = Q(PathText(wanted));
    for (const std::string& candidate : candidates) {
      standing = WhatStandsThere(candidate);
      if (!standing.isEmpty()) {
        where = Q(PathText(candidate));
        break;
      }
    }
    if (!standing.isEmpty()) {
      Add(line, question, TSeverity::Error, "picture-missing",
          QCoreApplication::translate("velmor-quiz", "%1 is %2, not a file: %3")
              .arg(where, standing, NotShown())
              .toStdString());
      return;
    }
    const QString near = DidYouMean(wanted);
    Add(line, question, TSeverity::Error, "picture-missing",
        (near.isEmpty() ? QCoreApplication::translate("velmor-quiz", "there is no %1: %2")
                              .arg(where, NotShown())
                        : QCoreApplication::translate("velmor-quiz",
                                                      "there is no %1: %2; did you mean %3? The "
                                                      "quiz wants exactly %1, a JPEG file")
                              .arg(where, NotShown(), near))
            .toStdString());
    return;
  }
  const TPictureResult& picture = Picture(path);
  if (picture.LoadError) {
    Add(line, question, TSeverity::Error, "picture-jpeg",
        PathText(path) + ": " + *picture.LoadError);
    return;
  }
  FShownBefore = true;
  if (picture.Cut)
    Add(line, question, picture.EndMarkerOnly ? TSeverity::Warning : TSeverity::Error,
        picture.EndMarkerOnly ? "picture-end" : "picture-cut",
        PathText(path) + ": " + *picture.Cut);
  else if (picture.Grey)
    Add(line, question, TSeverity::Warning, "picture-grey",
        QCoreApplication::translate("velmor-quiz",
                                    "%1 shows as flat grey all over, without an error: its data "
                                    "holds next to no picture (scans without data, or a size "
                                    "that the data does not fill); make or copy the picture "
                                    "again")
            .arg(Q(PathText(path)))
            .toStdString());
  if (!picture.Outside.isEmpty())
    Add(line, question, TSeverity::Warning, "picture-outside",
        QCoreApplication::translate("velmor-quiz",
                                    "%1 lies outside the quiz folder, at %2: the quiz shows it, "
                                    "but a copy of the folder (on a stick, on another computer) "
                                    "goes without it; put the picture into Ris")
            .arg(Q(PathText(path)), picture.Outside)
            .toStdString());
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

void TChecker::CheckAnswers(TLineNumber firstLine, int question,
                            const std::vector<TLine>& answers) {
  std::vector<TAnswerText> texts;
  for (const TLine& answer : answers)
    texts.push_back({answer.Text, answer.Length, answer.Digest.toStdString(),
                     answer.FoldedDigest.toStdString()});
  for (const TAnswerFinding& f : FAnswers.Findings(texts)) {
    if (f.Kind == "answer-too-wide") FAnswerWidths.push_back(FReport.Findings.size());
    Add(firstLine + static_cast<TLineNumber>(f.Index), question, f.Severity, f.Kind.c_str(),
        f.Text);
  }
}

}  // namespace

// The answer buttons as the quiz window lays them out: their width and their caption font.
class TAnswerButtonMetrics {
public:
  TAnswerButtonMetrics() : FImage(1, 1, QImage::Format_RGB32), FPainter(&FImage) {
    TForm1 form;
    FFont = form.xpButton2->Font();
    FWidth = form.xpButton2->Width();
  }
  // The width of the caption's text as the button draws it (its first "&" is not drawn).
  int TextWidth(const std::string& caption) {
    std::string shown = caption;
    const size_t amp = shown.find('&');
    if (amp != std::string::npos) shown.erase(amp, 1);
    TCanvas canvas(FPainter);
    canvas.Font = FFont;
    return canvas.TextExtent(shown).cx;
  }
  // The caption is clipped to the face inside a 4-pixel frame.
  int VisibleWidth() const { return FWidth - 8; }

private:
  // A painter of its own for the measures, made once.
  QImage FImage;
  QPainter FPainter;
  TFont FFont;
  int FWidth = 0;
};

TAnswerCheck::TAnswerCheck() = default;
TAnswerCheck::~TAnswerCheck() = default;

std::vector<TAnswerFinding> TAnswerCheck::Findings(const std::vector<std::string>& answers,
                                                   bool widths) {
  std::vector<TAnswerText> texts;
  for (const std::string& answer : answers) texts.push_back({answer, answer.size(), {}, {}});
  return Findings(texts, widths);
}

std::vector<TAnswerFinding> TAnswerCheck::Findings(const std::vector<TAnswerText>& lines,
                                                   bool widths) {
  std::vector<TAnswerFinding> findings;
  const auto add = [&](size_t index, TSeverity severity, const char* kind, std::string text) {
    findings.push_back({index, severity, kind, std::move(text)});
  };
  const auto cut = [](const TAnswerText& a) { return a.Length > a.Text.size(); };
  const auto same = [&](const TAnswerText& a, const TAnswerText& b) {
    if (a.Length != b.Length) return false;
    return cut(a) ? a.Digest == b.Digest : a.Text == b.Text;
  };
  // A long line whose trailing blanks are many may match a short one once they are gone.
  const auto similar = [&](const TAnswerText& a, const TAnswerText& b) {
    if (!cut(a) && !cut(b))
      return Win1251ToUnicode(RightTrimmed(a.Text)).toCaseFolded() ==
             Win1251ToUnicode(RightTrimmed(b.Text)).toCaseFolded();
    const auto digest = [&](const TAnswerText& t) {
      return cut(t) ? t.FoldedDigest : FoldedDigestOf(t.Text).toStdString();
    };
    return digest(a) == digest(b);
  };
  std::vector<std::string> answers;
  for (const TAnswerText& line : lines) answers.push_back(line.Text);
  for (size_t i = 0; i < answers.size(); ++i) {
    const std::string& answer = answers[i];
    if (answer.empty() && !cut(lines[i])) {
      add(i, TSeverity::Warning, "empty-answer",
          QCoreApplication::translate("velmor-quiz", "an empty answer: its button shows nothing")
              .toStdString());
      continue;
    }
    for (size_t j = 0; j < i; ++j) {
      if (same(lines[j], lines[i])) {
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
      if (similar(lines[j], lines[i])) {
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
    if (width <= FMetrics->VisibleWidth()) continue;
    const int bytes = static_cast<int>(lines[i].Length);
    if (cut(lines[i]))
      // Only the line's beginning is measured: it already takes more than the button shows.
      add(i, TSeverity::Error, "answer-too-wide",
          QCoreApplication::translate(
              "velmor-quiz",
              "the answer is %n bytes long, far wider than the %1 pixels that the button "
              "shows, so the pupil sees it cut at both ends: %2",
              nullptr, bytes)
              .arg(QString::number(FMetrics->VisibleWidth()), Q(Quoted(answer)))
              .toStdString());
    else
      add(i, TSeverity::Error, "answer-too-wide",
          QCoreApplication::translate(
              "velmor-quiz",
              "the answer is %n pixels wide in the button's font; the button "
              "shows %1, so the pupil sees it cut at both ends: %2",
              nullptr, width)
              .arg(QString::number(FMetrics->VisibleWidth()), Q(Quoted(answer)))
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
  if (!scope.Entered() || !QFileInfo(QString::fromLatin1(kPictureFolder)).isDir())
    throw TCheckFailure{QCoreApplication::translate("velmor-quiz",
                                                    "there is no folder %1/Ris: a quiz folder "
                                                    "holds its questions and pictures in Ris")
                            .arg(Q(folder))
                            .toStdString()};
  TCheckReport report;
  if (restored) report.Findings.push_back(*restored);
  TChecker checker(report);
  checker.CheckFile(kUkrainian);
  checker.CheckFile(kRussian);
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
    const QString questions =
        QCoreApplication::translate("velmor-quiz", "%n questions", nullptr, s.Questions);
    const QString errors =
        QCoreApplication::translate("velmor-quiz", "%n errors", nullptr, s.Errors);
    const QString warnings =
        QCoreApplication::translate("velmor-quiz", "%n warnings", nullptr, s.Warnings);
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
