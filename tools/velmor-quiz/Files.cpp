// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include "platform/PlainFile.h"
#include "platform/Win1251.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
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

namespace {
// Writes all of Bytes to Handle and to the disk, and closes it. Returns 0 or the error code.
int WriteAndClose(int Handle, const char* Bytes, qsizetype Size) {
  int error = 0;
  for (qsizetype done = 0; done < Size;) {
    const ssize_t written = ::write(Handle, Bytes + done, static_cast<size_t>(Size - done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      break;
    }
    done += written;
  }
  if (error == 0 && ::fsync(Handle) != 0) error = errno;
  if (::close(Handle) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}
}  // namespace

int WriteNewFile(const QString& Path, const QByteArray& Bytes) {
  const int handle =
      ::open(Native(Path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (handle < 0) return errno;
  return WriteAndClose(handle, Bytes.constData(), Bytes.size());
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

const char kKeptQuizName[] = "Ris.velmor-quiz-old";

bool TestFault(const char* Name) {
  return qEnvironmentVariable("VELMOR_QUIZ_TEST_FAULTS")
      .split(',', Qt::SkipEmptyParts)
      .contains(QLatin1String(Name));
}

TFolder::~TFolder() { Close(); }

#ifdef _WIN32

int TFolder::Open(const QString& Path, bool) {
  Close();
  const DWORD attributes = GetFileAttributesW(Wide(Path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(GetLastError());
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return ERROR_DIRECTORY;
  FPath = QDir::cleanPath(QDir(Path).absolutePath());
  return 0;
}

int TFolder::Open(const TFolder& Parent, const QString& Name) {
  Close();
  const QString path = Parent.FPath + "/" + Name;
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return static_cast<int>(GetLastError());
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return ERROR_REPARSE_TAG_INVALID;
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return ERROR_DIRECTORY;
  FPath = path;
  return 0;
}

bool TFolder::IsOpen() const { return !FPath.isEmpty(); }
void TFolder::Close() { FPath.clear(); }
QString TFolder::Path() const { return FPath; }

TFolder::TKind TFolder::Kind(const QString& Name) const {
  const DWORD attributes = GetFileAttributesW(Wide(FPath + "/" + Name).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return TKind::None;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return TKind::Link;
  return attributes & FILE_ATTRIBUTE_DIRECTORY ? TKind::Folder : TKind::Other;
}

QStringList TFolder::Names() const {
  return QDir(FPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

int TFolder::MakeFolder(const QString& Name) const { return MakeNewFolder(FPath + "/" + Name); }

int TFolder::WriteNewFile(const QString& Name, const QByteArray& Bytes) const {
  return ::WriteNewFile(FPath + "/" + Name, Bytes);
}

int TFolder::Sync() const { return 0; }

int TFolder::LinkTo(const QString& Name, const TFolder& To, const QString& ToName) const {
  const std::wstring from = Wide(FPath + "/" + Name), to = Wide(To.FPath + "/" + ToName);
  if (CreateHardLinkW(to.c_str(), from.c_str(), nullptr)) return 0;
  return CopyFileW(from.c_str(), to.c_str(), TRUE) ? 0 : static_cast<int>(GetLastError());
}

int TFolder::Rename(const QString& Name, const TFolder& To, const QString& ToName) const {
  return MoveFileExW(Wide(FPath + "/" + Name).c_str(), Wide(To.FPath + "/" + ToName).c_str(), 0)
             ? 0
             : static_cast<int>(GetLastError());
}

// Windows swaps no folders in one step.
int TFolder::Exchange(const QString&, const TFolder&, const QString&) const { return EINVAL; }

int TFolder::Remove(const QString& Name) const {
  const QString path = FPath + "/" + Name;
  const TKind kind = Kind(Name);
  if (kind == TKind::None) return 0;
  if (kind == TKind::Folder) return QDir(path).removeRecursively() ? 0 : ERROR_ACCESS_DENIED;
  if (kind == TKind::Link && (GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_DIRECTORY))
    return RemoveDirectoryW(Wide(path).c_str()) ? 0 : static_cast<int>(GetLastError());
  return DeleteFileW(Wide(path).c_str()) ? 0 : static_cast<int>(GetLastError());
}

bool TFolder::IsAt(const TFolder& Parent, const QString& Name) const {
  return QDir::cleanPath(Parent.FPath + "/" + Name) == FPath;
}

// Windows has no owner and mode bits to judge a folder by the same way; its folders of a
// user's own lie in the user's profile, which others may not write into.
std::string TFolder::Unsafe(const QString&) const { return {}; }

#else

namespace {
QByteArray Name8(const QString& Name) { return QFile::encodeName(Name); }
}  // namespace

int TFolder::Open(const QString& Path, bool FollowLink) {
  Close();
  const int handle = ::open(Native(Path).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC | (FollowLink ? 0 : O_NOFOLLOW));
  if (handle < 0) return errno;
  FHandle = handle;
  FPath = Path;
  return 0;
}

int TFolder::Open(const TFolder& Parent, const QString& Name) {
  Close();
  const int handle = ::openat(Parent.FHandle, Name8(Name).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (handle < 0) return errno;
  FHandle = handle;
  FPath = Parent.FPath + "/" + Name;
  return 0;
}

bool TFolder::IsOpen() const { return FHandle >= 0; }

void TFolder::Close() {
  if (FHandle >= 0) ::close(FHandle);
  FHandle = -1;
  FPath.clear();
}

QString TFolder::Path() const {
  const QString proc = "/proc/self/fd/" + QString::number(FHandle);
  struct stat viaProc, own;
  if (::stat(Native(proc).constData(), &viaProc) == 0 && ::fstat(FHandle, &own) == 0 &&
      viaProc.st_dev == own.st_dev && viaProc.st_ino == own.st_ino)
    return proc;
  return FPath;
}

TFolder::TKind TFolder::Kind(const QString& Name) const {
  struct stat info;
  if (::fstatat(FHandle, Name8(Name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return TKind::None;
  if (S_ISLNK(info.st_mode)) return TKind::Link;
  return S_ISDIR(info.st_mode) ? TKind::Folder : TKind::Other;
}

QStringList TFolder::Names() const {
  QStringList names;
  // A handle of its own, so that reading the entries moves no position that FHandle shares.
  const int handle = ::openat(FHandle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return names;
  DIR* folder = ::fdopendir(handle);
  if (!folder) {
    ::close(handle);
    return names;
  }
  while (const dirent* entry = ::readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names << QFile::decodeName(entry->d_name);
  }
  ::closedir(folder);
  return names;
}

int TFolder::MakeFolder(const QString& Name) const {
  return ::mkdirat(FHandle, Name8(Name).constData(), 0777) == 0 ? 0 : errno;
}

int TFolder::WriteNewFile(const QString& Name, const QByteArray& Bytes) const {
  const int handle = ::openat(FHandle, Name8(Name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (handle < 0) return errno;
  return WriteAndClose(handle, Bytes.constData(), Bytes.size());
}

int TFolder::Sync() const {
  // Some file systems cannot sync a folder and say so; their entries are then as safe as
  // they can be made.
  return ::fsync(FHandle) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
}

int TFolder::LinkTo(const QString& Name, const TFolder& To, const QString& ToName) const {
  const QByteArray from = Name8(Name), to = Name8(ToName);
  // Without AT_SYMLINK_FOLLOW a symbolic link is linked as itself.
  if (::linkat(FHandle, from.constData(), To.FHandle, to.constData(), 0) == 0) return 0;
  const TKind kind = Kind(Name);
  if (kind == TKind::Link) {
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(FHandle, from.constData(), target, sizeof target - 1);
    if (length < 0) return errno;
    target[length] = 0;
    return ::symlinkat(target, To.FHandle, to.constData()) == 0 ? 0 : errno;
  }
  // A file system without hard links: the file is copied, read through no link and only when
  // it is a plain file, so that no pipe or device holds the copy up.
  const int source = ::openat(FHandle, from.constData(),
                              O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (source < 0) return errno;
  struct stat info;
  const int statError = ::fstat(source, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
  if (statError != 0) {
    ::close(source);
    return statError;
  }
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(source, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(source);
      return error;
    }
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  ::close(source);
  return To.WriteNewFile(ToName, bytes);
}

int TFolder::Rename(const QString& Name, const TFolder& To, const QString& ToName) const {
  return ::renameat(FHandle, Name8(Name).constData(), To.FHandle, Name8(ToName).constData()) == 0
             ? 0
             : errno;
}

int TFolder::Exchange(const QString& Name, const TFolder& To, const QString& ToName) const {
  if (TestFault("no-exchange")) return EINVAL;
  if (::renameat2(FHandle, Name8(Name).constData(), To.FHandle, Name8(ToName).constData(),
                  RENAME_EXCHANGE) == 0)
    return 0;
  // Each way a kernel or file system says that it cannot swap: EINVAL for the call itself.
  return errno == ENOSYS || errno == ENOTSUP || errno == EOPNOTSUPP ? EINVAL : errno;
}

int TFolder::Remove(const QString& Name) const {
  const QByteArray name = Name8(Name);
  struct stat info;
  if (::fstatat(FHandle, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(info.st_mode)) {
    TFolder inner;
    const int error = inner.Open(*this, Name);
    // A folder that became a link or a file since is removed as what it is now.
    if (error == ELOOP || error == ENOTDIR)
      return ::unlinkat(FHandle, name.constData(), 0) == 0 ? 0 : errno;
    if (error != 0) return error;
    if (const int emptyError = inner.Empty()) return emptyError;
    return ::unlinkat(FHandle, name.constData(), AT_REMOVEDIR) == 0 ? 0 : errno;
  }
  return ::unlinkat(FHandle, name.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
}

bool TFolder::IsAt(const TFolder& Parent, const QString& Name) const {
  struct stat there, own;
  return ::fstatat(Parent.FHandle, Name8(Name).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(FHandle, &own) == 0 && there.st_dev == own.st_dev && there.st_ino == own.st_ino;
}

namespace {
// Whether the folder's group is its owner's own: the group of the owner's name, with no
// other member named. Debian gives each user such a group and lets it write by default.
bool OwnGroup(uid_t Owner, gid_t Group) {
  const passwd* user = ::getpwuid(Owner);
  if (!user) return false;
  const std::string name = user->pw_name;
  const gid_t primary = user->pw_gid;
  const group* entry = ::getgrgid(Group);
  return entry && primary == Group && name == entry->gr_name &&
         (!entry->gr_mem[0] || (name == entry->gr_mem[0] && !entry->gr_mem[1]));
}

QString UserName(uid_t Uid) {
  const passwd* user = ::getpwuid(Uid);
  return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(Uid);
}
}  // namespace

// Make refuses a folder that another user owns: that user may rename, remove or replace
// anything in it while make works. It refuses a folder that others may write into, sticky or
// not: the sticky bit stops others from renaming or removing make's files, but not from making
// names of their own there first (Ris, the lock, a work folder's name) for make to take as its
// own. A quiz folder needs no one else's write access; in a shared folder such as /tmp the
// teacher makes a folder of her own.
std::string TFolder::Unsafe(const QString& Shown) const {
  struct stat info;
  if (::fstat(FHandle, &info) != 0) return SystemText(errno);
  const QString shown = QDir::toNativeSeparators(Shown);
  if (info.st_uid != ::geteuid())
    return QCoreApplication::translate("velmor-quiz",
                                       "%1 belongs to the user %2, who could change it while make "
                                       "writes into it; make the quiz in a folder of your own, or "
                                       "run make as %2")
        .arg(shown, UserName(info.st_uid))
        .toStdString();
  const bool group = (info.st_mode & S_IWGRP) && !OwnGroup(info.st_uid, info.st_gid);
  if ((info.st_mode & S_IWOTH) || group) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", unsigned(info.st_mode & 07777));
    return QCoreApplication::translate("velmor-quiz",
                                       "others may write into %1 (its permissions are %2), and "
                                       "could change it while make writes into it; make the quiz "
                                       "in a folder of your own, or take their write access away "
                                       "(chmod go-w %1)")
        .arg(shown, QString::fromLatin1(mode))
        .toStdString();
  }
  return {};
}

#endif

int TFolder::Empty() const {
  int error = 0;
  for (const QString& name : Names())
    if (const int e = Remove(name); e != 0 && error == 0) error = e;
  return error;
}

std::optional<TFinding> RestoreKeptQuiz(const TFolder& Folder, const QString& Shown) {
  if (Folder.Kind(kKeptQuizName) != TFolder::TKind::Folder ||
      Folder.Kind("Ris") != TFolder::TKind::None)
    return std::nullopt;
  if (Folder.Rename(kKeptQuizName, Folder, "Ris") != 0 || Folder.Sync() != 0) return std::nullopt;
  TFinding note;
  note.File = "Ris";
  note.Severity = TSeverity::Note;
  note.Kind = "restored";
  note.Text = QCoreApplication::translate("velmor-quiz",
                                          "a make was stopped while it put a new quiz in place of "
                                          "the old one; the old quiz, kept as %1, is back in %2")
                  .arg(QDir::toNativeSeparators(QDir(Shown).filePath(kKeptQuizName)),
                       QDir::toNativeSeparators(QDir(Shown).filePath("Ris")))
                  .toStdString();
  return note;
}

std::optional<TFinding> RestoreKeptQuiz(const std::string& Folder) {
  const QString path = QString::fromStdString(Folder);
  TFolder folder;
  // The folder that check is given may well be a link to the quiz folder.
  if (folder.Open(path, true) != 0) return std::nullopt;
  return RestoreKeptQuiz(folder, path);
}
