// The 16-bit resource header of a .dfm resource: 0xFF and the type RT_RCDATA (10) as a word, the
// resource name in upper case ending in a zero byte, the memory flags as a word and the size of
// the data that follows as a double word.
#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

namespace vcl {
namespace {

constexpr Byte kOrdinalMark = 0xFF;
constexpr Word kRtRcdata = 10;
constexpr std::size_t kMaxNameLength = 255;

}  // namespace

bool ReadResourceHeader(TStream& Stream, TFormResourceHeader& Header) {
  const Int64 start = Stream.Position();
  Byte mark = 0;
  if (Stream.Read(&mark, 1) != 1 || mark != kOrdinalMark) {
    Stream.SetPosition(start);
    return false;
  }
  const auto fail = [&](const char* What) {
    throw EReadError(Format("Invalid resource header at byte %d: %s", Stream.Position(), What));
  };
  Word type = 0;
  if (Stream.Read(&type, 2) != 2) fail("it ends early");
  if (type != kRtRcdata) fail("not an RCDATA resource");
  String name;
  for (char c = 0;;) {
    if (Stream.Read(&c, 1) != 1) fail("the name has no end");
    if (c == '\0') break;
    if (name.size() == kMaxNameLength) fail("the name is too long");
    name += c;
  }
  Word flags = 0;
  Cardinal size = 0;
  if (Stream.Read(&flags, 2) != 2 || Stream.Read(&size, 4) != 4) fail("it ends early");
  if (size > static_cast<Cardinal>(Stream.Size() - Stream.Position())) fail("the size exceeds the data");
  Header.Name = name;
  Header.Flags = flags;
  Header.Size = size;
  return true;
}

void WriteResourceHeader(TStream& Stream, const TFormResourceHeader& Header) {
  Stream.WriteBuffer(&kOrdinalMark, 1);
  Stream.WriteBuffer(&kRtRcdata, 2);
  String name = UpperCase(Header.Name);
  Stream.WriteBuffer(name.c_str(), static_cast<Longint>(name.size() + 1));
  Stream.WriteBuffer(&Header.Flags, 2);
  Stream.WriteBuffer(&Header.Size, 4);
}

TStreamOriginalFormat TestStreamFormat(TStream& Stream) {
  const Int64 start = Stream.Position();
  char head[4] = {};
  Longint count = Stream.Read(head, 4);
  Stream.SetPosition(start);
  if (count >= 1 && static_cast<Byte>(head[0]) == kOrdinalMark) return sofBinary;
  if (count == 4 && String(head, 4) == "TPF0") return sofBinary;
  // Text starts with "object", "inherited" or "inline", perhaps after blanks or a UTF-8 mark.
  Byte c = 0;
  while (Stream.Read(&c, 1) == 1 &&
         (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xEF || c == 0xBB || c == 0xBF)) {
  }
  Stream.SetPosition(start);
  return (c == 'o' || c == 'O' || c == 'i' || c == 'I') ? sofText : sofUnknown;
}

}  // namespace vcl
