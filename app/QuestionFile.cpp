#include "app/QuestionFile.h"

#include "platform/Exceptions.h"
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

[[noreturn]] void RaiseInOutError(int errorNumber) {
  throw EInOutError(errorNumber, InOutErrorText(errorNumber));
}

[[noreturn]] void RaiseNotOpen() {
  throw EInOutError(kFileNotOpen, "I/O error " + std::to_string(kFileNotOpen));
}

// A count line longer than this is quoted by its beginning and an ellipsis (Windows-1251 0x85):
// a line of megabytes would make an error box larger than the screen that takes minutes to
// lay out.
constexpr size_t kLongestQuotedLine = 300;

[[noreturn]] void RaiseNotInteger(const std::string& text) {
  const std::string quoted =
      text.size() <= kLongestQuotedLine ? text : text.substr(0, kLongestQuotedLine) + '\x85';
  throw EConvertError("'" + quoted + "' is not a valid integer value");
}

// Appends the bytes of [begin, end) without carriage returns. Returns true when a Ctrl-Z was
// met, after which the rest of the physical line is not part of the text.
bool AppendLineText(std::string& line, const char* begin, const char* end) {
  const char* stop = static_cast<const char*>(std::memchr(begin, kCtrlZ, end - begin));
  const char* textEnd = stop ? stop : end;
  for (const char* run = begin; run < textEnd;) {
    const void* found = std::memchr(run, kCarriageReturn, static_cast<size_t>(textEnd - run));
    const char* runEnd = found ? static_cast<const char*>(found) : textEnd;
    line.append(run, runEnd);
    run = runEnd + 1;
  }
  return stop != nullptr;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reinterprets 32 bits as two's complement without relying on an out-of-range conversion.
int32_t FromTwosComplement(uint32_t bits) {
  if (bits <= 0x7FFFFFFFu) return static_cast<int32_t>(bits);
  return static_cast<int32_t>(static_cast<int64_t>(bits) - (int64_t{1} << 32));
}

}  // namespace

TQuestionFile::~TQuestionFile() {
  if (FHandle >= 0) ::close(FHandle);
}

void TQuestionFile::Open(const std::string& path) {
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
    handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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

bool FileExists(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  struct stat info;
  // Only a plain file counts: a folder, pipe or device cannot be a question file or picture.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> PictureCandidatePaths(const std::string& name) {
  if (name.find('\0') != std::string::npos) return {};
  std::string inFolders = name;
  for (char& c : inFolders) {
    if (c == '\\') c = '/';
  }
  std::vector<std::string> paths;
  for (const std::string& form : {Win1251ToUtf8(inFolders), inFolders, name}) {
    const std::string path = "Ris/" + form + ".jpg";
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  }
  return paths;
}

std::string PicturePath(const std::string& name) {
  for (const std::string& path : PictureCandidatePaths(name)) {
    if (FileExists(path)) return path;
  }
  return {};
}

int32_t StrToInt(const std::string& text) {
  const size_t length = text.size();
  size_t pos = 0;
  while (pos < length && text[pos] == ' ') ++pos;

  bool negative = false;
  if (pos < length && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  bool hex = false;
  if (pos < length && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
    hex = true;
    pos += 1;
  } else if (pos + 1 < length && text[pos] == '0' &&
             (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    hex = true;
    pos += 2;
  }
  if (pos >= length) RaiseNotInteger(text);

  if (hex) {
    uint32_t bits = 0;
    int significant = 0;
    for (; pos < length; ++pos) {
      const int digit = HexDigitValue(text[pos]);
      if (digit < 0) RaiseNotInteger(text);
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) RaiseNotInteger(text);
      bits = (bits << 4) | static_cast<uint32_t>(digit);
    }
    // Negation wraps like the 32-bit arithmetic it stands for: -$80000000 stays $80000000.
    return FromTwosComplement(negative ? 0u - bits : bits);
  }

  // The magnitude stops growing past 2^31, the largest any accepted text can have.
  constexpr uint64_t kLimit = uint64_t{1} << 31;
  uint64_t magnitude = 0;
  for (; pos < length; ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') RaiseNotInteger(text);
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    if (magnitude > kLimit) RaiseNotInteger(text);
  }
  if (!negative && magnitude == kLimit) RaiseNotInteger(text);
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                       : static_cast<int64_t>(magnitude));
}

std::string InOutErrorText(int errorNumber) {
  switch (errorNumber) {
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
      return "I/O error " + std::to_string(errorNumber);
  }
}
