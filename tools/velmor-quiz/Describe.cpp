// SPDX-License-Identifier: GPL-3.0-or-later
#include "Describe.h"

#include "Files.h"
#include "Ocr.h"
#include "QuestionText.h"
#include "app/QuestionFile.h"
#include "app/QuizTexts.h"
#include "platform/Exceptions.h"
#include "platform/JPEGImage.h"
#include "platform/PlainFile.h"
#include "platform/RunTime.h"
#include "platform/Win1251.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringList>
#include <cerrno>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace {

// Carries question texts between a quiz's pictures and a plain text file, in two separate runs.
// DescribeFolder walks both question files, takes the text a picture's header carries or asks OCR
// for it, gathers everything in memory and writes the result once, at the end. ApplyDescriptions
// goes the other way: it parses the corrected file into TEntry records, checks them all, and only
// then rewrites pictures through StoreText and Replace. Both resolve the teacher's own file name
// before TFolderScope changes the process's current folder, because picture paths are relative to
// the quiz folder from then on.
const char kDefaultName[] = "questions-described.txt";
// The longest side a picture is read at by OCR: a photo of a page shows its text at that size,
// and the largest photo at full size would take 800 MB.
constexpr int kLargestSide = 4096;
// The largest file of texts read: 255 questions in each of two languages, each up to a
// segment's 64 KB, is 32 MB.
constexpr long long kMaxFileBytes = 32LL * 1024 * 1024;
// The comments of the file written, in the teacher's language (Comment).
const char kCarried[] = QT_TRANSLATE_NOOP("velmor-quiz", "# the picture carries this text already");
const char kRead[] =
    QT_TRANSLATE_NOOP("velmor-quiz", "# read from the picture by OCR: check every word");
const char kNone[] = QT_TRANSLATE_NOOP("velmor-quiz", "# no text: write the question here");

#ifdef _WIN32
const char kLineEnd[] = "\r\n";
#else
const char kLineEnd[] = "\n";
#endif

struct TLanguage {
  const char* File;
  const char* Ocr;  // the name of Tesseract's data
};
// The order matters for a picture named in both question files: DescribeFolder lists it once,
// under the first file that has it, so such a picture is read with the Ukrainian data.
constexpr TLanguage kLanguages[] = {{kUkrainian.QuestionFileName, "ukr"},
                                    {kRussian.QuestionFileName, "rus"}};

// The path as Qt names it, from the bytes PicturePath gives.
QString PathText(const std::string& Path) {
#ifdef _WIN32
  // Here the bytes of a path are taken as UTF-8, while the other branch decodes them by the
  // system's rule for file names.
  return QString::fromStdString(Path);
#else
  return QFile::decodeName(QByteArray::fromStdString(Path));
#endif
}

std::string Shown(const QString& Path) { return QDir::toNativeSeparators(Path).toStdString(); }

// The quiz names its files relative to the folder it runs in, and so does describe, so that
// the quiz's own rules for picture names find the same files.
class TFolderScope {
public:
  // FPrevious is filled in the initializer list, before setCurrent runs, so it holds the folder to
  // go back to.
  explicit TFolderScope(const std::string& Folder) : FPrevious(QDir::currentPath()) {
    FEntered = QDir::setCurrent(QString::fromStdString(Folder));
  }
  // Restores the folder on every way out of the caller, early returns included. The current folder
  // belongs to the whole process, so relative paths used elsewhere change their meaning while a
  // scope lives.
  ~TFolderScope() { QDir::setCurrent(FPrevious); }
  // The picture folder is looked for relative to the current folder, so the answer is meaningful
  // only while this scope is the one in force.
  bool Entered() const {
    return FEntered && QFileInfo(QString::fromLatin1(kPictureFolder)).isDir();
  }

private:
  QString FPrevious;
  bool FEntered = false;
};

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// Looks up at run time what QT_TRANSLATE_NOOP only marked for the translators; the context
// "velmor-quiz" must be the same in both places or the translation is not found.
QByteArray Comment(const char* Text) {
  return QCoreApplication::translate("velmor-quiz", Text).toUtf8();
}

std::string NoRis(const std::string& Folder) {
  return "velmor-quiz: " +
         QCoreApplication::translate(
             "velmor-quiz",
             "there is no folder %1/Ris: a quiz folder holds its questions and "
             "pictures in Ris")
             .arg(Q(Folder))
             .toStdString() +
         "\n";
}

