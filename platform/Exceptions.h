// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

// Errors of the platform and the program. Messages are Windows-1251 byte strings, as shown
// in the error box.
class Exception : public std::exception {
public:
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  const std::string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

private:
  std::string FMessage;
};

// A file that cannot be opened or read; ErrorCode is the system's error number.
class EInOutError : public Exception {
public:
  EInOutError(int AErrorCode, std::string Message)
      : Exception(std::move(Message)), ErrorCode(AErrorCode) {}
  int ErrorCode;
};

// Text that is no whole number where one is expected.
class EConvertError : public Exception {
  using Exception::Exception;
};

// A control asked for something it cannot do in its state: focus while disabled or hidden,
// drawing outside its paint.
class EInvalidOperation : public Exception {
  using Exception::Exception;
};

// A file that cannot be opened for reading a picture: "Cannot open file "Name". Reason", with
// the name as the system writes it and the system's own reason.
class EFOpenError : public Exception {
public:
  EFOpenError(const std::string& Name, const std::string& Reason)
      : Exception("Cannot open file \"" + Name + "\". " + Reason) {}
};

// A picture that the JPEG decoder rejects; Code is the decoder's message code.
class EJPEG : public Exception {
public:
  EJPEG(int ACode, std::string Message) : Exception(std::move(Message)), Code(ACode) {}
  int Code;
};

// The invalid floating-point operation of arithmetic, here 0 / 0; no relation to
// EInvalidOperation.
class EInvalidOp : public Exception {
  using Exception::Exception;
};
