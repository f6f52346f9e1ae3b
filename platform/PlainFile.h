// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class QString;

// Paths are byte strings. On Linux they are the file system's own bytes, used as they are; on
// Windows they are UTF-8 and become the system's Unicode file names, so a Cyrillic name opens
// the file whatever the ANSI code page. Both systems take "/" between folders, Windows "\" too.
#ifdef _WIN32
constexpr bool kPathsAreUtf8 = true;
#else
constexpr bool kPathsAreUtf8 = false;
#endif

// System error codes as the operating system numbers them: errno values on Linux, Windows
// error codes (2 file not found, 3 path not found, 4 too many open files, 5 access denied,
// 32 sharing violation) on Windows.
extern const int kErrorFileNotFound;
extern const int kErrorPathNotFound;
extern const int kErrorTooManyOpenFiles;
extern const int kErrorAccessDenied;
extern const int kErrorIsFolder;
extern const int kErrorFileTooLarge;

// The system's own text for an error code, as Windows-1251 bytes.
std::string SystemErrorText(int Code);

// A plain file opened for reading only, shared with other readers but not with writers.
// Opening never waits (a pipe put in the file's place cannot hang it), and only a plain file
// opens: a folder gives kErrorIsFolder, a pipe, socket or device kErrorFileNotFound.
class TPlainFile {
public:
  TPlainFile() = default;
  TPlainFile(const TPlainFile&) = delete;
  TPlainFile& operator=(const TPlainFile&) = delete;
  ~TPlainFile();

  // Opens Path, closing a file still open first. Returns 0 or the system's error code.
  int Open(const std::string& Path);
  // Reads up to Count bytes into Buffer. Returns the number read, 0 at the end of the file, or
  // -1 with the system's error code in Error.
  int64_t Read(void* Buffer, size_t Count, int& Error);
  // The file's size when it was opened.
  int64_t Size() const { return FSize; }
  // Releases the file even when the system reports an error; returns 0 or the error code.
  int Close();
  bool IsOpen() const;

private:
#ifdef _WIN32
  void* FHandle = nullptr;
#else
  int FHandle = -1;
#endif
  int64_t FSize = 0;
};

// Whether Path names an existing plain file (not a folder, pipe or device); "" never does.
bool PlainFileExists(const std::string& Path);

// The absolute, cleaned form of Path as the system writes it ("\" between folders on Windows),
// for error texts; in the same encoding as Path.
std::string AbsolutePath(const std::string& Path);

// The path, in the bytes that the calls here take, of a file name as Qt holds it.
std::string PathBytes(const QString& Name);
