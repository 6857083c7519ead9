/*
 * Provides the text helpers the library builds on: formatting, case-insensitive comparison, number
 * conversion and hint splitting. Case folding covers the letters A to Z alone and does not depend
 * on the locale. FormatArgs parses the format string, has FormatInteger produce the digits and Pad
 * the width, and reports a mismatch by EConvertError. StrToInt raises the same error, which
 * StrToIntDef turns into its default.
 */
#include <vcl/SysUtils.h>

#include <cctype>
#include <charconv>
#include <limits>

namespace vcl {
namespace {

char Lower(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }
char Upper(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

[[noreturn]] void InvalidFormat(std::string_view Fmt) {
  throw EConvertError(FormatArgs("Format '%s' invalid or incompatible with argument", {Fmt}));
}

String Pad(String Text, std::size_t Width, bool Left) {
  if (Text.size() >= Width) return Text;
  String fill(Width - Text.size(), ' ');
  return Left ? Text + fill : fill + Text;
}

// Precision is the least number of digits, and the sign comes on top: 42, negative, with precision
// 5 gives -00042. A negative Precision asks for no zeros. The buffer has room for the longest case
// used here, 20 decimal digits.
String FormatInteger(std::uint64_t Magnitude, bool Negative, int Base, int Precision) {
  char digits[32];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, Magnitude, Base);
  String text(digits, end);
  if (Base == 16)
    for (char& c : text) c = Upper(c);
  if (Precision >= 0 && text.size() < static_cast<std::size_t>(Precision))
    text.insert(0, static_cast<std::size_t>(Precision) - text.size(), '0');
  return Negative ? "-" + text : text;
}

}  // namespace

// A specifier is %, an optional - for left alignment, a width, a point with a precision, and a
// type letter in either case. The format %-6.3d with 7 gives 007 and then three blanks. Arguments
// are taken in order, and surplus ones are ignored.
String FormatArgs(std::string_view Fmt, std::initializer_list<TFormatArg> Args) {
  String out;
  auto arg = Args.begin();
  for (std::size_t i = 0; i < Fmt.size(); ++i) {
    if (Fmt[i] != '%') {
      out += Fmt[i];
      continue;
    }
    // A lone % at the end moves i to the size of Fmt, and the check after the precision then
    // rejects it.
    if (++i < Fmt.size() && Fmt[i] == '%') {
      out += '%';
      continue;
    }
    bool left = false;
    if (i < Fmt.size() && Fmt[i] == '-') left = true, ++i;
    std::size_t width = 0;
    while (i < Fmt.size() && std::isdigit(static_cast<unsigned char>(Fmt[i]))) width = width * 10 + (Fmt[i++] - '0');
    int precision = -1;
    if (i < Fmt.size() && Fmt[i] == '.') {
      // A point without digits means precision 0, which for %s yields an empty text; -1 stands for
      // no precision at all.
      precision = 0;
      while (++i < Fmt.size() && std::isdigit(static_cast<unsigned char>(Fmt[i])))
        precision = precision * 10 + (Fmt[i] - '0');
    }
    if (i >= Fmt.size()) InvalidFormat(Fmt);
    if (arg == Args.end()) throw EConvertError(FormatArgs("No argument for format '%s'", {Fmt}));
    const TFormatArg& value = *arg++;
    String text;
    switch (Lower(Fmt[i])) {
      case 'd':
      case 'u':
      case 'x': {
        if (!value.IsInteger()) InvalidFormat(Fmt);
        std::int64_t v = value.AsInteger();
        char type = Lower(Fmt[i]);
        // The magnitude is taken in unsigned arithmetic, because negating the lowest 64-bit value
        // as a signed number would overflow. For the unsigned forms, -1 with %x gives FFFFFFFF.
        if (type == 'd')
          text = FormatInteger(v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v), v < 0, 10,
                               precision);
        else  // unsigned forms show a negative value as its 32-bit pattern, as the library's integers are
          text = FormatInteger(v < 0 && v >= std::numeric_limits<std::int32_t>::min() ? static_cast<std::uint32_t>(v)
                                                                                      : static_cast<std::uint64_t>(v),
                               false, type == 'x' ? 16 : 10, precision);
        break;
      }
      case 's':
        if (value.IsInteger()) InvalidFormat(Fmt);
        text = value.AsString();
        // For strings the precision is a maximum length, not a minimum.
        if (precision >= 0 && text.size() > static_cast<std::size_t>(precision)) text.resize(precision);
        break;
      default:
        InvalidFormat(Fmt);
    }
    out += Pad(std::move(text), width, left);
  }
  return out;
}

