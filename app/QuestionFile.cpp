// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuestionFile.h"

#include "app/QuizTexts.h"
#include "platform/Exceptions.h"
#include "platform/PlainFile.h"
#include "platform/RunTime.h"
#include "platform/Win1251.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Lines are gathered from reads of this size, so a line of any length costs one pass over it.
constexpr size_t kChunkSize = 64 * 1024;

constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;
constexpr char kCtrlZ = 26;

// The error the run-time library reports for a file operation on a file that is not open.
constexpr int kFileNotOpen = 103;

[[noreturn]] void RaiseInOutError(int ErrorNumber) {
  throw EInOutError(ErrorNumber, InOutErrorText(ErrorNumber));
}

[[noreturn]] void RaiseNotOpen() {
  throw EInOutError(kFileNotOpen, "I/O error " + std::to_string(kFileNotOpen));
}

// Appends the bytes of [begin, end) without carriage returns. Returns true when a Ctrl-Z was
// met, after which the rest of the physical line is not part of the text.
bool AppendLineText(std::string& Line, const char* Begin, const char* End) {
  const char* stop = static_cast<const char*>(std::memchr(Begin, kCtrlZ, End - Begin));
  const char* textEnd = stop ? stop : End;
  for (const char* run = Begin; run < textEnd;) {
    const void* found = std::memchr(run, kCarriageReturn, static_cast<size_t>(textEnd - run));
    const char* runEnd = found ? static_cast<const char*>(found) : textEnd;
    Line.append(run, runEnd);
    run = runEnd + 1;
  }
  return stop != nullptr;
}

}  // namespace

TQuestionFile::~TQuestionFile() = default;

void TQuestionFile::Open(const std::string& Path) {
  FFile.Close();
  FBuffer.clear();
  FPos = 0;
  FEof = false;
  const int error = FFile.Open(Path);
  // A folder is no question file, as a pipe or device is not: both are "not found".
  if (error == kErrorIsFolder) RaiseInOutError(kErrorFileNotFound);
  if (error != 0) RaiseInOutError(error);
}

bool TQuestionFile::Fill() {
  if (FEof) return false;
  FBuffer.resize(kChunkSize);
  FPos = 0;
  int error = 0;
  const int64_t count = FFile.Read(&FBuffer[0], kChunkSize, error);
  if (count < 0) {
    FBuffer.clear();
    RaiseInOutError(error);
  }
  FBuffer.resize(static_cast<size_t>(count));
  if (count == 0) FEof = true;
  return count > 0;
}

std::string TQuestionFile::ReadLine() {
  if (!FFile.IsOpen()) RaiseNotOpen();
  std::string line;
  bool textEnded = false;
  for (;;) {
    if (FPos >= FBuffer.size() && !Fill()) return line;
    const char* begin = FBuffer.data() + FPos;
    const char* end = FBuffer.data() + FBuffer.size();
    const char* lineFeed = static_cast<const char*>(std::memchr(begin, kLineFeed, end - begin));
    const char* segmentEnd = lineFeed ? lineFeed : end;
    if (!textEnded) textEnded = AppendLineText(line, begin, segmentEnd);
    if (lineFeed) {
      FPos = static_cast<size_t>(lineFeed - FBuffer.data()) + 1;
      return line;
    }
    FPos = FBuffer.size();
  }
}

void TQuestionFile::Close() {
  if (!FFile.IsOpen()) RaiseNotOpen();
  FBuffer.clear();
  FPos = 0;
  FEof = false;
  // The file is released even when the system reports an error, so it counts as closed.
  const int error = FFile.Close();
  if (error != 0) RaiseInOutError(error);
}

bool TQuestionFile::IsOpen() const { return FFile.IsOpen(); }

std::vector<std::string> PictureCandidatePaths(const std::string& Name) {
  if (Name.find('\0') != std::string::npos) return {};
  std::string inFolders = Name;
  for (char& c : inFolders) {
    if (c == '\\') c = '/';
  }
  std::vector<std::string> paths;
  // Where file names are Unicode, the name's Windows-1251 text is the only form it can have.
  std::vector<std::string> forms{Win1251ToUtf8(inFolders)};
  if (!kPathsAreUtf8) forms.insert(forms.end(), {inFolders, Name});
  for (const std::string& form : forms) {
    const std::string path = kPictureFolder + form + kPictureSuffix;
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  }
  return paths;
}

std::string PicturePath(const std::string& Name) {
  for (const std::string& path : PictureCandidatePaths(Name)) {
    if (FileExists(path)) return path;
  }
  return {};
}

std::string InOutErrorText(int ErrorNumber) {
  if (ErrorNumber == kErrorFileNotFound) return "File not found";
  if (ErrorNumber == kErrorPathNotFound) return "Invalid filename";
  if (ErrorNumber == kErrorTooManyOpenFiles) return "Too many open files";
  if (ErrorNumber == kErrorAccessDenied) return "File access denied";
#ifndef _WIN32
  // Linux numbers some of these situations twice.
  if (ErrorNumber == ENAMETOOLONG) return "Invalid filename";
  if (ErrorNumber == ENFILE) return "Too many open files";
  if (ErrorNumber == EPERM) return "File access denied";
#endif
  return "I/O error " + std::to_string(ErrorNumber);
}
