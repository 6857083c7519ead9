// The values of the binary form, one by one.
#include <bit>
#include <cstring>
#include <limits>

#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

#include "ReaderNesting.h"
#include "WideText.h"

namespace vcl {
namespace {

// Multi-byte values are stored little-endian, the hosts' own order.
static_assert(std::endian::native == std::endian::little);

constexpr char kSignature[4] = {'T', 'P', 'F', '0'};

// Indexed by the type byte itself, so the order must match TValueType. ReadValue refuses larger
// bytes, which keeps the index inside the table.
const char* ValueTypeName(TValueType Value) {
  static const char* const names[] = {"Null",    "List",  "Int8",       "Int16",  "Int32",    "Extended",
                                      "String",  "Ident", "False",      "True",   "Binary",   "Set",
                                      "LString", "Nil",   "Collection", "Single", "Currency", "Date",
                                      "WString", "Int64", "UTF8String"};
  return names[Value];
}

}  // namespace

Int64 TReader::Remaining() { return FStream.Size() - FStream.Position(); }

void TReader::Read(void* Buffer, Longint Count) {
  // For a memory stream, ReadExact does the length check, saving the separate questions for size
  // and position. Other streams are asked first, so a read that is too long fails before any byte
  // is taken.
  if (FMemory) {
    if (Count < 0 || !FMemory->ReadExact(Buffer, static_cast<std::size_t>(Count))) Corrupt("Form data ends early");
    return;
  }
  if (Count < 0 || Count > Remaining()) Corrupt("Form data ends early");
  FStream.ReadBuffer(Buffer, Count);
}

void TReader::ReadSignature() {
  TFormResourceHeader header;
  // A problem in the resource header is raised again as an EFormReadError, so it carries a place
  // like other damage.
  try {
    ReadResourceHeader(FStream, header);
  } catch (const EReadError& e) {
    Raise(e.Message(), FStream.Position());
  }
  char signature[4];
  Read(signature, 4);
  // The four bytes are already consumed, so the error is placed four bytes back, at the start of
  // the signature.
  if (std::memcmp(signature, kSignature, 4) != 0)
    Raise("Invalid stream format: no TPF0 signature", FStream.Position() - 4);
}

TValueType TReader::ReadValue() {
  Byte value = 0;
  Read(&value, 1);
  if (value > vaUTF8String) {
    // Steps back so that the reported position is the unknown byte and not the one after it.
    FStream.Seek(-1, soCurrent);
    Corrupt(Format("Unknown value type %d", value));
  }
  return static_cast<TValueType>(value);
}

// Looks ahead by reading and stepping back, so the stream must be able to seek. An unknown type
// byte already fails here.
TValueType TReader::NextValue() {
  TValueType value = ReadValue();
  FStream.Seek(-1, soCurrent);
  return value;
}

void TReader::CheckValue(TValueType Value) {
  TValueType found = ReadValue();
  if (found != Value) {
    FStream.Seek(-1, soCurrent);
    Corrupt(Format("%s value expected, %s found", ValueTypeName(Value), ValueTypeName(found)));
  }
}

// The byte may also be the length of a name that follows (a property, a component's class).
bool TReader::EndOfList() {
  // Reading past the end of the data raises an error, so a loop that waits for the end mark stops
  // on a truncated file.
  Byte next = 0;
  Read(&next, 1);
  FStream.Seek(-1, soCurrent);
  return next == vaNull;
}
void TReader::ReadListBegin() { CheckValue(vaList); }
void TReader::ReadListEnd() { CheckValue(vaNull); }

void TReader::ReadPrefix(TFilerFlags& Flags, int& AChildPos) {
  Flags = {};
  Byte prefix = 0;
  Read(&prefix, 1);
  // The prefix is optional. Without F in its upper half, the byte is the length of the class name
  // that follows and is put back. A class name must therefore be shorter than 240 characters.
  if ((prefix & 0xF0) != 0xF0) {
    FStream.Seek(-1, soCurrent);
    return;
  }
  Flags = TFilerFlags::FromMask(prefix & 0x07);
  // AChildPos keeps the caller's value unless the flag says that a position is stored.
  if (Flags.Contains(ffChildPos)) AChildPos = ReadInteger();
}

// One length byte without a type byte, then up to 255 characters. A length of 0 gives an empty
// string.
String TReader::ReadStr() {
  Byte length = 0;
  Read(&length, 1);
  String text(length, '\0');
  Read(text.data(), length);
  return text;
}

// Accepts all four integer sizes. The smaller ones are widened with their sign, so a vaInt8
// holding the byte FF gives -1.
Int64 TReader::ReadInt64() {
  TValueType type = ReadValue();
  switch (type) {
    case vaInt8: {
      std::int8_t v;
      Read(&v, 1);
      return v;
    }
    case vaInt16: {
      std::int16_t v;
      Read(&v, 2);
      return v;
    }
    case vaInt32: {
      std::int32_t v;
      Read(&v, 4);
      return v;
    }
    case vaInt64: {
      std::int64_t v;
      Read(&v, 8);
      return v;
    }
    default:
      FStream.Seek(-1, soCurrent);
      Corrupt(Format("Integer value expected, %s found", ValueTypeName(type)));
  }
}

Integer TReader::ReadInteger() {
  Int64 value = ReadInt64();
  // Refuses a vaInt64 that does not fit, instead of cutting off its upper half.
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    Corrupt("Integer value out of range");
  return static_cast<Integer>(value);
}

bool TReader::ReadBoolean() {
  TValueType type = ReadValue();
  if (type == vaTrue) return true;
  if (type == vaFalse) return false;
  FStream.Seek(-1, soCurrent);
  Corrupt(Format("Boolean value expected, %s found", ValueTypeName(type)));
}

// The type decides the size of the length: one byte for vaString, four for the others. Wide text
// is converted to UTF-8; the bytes of the other kinds are returned as they are.
String TReader::ReadString() {
  TValueType type = ReadValue();
  Longint length = 0;
  switch (type) {
    case vaString: {
      Byte short_length = 0;
      Read(&short_length, 1);
      length = short_length;
      break;
    }
    case vaLString:
    case vaUTF8String:
      Read(&length, 4);
      break;
    case vaWString: {
      Read(&length, 4);
      // The length counts 16-bit units, so it is compared with half of the bytes left. This
      // happens before the buffer is allocated, so a damaged length cannot ask for a huge block.
      if (length < 0 || length > Remaining() / 2) Corrupt("Form data ends early");
      std::vector<char16_t> units(static_cast<std::size_t>(length));
      Read(units.data(), length * 2);
      return detail::Utf16ToUtf8(units);
    }
    default:
      FStream.Seek(-1, soCurrent);
      Corrupt(Format("String value expected, %s found", ValueTypeName(type)));
  }
  if (length < 0 || length > Remaining()) Corrupt("Form data ends early");
  String text(static_cast<std::size_t>(length), '\0');
  Read(text.data(), length);
  return text;
}

// Four type bytes stand for a name by themselves and carry no text; only vaIdent is followed by
// characters.
String TReader::ReadIdent() {
  TValueType type = ReadValue();
  switch (type) {
    case vaIdent:
      return ReadStr();
    case vaFalse:
      return "False";
    case vaTrue:
      return "True";
    case vaNil:
      return "nil";
    case vaNull:
      return "Null";
    default:
      FStream.Seek(-1, soCurrent);
      Corrupt(Format("Identifier expected, %s found", ValueTypeName(type)));
  }
}

long double TReader::ReadFloat() {
  static_assert(std::numeric_limits<long double>::digits == 64, "vaExtended needs the 80-bit extended type");
  TValueType type = ReadValue();
  if (type == vaExtended) {
    long double value = 0;
    // The ten stored bytes are the 80-bit number; the rest of the variable is padding.
    Read(&value, 10);
    return value;
  }
  FStream.Seek(-1, soCurrent);
  // A whole number may be stored as an integer. The type byte has been put back because ReadInt64
  // reads it itself. A vaInt64 is not accepted here.
  if (type >= vaInt8 && type <= vaInt32) return static_cast<long double>(ReadInt64());
  Corrupt(Format("Float value expected, %s found", ValueTypeName(type)));
}

float TReader::ReadSingle() {
  CheckValue(vaSingle);
  float value = 0;
  Read(&value, 4);
  return value;
}

double TReader::ReadDate() {
  CheckValue(vaDate);
  double value = 0;
  Read(&value, 8);
  return value;
}

// Returns the stored 64-bit integer without scaling it.
Int64 TReader::ReadCurrency() {
  CheckValue(vaCurrency);
  Int64 value = 0;
  Read(&value, 8);
  return value;
}

std::vector<Byte> TReader::ReadBinary() {
  CheckValue(vaBinary);
  Longint length = 0;
  Read(&length, 4);
  // Checked before the vector is sized, so a damaged length fails here and not in the allocation.
  if (length < 0 || length > Remaining()) Corrupt("Form data ends early");
  std::vector<Byte> data(static_cast<std::size_t>(length));
  Read(data.data(), length);
  return data;
}

std::vector<String> TReader::ReadSet() {
  CheckValue(vaSet);
  std::vector<String> elements;
  // The names follow each other without type bytes, and an empty one ends the set. An empty set is
  // thus a single zero byte after its type.
  for (String name = ReadStr(); !name.empty(); name = ReadStr()) elements.push_back(name);
  return elements;
}

// Skips the value at the position, whatever its type.
void TReader::SkipValue() {
  // Lists and collections call this method again for their contents, so each level counts towards
  // the nesting limit.
  TNesting nesting(*this);
  const auto skip = [this](Int64 Count) {
    if (Count < 0 || Count > Remaining()) Corrupt("Form data ends early");
    FStream.Seek(Count, soCurrent);
  };
  // The count is widened to 64 bits before scaling, so doubling a large length cannot overflow. A
  // negative length stays negative and is refused by skip.
  const auto skip_length = [&](int Scale) {
    Longint length = 0;
    Read(&length, 4);
    skip(static_cast<Int64>(length) * Scale);
  };
  switch (TValueType type = ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
      break;
    case vaList:
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      break;
    case vaInt8:
      skip(1);
      break;
    case vaInt16:
      skip(2);
      break;
    case vaInt32:
    case vaSingle:
      skip(4);
      break;
    case vaInt64:
    case vaCurrency:
    case vaDate:
      skip(8);
      break;
    case vaExtended:
      skip(10);
      break;
    case vaString:
    case vaIdent:
      // The type byte is put back because ReadIdent and ReadString expect to read it themselves;
      // the same holds for ReadSet below.
      FStream.Seek(-1, soCurrent);
      if (type == vaIdent)
        ReadIdent();
      else
        ReadString();
      break;
    case vaBinary:
    case vaLString:
    case vaUTF8String:
      skip_length(1);
      break;
    case vaWString:
      skip_length(2);
      break;
    case vaSet:
      FStream.Seek(-1, soCurrent);
      ReadSet();
      break;
    case vaCollection:
      // An item is an optional integer followed by a list of named values with its own end mark. A
      // further end mark closes the collection.
      while (!EndOfList()) {
        // The integer is read and dropped; its type byte tells it apart from the list mark that
        // otherwise opens the item.
        if (NextValue() >= vaInt8 && NextValue() <= vaInt32) ReadInteger();
        ReadListBegin();
        while (!EndOfList()) {
          ReadStr();
          SkipValue();
        }
        ReadListEnd();
      }
      ReadListEnd();
      break;
  }
}

}  // namespace vcl
