/*
 * Checks how colour values turn into RGB values, into identifiers or hexadecimal text, and back
 * again. System colours are compared with what GetSysColor reports, while plain colours must come
 * through unchanged. The last test reaches the same identifier conversion through the type
 * information of a font's Color property, the way code that knows a property only by its name
 * would.
 */
#include <gtest/gtest.h>
#include <vcl/Graphics.h>
#include <vcl/TypInfo.h>
#include <win/WinUserDraw.h>

namespace vcl {
namespace {

TEST(Color, ColorToRGBResolvesSystemColoursAndKeepsTheRest) {
  struct Case {
    TColor color;
    int index;
  } system[] = {{clMenu, win::COLOR_MENU},
                {clMenuText, win::COLOR_MENUTEXT},
                {clHighlight, win::COLOR_HIGHLIGHT},
                {clHighlightText, win::COLOR_HIGHLIGHTTEXT},
                {clBtnShadow, win::COLOR_BTNSHADOW},
                {clBtnHighlight, win::COLOR_BTNHIGHLIGHT},
                {clWindowText, win::COLOR_WINDOWTEXT},
                {clInfoBk, win::COLOR_INFOBK}};
  for (const Case& c : system) EXPECT_EQ(ColorToRGB(c.color), win::GetSysColor(c.index)) << std::hex << c.color;
  EXPECT_EQ(ColorToRGB(clMenu), 0xC0C0C0u);
  // The low byte of a colour is red and the third byte is blue, so 0x800000 is a dark blue, not a
  // dark red.
  EXPECT_EQ(ColorToRGB(clHighlight), 0x800000u);
  for (TColor plain : {clNavy, clBlue, clBlack, TColor{0x123456}, clNone}) EXPECT_EQ(ColorToRGB(plain), plain);
}

TEST(Color, IdentifiersConvertBothWays) {
  struct Case {
    TColor color;
    const char* ident;
  } cases[] = {
      {clNavy, "clNavy"},     {clMenu, "clMenu"},   {clNone, "clNone"},      {clBtnHighlight, "clBtnHighlight"},
      {clInfoBk, "clInfoBk"}, {clWhite, "clWhite"}, {clDefault, "clDefault"}};
  for (const Case& c : cases) {
    String ident;
    EXPECT_TRUE(ColorToIdent(c.color, ident));
    EXPECT_EQ(ident, c.ident);
    TColor color = 0;
    EXPECT_TRUE(IdentToColor(c.ident, color));
    EXPECT_EQ(color, c.color);
  }
  // Lookup of an identifier ignores case, and a name that is not known is reported by the result,
  // not by an exception.
  TColor color = 7;
  EXPECT_TRUE(IdentToColor("CLNAVY", color));
  EXPECT_FALSE(IdentToColor("clPlaid", color));
  String ident;
  EXPECT_FALSE(ColorToIdent(0x123456, ident));
  // A colour without an identifier is written as a dollar sign and eight hexadecimal digits, a
  // form StringToColor reads back to the same value.
  EXPECT_EQ(ColorToString(0x123456), "$00123456");
  EXPECT_EQ(StringToColor("$00123456"), 0x123456u);
  EXPECT_EQ(StringToColor("clRed"), clRed);
  // The text is neither a known identifier nor a number; unlike IdentToColor, this function raises
  // an exception then.
  EXPECT_THROW(StringToColor("red"), EConvertError);
}

TEST(Color, ColourPropertiesPublishTheirIdentifiers) {
  const TPropInfo* info = GetPropInfo(TFont::ClassInfo(), "Color");
  ASSERT_NE(info, nullptr);
  // The converters are found by the type of the property, not by its name, so both must be
  // registered for the colour type itself.
  TIntToIdent toIdent = FindIntToIdent(info->PropType());
  TIdentToInt toInt = FindIdentToInt(info->PropType());
  ASSERT_NE(toIdent, nullptr);
  ASSERT_NE(toInt, nullptr);
  String ident;
  EXPECT_TRUE(toIdent(static_cast<Longint>(clWindowText), ident));
  EXPECT_EQ(ident, "clWindowText");
  TFont font;
  SetOrdProp(&font, "Color", clHighlight);
  EXPECT_EQ(font.Color(), clHighlight);
  EXPECT_EQ(GetOrdProp(&font, "Color"), static_cast<Int64>(clHighlight));
  // A set property is read and written as a list of names separated by commas; the empty set gives
  // empty text.
  EXPECT_EQ(GetSetProp(&font, "Style"), "");
  SetSetProp(&font, "Style", "fsBold,fsItalic");
  EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsItalic}));
}

}  // namespace
}  // namespace vcl
