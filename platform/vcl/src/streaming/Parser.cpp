/*
 * Turns the text of a form file into tokens held one at a time. The constructor takes the rest of
 * the stream into memory and scans the first token, so a caller tests the current token and then
 * asks for the next. NextToken skips blanks, chooses by the first character and leaves strings and
 * numbers to their own scanners, which move the same position and fill the same token fields.
 * Hexadecimal data is read character by character instead, straight after its opening brace.
 * Failures throw with the line number last noted for a token.
 */
#include "Parser.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include <vcl/SysUtils.h>

namespace vcl::detail {
namespace {

// Identifiers are ASCII whatever the locale (the C library's classification asks the locale).
bool IsLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsIdentStart(char C) { return IsLetter(C) || C == '_'; }
bool IsIdentChar(char C) { return IsLetter(C) || IsDigit(C) || C == '_'; }
bool IsHexDigit(char C) { return std::isxdigit(static_cast<unsigned char>(C)) != 0; }
int HexValue(char C) { return IsDigit(C) ? C - '0' : (std::tolower(static_cast<unsigned char>(C)) - 'a' + 10); }

const char* TokenName(TParser::TToken Token) {
  switch (Token) {
    case TParser::toSymbol:
      return "Identifier";
    case TParser::toString:
      return "String";
    case TParser::toInteger:
      return "Integer";
    case TParser::toFloat:
      return "Number";
    default:
      return "Token";
  }
}

}  // namespace

// A UTF-8 byte order mark takes three bytes and is stepped over, otherwise its first byte would
// become a token of its own.
TParser::TParser(TStream& Input) {
  std::vector<std::uint8_t> bytes = Input.ReadRest();
  FText.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (FText.starts_with("\xEF\xBB\xBF")) FPos = 3;
  NextToken();
}

void TParser::Error(const String& Message) const { throw EParserError(Format("%s on line %d", Message, FTokenLine)); }

// Line breaks are counted only here. That is enough because no other scanner steps over one: a
// quoted string that meets a line break is an error.
void TParser::SkipBlanks() {
  while (!AtEnd()) {
    char c = Current();
    if (c == '\n')
      ++FLine;
    else if (c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v')
      return;
    ++FPos;
  }
}

// Moves the position past blanks but leaves the token fields alone, so the current token stays
// valid. The next NextToken would have skipped the same blanks.
char TParser::PeekChar() {
  SkipBlanks();
  return AtEnd() ? '\0' : Current();
}

TParser::TToken TParser::NextToken() {
  SkipBlanks();
  FTokenLine = FLine;
  FTokenString.clear();
  FTokenText.clear();
  if (AtEnd()) return FToken = toEOF;
  char c = Current();
  if (IsIdentStart(c)) {
    std::size_t start = FPos;
    while (!AtEnd() && IsIdentChar(Current())) ++FPos;
    FTokenString.assign(FText, start, FPos - start);
    return FToken = toSymbol;
  }
  if (c == '\'' || c == '#') {
    ReadString();
    return FToken = toString;
  }
  // A sign belongs to the number only if a digit or $ follows directly: "-5" is one integer, while
  // "- 5" is the character '-' and then the integer 5.
  if (IsDigit(c) || c == '$' ||
      ((c == '-' || c == '+') && FPos + 1 < FText.size() && (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$'))) {
    ReadNumber();
    return FToken;
  }
  ++FPos;
  FTokenChar = c;
  FTokenString = String(1, c);
  return FToken = toChar;
}

// Joins quoted runs and character codes that touch each other: 'It''s'#33 gives the characters of
// It's followed by code 33. A blank ends the string, so a caller has to join pieces that are
// further apart.
void TParser::ReadString() {
  while (!AtEnd()) {
    char c = Current();
    if (c == '\'') {
      ++FPos;
      for (;;) {
        if (AtEnd() || Current() == '\n' || Current() == '\r') Error("Unterminated string");
        if (Current() == '\'') {
          if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
            FTokenText.push_back('\'');
            FPos += 2;
            continue;
          }
          ++FPos;
          break;
        }
        // Without the cast, a byte above 127 would be sign-extended where char is signed and leave
        // the range 0 .. 255.
        FTokenText.push_back(static_cast<unsigned char>(Current()));
        ++FPos;
      }
    } else if (c == '#') {
      ++FPos;
      char32_t code = 0;
      bool hex = !AtEnd() && Current() == '$';
      if (hex) ++FPos;
      std::size_t start = FPos;
      while (!AtEnd() && (hex ? IsHexDigit(Current()) : IsDigit(Current()))) {
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(HexValue(Current()));
        // Tested after each digit, so the code cannot wrap around in 32 bits however many digits
        // follow.
        if (code > 0x10FFFF) Error("Character code out of range");
        ++FPos;
      }
      if (FPos == start) Error("Character code expected after #");
      FTokenText.push_back(code);
    } else {
      return;
    }
  }
}

// Leaves the token kind, its text and its value set: FTokenInt for integers, FTokenFloat and
// FFloatType for floats.
void TParser::ReadNumber() {
  std::size_t start = FPos;
  if (Current() == '-' || Current() == '+') ++FPos;
  if (!AtEnd() && Current() == '$') {
    ++FPos;
    std::uint64_t value = 0;
    std::size_t digits = FPos;
    while (!AtEnd() && IsHexDigit(Current())) {
      // Sixteen hexadecimal digits fill the 64 bits; leading zeros count towards the limit.
      if (FPos - digits >= 16) Error("Number out of range");
      value = value * 16 + static_cast<std::uint64_t>(HexValue(Current()));
      ++FPos;
    }
    if (FPos == digits) Error("Hexadecimal digits expected");
    FTokenString = FText.substr(start, FPos - start);
    FTokenInt = static_cast<Int64>(value);
    // Negated as an unsigned value, where wrapping is defined: -$10 becomes -16. Without a sign,
    // sixteen F digits become -1.
    if (FText[start] == '-') FTokenInt = static_cast<Int64>(0 - value);
    FToken = toInteger;
    return;
  }
  bool is_float = false;
  while (!AtEnd() && IsDigit(Current())) ++FPos;
  // The point needs a digit after it, so "1." is the integer 1 followed by the character '.'.
  if (!AtEnd() && Current() == '.' && FPos + 1 < FText.size() && IsDigit(FText[FPos + 1])) {
    is_float = true;
    ++FPos;
    while (!AtEnd() && IsDigit(Current())) ++FPos;
  }
  if (!AtEnd() && (Current() == 'e' || Current() == 'E')) {
    // The exponent is tentative. For "2e" the position returns to the 'e', and the check at the
    // end then rejects the number.
    std::size_t mark = FPos++;
    if (!AtEnd() && (Current() == '+' || Current() == '-')) ++FPos;
    if (!AtEnd() && IsDigit(Current())) {
      is_float = true;
      while (!AtEnd() && IsDigit(Current())) ++FPos;
    } else {
      FPos = mark;
    }
  }
  FTokenString = FText.substr(start, FPos - start);
  errno = 0;
  if (is_float) {
    // The text is in the fixed notation of form files whatever the locale: '.' is the point.
    FTokenFloat = std::strtold(FTokenString.c_str(), nullptr);
    FFloatType = 0;
    if (!AtEnd()) {
      char suffix = static_cast<char>(std::tolower(static_cast<unsigned char>(Current())));
      // The letter is a suffix only if the word ends there: 1.5s is a single, but in 1.5sx the 's'
      // stays unread and the number is refused below.
      if ((suffix == 's' || suffix == 'c' || suffix == 'd') &&
          (FPos + 1 >= FText.size() || !IsIdentChar(FText[FPos + 1]))) {
        FFloatType = suffix;
        ++FPos;
      }
    }
    FToken = toFloat;
  } else {
    FTokenInt = std::strtoll(FTokenString.c_str(), nullptr, 10);
    if (errno == ERANGE) Error("Number out of range");
    FToken = toInteger;
  }
  if (!AtEnd() && IsIdentChar(Current())) Error(Format("Invalid number %s%s", FTokenString, Current()));
}

bool TParser::TokenSymbolIs(const char* Symbol) const { return FToken == toSymbol && SameText(FTokenString, Symbol); }

void TParser::CheckToken(TToken Token) {
  if (FToken == Token) return;
  Error(Format("%s expected", TokenName(Token)));
}

void TParser::CheckChar(char C) {
  if (!IsChar(C)) Error(Format("'%s' expected", C));
}

void TParser::CheckTokenSymbol(const char* Symbol) {
  if (!TokenSymbolIs(Symbol)) Error(Format("'%s' expected", Symbol));
}

// Expects the position just behind the '{'. The first digit of a pair waits in pending, where -1
// means none: "4A" gives 4 * 16 + 10 = 74. Blanks and line breaks may stand anywhere, even inside
// a pair.
std::vector<Byte> TParser::HexToBinary() {
  std::vector<Byte> data;
  int pending = -1;
  for (;;) {
    SkipBlanks();
    // The token line follows the digits, so an error names the line of the bad character and not
    // that of the opening brace.
    FTokenLine = FLine;
    if (AtEnd()) Error("Unterminated binary value");
    char c = Current();
    ++FPos;
    if (c == '}') break;
    if (!IsHexDigit(c)) Error("Invalid binary value");
    if (pending < 0) {
      pending = HexValue(c);
    } else {
      data.push_back(static_cast<Byte>(pending * 16 + HexValue(c)));
      pending = -1;
    }
  }
  if (pending >= 0) Error("Invalid binary value: odd number of digits");
  FToken = toChar;
  FTokenChar = '}';
  FTokenString.assign(1, '}');
  return data;
}

}  // namespace vcl::detail
