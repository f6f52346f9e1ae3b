#include "platform/RunTime.h"

#include "platform/Exceptions.h"

#include <sys/stat.h>

namespace {

// A count line longer than this is quoted by its beginning and an ellipsis (Windows-1251 0x85):
// a line of megabytes would make an error box larger than the screen that takes minutes to
// lay out.
constexpr size_t kLongestQuotedLine = 300;

[[noreturn]] void RaiseNotInteger(const std::string& text) {
  const std::string quoted =
      text.size() <= kLongestQuotedLine ? text : text.substr(0, kLongestQuotedLine) + '\x85';
  throw EConvertError("'" + quoted + "' is not a valid integer value");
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

bool FileExists(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  struct stat info;
  // Only a plain file counts: a folder, pipe or device cannot be a question file or picture.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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
