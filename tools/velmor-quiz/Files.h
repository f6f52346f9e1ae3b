// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The tool's own file work: reading a teacher's file within a limit, writing a new file so
// that every byte is known to be on the disk, and saying what went wrong in a teacher's words.

// Reads the whole file at Path (UTF-8 on Windows, the file system's bytes elsewhere), but no
// more than MaxBytes: a larger file gives nothing, with its size in Size. Returns nothing and
// the system's error code in Error when the file cannot be read.
std::optional<QByteArray> ReadTeacherFile(const std::string& Path, long long MaxBytes,
                                          long long& Size, int& Error);

// Creates the file Path, which must not exist yet, writes Bytes into it and makes sure that
// they reached the disk before it is closed. Returns 0 or the system's error code.
int WriteNewFile(const QString& Path, const QByteArray& Bytes);

// Makes sure that the names of the files made in Folder, or moved into it, reached the disk.
// Returns 0 or the system's error code.
int SyncFolder(const QString& Folder);

// Makes the folder Path, which must not exist yet. Returns 0 or the system's error code.
int MakeNewFolder(const QString& Path);

// Makes Folder and the folders above it that are missing. Returns 0 or the system's error code.
int MakeFolders(const QString& Folder);

// Why Path could not be written, for a teacher: no space, a file-size limit, permission
// denied, a file where a folder should be, or the system's own text.
std::string WriteProblem(int Code, const QString& Path);
// The same without "cannot write Path: " before it.
std::string WriteReason(int Code, const QString& Path);

// The system's own text for an error code, in UTF-8.
std::string SystemText(int Code);

// A folder that make works in. On Linux it is held open by its handle from the start: every
// later step names its files relative to that handle and follows no symbolic link, so that
// whoever renames the folder or a folder in it, or puts a link in its place, steers no step
// of make into another folder. On Windows it is held by its path.
class TFolder {
public:
  enum class TKind { None, Folder, Link, Other };

  TFolder() = default;
  ~TFolder();
  TFolder(const TFolder&) = delete;
  TFolder& operator=(const TFolder&) = delete;

  // Opens the folder Path (followed when Path is a symbolic link only when FollowLink).
  // Returns 0 or the system's error code.
  int Open(const QString& Path, bool FollowLink = false);
  // Opens the folder Name in Parent, never through a symbolic link. Returns 0 or the
  // system's error code: ELOOP (Windows: ERROR_REPARSE_TAG_INVALID) for a link.
  int Open(const TFolder& Parent, const QString& Name);
  bool IsOpen() const;
  void Close();
  // A path that names this very folder for a call that takes paths: /proc/self/fd/N on Linux
  // where /proc is there, else the path it was opened by.
  QString Path() const;

  // What Name in this folder is, a symbolic link taken as a link.
  TKind Kind(const QString& Name) const;
  // The names in this folder, without "." and "..".
  QStringList Names() const;

  // Each returns 0 or the system's error code.
  int MakeFolder(const QString& Name) const;
  // Creates the file Name, which must not exist yet, and writes Bytes to the disk.
  int WriteNewFile(const QString& Name, const QByteArray& Bytes) const;
  // Makes sure that the names made in this folder, or moved into it, reached the disk.
  int Sync() const;
  // Gives the file Name in this folder the name ToName in To too: a hard link where the file
  // system makes one, else a copy of a plain file. A symbolic link stays a link.
  int LinkTo(const QString& Name, const TFolder& To, const QString& ToName) const;
  // Moves Name in this folder to ToName in To; ToName must not be a folder with files.
  int Rename(const QString& Name, const TFolder& To, const QString& ToName) const;
  // Swaps Name in this folder and ToName in To in one step. EINVAL when the file system (or
  // Windows) cannot.
  int Exchange(const QString& Name, const TFolder& To, const QString& ToName) const;
  // Removes Name and all below it; a symbolic link is removed as a link, never followed.
  int Remove(const QString& Name) const;
  // Removes all in this folder, but not the folder itself.
  int Empty() const;
  // Whether this folder is still the one that Name in Parent names.
  bool IsAt(const TFolder& Parent, const QString& Name) const;

  // Why make should not write into this folder, for a teacher, or "": on Linux, a folder
  // that another user owns or that others may write into.
  std::string Unsafe(const QString& Shown) const;

private:
  QString FPath;
#ifndef _WIN32
  int FHandle = -1;
#endif
};

// Where the file system cannot swap two folders in one step, make moves the old Ris folder
// to this name, puts the new one in its place and only then removes the old one.
extern const char kKeptQuizName[];

// Puts back the Ris folder of the quiz folder Folder that a make stopped between its two
// renames left under kKeptQuizName, with no Ris beside it. Returns what it did as a note for
// the teacher (File "Ris", Kind "restored"), or nothing when there was nothing to do or it
// could not be done (then check and make report the missing Ris as they always do).
std::optional<TFinding> RestoreKeptQuiz(const std::string& Folder);
std::optional<TFinding> RestoreKeptQuiz(const TFolder& Folder, const QString& Shown);

// Faults that the tests ask for through VELMOR_QUIZ_TEST_FAULTS, a comma-separated list:
// "no-exchange" (the file system cannot swap folders), "stop-between-renames" (the run ends
// at once, as if killed, after the old Ris folder was moved aside).
bool TestFault(const char* Name);