// The picture names of a question file in the order the quiz asks them, up to the first empty
// name, as the quiz reads them (Windows-1251).
std::vector<std::string> PictureNames(const char* File) {
  std::vector<std::string> names;
  TQuestionFile file;
  file.Open(File);
  // The first line is no picture name and is dropped. Its value plays no part here: the list ends
  // at an empty name, not at a count.
  file.ReadLine();
  // The quiz's reader gives an empty line at the end of the file, every time.
  for (std::string name = file.ReadLine(); !name.empty(); name = file.ReadLine()) {
    names.push_back(name);
    for (int answer = 0; answer < 5; ++answer) file.ReadLine();
  }
  return names;
}

std::optional<QByteArray> ReadPicture(const std::string& Path, std::string& Why) {
  long long size = 0;
  int error = 0;
  std::optional<QByteArray> bytes = ReadTeacherFile(Path, kJPEGMaxFileBytes, size, error);
  if (!bytes) {
    Why = SystemText(error);
    return std::nullopt;
  }
  // No bytes together with a size above zero means that the file passed the limit. A file that
  // really is empty has size 0 and goes on to Header like any other content.
  if (bytes->isEmpty() && size > 0) {
    Why = QCoreApplication::translate("velmor-quiz", "the file is larger than the quiz reads")
              .toStdString();
    return std::nullopt;
  }
  return bytes;
}

// Throws EJPEG for bytes that are no JPEG the quiz decodes.
TJPEGInfo Header(const QByteArray& Jpeg) {
  return ReadJPEGHeader(reinterpret_cast<const unsigned char*>(Jpeg.constData()),
                        static_cast<size_t>(Jpeg.size()));
}

// Exception messages are Windows-1251 bytes, whereas everything printed or written here is UTF-8.
std::string Problem(const Exception& Error) {
  return Win1251ToUnicode(Error.Message()).toStdString();
}

// Each line starts with "#", in a translation too, because ApplyDescriptions reads this header
// back with the rest of the file and would report other text before the first [NAME] as an error.
const char kHeader[] = QT_TRANSLATE_NOOP(
    "velmor-quiz",
    "# The questions of this quiz, one for each picture, for a screen reader to read out.\n"
    "# A line [NAME] begins a question: NAME is its picture's name, as in the question file\n"
    "# (Ris/NAME.jpg). The lines below it, up to the next [NAME], are the question's text, as\n"
    "# the picture shows it. Correct them, save this file (as UTF-8 text, which editors save by\n"
    "# default), and store the texts in the pictures with\n"
    "#     velmor-quiz describe --apply THIS-FILE QUIZ-FOLDER\n"
    "# A question left without text is skipped: its picture keeps what it has. Lines that begin\n"
    "# with \"#\", like these, are comments; blank lines do not matter.\n");

}  // namespace

