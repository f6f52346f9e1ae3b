// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include "platform/PlainFile.h"
#include "platform/Win1251.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace {

#ifdef _WIN32
std::wstring Wide(const QString& Path) { return QDir::toNativeSeparators(Path).toStdWString(); }
#else
QByteArray Native(const QString& Path) { return QFile::encodeName(Path); }
#endif

// The nearest folder above Path (or Path itself) that exists, and whether a file stands there
// instead of a folder.
QString ExistingPart(const QString& Path, bool& IsFile) {
  QString part = QDir::cleanPath(QDir(Path).absolutePath());
  for (;;) {
    const QFileInfo info(part);
    if (info.exists()) {
      IsFile = !info.isDir();
      return part;
    }
    const QString up = QFileInfo(part).path();
    if (up == part) return part;
    part = up;
  }
}

}  // namespace

std::string SystemText(int Code) {
#ifdef _WIN32
  return Win1251ToUnicode(SystemErrorText(Code)).toStdString();
#else
  // The C library's texts come in the locale's own encoding.
  return QString::fromLocal8Bit(SystemErrorText(Code).c_str()).toStdString();
#endif
}

std::optional<QByteArray> ReadTeacherFile(const std::string& Path, long long MaxBytes,
                                          long long& Size, int& Error) {
  TPlainFile file;
  Error = file.Open(Path);
  if (Error != 0) return std::nullopt;
  Size = file.Size();
  if (Size > MaxBytes) return QByteArray();
  // The file is read to its end, but never beyond the limit, whatever its size said at first.
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const int64_t got = file.Read(buffer, sizeof buffer, Error);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.append(buffer, static_cast<qsizetype>(got));
    if (bytes.size() > MaxBytes) {
      Size = bytes.size();
      return QByteArray();
    }
  }
  Error = file.Close();
  if (Error != 0) return std::nullopt;
  Size = bytes.size();
  return bytes;
}

#ifdef _WIN32

int WriteNewFile(const QString& Path, const QByteArray& Bytes) {
  const HANDLE handle = CreateFileW(Wide(Path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  int error = 0;
  for (qsizetype done = 0; done < Bytes.size() && error == 0;) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(Bytes.size() - done, 1 << 20));
    if (!WriteFile(handle, Bytes.constData() + done, chunk, &written, nullptr) || written == 0)
      error = static_cast<int>(GetLastError());
    done += written;
  }
  if (error == 0 && !FlushFileBuffers(handle)) error = static_cast<int>(GetLastError());
  if (!CloseHandle(handle) && error == 0) error = static_cast<int>(GetLastError());
  return error;
}

// Windows writes a folder's entries with the files themselves; there is nothing to sync.
int SyncFolder(const QString&) { return 0; }

#else

int WriteNewFile(const QString& Path, const QByteArray& Bytes) {
  const int handle =
      ::open(Native(Path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (handle < 0) return errno;
  int error = 0;
  for (qsizetype done = 0; done < Bytes.size();) {
    const ssize_t written =
        ::write(handle, Bytes.constData() + done, static_cast<size_t>(Bytes.size() - done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      break;
    }
    done += written;
  }
  if (error == 0 && ::fsync(handle) != 0) error = errno;
  if (::close(handle) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

int SyncFolder(const QString& Folder) {
  const int handle = ::open(Native(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return errno;
  // Some file systems cannot sync a folder and say so; their entries are then as safe as
  // they can be made.
  int error = ::fsync(handle) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
  ::close(handle);
  return error;
}

#endif

int MakeNewFolder(const QString& Path) {
#ifdef _WIN32
  return CreateDirectoryW(Wide(Path).c_str(), nullptr) ? 0 : static_cast<int>(GetLastError());
#else
  return ::mkdir(Native(Path).constData(), 0777) == 0 ? 0 : errno;
#endif
}

int MakeFolders(const QString& Folder) {
  const QString path = QDir::cleanPath(QDir(Folder).absolutePath());
  if (QFileInfo(path).isDir()) return 0;
  const QString up = QFileInfo(path).path();
  if (up != path)
    if (const int error = MakeFolders(up)) return error;
#ifdef _WIN32
  if (CreateDirectoryW(Wide(path).c_str(), nullptr)) return 0;
  const int error = static_cast<int>(GetLastError());
  return error == ERROR_ALREADY_EXISTS && QFileInfo(path).isDir() ? 0 : error;
#else
  if (::mkdir(Native(path).constData(), 0777) == 0) return 0;
  const int error = errno;
  return error == EEXIST && QFileInfo(path).isDir() ? 0 : error;
#endif
}

std::string WriteReason(int Code, const QString& Path) {
  bool isFile = false;
  const QString existing = ExistingPart(QFileInfo(Path).path(), isFile);
#ifdef _WIN32
  const bool noSpace = Code == ERROR_DISK_FULL || Code == ERROR_HANDLE_DISK_FULL;
  const bool tooLarge = Code == ERROR_FILE_TOO_LARGE;
  const bool denied = Code == ERROR_ACCESS_DENIED || Code == ERROR_WRITE_PROTECT;
  const bool notFolder = Code == ERROR_DIRECTORY || Code == ERROR_PATH_NOT_FOUND ||
                         (Code == ERROR_ALREADY_EXISTS && isFile);
#else
  const bool noSpace = Code == ENOSPC || Code == EDQUOT;
  const bool tooLarge = Code == EFBIG;
  const bool denied = Code == EACCES || Code == EPERM;
  if (Code == EROFS)
    return QCoreApplication::translate("velmor-quiz",
                                       "%1 is on a disk that may only be read; make the quiz on "
                                       "another disk")
        .arg(QDir::toNativeSeparators(existing))
        .toStdString();
  const bool notFolder = Code == ENOTDIR || (Code == EEXIST && isFile);
#endif
  if (noSpace) {
    const QStorageInfo disk(existing);
    if (!disk.isValid())
      return QCoreApplication::translate("velmor-quiz",
                                         "the disk is full; make room on it, or make the quiz on "
                                         "another disk")
          .toStdString();
    return QCoreApplication::translate(
               "velmor-quiz",
               "the disk is full (%1 KB free); make room on it, or make the "
               "quiz on another disk")
        .arg(disk.bytesAvailable() / 1024)
        .toStdString();
  }
  if (tooLarge)
    return QCoreApplication::translate("velmor-quiz",
                                       "the file would be larger than this session allows (a "
                                       "file-size limit, ulimit -f)")
        .toStdString();
  if (denied)
    return QCoreApplication::translate("velmor-quiz",
                                       "permission denied; you may not write into %1 (make the "
                                       "quiz in a folder of your own, or ask for write access)")
        .arg(QDir::toNativeSeparators(existing))
        .toStdString();
  if (notFolder && isFile)
    return QCoreApplication::translate("velmor-quiz",
                                       "%1 is a file, not a folder; move it away or choose another "
                                       "folder")
        .arg(QDir::toNativeSeparators(existing))
        .toStdString();
  return SystemText(Code);
}

std::string WriteProblem(int Code, const QString& Path) {
  return QCoreApplication::translate("velmor-quiz", "cannot write %1: %2")
      .arg(QDir::toNativeSeparators(Path), QString::fromStdString(WriteReason(Code, Path)))
      .toStdString();
}