String LowerCase(std::string_view S) {
  String r(S);
  for (char& c : r) c = Lower(c);
  return r;
}

String UpperCase(std::string_view S) {
  String r(S);
  for (char& c : r) c = Upper(c);
  return r;
}

// Only the sign of the result has meaning. Bytes are compared as unsigned, so those above 0x7F
// sort after ASCII, and a text that is the beginning of the other comes first: ab against abc
// gives -1.
int CompareText(std::string_view S1, std::string_view S2) {
  std::size_t n = std::min(S1.size(), S2.size());
  for (std::size_t i = 0; i < n; ++i) {
    int d = static_cast<unsigned char>(Upper(S1[i])) - static_cast<unsigned char>(Upper(S2[i]));
    if (d != 0) return d;
  }
  return static_cast<int>(S1.size()) - static_cast<int>(S2.size());
}

bool SameText(std::string_view S1, std::string_view S2) { return S1.size() == S2.size() && CompareText(S1, S2) == 0; }

String Trim(std::string_view S) {
  std::size_t b = 0, e = S.size();
  while (b < e && static_cast<unsigned char>(S[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(S[e - 1]) <= ' ') --e;
  return String(S.substr(b, e - b));
}

String IntToStr(std::int64_t Value) { return std::to_string(Value); }

// Works on the 64-bit pattern, so -1 gives sixteen F digits even when Digits is 8; Digits only
// adds leading zeros.
String IntToHex(std::int64_t Value, int Digits) {
  return FormatInteger(static_cast<std::uint64_t>(Value), false, 16, Digits);
}

// Takes leading blanks, a sign and a $ or 0x prefix for hexadecimal. Trailing blanks are an error,
// since the parse has to reach the end of the text.
Integer StrToInt(std::string_view S) {
  std::string_view t = S;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  bool negative = !t.empty() && t.front() == '-';
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  int base = 10;
  if (!t.empty() && t.front() == '$')
    base = 16, t.remove_prefix(1);
  else if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
    base = 16, t.remove_prefix(2);
  // Held in 64 bits so that 2147483648 can be read before the minus sign makes it the lowest
  // Integer; the range is checked afterwards.
  std::int64_t magnitude = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude, base);
  std::int64_t value = negative ? -magnitude : magnitude;
  // Hexadecimal text names a 32-bit pattern ($FFFFFFFF is -1), as the library reads it.
  if (base == 16 && !negative && magnitude <= 0xFFFFFFFF) value = static_cast<std::int32_t>(magnitude);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || value < std::numeric_limits<Integer>::min() ||
      value > std::numeric_limits<Integer>::max())
    throw EConvertError(Format("'%s' is not a valid integer value", S));
  return static_cast<Integer>(value);
}

Integer StrToIntDef(std::string_view S, Integer Default) {
  try {
    return StrToInt(S);
  } catch (const EConvertError&) {
    return Default;
  }
}

bool IsValidIdent(std::string_view Ident) {
  auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  if (Ident.empty() || !alpha(Ident[0])) return false;
  for (char c : Ident)
    if (!alpha(c) && !std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// For Open|Opens a file the short hint is Open and the long one Opens a file. Without a bar both
// functions return the whole text, as find then gives npos and substr runs to the end.
String GetShortHint(std::string_view Hint) { return String(Hint.substr(0, Hint.find('|'))); }

String GetLongHint(std::string_view Hint) {
  std::size_t bar = Hint.find('|');
  return String(bar == std::string_view::npos ? Hint : Hint.substr(bar + 1));
}

void OutOfResources() { throw EOutOfResources("Out of system resources"); }

}  // namespace vcl
