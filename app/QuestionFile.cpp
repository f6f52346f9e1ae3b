// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuestionFile.h"

#include "platform/Exceptions.h"
#include "platform/RunTime.h"
#include "platform/Win1251.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

TQuestionFile::~TQuestionFile() {
  if (FHandle >= 0) ::close(FHandle);
}

void TQuestionFile::Open(const std::string& Path) {
  if (FHandle >= 0) {
    ::close(FHandle);
    FHandle = -1;
  }
  FBuffer.clear();
  FPos = 0;
  FEof = false;

  int handle;
  do {
    // Non-blocking, so that a pipe put in the file's place cannot hang the open.
    handle = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (handle < 0 && errno == EINTR);
  if (handle < 0) RaiseInOutError(errno);

  // A folder, pipe or device opens fine for reading here, but it is no question file.
  struct stat info;
  if (::fstat(handle, &info) != 0) {
    const int error = errno;
    ::close(handle);
    RaiseInOutError(error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(handle);
    RaiseInOutError(ENOENT);
  }
  FHandle = handle;
}

bool TQuestionFile::Fill() {
  if (FEof) return false;
  FBuffer.resize(kChunkSize);
  FPos = 0;
  ssize_t count;
  do {
    count = ::read(FHandle, &FBuffer[0], kChunkSize);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    const int error = errno;
    FBuffer.clear();
    RaiseInOutError(error);
  }
  FBuffer.resize(static_cast<size_t>(count));
  if (count == 0) FEof = true;
  return count > 0;
}

std::string TQuestionFile::ReadLine() {
  if (FHandle < 0) RaiseNotOpen();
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
  if (FHandle < 0) RaiseNotOpen();
  const int handle = FHandle;
  FHandle = -1;
  FBuffer.clear();
  FPos = 0;
  FEof = false;
  // The descriptor is released even when close reports an error, so the file counts as closed.
  if (::close(handle) != 0 && errno != EINTR) RaiseInOutError(errno);
}

bool TQuestionFile::IsOpen() const { return FHandle >= 0; }

std::vector<std::string> PictureCandidatePaths(const std::string& Name) {
  if (Name.find('\0') != std::string::npos) return {};
  std::string inFolders = Name;
  for (char& c : inFolders) {
    if (c == '\\') c = '/';
  }
  std::vector<std::string> paths;
  for (const std::string& form : {Win1251ToUtf8(inFolders), inFolders, Name}) {
    const std::string path = "Ris/" + form + ".jpg";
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
  switch (ErrorNumber) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(ErrorNumber);
  }
}
