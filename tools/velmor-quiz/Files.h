// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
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