int DescribeFolder(const std::string& Folder, const std::string& Output, std::ostream& out,
                   std::ostream& err) {
  // Made absolute before TFolderScope is entered: a relative --output counts from the folder the
  // command was started in, not from the quiz folder.
  const QString output = QDir::cleanPath(QDir::current().absoluteFilePath(
      Output.empty() ? QString::fromStdString(Folder) + "/" + kDefaultName
                     : QString::fromStdString(Output)));
  TFolderScope scope(Folder);
  if (!scope.Entered()) {
    err << NoRis(Folder);
    return 2;
  }
  TPictureReader reader;
  // Holds one reason for the summary, not one per picture: the build's lack of OCR, or else the
  // last failure the reader gave.
  std::string ocrProblem =
      TPictureReader::Available()
          ? ""
          : QCoreApplication::translate("velmor-quiz", "OCR is not available in this build")
                .toStdString();
  QByteArray text = Comment(kHeader);
  // Shared by both question files, so that a name gets one [NAME] line in the output.
  // ApplyDescriptions refuses a file in which a name comes twice.
  std::set<std::string> listed;
  int questions = 0, carried = 0, read = 0, without = 0;
  bool anyFile = false;
  for (const TLanguage& language : kLanguages) {
    if (!FileExists(language.File)) continue;
    anyFile = true;
    // A language whose data is missing is tried once; the other may still have its data.
    bool ocrFailed = !TPictureReader::Available();
    std::vector<std::string> names;
    try {
      names = PictureNames(language.File);
    } catch (const Exception& error) {
      err << "velmor-quiz: "
          << QCoreApplication::translate("velmor-quiz", "cannot read %1: %2")
                 .arg(Q(language.File), Q(Problem(error)))
                 .toStdString()
          << "\n";
      // The output is written after the loops, so giving up here leaves no half-made file behind.
      return 2;
    }
    for (const std::string& name : names) {
      if (!listed.insert(name).second) continue;
      // Counts names without a picture too, so the three later counts may add up to less: 10
      // questions with one picture absent could give 4 carried, 3 read and 2 without text.
      ++questions;
      const QString shownName = Win1251ToUnicode(name);
      const std::string path = PicturePath(name);
      text += "\n";
      if (path.empty()) {
        // Written as a comment and not as a [NAME] line, since a name without a picture would make
        // ApplyDescriptions reject the whole file.
        text += QCoreApplication::translate("velmor-quiz", "# [%1]: there is no picture Ris/%1.jpg")
                    .arg(shownName)
                    .toUtf8() +
                "\n";
        err << "velmor-quiz: "
            << QCoreApplication::translate("velmor-quiz",
                                           "%1: there is no picture Ris/%2.jpg; it is left out")
                   .arg(Q(language.File), shownName)
                   .toStdString()
            << "\n";
        continue;
      }
      text += "[" + shownName.toUtf8() + "]\n";
      std::string why;
      const std::optional<QByteArray> bytes = ReadPicture(path, why);
      // Stays empty when the picture could not be read or decoded; that is the test for failure
      // below.
      std::optional<TJPEGInfo> info;
      QImage pixels;
      try {
        if (bytes) {
          info = Header(*bytes);
          // Only a picture with a side over the limit is scaled, keeping its proportions: 8000 by
          // 6000 becomes 4096 by 3072, while 1000 by 800 stays as it is.
          QSize size(info->Width, info->Height);
          if (size.width() > kLargestSide || size.height() > kLargestSide)
            size.scale(kLargestSide, kLargestSide, Qt::KeepAspectRatio);
          // Decoding is the costly step, so it is left out when the header already gives the text
          // or when there is no OCR to use the pixels.
          if (info->QuestionText.empty() && TPictureReader::Available())
            pixels = DecodeJPEG(reinterpret_cast<const unsigned char*>(bytes->constData()),
                                static_cast<size_t>(bytes->size()), size.width(), size.height());
        }
      } catch (const Exception& error) {
        why = Problem(error);
        // The header may have been read well before decoding threw, so its result is dropped and
        // the picture is treated as unreadable.
        info.reset();
      }
      if (!info) {
        err << "velmor-quiz: "
            << QCoreApplication::translate("velmor-quiz", "cannot read %1: %2")
                   .arg(Q(Shown(PathText(path))), Q(why))
                   .toStdString()
            << "\n";
        // The [NAME] line is in the text already, so the teacher can still write the question by
        // hand; left as it is, the entry is skipped when the file is applied.
        text += Comment(kNone) + "\n";
        ++without;
        continue;
      }
      if (!info->QuestionText.empty()) {
        text += Comment(kCarried) + "\n" + QByteArray::fromStdString(info->QuestionText) + "\n";
        ++carried;
        continue;
      }
      // No value means that OCR was not run or failed; an empty string means that it ran and found
      // no text. Both end as a question to write by hand, but only a failure stops further
      // attempts.
      std::optional<QString> found;
      if (!ocrFailed) {
        found = reader.Read(pixels, language.Ocr, why);
        if (!found) {
          ocrProblem = why;
          // Set for the rest of this question file only; the next language starts afresh with its
          // own data.
          ocrFailed = true;
        }
      }
      if (found && !found->isEmpty()) {
        // The picture wraps the question's lines to fit; read back, they are one text.
        text += Comment(kRead) + "\n" + QString(*found).replace('\n', ' ').toUtf8() + "\n";
        ++read;
      } else {
        text += Comment(kNone) + "\n";
        ++without;
      }
    }
  }
  if (!anyFile) {
    err << "velmor-quiz: "
        << QCoreApplication::translate("velmor-quiz",
                                       "there is neither Ris/vopruk.txt nor Ris/voprru.txt in %1")
               .arg(Q(Folder))
               .toStdString()
        << "\n";
    return 2;
  }
  // The text is built with plain "\n" throughout and converted once, here. ApplyDescriptions trims
  // the "\r" off again when it reads the lines.
  if (QByteArrayView(kLineEnd) != "\n") text.replace("\n", kLineEnd);
  if (const int error = WriteNewFile(output, text)) {
    // WriteNewFile does not replace a file, so a failure with something at that path is told as
    // "exists already"; otherwise the system's reason is shown.
    if (QFileInfo::exists(output))
      err << "velmor-quiz: "
          << QCoreApplication::translate(
                 "velmor-quiz",
                 "%1 exists already and may hold your corrections: remove it, "
                 "or name another file with --output")
                 .arg(Q(Shown(output)))
                 .toStdString()
          << "\n";
    else
      err << "velmor-quiz: " << WriteProblem(error, output) << "\n";
    return 2;
  }
  // The number passed last to translate fills %n and picks the plural form. The other values go
  // through a single arg call, so a path that happens to contain "%2" is not taken for a
  // placeholder.
  out << QCoreApplication::translate("velmor-quiz",
                                     "wrote %1: %n questions, %2 with the text their picture "
                                     "carries, %3 read by OCR, %4 without text",
                                     nullptr, questions)
             .arg(Q(Shown(output)), QString::number(carried), QString::number(read),
                  QString::number(without))
             .toStdString()
      << "\n";
  // Trouble with OCR is worth telling only if some picture lacked a text of its own; when all of
  // them carried one, OCR was not needed.
  if (!ocrProblem.empty() && (read + without) > 0)
    out << "velmor-quiz: "
        << QCoreApplication::translate(
               "velmor-quiz",
               "%1: the questions whose pictures carry no text are left for you "
               "to write")
               .arg(Q(ocrProblem))
               .toStdString()
        << "\n";
  out << QCoreApplication::translate(
             "velmor-quiz",
             "Correct the texts, then store them with: velmor-quiz describe "
             "--apply %1 %2")
             .arg(Q(Shown(output)), Q(Folder))
             .toStdString()
      << "\n";
  // Pictures that are absent or unreadable do not change the result: they are named on the error
  // stream and the file is still written.
  return 0;
}

