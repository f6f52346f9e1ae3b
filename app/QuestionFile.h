#pragma once

#include <cstdint>
#include <string>

// A question file opened read-only and read strictly forward, line by line.
class TQuestionFile {
public:
  TQuestionFile() = default;
  TQuestionFile(const TQuestionFile&) = delete;
  TQuestionFile& operator=(const TQuestionFile&) = delete;
  ~TQuestionFile();

  // Opens the file for reading, closing a file still open first. Throws EInOutError.
  void Open(const std::string& path);
  // The next line: LF ends it, CR bytes are dropped, Ctrl-Z ends its text; at the end of the
  // file an empty line, every time. Throws EInOutError on a read error or when not open.
  std::string ReadLine();
  // Throws EInOutError when no file is open.
  void Close();
  bool IsOpen() const;

private:
  bool Fill();

  int FHandle = -1;
  bool FEof = false;
  std::string FBuffer;
  size_t FPos = 0;
};

// True when the path names an existing file that is not a folder; an empty path never exists.
bool FileExists(const std::string& path);

// The integer conversion of count lines. Throws EConvertError
// ("'%s' is not a valid integer value") for text that is no whole number.
int32_t StrToInt(const std::string& text);

// The error text of a failed open or read for a system error number.
std::string InOutErrorText(int errorNumber);
