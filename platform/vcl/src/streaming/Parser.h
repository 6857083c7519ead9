#pragma once
// The tokens of a text form file: symbols (identifiers), strings joined from 'quoted' runs and
// #nn character codes, integers (decimal or $hex, with sign), floats (with an optional s, c or d
// suffix for single, currency and date values) and single characters. Errors are EParserError
// with the line they occur on.
#include <vector>

#include <vcl/Filer.h>
#include <vcl/Streams.h>
#include <vcl/System.h>

namespace vcl::detail {

class TParser {
 public:
  enum TToken { toEOF, toSymbol, toString, toInteger, toFloat, toChar };

  explicit TParser(TStream& Input);

  TToken Token() const { return FToken; }
  // The character of a toChar token.
  char TokenChar() const { return FTokenChar; }
  // The text of a symbol or a number.
  const String& TokenString() const { return FTokenString; }
  // The characters of a string: raw bytes are 0 .. 255, #nn codes may go beyond.
  const std::vector<char32_t>& TokenText() const { return FTokenText; }
  Int64 TokenInt() const { return FTokenInt; }
  // The line the current token starts on, from 1.
  int TokenLine() const { return FTokenLine; }
  long double TokenFloat() const { return FTokenFloat; }
  // 's', 'c', 'd', or 0 for a plain float.
  char FloatType() const { return FFloatType; }

  TToken NextToken();
  // The first character after the current token that is not blank; 0 at the end.
  char PeekChar();
  bool IsChar(char C) const { return FToken == toChar && FTokenChar == C; }
  bool TokenSymbolIs(const char* Symbol) const;
  void CheckToken(TToken Token);
  void CheckChar(char C);
  void CheckTokenSymbol(const char* Symbol);
  // After a '{' token: the hexadecimal digits up to the closing '}', which becomes the token.
  std::vector<Byte> HexToBinary();
  [[noreturn]] void Error(const String& Message) const;

 private:
  void SkipBlanks();
  void ReadNumber();
  void ReadString();
  bool AtEnd() const { return FPos >= FText.size(); }
  char Current() const { return FText[FPos]; }

  String FText;
  std::size_t FPos = 0;
  int FLine = 1;
  int FTokenLine = 1;
  TToken FToken = toEOF;
  char FTokenChar = 0;
  String FTokenString;
  std::vector<char32_t> FTokenText;
  Int64 FTokenInt = 0;
  long double FTokenFloat = 0;
  char FFloatType = 0;
};

}  // namespace vcl::detail
