#pragma once
// The class library's base types and its exception classes.
//
// Every failure of the library is a C++ exception derived from Exception; Message() is the text the
// application's exception handler shows. The descendants add nothing but their identity, so that a
// handler can tell a list error from a streaming error by type.
#include <cstdint>
#include <exception>
#include <string>

namespace vcl {

// 8-bit text, as the class library's strings.
using String = std::string;

using Boolean = bool;
using Byte = std::uint8_t;
using Word = std::uint16_t;
using Smallint = std::int16_t;
using Integer = std::int32_t;
using Longint = std::int32_t;
using Cardinal = std::uint32_t;
using Int64 = std::int64_t;

class Exception : public std::exception {
 public:
  explicit Exception(String Message) : FMessage(std::move(Message)) {}

  const String& Message() const { return FMessage; }
  void SetMessage(const String& Value) { FMessage = Value; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  String FMessage;
};

#define XEV_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {              \
   public:                                \
    using Base::Base;                     \
  }

XEV_DECLARE_EXCEPTION(EListError, Exception);
XEV_DECLARE_EXCEPTION(EStringListError, Exception);
XEV_DECLARE_EXCEPTION(EBitsError, Exception);
XEV_DECLARE_EXCEPTION(EInvalidCast, Exception);
XEV_DECLARE_EXCEPTION(EConvertError, Exception);
XEV_DECLARE_EXCEPTION(EComponentError, Exception);
XEV_DECLARE_EXCEPTION(EInvalidOperation, Exception);
XEV_DECLARE_EXCEPTION(EOutOfResources, Exception);
XEV_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
XEV_DECLARE_EXCEPTION(EPropertyError, Exception);
XEV_DECLARE_EXCEPTION(EPackageError, Exception);
XEV_DECLARE_EXCEPTION(EStreamError, Exception);
XEV_DECLARE_EXCEPTION(EFilerError, EStreamError);
XEV_DECLARE_EXCEPTION(EReadError, EFilerError);
XEV_DECLARE_EXCEPTION(EWriteError, EFilerError);
XEV_DECLARE_EXCEPTION(EClassNotFound, EFilerError);

// Raises EOutOfResources "Out of system resources": a system object could not be made.
[[noreturn]] void OutOfResources();

}  // namespace vcl
