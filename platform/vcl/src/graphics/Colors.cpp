#include <vcl/Graphics.h>
#include <vcl/SysUtils.h>
#include <win/WinUserDraw.h>

namespace vcl {
namespace {

struct ColorIdent {
  TColor color;
  const char* ident;
};

// The class library's order: the named RGB colours, then the system colours.
constexpr ColorIdent kColors[] = {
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

bool IdentToColorConst(const String& Ident, Longint& Int) {
  TColor color;
  if (!IdentToColor(Ident, color)) return false;
  Int = static_cast<Longint>(color);
  return true;
}

bool ColorConstToIdent(Longint Int, String& Ident) { return ColorToIdent(static_cast<TColor>(Int), Ident); }

// Colour properties show their identifiers from the start, whoever asks for the type first.
[[maybe_unused]] const TTypeInfo* const kColorType = TColorTypeInfo();

}  // namespace

const TTypeInfo* TColorTypeInfo() {
  static const TTypeInfo* info = [] {
    const TTypeInfo* type = IntegerTypeInfo("TColor", 0, 0xFFFFFFFF);
    RegisterIntegerConsts(type, &IdentToColorConst, &ColorConstToIdent);
    return type;
  }();
  return info;
}

TColor ColorToRGB(TColor Color) {
  if (Color & clSystemColor) return win::GetSysColor(static_cast<int>(Color & 0xFF));
  return Color;
}

bool ColorToIdent(TColor Color, String& Ident) {
  for (const ColorIdent& c : kColors) {
    if (c.color == Color) {
      Ident = c.ident;
      return true;
    }
  }
  return false;
}

bool IdentToColor(const String& Ident, TColor& Color) {
  for (const ColorIdent& c : kColors) {
    if (SameText(Ident, c.ident)) {
      Color = c.color;
      return true;
    }
  }
  return false;
}

String ColorToString(TColor Color) {
  String ident;
  if (ColorToIdent(Color, ident)) return ident;
  return String("$").append(IntToHex(Color, 8));
}

TColor StringToColor(const String& S) {
  TColor color;
  if (IdentToColor(S, color)) return color;
  return static_cast<TColor>(StrToInt(S));
}

}  // namespace vcl
