#pragma once

#include <exception>
#include <string>

// Errors of the platform and the program. Messages are Windows-1251 byte strings, as shown
// in the error box.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

private:
  std::string FMessage;
};

// A file that cannot be opened or read; ErrorCode is the system's error number.
class EInOutError : public Exception {
public:
  EInOutError(int errorCode, std::string message)
      : Exception(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode;
};

class EConvertError : public Exception {
  using Exception::Exception;
};
class EInvalidOperation : public Exception {
  using Exception::Exception;
};
class EFOpenError : public Exception {
  using Exception::Exception;
};
class EJPEG : public Exception {
public:
  EJPEG(int code, std::string message) : Exception(std::move(message)), Code(code) {}
  int Code;
};
class EInvalidOp : public Exception {
  using Exception::Exception;
};
class EZeroDivide : public Exception {
  using Exception::Exception;
};