namespace {

// One [NAME] block of the corrected file. Line counts from 1 and serves the messages; Path stays
// empty until the name has been checked and its picture found.
struct TEntry {
  int Line = 0;
  QString Name;
  QStringList Text;
  std::string Path;
};

// Writes Bytes over the picture at Path: into a new file beside it first, read back and
// compared, then renamed over the picture, so that the picture is either the old one or the
// new one whole, whatever happens meanwhile. Returns "" or the reason.
std::string Replace(const QString& Path, const QByteArray& Bytes) {
  const QFileInfo target(Path);
  // The new file lies in the picture's own folder so that the rename stays within one file system.
  // The random number is padded to eight hexadecimal digits: 48879 gives
  // ".velmor-describe-0000beef.jpg".
  const QString temporary =
      target.dir().filePath(QStringLiteral(".velmor-describe-%1.jpg")
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
  if (const int error = WriteNewFile(temporary, Bytes)) return WriteReason(error, temporary);
  // The rename puts this file in the picture's place along with its permissions, so they are
  // copied from the old picture first.
  QFile::setPermissions(temporary, target.permissions());
  long long size = 0;
  int error = 0;
  const std::optional<QByteArray> back =
      ReadTeacherFile(PathBytes(temporary), kJPEGMaxFileBytes, size, error);
  std::string why;
  // This also stops a picture that has grown past the quiz's size limit: ReadTeacherFile then
  // gives no bytes, which differ from what was written.
  if (!back || *back != Bytes)
    why = QCoreApplication::translate("velmor-quiz", "what was written does not read back the same")
              .toStdString();
#ifdef _WIN32
  // Tried only if the comparison succeeded. The flags let the move take the place of an existing
  // file and make the call wait until the move has reached the disk.
  if (why.empty() &&
      !MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(temporary).utf16()),
                   reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(Path).utf16()),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    why = WriteReason(static_cast<int>(GetLastError()), Path);
#else
  // On POSIX systems rename replaces an existing target in one step, so a reader finds the old
  // picture or the new one.
  if (why.empty() && std::rename(QFile::encodeName(temporary).constData(),
                                 QFile::encodeName(Path).constData()) != 0)
    why = WriteReason(errno, Path);
#endif
  if (!why.empty()) {
    // The picture itself has not been touched on this path, so removing the temporary file is all
    // the clean-up needed.
    QFile::remove(temporary);
    return why;
  }
  // The rename becomes lasting only once the folder is written out as well. An error returned here
  // comes after the picture already has its new content.
  if (const int error = SyncFolder(target.path())) return WriteReason(error, Path);
  return "";
}

// Stores Text in the picture at Path, in place of the text it carried; Changed says whether
// the file was written. Returns "" or the reason it could not be.
std::string StoreText(const std::string& Path, const QString& Text, bool& Changed) {
  std::string why;
  const std::optional<QByteArray> old = ReadPicture(Path, why);
  if (!old) return why;
  try {
    // Called for its exception alone: bytes that are no JPEG the quiz decodes are refused before
    // anything is built from them.
    Header(*old);
    const QByteArray made = WithQuestionText(*old, Text);
    // The picture must read back as the quiz will read it, with its text.
    const std::string carried = Header(made).QuestionText;
    // Compared as a beginning, not for equality, so a text carried only in part passes: "abc" is
    // accepted for "abc def". The empty case is tested apart, because any text starts with an
    // empty one.
    if (carried.empty() || !Text.toUtf8().startsWith(QByteArray::fromStdString(carried)))
      return QCoreApplication::translate("velmor-quiz",
                                         "its segments are not as a JPEG picture's should be")
          .toStdString();
    // If the new bytes equal the old ones, nothing is written. Changed is set before Replace runs
    // and can be true when Replace fails, so a caller must look at the returned reason first.
    Changed = made != *old;
    return Changed ? Replace(PathText(Path), made) : "";
  } catch (const Exception& error) {
    return Problem(error);
  }
}

}  // namespace

