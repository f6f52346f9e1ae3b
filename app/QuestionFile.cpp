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

// The file is read in pieces of this size.
constexpr size_t kChunkSize = 64 * 1024;
// A line is gathered in one string up to this size, and beyond it in blocks of kBlockSize that
// are joined once its length is known, so that a line of any length is copied once more at
// most and never held twice over: blocks this large are mapped from the system one by one and
// given back to it as soon as they are joined.
constexpr size_t kDirectSize = 1 << 20;
constexpr size_t kBlockSize = 32 << 20;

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

// A whole line, gathered run by run.
class TLineBuilder {
public:
  void Take(const char* Begin, const char* End) {
    while (Begin < End) {
      const size_t size = static_cast<size_t>(End - Begin);
      if (FBlocks.empty() && FLine.size() < kDirectSize) {
        FLine.append(Begin, size);
        return;
      }
      std::string* block = FBlocks.empty() ? &FLine : &FBlocks.back();
      if (block->size() == block->capacity()) {
        FBlocks.emplace_back();
        FBlocks.back().reserve(kBlockSize);
        continue;
      }
      const size_t piece = std::min(size, block->capacity() - block->size());
      block->append(Begin, piece);
      Begin += piece;
    }
  }

  std::string Line() {
    if (FBlocks.empty()) return std::move(FLine);
    size_t size = FLine.size();
    for (const std::string& block : FBlocks) size += block.size();
    std::string line;
    line.reserve(size);
    line.append(FLine);
    std::string().swap(FLine);
    for (std::string& block : FBlocks) {
      line.append(block);
      std::string().swap(block);
    }
    return line;
  }

private:
  std::string FLine;
  std::vector<std::string> FBlocks;
};

// The end of the run of bytes C that begins at P, eight bytes at a step: a count line may be
// gigabytes of blanks or zeros.
const char* SkipRun(const char* P, const char* End, char C) {
  uint64_t run;
  std::memset(&run, C, sizeof run);
  for (uint64_t word; End - P >= 8; P += 8) {
    std::memcpy(&word, P, sizeof word);
    if (word != run) break;
  }
  while (P < End && *P == C) ++P;
  return P;
}

// What StrToInt needs of a count line: the line's beginning, for the message that quotes it,
// and the number with the blanks before it and the zeros before its first significant digit
// counted out. StrToInt accepts at most one sign, one prefix and 10 significant digits, so a
// number of a few bytes converts as the whole line does.
class TCountLine {
public:
  void Take(const char* Begin, const char* End) {
    const size_t size = static_cast<size_t>(End - Begin);
    FLength += size;
    if (FHead.size() < kHeadSize) FHead.append(Begin, std::min(size, kHeadSize - FHead.size()));
    for (const char* p = Begin; p < End && FPhase != kRejected;) p = Step(p, End);
  }

  std::string Text() const {
    if (FLength <= kHeadSize) return FHead;
    std::string number = FSignAndPrefix;
    if (FPhase == kZeroOrPrefix)
      number += '0';
    else
      number.append(std::min<size_t>(FZeros, FHex ? 1 : 2), '0');
    number += FDigits;
    if (FPhase != kRejected) {
      try {
        StrToInt(number);
        return number;
      } catch (const EConvertError&) {
      }
    }
    // No whole number: the beginning that the message quotes, and a byte that no whole number
    // ends in, so that the conversion fails with the same message.
    return FHead + '\x01';
  }

private:
  // Longer than the part of a line that StrToInt's message quotes.
  static constexpr size_t kHeadSize = 4096;
  // More significant digits than any accepted number has.
  static constexpr size_t kMostDigits = 16;

  enum TPhase { kBlanks, kSign, kPrefix, kZeroOrPrefix, kZeros, kDigits, kRejected };

  // Takes the bytes of one phase from P on; returns where the next phase begins.
  const char* Step(const char* P, const char* End) {
    switch (FPhase) {
      case kBlanks:
        P = SkipRun(P, End, ' ');
        if (P < End) FPhase = kSign;
        return P;
      case kSign:
        FPhase = kPrefix;
        if (*P != '+' && *P != '-') return P;
        FSignAndPrefix += *P;
        return P + 1;
      case kPrefix:
        if (*P == '$' || *P == 'x' || *P == 'X') {
          FSignAndPrefix += *P;
          FHex = true;
          FPhase = kZeros;
        } else if (*P == '0') {
          FPhase = kZeroOrPrefix;
        } else {
          FPhase = kDigits;
          return P;
        }
        return P + 1;
      case kZeroOrPrefix:
        if (*P == 'x' || *P == 'X') {
          FSignAndPrefix += '0';
          FSignAndPrefix += *P;
          FHex = true;
          FPhase = kZeros;
          return P + 1;
        }
        FZeros = 1;
        FPhase = kZeros;
        return P;
      case kZeros: {
        const char* end = SkipRun(P, End, '0');
        FZeros += static_cast<uint64_t>(end - P);
        if (end < End) FPhase = kDigits;
        return end;
      }
      case kDigits:
        FDigits += *P;
        if (FDigits.size() > kMostDigits) FPhase = kRejected;
        return P + 1;
      case kRejected:
        break;
    }
    return End;
  }

