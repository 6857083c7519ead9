// Format, conversions and the text helpers.
#include <gtest/gtest.h>

#include <vcl/SysUtils.h>

using namespace vcl;

namespace {

TEST(Format, Patterns) {
  EXPECT_EQ(Format("List index out of bounds (%d)", -1), "List index out of bounds (-1)");
  EXPECT_EQ(Format("%s needs %s", String("TXEVFormMenu"), "a window"), "TXEVFormMenu needs a window");
  // Hex digits come out in upper case for both %x and %X, and a precision pads with zeros, so 0x1F
  // under %.4x is 001F.
  EXPECT_EQ(Format("%x|%.4x|%X", 255, 0x1F, 0xB015u), "FF|001F|B015");
  // A negative number is shown as its 32-bit two's complement pattern.
  EXPECT_EQ(Format("%x", -1), "FFFFFFFF");
  EXPECT_EQ(Format("100%%"), "100%");
  // Width pads with blanks, on the right after a minus sign. Precision means least digits for a
  // number but most characters for a string.
  EXPECT_EQ(Format("[%5d|%-5d|%.3d|%.2s]", 42, 42, 7, "abc"), "[   42|42   |007|ab]");
  EXPECT_EQ(Format("%u", 4000000000u), "4000000000");
  EXPECT_EQ(Format("%s", 'c'), "c");
}

TEST(Format, BadFormatsRaiseConvertError) {
  // The argument's type must fit the letter; nothing is converted. A missing argument, an unknown
  // letter and a lone percent sign at the end raise too.
  EXPECT_THROW(Format("%d", "text"), EConvertError);
  EXPECT_THROW(Format("%s", 1), EConvertError);
  EXPECT_THROW(Format("%d"), EConvertError);
  EXPECT_THROW(Format("%q", 1), EConvertError);
  EXPECT_THROW(Format("50%", 1), EConvertError);
}

TEST(SysUtils, IntegerConversion) {
  struct Case {
    const char* Text;
    // Leading blanks are skipped, but a trailing one is an error. Hex may use all 32 bits, so
    // $FFFFFFFF wraps to -1, while decimal 2147483648 is refused as too large.
    Integer Value;
  } good[] = {{"0", 0},
              {"-17", -17},
              {"  +5", 5},
              {"$FF", 255},
              {"0x10", 16},
              {"$FFFFFFFF", -1},
              {"2147483647", 2147483647},
              {"-2147483648", -2147483647 - 1}};
  for (const Case& c : good) EXPECT_EQ(StrToInt(c.Text), c.Value) << c.Text;
  for (const char* bad : {"", "-", "12a", "1 ", "2147483648", "$", "0x"}) {
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    // The same texts that make StrToInt raise give the caller's default here, without an
    // exception.
    EXPECT_EQ(StrToIntDef(bad, 9), 9);
  }
  try {
    StrToInt("x");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' is not a valid integer value");
  }
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToHex(0xB015, 8), "0000B015");
}

TEST(SysUtils, CaseTouchesAsciiLettersOnly) {
  // Bytes from 0x80 up stay as they are, whatever letter a code page gives them.
  EXPECT_EQ(LowerCase("Ab\xC4Z1_"), "ab\xC4z1_");
  EXPECT_EQ(UpperCase("ab\xE4z"), "AB\xE4Z");
  EXPECT_TRUE(SameText("TXEVMenuItem", "txevmenuitem"));
  EXPECT_FALSE(SameText("a", "ab"));
  // Case is dropped before comparing, so c against d decides. Compared as raw bytes, 'a' would
  // come after 'A' and the sign would turn.
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_GT(CompareText("b", "A"), 0);
  EXPECT_EQ(CompareText("Same", "sAME"), 0);
}

TEST(SysUtils, Hints) {
  // The text is split at the first bar only, so "a|b|c" leaves "b|c" as the long part. Without a
  // bar both parts are the whole text.
  struct Case {
    const char* Hint;
    const char* Short;
    const char* Long;
  } cases[] = {{"Open|Opens a file", "Open", "Opens a file"},
               {"Only one", "Only one", "Only one"},
               {"|Long only", "", "Long only"},
               {"Short|", "Short", ""},
               {"a|b|c", "a", "b|c"},
               {"", "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetShortHint(c.Hint), c.Short) << c.Hint;
    EXPECT_EQ(GetLongHint(c.Hint), c.Long) << c.Hint;
  }
}

// A name starts with a letter or underscore and goes on with letters, digits or underscores. A
// dotted path is not one identifier.
TEST(SysUtils, Identifiers) {
  for (const char* good : {"A", "_x", "Item1", "XEV_Menu"}) EXPECT_TRUE(IsValidIdent(good)) << good;
  for (const char* bad : {"", "1A", "a b", "a-b", "a.b"}) EXPECT_FALSE(IsValidIdent(bad)) << bad;
}

}  // namespace