int ApplyDescriptions(const std::string& File, const std::string& Folder, std::ostream& out,
                      std::ostream& err) {
  long long size = 0;
  int error = 0;
  // Read before TFolderScope is entered, so a relative name counts from the folder the command was
  // started in.
  const std::optional<QByteArray> bytes = ReadTeacherFile(File, kMaxFileBytes, size, error);
  if (!bytes) {
    err << "velmor-quiz: "
        << QCoreApplication::translate("velmor-quiz", "cannot read %1: %2")
               .arg(Q(File), Q(SystemText(error)))
               .toStdString()
        << "\n";
    return 2;
  }
  // No bytes with a size above zero means over the limit. An empty file passes, yields no entries
  // and ends as "0 stored, 0 unchanged, 0 skipped" with result 0.
  if (bytes->isEmpty() && size > 0) {
    err << "velmor-quiz: "
        << QCoreApplication::translate(
               "velmor-quiz", "%1 has more than %2 MB; a file of question texts is far smaller")
               .arg(Q(File), QString::number(kMaxFileBytes / (1024 * 1024)))
               .toStdString()
        << "\n";
    return 2;
  }
  std::vector<std::string> errors;
  // Collects errors instead of stopping, so the teacher sees them all in one run. The line number
  // is counted from 1.
  const auto fail = [&](int line, const std::string& text) {
    errors.push_back(QCoreApplication::translate("velmor-quiz", "%1: error: %2")
                         .arg(Q(File + ":" + std::to_string(line)), Q(text))
                         .toStdString());
  };
  std::vector<TEntry> entries;
  QByteArray all = *bytes;
  // Some editors put this UTF-8 byte order mark at the start of a file; it is no part of the first
  // line.
  if (all.startsWith("\xEF\xBB\xBF")) all.remove(0, 3);
  const QList<QByteArray> lines = all.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    // A fresh decoder for each line keeps an error within its own line, and Stateless makes a
    // character cut off at the line's end an error instead of something to be continued.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = QString(utf8(lines[i])).trimmed();
    // The conversion takes place when the QString above is built, so hasError must be asked after
    // that line, not before.
    if (utf8.hasError()) {
      fail(i + 1,
           QCoreApplication::translate("velmor-quiz",
                                       "the line is not UTF-8 text: save the file as UTF-8 (in "
                                       "Notepad: Save as, Encoding UTF-8)")
               .toStdString());
      continue;
    }
    if (line.isEmpty() || line.startsWith('#')) continue;
    // A text line that stands wholly in brackets starts a new question too: "[12]" gives the name
    // "12". The size test leaves "[]" out, which counts as ordinary text.
    if (line.startsWith('[') && line.endsWith(']') && line.size() > 2) {
      entries.push_back({i + 1, line.mid(1, line.size() - 2), {}, {}});
    } else if (entries.empty()) {
      fail(i + 1, QCoreApplication::translate("velmor-quiz",
                                              "text before the first picture name: a question "
                                              "begins with a line [NAME]")
                      .toStdString());
    } else {
      entries.back().Text << line;
    }
  }

  TFolderScope scope(Folder);
  if (!scope.Entered()) {
    err << NoRis(Folder);
    return 2;
  }
  // Maps a name to the line where it first came.
  std::map<QString, int> seen;
  for (TEntry& entry : entries) {
    const std::string where = "[" + entry.Name.toStdString() + "]";
    const auto first = seen.emplace(entry.Name, entry.Line);
    if (!first.second) {
      fail(entry.Line,
           QCoreApplication::translate("velmor-quiz", "%1 again: its text is at line %2 already")
               .arg(Q(where), QString::number(first.first->second))
               .toStdString());
      continue;
    }
    const std::string name = UnicodeToWin1251(entry.Name);
    // A character outside Windows-1251 does not survive the way there and back. This is tested
    // before PicturePath, so that an altered name is not used to look up a picture.
    if (Win1251ToUnicode(name) != entry.Name) {
      fail(entry.Line,
           QCoreApplication::translate("velmor-quiz",
                                       "%1 holds a character that no picture name of the quiz can "
                                       "hold (names are Windows-1251 text)")
               .arg(Q(where))
               .toStdString());
      continue;
    }
    entry.Path = PicturePath(name);
    if (entry.Path.empty())
      fail(entry.Line, QCoreApplication::translate("velmor-quiz",
                                                   "%1: the folder has no picture Ris/%2.jpg; "
                                                   "write the name as the question file has it")
                           .arg(Q(where), entry.Name)
                           .toStdString());
  }
  // The last point at which nothing has been written. Past it the names are distinct and each
  // entry has a path, since every check that fails above adds an error.
  if (!errors.empty()) {
    for (const std::string& text : errors) err << text << "\n";
    err << "velmor-quiz: "
        << QCoreApplication::translate("velmor-quiz", "no picture was changed").toStdString()
        << "\n";
    return 1;
  }

  int stored = 0, unchanged = 0, skipped = 0, failed = 0;
  for (const TEntry& entry : entries) {
    const std::string shown = Shown(PathText(entry.Path));
    // Comments and blank lines add nothing to Text, so a question still holding only its "write
    // the question here" comment comes here and its picture keeps what it has.
    if (entry.Text.isEmpty()) {
      out << QCoreApplication::translate("velmor-quiz", "%1: skipped, its text is empty")
                 .arg(Q(shown))
                 .toStdString()
          << "\n";
      ++skipped;
      continue;
    }
    bool changed = false;
    // The teacher's line breaks are kept in the stored text, though blank lines and the spaces
    // around each line are gone by now.
    const std::string why = StoreText(entry.Path, entry.Text.join('\n'), changed);
    if (!why.empty()) {
      err << QCoreApplication::translate("velmor-quiz", "%1: error: %2")
                 .arg(Q(File + ":" + std::to_string(entry.Line)),
                      QCoreApplication::translate("velmor-quiz", "cannot store the text in %1: %2")
                          .arg(Q(shown), Q(why)))
                 .toStdString()
          << "\n";
      // One picture that fails does not hold back the others; those already stored stay stored.
      ++failed;
    } else if (changed) {
      out << QCoreApplication::translate("velmor-quiz", "%1: stored").arg(Q(shown)).toStdString()
          << "\n";
      ++stored;
    } else {
      out << QCoreApplication::translate("velmor-quiz",
                                         "%1: unchanged, it carries this text already")
                 .arg(Q(shown))
                 .toStdString()
          << "\n";
      ++unchanged;
    }
  }
  const QString stores = QString::number(stored), unchanges = QString::number(unchanged),
                skips = QString::number(skipped);
  out << (failed > 0
              ? QCoreApplication::translate("velmor-quiz",
                                            "%1 stored, %2 unchanged, %3 skipped, %4 failed")
                    .arg(stores, unchanges, skips, QString::number(failed))
              : QCoreApplication::translate("velmor-quiz", "%1 stored, %2 unchanged, %3 skipped")
                    .arg(stores, unchanges, skips))
             .toStdString()
      << "\n";
  // Skipped and unchanged entries count as success; only a picture that could not be written gives
  // 1.
  return failed > 0 ? 1 : 0;
}
