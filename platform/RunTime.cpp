// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunTime.h"

#include "platform/Exceptions.h"
#include "platform/PlainFile.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <QString>
#endif

namespace {

// A count line longer than this is quoted by its beginning and an ellipsis (Windows-1251 0x85):
// a line of megabytes would make an error box larger than the screen that takes minutes to
// lay out.
constexpr size_t kLongestQuotedLine = 300;

[[noreturn]] void RaiseNotInteger(const std::string& Text) {
  const std::string quoted =
      Text.size() <= kLongestQuotedLine ? Text : Text.substr(0, kLongestQuotedLine) + '\x85';
  throw EConvertError("'" + quoted + "' is not a valid integer value");
}

int HexDigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// Reinterprets 32 bits as two's complement without relying on an out-of-range conversion.
int32_t FromTwosComplement(uint32_t Bits) {
  if (Bits <= 0x7FFFFFFFu) return static_cast<int32_t>(Bits);
  return static_cast<int32_t>(static_cast<int64_t>(Bits) - (int64_t{1} << 32));
}

}  // namespace

// Only a plain file counts: a folder, pipe or device cannot be a question file or picture.
bool FileExists(const std::string& Path) { return PlainFileExists(Path); }

int32_t StrToInt(const std::string& Text) {
  const size_t length = Text.size();
  size_t pos = 0;
  while (pos < length && Text[pos] == ' ') ++pos;

  bool negative = false;
  if (pos < length && (Text[pos] == '+' || Text[pos] == '-')) {
    negative = Text[pos] == '-';
    ++pos;
  }

  bool hex = false;
  if (pos < length && (Text[pos] == '$' || Text[pos] == 'x' || Text[pos] == 'X')) {
    hex = true;
    pos += 1;
  } else if (pos + 1 < length && Text[pos] == '0' &&
             (Text[pos + 1] == 'x' || Text[pos + 1] == 'X')) {
    hex = true;
    pos += 2;
  }
  if (pos >= length) RaiseNotInteger(Text);

  if (hex) {
    uint32_t bits = 0;
    int significant = 0;
    for (; pos < length; ++pos) {
      const int digit = HexDigitValue(Text[pos]);
      if (digit < 0) RaiseNotInteger(Text);
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) RaiseNotInteger(Text);
      bits = (bits << 4) | static_cast<uint32_t>(digit);
    }
    // Negation wraps like the 32-bit arithmetic it stands for: -$80000000 stays $80000000.
    return FromTwosComplement(negative ? 0u - bits : bits);
  }

  // The magnitude stops growing past 2^31, the largest any accepted text can have.
  constexpr uint64_t kLimit = uint64_t{1} << 31;
  uint64_t magnitude = 0;
  for (; pos < length; ++pos) {
    const char c = Text[pos];
    if (c < '0' || c > '9') RaiseNotInteger(Text);
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    if (magnitude > kLimit) RaiseNotInteger(Text);
  }
  if (!negative && magnitude == kLimit) RaiseNotInteger(Text);
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                       : static_cast<int64_t>(magnitude));
}

void UseParentConsole() {
#ifdef _WIN32
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
    std::freopen("CONOUT$", "w", stdout);
#endif
}

std::vector<std::string> ProgramArguments(int Argc, char** Argv) {
#ifdef _WIN32
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide) {
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
      arguments.push_back(QString::fromWCharArray(wide[i]).toUtf8().toStdString());
    LocalFree(wide);
    return arguments;
  }
#endif
  return Argc > 1 ? std::vector<std::string>(Argv + 1, Argv + Argc) : std::vector<std::string>();
}

void UseUtf8Console() {
#ifdef _WIN32
  // The console keeps its code page after the program; the prompt's own is given back.
  static const UINT saved = GetConsoleOutputCP();
  if (saved != 0 && SetConsoleOutputCP(CP_UTF8)) std::atexit([] { SetConsoleOutputCP(saved); });
#endif
}
