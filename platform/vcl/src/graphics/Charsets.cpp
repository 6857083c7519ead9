// The names of the character sets, as form files store a font's Charset ("DEFAULT_CHARSET").
#include <vcl/Graphics.h>
#include <vcl/SysUtils.h>
#include <win/WinGdi.h>

namespace vcl {
namespace {

struct CharsetIdent {
  TFontCharset charset;
  const char* ident;
};

constexpr CharsetIdent kCharsets[] = {
    {win::ANSI_CHARSET, "ANSI_CHARSET"},
    {win::DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {win::SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {win::MAC_CHARSET, "MAC_CHARSET"},
    {win::SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {win::HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {win::JOHAB_CHARSET, "JOHAB_CHARSET"},
    {win::GB2312_CHARSET, "GB2312_CHARSET"},
    {win::CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {win::GREEK_CHARSET, "GREEK_CHARSET"},
    {win::TURKISH_CHARSET, "TURKISH_CHARSET"},
    {win::VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {win::HEBREW_CHARSET, "HEBREW_CHARSET"},
    {win::ARABIC_CHARSET, "ARABIC_CHARSET"},
    {win::BALTIC_CHARSET, "BALTIC_CHARSET"},
    {win::RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {win::THAI_CHARSET, "THAI_CHARSET"},
    {win::EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {win::OEM_CHARSET, "OEM_CHARSET"},
};

bool IdentToCharsetConst(const String& Ident, Longint& Int) {
  TFontCharset charset;
  if (!IdentToCharset(Ident, charset)) return false;
  Int = charset;
  return true;
}

bool CharsetConstToIdent(Longint Int, String& Ident) {
  return Int >= 0 && Int <= 255 && CharsetToIdent(static_cast<TFontCharset>(Int), Ident);
}

// Charset properties show their names from the start, whoever asks for the type first.
[[maybe_unused]] const TTypeInfo* const kCharsetType = TFontCharsetTypeInfo();

}  // namespace

const TTypeInfo* TFontCharsetTypeInfo() {
  static const TTypeInfo* info = [] {
    const TTypeInfo* type = IntegerTypeInfo("TFontCharset", 0, 255);
    RegisterIntegerConsts(type, &IdentToCharsetConst, &CharsetConstToIdent);
    return type;
  }();
  return info;
}

bool CharsetToIdent(TFontCharset Charset, String& Ident) {
  for (const CharsetIdent& c : kCharsets) {
    if (c.charset == Charset) {
      Ident = c.ident;
      return true;
    }
  }
  return false;
}

bool IdentToCharset(const String& Ident, TFontCharset& Charset) {
  for (const CharsetIdent& c : kCharsets) {
    if (SameText(Ident, c.ident)) {
      Charset = c.charset;
      return true;
    }
  }
  return false;
}

}  // namespace vcl
