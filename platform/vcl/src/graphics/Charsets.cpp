// The names of the character sets, as form files store a font's Charset ("DEFAULT_CHARSET").
#include <vcl/Graphics.h>
#include <vcl/SysUtils.h>
#include <win/WinGdi.h>

#include "core/NamedConsts.h"

namespace vcl {
namespace {

constexpr detail::NamedConst<TFontCharset> kCharsets[] = {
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

// Charset properties show their names from the start, whoever asks for the type first.
[[maybe_unused]] const TTypeInfo* const kCharsetType = TFontCharsetTypeInfo();

}  // namespace

const TTypeInfo* TFontCharsetTypeInfo() {
  static const TTypeInfo* info = detail::NamedIntegerTypeInfo<kCharsets>("TFontCharset");
  return info;
}

bool CharsetToIdent(TFontCharset Charset, String& Ident) { return detail::ConstToIdent(kCharsets, Charset, Ident); }

bool IdentToCharset(const String& Ident, TFontCharset& Charset) {
  return detail::IdentToConst(kCharsets, Ident, Charset);
}

}  // namespace vcl
