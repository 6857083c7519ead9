// Shortcuts and their texts.
#include <gtest/gtest.h>

#include <vcl/ShortCuts.h>
#include <vcl/SysUtils.h>

using namespace vcl;

namespace {

// Every key of the table, by code and name.
std::vector<std::pair<Word, String>> KeyTable() {
  std::vector<std::pair<Word, String>> keys = {{0x08, "BkSp"},  {0x09, "Tab"},   {0x0D, "Enter"},   {0x1B, "Esc"},
                                               {0x20, "Space"}, {0x21, "PgUp"},  {0x22, "PgDn"},    {0x23, "End"},
                                               {0x24, "Home"},  {0x25, "Left"},  {0x26, "Up"},      {0x27, "Right"},
                                               {0x28, "Down"},  {0x2D, "Ins"},   {0x2E, "Del"},     {0x6A, "Num *"},
                                               {0x6B, "Num +"}, {0x6D, "Num -"}, {0x6E, "Num Del"}, {0x6F, "Num /"}};
  // For digits and letters the key code equals the character code, so '0' is 0x30 and 'A' is 0x41.
  for (char c = '0'; c <= '9'; ++c) keys.push_back({static_cast<Word>(c), String(1, c)});
  for (char c = 'A'; c <= 'Z'; ++c) keys.push_back({static_cast<Word>(c), String(1, c)});
  // The numeric pad digits run from 0x60 to 0x69, apart from the digits of the main row.
  for (int i = 0; i < 10; ++i) keys.push_back({static_cast<Word>(0x60 + i), String("Num ").append(IntToStr(i))});
  // F1 is 0x70, so F24 comes out as 0x70 + 24 - 1 = 0x87.
  for (int i = 1; i <= 24; ++i) keys.push_back({static_cast<Word>(0x70 + i - 1), String("F").append(IntToStr(i))});
  return keys;
}

TEST(ShortCut, EveryKeyWithEveryModifierSurvivesTextAndBack) {
  // All eight combinations of three modifiers. The prefixes show the fixed order of the output:
  // Shift, then Ctrl, then Alt.
  const std::pair<TShiftState, const char*> modifiers[] = {
      {{}, ""},
      {{ssShift}, "Shift+"},
      {{ssCtrl}, "Ctrl+"},
      {{ssAlt}, "Alt+"},
      {{ssShift, ssCtrl}, "Shift+Ctrl+"},
      {{ssShift, ssAlt}, "Shift+Alt+"},
      {{ssCtrl, ssAlt}, "Ctrl+Alt+"},
      {{ssShift, ssCtrl, ssAlt}, "Shift+Ctrl+Alt+"},
  };
  // 90 keys times 8 modifier sets make 720 shortcuts, each taken to text, back from text, and
  // apart into key and modifiers.
  for (const auto& [key, name] : KeyTable()) {
    for (const auto& [shift, prefix] : modifiers) {
      TShortCut sc = ShortCut(key, shift);
      String text = ShortCutToText(sc);
      EXPECT_EQ(text, prefix + name);
      EXPECT_EQ(TextToShortCut(text), sc) << text;
      Word k;
      TShiftState s;
      ShortCutToKey(sc, k, s);
      EXPECT_EQ(k, key);
      EXPECT_EQ(s, shift);
    }
  }
}

TEST(ShortCut, Encoding) {
  // The low byte holds the key and high bits the modifiers: Shift 0x2000, Ctrl 0x4000, Alt 0x8000.
  // 'S' is 0x53, so Ctrl+S is 0x4000 + 0x53 = 0x4053.
  EXPECT_EQ(ShortCut('S', {ssCtrl}), 0x4053);
  EXPECT_EQ(ShortCut(0x70, {ssShift, ssCtrl}), 0x6070);
  EXPECT_EQ(ShortCut(0x08, {ssAlt}), 0x8008);
  EXPECT_EQ(ShortCut('A', {ssLeft, ssDouble}), 'A');  // mouse buttons are no modifiers
  // A key code above 0xFF gives no shortcut at all; it isn't cut down to 0xFF.
  EXPECT_EQ(ShortCut(0x1FF, {}), 0);
  EXPECT_EQ(ShortCutToText(0x4053), "Ctrl+S");
  EXPECT_EQ(ShortCutToText(0x6070), "Shift+Ctrl+F1");
  EXPECT_EQ(ShortCutToText(0x8008), "Alt+BkSp");
}

// Reading accepts any case and any order of modifiers: Alt+Ctrl+Del is 0x8000 + 0x4000 + 0x2E =
// 0xC02E. A plus sign can belong to the key name, as in "Num +", so splitting at every plus would
// break it. Text that isn't understood gives 0, the same as empty text.
TEST(ShortCut, ReadingText) {
  struct Case {
    const char* Text;
    TShortCut Value;
  } cases[] = {
      {"ctrl+s", 0x4053}, {"Alt+Ctrl+Del", 0xC02E}, {"Num +", 0x6B}, {"Ctrl+Num +", 0x406B}, {"", 0},
      {"Ctrl+", 0},       {"Ctrl+Foo", 0},          {"Meta+A", 0},   {"Ctrl S", 0},          {"F25", 0},
      {"Shift+Shift", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToShortCut(c.Text), c.Value) << c.Text;
}

TEST(ShortCut, KeysOutsideTheTableHaveNoText) {
  // The modifier doesn't show on its own: without a key name the whole text is empty, not "Ctrl+".
  for (Word key : {0x00, 0x10, 0x11, 0x5B, 0xBA, 0xFF}) EXPECT_EQ(ShortCutToText(ShortCut(key, {ssCtrl})), "") << key;
}

}  // namespace
