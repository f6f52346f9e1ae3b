// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlainFile.h"

#include <cstdint>
#include <string>
#include <vector>

// A question file opened read-only and read strictly forward, line by line.
class TQuestionFile {
public:
  TQuestionFile() = default;
  TQuestionFile(const TQuestionFile&) = delete;
  TQuestionFile& operator=(const TQuestionFile&) = delete;
  ~TQuestionFile();

  // Opens the file for reading, closing a file still open first. Throws EInOutError.
  void Open(const std::string& Path);
  // The next line: LF ends it, CR bytes are dropped, Ctrl-Z ends its text; at the end of the
  // file an empty line, every time. Throws EInOutError on a read error or when not open.
  std::string ReadLine();
  // Throws EInOutError when no file is open.
  void Close();
  bool IsOpen() const;

private:
  bool Fill();

  TPlainFile FFile;
  bool FEof = false;
  std::string FBuffer;
  size_t FPos = 0;
};

// The picture of a question, from its picture-name line: the existing file that the quiz
// shows, or "" when there is none ("Графічний файл не знайдено!"). Test for the picture and
// load it through the path this returns, so that both see the same file.
//
// The file is "Ris/" + name + ".jpg", relative to the current folder, with the name read
// as the question file's author meant it on the system the files are written on:
// - a backslash in the name separates folders, as the one after Ris does: "tema\q1" is
//   Ris/tema/q1.jpg;
// - the name is Windows-1251 text and file names here are UTF-8, as in a folder copied from
//   Windows, so the UTF-8 form of the name is tried first, then the name's own bytes, then
//   (for a name with a backslash) the bytes with the backslash kept as a character of the
//   file name, which is how the name was looked up before folders were recognised;
// - the name is otherwise used exactly, blanks included, and matched case-sensitively;
// - a name holding a NUL byte names no file at all, rather than the path cut at the NUL.
std::string PicturePath(const std::string& Name);

// The paths PicturePath tries for a name, in its order, without duplicates; empty for a name
// that can name no file. For tools that tell which file a question wants.
std::vector<std::string> PictureCandidatePaths(const std::string& Name);

// The error text of a failed open or read for a system error number.
std::string InOutErrorText(int ErrorNumber);
