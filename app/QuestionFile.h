// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlainFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The longest path the system can open: a picture name longer than this names no file, so no
// more of it is kept. Linux counts bytes (PATH_MAX), Windows UTF-16 units, and every byte of a
// Windows-1251 name is at least one of either.
#ifdef _WIN32
constexpr size_t kLongestPath = 32767;
#else
constexpr size_t kLongestPath = 4096;
#endif

// A question file opened read-only and read strictly forward, line by line. Lines have no
// length limit; each is read in one pass, and what is kept of it depends on what it is for.
// The file is read as it was when opened: bytes written to it afterwards are not read, so a
// file that another program keeps lengthening still ends.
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
  // The next line as a picture name: read to its end, but of a line longer than kLongestPath
  // only its first kLongestPath + 1 bytes are kept, which PicturePath finds no file for.
  std::string ReadPictureName();
  // The next line as the count line: read to its end, but of a long line only what StrToInt
  // needs is kept. Returns the line itself when it is short, otherwise a short text that
  // StrToInt converts to the same number or rejects with the same message.
  std::string ReadCountLine();
  // Throws EInOutError when no file is open.
  void Close();
  bool IsOpen() const;

private:
  bool Fill();
  // Reads the next line to its end and hands its text to Take in runs, carriage returns and
  // everything from a Ctrl-Z on left out.
  void ScanLine(const std::function<void(const char* Begin, const char* End)>& Take);

  TPlainFile FFile;
  bool FEof = false;
  std::string FBuffer;
  size_t FPos = 0;
  // Bytes of the size at open not yet read.
  int64_t FLeft = 0;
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
// - a name holding a NUL byte names no file at all, rather than the path cut at the NUL;
// - a name longer than kLongestPath names no file either, whatever the paths tried would be.
std::string PicturePath(const std::string& Name);

// The paths PicturePath tries for a name, in its order, without duplicates; empty for a name
// that can name no file. For tools that tell which file a question wants.
std::vector<std::string> PictureCandidatePaths(const std::string& Name);

// The error text of a failed open or read for a system error number.
std::string InOutErrorText(int ErrorNumber);
