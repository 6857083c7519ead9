/*
 * Converts colours between their numeric value, their identifier and an RGB value that GDI
 * accepts. One table of value and name pairs serves both lookup directions and the type
 * information. The string functions try that table first and fall back to a number.
 */
#include <vcl/Graphics.h>
#include <vcl/SysUtils.h>
#include <win/WinUserDraw.h>

#include "core/NamedConsts.h"

namespace vcl {
namespace {

// The class library's order: the named RGB colours, then the system colours.
constexpr detail::NamedConst<TColor> kColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
};

// Colour properties show their identifiers from the start, whoever asks for the type first.
[[maybe_unused]] const TTypeInfo* const kColorType = TColorTypeInfo();

}  // namespace

const TTypeInfo* TColorTypeInfo() {
  // The function-local static is built on the first call, so kColorType's initialiser above can
  // already use it during start-up, and later callers get the same pointer.
  static const TTypeInfo* info = detail::NamedIntegerTypeInfo<kColors>("TColor");
  return info;
}

TColor ColorToRGB(TColor Color) {
  // A system colour carries flag bits and keeps its index in the low byte. It is looked up on each
  // call, so the result follows the current system colours.
  if (Color & clSystemColor) return win::GetSysColor(static_cast<int>(Color & 0xFF));
  return Color;
}

bool ColorToIdent(TColor Color, String& Ident) { return detail::ConstToIdent(kColors, Color, Ident); }

bool IdentToColor(const String& Ident, TColor& Color) { return detail::IdentToConst(kColors, Ident, Color); }

String ColorToString(TColor Color) {
  String ident;
  if (ColorToIdent(Color, ident)) return ident;
  // Eight hex digits hold the whole value, flag bits included: 0x00123456 becomes "$00123456",
  // which StringToColor hands to StrToInt when no identifier matches.
  return String("$").append(IntToHex(Color, 8));
}

TColor StringToColor(const String& S) {
  TColor color;
  if (IdentToColor(S, color)) return color;
  return static_cast<TColor>(StrToInt(S));
}

}  // namespace vcl
