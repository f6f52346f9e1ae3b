// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlainFile.h"

#include "platform/Win1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#endif

#ifdef _WIN32

// Opens and reads regular files by path, with one half for Windows and one for POSIX systems
// behind the same interface. Open and Close return 0 or the system's own error code, which
// SystemErrorText turns into words. Open first closes what was open and sets FHandle and FSize
// once its checks have passed, so Read needs a successful Open before it. The destructor closes
// whatever is still open.
const int kErrorFileNotFound = ERROR_FILE_NOT_FOUND;
const int kErrorPathNotFound = ERROR_PATH_NOT_FOUND;
const int kErrorTooManyOpenFiles = ERROR_TOO_MANY_OPEN_FILES;
const int kErrorAccessDenied = ERROR_ACCESS_DENIED;
const int kErrorIsFolder = ERROR_DIRECTORY;
const int kErrorFileTooLarge = ERROR_FILE_TOO_LARGE;

namespace {

std::wstring WidePath(const std::string& Path) {
  return QDir::toNativeSeparators(
             QString::fromUtf8(Path.data(), static_cast<qsizetype>(Path.size())))
      .toStdWString();
}

}  // namespace

std::string SystemErrorText(int Code) {
  wchar_t* text = nullptr;
  // With the allocate flag the system makes the buffer itself and stores its address in text,
  // hence the cast. No arguments are passed, so placeholders such as %1 must be left unexpanded.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(Code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  QString message = length ? QString::fromWCharArray(text, static_cast<qsizetype>(length))
                           : QStringLiteral("System error %1").arg(Code);
  if (text) LocalFree(text);
  // The system ends its texts with a full stop and a line break; the error box adds its own.
  message = message.trimmed();
  if (message.endsWith(QLatin1Char('.'))) message.chop(1);
  return UnicodeToWin1251(message);
}

TPlainFile::~TPlainFile() { Close(); }

int TPlainFile::Open(const std::string& Path) {
  Close();
  // c_str() ends at the first NUL, so without this test a name with a NUL after "a.txt" would open
  // "a.txt".
  if (Path.find('\0') != std::string::npos) return kErrorFileNotFound;
  HANDLE handle = CreateFileW(WidePath(Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // Saved at once, because the attribute query below can overwrite the last error.
    const DWORD error = GetLastError();
    // Windows refuses to open a folder as a file as if access were denied.
    const DWORD attributes = GetFileAttributesW(WidePath(Path).c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return kErrorIsFolder;
    return static_cast<int>(error);
  }
  // A device name such as "con" or "nul" opens in any folder; it is no file.
  LARGE_INTEGER size;
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) {
    CloseHandle(handle);
    return kErrorFileNotFound;
  }
  FHandle = handle;
  FSize = size.QuadPart;
  return 0;
}

int64_t TPlainFile::Read(void* Buffer, size_t Count, int& Error) {
  DWORD got = 0;
  // ReadFile takes a 32-bit count, so one call asks for 1 GiB at most: a request for 3 GiB returns
  // 1 GiB or less, and the caller has to call again for the rest.
  const DWORD wanted = static_cast<DWORD>(std::min<size_t>(Count, 1u << 30));
  if (!ReadFile(static_cast<HANDLE>(FHandle), Buffer, wanted, &got, nullptr)) {
    Error = static_cast<int>(GetLastError());
    // A pipe's writer that went away is an end, as on Linux.
    if (Error == ERROR_BROKEN_PIPE || Error == ERROR_HANDLE_EOF) return 0;
    return -1;
  }
  return got;
}

int TPlainFile::Close() {
  if (!FHandle) return 0;
  HANDLE handle = static_cast<HANDLE>(FHandle);
  // Cleared before the handle is closed, so that a second Close, such as the destructor's, returns
  // 0 and does not close the same handle twice.
  FHandle = nullptr;
  FSize = 0;
  return CloseHandle(handle) ? 0 : static_cast<int>(GetLastError());
}

bool TPlainFile::IsOpen() const { return FHandle != nullptr; }

bool PlainFileExists(const std::string& Path) {
  if (Path.empty() || Path.find('\0') != std::string::npos) return false;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WidePath(Path).c_str(), GetFileExInfoStandard, &data)) return false;
  return !(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

std::string AbsolutePath(const std::string& Path) {
  const QString path = QString::fromUtf8(Path.data(), static_cast<qsizetype>(Path.size()));
  return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
      .toStdString();
}

#else

const int kErrorFileNotFound = ENOENT;
const int kErrorPathNotFound = ENOTDIR;
const int kErrorTooManyOpenFiles = EMFILE;
const int kErrorAccessDenied = EACCES;
const int kErrorIsFolder = EISDIR;
const int kErrorFileTooLarge = EFBIG;

std::string SystemErrorText(int Code) { return std::strerror(Code); }

TPlainFile::~TPlainFile() { Close(); }

int TPlainFile::Open(const std::string& Path) {
  Close();
  if (Path.find('\0') != std::string::npos) return ENOENT;
  int handle;
  do {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before the type check
    // below can turn it away.
    handle = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (handle < 0 && errno == EINTR);
  if (handle < 0) return errno;
  struct stat info {};
  int error = 0;
  if (::fstat(handle, &info) != 0)
    error = errno;
  else if (S_ISDIR(info.st_mode))
    error = EISDIR;
  else if (!S_ISREG(info.st_mode))
    error = ENOENT;
  // FHandle is not set yet, so Close would not release this descriptor.
  if (error) {
    ::close(handle);
    return error;
  }
  FHandle = handle;
  FSize = info.st_size;
  return 0;
}

// Returns the bytes read, which may be fewer than Count, 0 at the end of the file, or -1 with
// Error set. A read that a signal interrupts is repeated.
int64_t TPlainFile::Read(void* Buffer, size_t Count, int& Error) {
  for (;;) {
    const ssize_t got = ::read(FHandle, Buffer, Count);
    if (got >= 0) return got;
    if (errno != EINTR) {
      Error = errno;
      return -1;
    }
  }
}

int TPlainFile::Close() {
  if (FHandle < 0) return 0;
  const int handle = FHandle;
  FHandle = -1;
  FSize = 0;
  // The descriptor is released even when close reports an error.
  if (::close(handle) != 0 && errno != EINTR) return errno;
  return 0;
}

bool TPlainFile::IsOpen() const { return FHandle >= 0; }

bool PlainFileExists(const std::string& Path) {
  if (Path.empty() || Path.find('\0') != std::string::npos) return false;
  struct stat info;
  // stat follows symbolic links, so a link counts when its target is a regular file and not when
  // the target is missing or a folder.
  return ::stat(Path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string AbsolutePath(const std::string& Path) {
  // With /home/u as the current folder, "../a.jpg" becomes "/home/u/../a.jpg" and is cleaned to
  // "/home/a.jpg". The cleaning works on the text alone and resolves no links.
  std::string full = Path;
  if (full.empty() || full[0] != '/') {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer)) full = std::string(buffer) + "/" + Path;
  }
  // Latin-1 keeps every byte as it is, so the cleaning leaves the name's encoding alone.
  return QDir::cleanPath(QString::fromLatin1(full.data(), static_cast<qsizetype>(full.size())))
      .toLatin1()
      .toStdString();
}

#endif

std::string PathBytes(const QString& Name) {
  return (kPathsAreUtf8 ? Name.toUtf8() : QFile::encodeName(Name)).toStdString();
}