  std::string FHead;
  uint64_t FLength = 0;
  TPhase FPhase = kBlanks;
  bool FHex = false;
  std::string FSignAndPrefix;
  uint64_t FZeros = 0;
  std::string FDigits;
};

}  // namespace

TQuestionFile::~TQuestionFile() = default;

void TQuestionFile::Open(const std::string& Path) {
  FFile.Close();
  FBuffer.clear();
  FPos = 0;
  FEof = false;
  FLeft = 0;
  const int error = FFile.Open(Path);
  // A folder is no question file, as a pipe or device is not: both are "not found".
  if (error == kErrorIsFolder) RaiseInOutError(kErrorFileNotFound);
  if (error != 0) RaiseInOutError(error);
  FLeft = FFile.Size();
}

// Reads at most what is left of the size at open. At that size one more read of a byte
// reports a file that cannot be read at all, whatever its size says; what it reads is past the
// file's end as it was when opened.
bool TQuestionFile::Fill() {
  if (FEof) return false;
  FBuffer.resize(kChunkSize);
  FPos = 0;
  const bool probe = FLeft <= 0;
  const size_t wanted = probe ? 1 : static_cast<size_t>(std::min<int64_t>(FLeft, kChunkSize));
  int error = 0;
  const int64_t count = FFile.Read(&FBuffer[0], wanted, error);
  if (count < 0) {
    FBuffer.clear();
    RaiseInOutError(error);
  }
  if (probe || count == 0) {
    FBuffer.clear();
    FEof = true;
    return false;
  }
  FLeft -= count;
  FBuffer.resize(static_cast<size_t>(count));
  return true;
}

void TQuestionFile::ScanLine(const std::function<void(const char*, const char*)>& Take) {
  if (!FFile.IsOpen()) RaiseNotOpen();
  bool textEnded = false;
  for (;;) {
    if (FPos >= FBuffer.size() && !Fill()) return;
    char* begin = &FBuffer[FPos];
    char* end = &FBuffer[0] + FBuffer.size();
    char* lineFeed = static_cast<char*>(std::memchr(begin, kLineFeed, size_t(end - begin)));
    char* segmentEnd = lineFeed ? lineFeed : end;
    if (!textEnded) {
      char* stop = static_cast<char*>(std::memchr(begin, kCtrlZ, size_t(segmentEnd - begin)));
      char* textEnd = stop ? stop : segmentEnd;
      // The buffered bytes are read only once, so carriage returns are taken out in place.
      if (std::memchr(begin, kCarriageReturn, size_t(textEnd - begin)))
        textEnd = std::remove(begin, textEnd, kCarriageReturn);
      if (textEnd > begin) Take(begin, textEnd);
      textEnded = stop != nullptr;
    }
    if (lineFeed) {
      FPos = static_cast<size_t>(lineFeed - &FBuffer[0]) + 1;
      return;
    }
    FPos = FBuffer.size();
  }
}

std::string TQuestionFile::ReadLine() {
  TLineBuilder line;
  ScanLine([&line](const char* Begin, const char* End) { line.Take(Begin, End); });
  return line.Line();
}

std::string TQuestionFile::ReadPictureName() {
  std::string name;
  ScanLine([&name](const char* Begin, const char* End) {
    const size_t room = kLongestPath + 1 - name.size();
    name.append(Begin, std::min(room, static_cast<size_t>(End - Begin)));
  });
  return name;
}

std::string TQuestionFile::ReadCountLine() {
  TCountLine count;
  ScanLine([&count](const char* Begin, const char* End) { count.Take(Begin, End); });
  return count.Text();
}

void TQuestionFile::Close() {
  if (!FFile.IsOpen()) RaiseNotOpen();
  FBuffer.clear();
  FPos = 0;
  FEof = false;
  FLeft = 0;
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
  // No path is that long; the system need not be asked.
  if (Name.size() > kLongestPath) return {};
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
