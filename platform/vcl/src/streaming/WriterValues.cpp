// The values of the binary form, one by one.
#include <limits>

#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

#include "WideText.h"

namespace vcl {

void TWriter::WriteSignature() { Write("TPF0", 4); }

// Without flags there is no prefix byte, and the class name's length comes first. A child position
// follows the prefix as an ordinary integer value with its own type byte.
void TWriter::WritePrefix(TFilerFlags Flags, int AChildPos) {
  if (Flags.Empty()) return;
  Byte prefix = static_cast<Byte>(0xF0 | Flags.Mask());
  Write(&prefix, 1);
  if (Flags.Contains(ffChildPos)) WriteInteger(AChildPos);
}

void TWriter::WriteValue(TValueType Value) { Write(&Value, 1); }

// Writes a length byte and the characters, with no type byte. An empty string is a single zero
// byte, which WriteSet uses as its end mark.
void TWriter::WriteStr(const String& Value) {
  if (Value.size() > 255) throw EWriteError(Format("Name too long for a form file: %s", Value));
  Byte length = static_cast<Byte>(Value.size());
  Write(&length, 1);
  Write(Value.data(), length);
}

// Picks the narrowest type that holds the value: 127 takes one byte after the type byte, 128 takes
// two and 40000 takes four. The bytes are copied in the machine's own order.
void TWriter::WriteInteger(Int64 Value) {
  if (Value >= std::numeric_limits<std::int8_t>::min() && Value <= std::numeric_limits<std::int8_t>::max()) {
    WriteValue(vaInt8);
    auto v = static_cast<std::int8_t>(Value);
    Write(&v, 1);
  } else if (Value >= std::numeric_limits<std::int16_t>::min() && Value <= std::numeric_limits<std::int16_t>::max()) {
    WriteValue(vaInt16);
    auto v = static_cast<std::int16_t>(Value);
    Write(&v, 2);
  } else if (Value >= std::numeric_limits<std::int32_t>::min() && Value <= std::numeric_limits<std::int32_t>::max()) {
    WriteValue(vaInt32);
    auto v = static_cast<std::int32_t>(Value);
    Write(&v, 4);
  } else {
    WriteValue(vaInt64);
    Write(&Value, 8);
  }
}

// The type byte tells the reader how wide the length is: 255 characters still use a one-byte
// length, 256 need four bytes.
void TWriter::WriteString(const String& Value) {
  if (Value.size() <= 255) {
    WriteValue(vaString);
    Byte length = static_cast<Byte>(Value.size());
    Write(&length, 1);
  } else {
    WriteValue(vaLString);
    Longint length = static_cast<Longint>(Value.size());
    Write(&length, 4);
  }
  Write(Value.data(), static_cast<Longint>(Value.size()));
}

void TWriter::WriteWideString(const String& Value) {
  std::vector<char16_t> units = detail::Utf8ToUtf16(Value);
  WriteValue(vaWString);
  // Counts UTF-16 units, while WriteUTF8String counts bytes.
  Longint count = static_cast<Longint>(units.size());
  Write(&count, 4);
  Write(units.data(), count * 2);
}

void TWriter::WriteUTF8String(const String& Value) {
  WriteValue(vaUTF8String);
  Longint length = static_cast<Longint>(Value.size());
  Write(&length, 4);
  Write(Value.data(), length);
}

// The comparison ignores case, so "TRUE" is stored as vaTrue as well. Other identifiers go through
// WriteStr and share its 255 limit.
void TWriter::WriteIdent(const String& Ident) {
  if (SameText(Ident, "False")) {
    WriteValue(vaFalse);
  } else if (SameText(Ident, "True")) {
    WriteValue(vaTrue);
  } else if (SameText(Ident, "nil")) {
    WriteValue(vaNil);
  } else if (SameText(Ident, "Null")) {
    WriteValue(vaNull);
  } else {
    WriteValue(vaIdent);
    WriteStr(Ident);
  }
}

void TWriter::WriteFloat(long double Value) {
  WriteValue(vaExtended);
  // Ten bytes are the 80-bit x87 format, so this relies on a platform where long double has that
  // layout. Padding behind the ten bytes is left out.
  Write(&Value, 10);
}

void TWriter::WriteSingle(float Value) {
  WriteValue(vaSingle);
  Write(&Value, 4);
}

void TWriter::WriteDate(double Value) {
  WriteValue(vaDate);
  Write(&Value, 8);
}

// Expects the amount already scaled to ten-thousandths, as ConvertFloat does; nothing is scaled
// here.
void TWriter::WriteCurrency(Int64 Value) {
  WriteValue(vaCurrency);
  Write(&Value, 8);
}

void TWriter::WriteBinary(const void* Data, Longint Count) {
  WriteValue(vaBinary);
  Write(&Count, 4);
  Write(Data, Count);
}

// No count is stored: the empty name ends the set, so an element must not be empty itself. An
// empty set is the type byte and that end mark.
void TWriter::WriteSet(const std::vector<String>& Elements) {
  WriteValue(vaSet);
  for (const String& element : Elements) WriteStr(element);
  WriteStr(String());
}

// The length limit in WriteStr applies to path and name together.
void TWriter::WritePropName(const String& Name) { WriteStr(FPropPath + Name); }

}  // namespace vcl
