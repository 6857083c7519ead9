#pragma once
// Text routines of the class library: Format, case conversion and comparison, integer conversion,
// identifiers and the two halves of a hint.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

#include <vcl/System.h>

namespace vcl {

// One argument of Format: an integer or a text.
class TFormatArg {
 public:
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>) TFormatArg(T Value)
      : FValue(static_cast<std::int64_t>(Value)) {}
  TFormatArg(const char* Value) : FValue(String(Value ? Value : "")) {}
  TFormatArg(std::string_view Value) : FValue(String(Value)) {}
  TFormatArg(const String& Value) : FValue(Value) {}
  TFormatArg(char Value) : FValue(String(1, Value)) {}

  bool IsInteger() const { return std::holds_alternative<std::int64_t>(FValue); }
  std::int64_t AsInteger() const { return std::get<std::int64_t>(FValue); }
  const String& AsString() const { return std::get<String>(FValue); }

 private:
  std::variant<std::int64_t, String> FValue;
};

// Formats as the class library does: %[-][width][.precision]type with the types d (decimal),
// u (unsigned decimal), x (upper-case hexadecimal), s (text) and %% for a percent sign. A precision
// pads integers with zeros and cuts texts. A missing or mismatched argument raises EConvertError.
String FormatArgs(std::string_view Fmt, std::initializer_list<TFormatArg> Args);

template <class... Args>
String Format(std::string_view Fmt, const Args&... Arguments) {
  return FormatArgs(Fmt, {TFormatArg(Arguments)...});
}

// Case conversion and comparison touch the ASCII letters only.
String LowerCase(std::string_view S);
String UpperCase(std::string_view S);
int CompareText(std::string_view S1, std::string_view S2);
bool SameText(std::string_view S1, std::string_view S2);
String Trim(std::string_view S);

String IntToStr(std::int64_t Value);
String IntToHex(std::int64_t Value, int Digits);
// Decimal, or hexadecimal after "$" or "0x"; an optional sign; leading blanks are skipped. Anything
// else, or a value outside Integer, raises EConvertError "'S' is not a valid integer value".
Integer StrToInt(std::string_view S);
Integer StrToIntDef(std::string_view S, Integer Default);

// A letter or "_", then letters, digits or "_".
bool IsValidIdent(std::string_view Ident);

// A hint "Short|Long": the text before and after the first "|"; without "|" both are the whole text.
String GetShortHint(std::string_view Hint);
String GetLongHint(std::string_view Hint);

}  // namespace vcl
