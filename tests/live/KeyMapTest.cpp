// The live back end's key map: X key symbols to the virtual keys of a US keyboard, and the
// characters of symbols that no key of that layout types.
#include <gtest/gtest.h>
#include <win/WinUser.h>

#include "../../platform/live/src/KeyMap.h"

using namespace win;
using win::live::CharacterOfKeysym;
using win::live::VirtualKeyOfKeysym;

namespace {

struct KeyCase {
  std::uint32_t keysym;
  // Zero means that no key of the layout gives the symbol, as in the table's last two rows.
  int vk;
};

TEST(LiveKeyMap, KeysymsGiveTheVirtualKeysOfAUsKeyboard) {
  // Several symbols may share one virtual key: Return and the keypad's Enter (0xFF8D) both give
  // VK_RETURN, and 0xFE20, which X sends for Tab with Shift held, still gives VK_TAB. Function
  // keys run in step: 0xFFC7 is 0xFFBE + 9, so it must give VK_F1 + 9, which is VK_F10.
  const KeyCase cases[] = {{'a', 'A'},           {'Z', 'Z'},
                           {'7', '7'},           {0xFF0D, VK_RETURN},
                           {0xFF8D, VK_RETURN},  {0xFF1B, VK_ESCAPE},
                           {0xFF09, VK_TAB},     {0xFE20, VK_TAB},
                           {0xFF54, VK_DOWN},    {0xFF52, VK_UP},
                           {0xFF55, VK_PRIOR},   {0xFFFF, VK_DELETE},
                           {0xFFBE, VK_F1},      {0xFFC7, VK_F10},
                           {0xFFC9, VK_F12},     {0xFFE1, VK_SHIFT},
                           {0xFFE4, VK_CONTROL}, {0xFFE9, VK_MENU},
                           {0xFFEA, VK_MENU},    {0xFF67, VK_APPS},
                           {' ', VK_SPACE},      {'-', VK_OEM_MINUS},
                           {'=', VK_OEM_PLUS},   {';', VK_OEM_1},
                           {'/', VK_OEM_2},      {'`', VK_OEM_3},
                           {'[', VK_OEM_4},      {'\\', VK_OEM_5},
                           {']', VK_OEM_6},      {'\'', VK_OEM_7},
                           {0xFFB5, VK_NUMPAD5}, {0xFFAB, VK_ADD},
                           {0xFFE5, VK_CAPITAL}, {0x00E9, 0} /* é: no key */,
                           {0xFE03, 0} /* ISO_Level3_Shift */};
  // EXPECT lets the loop go on after a mismatch, so one run reports each wrong row, with its
  // symbol in hex as in the table.
  for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyOfKeysym(c.keysym), c.vk) << std::hex << c.keysym;
}

TEST(LiveKeyMap, LatinOneSymbolsAreTheirCharacters) {
  EXPECT_EQ(CharacterOfKeysym('e'), 'e');
  EXPECT_EQ(CharacterOfKeysym(0x00E9), 0xE9);
  // Unicode symbols are 0x01000000 plus the code point: taking that off leaves 0xE9 here, but
  // 0x416 in the next case, above Latin-1's last code, 0xFF.
  EXPECT_EQ(CharacterOfKeysym(0x010000E9), 0xE9) << "the Unicode form of the same symbol";
  EXPECT_EQ(CharacterOfKeysym(0x01000416), -1) << "a Cyrillic letter: not Latin-1";
  EXPECT_EQ(CharacterOfKeysym(0xFF0D), -1) << "Return types through its virtual key";
  // 0x7F is a control code, just past the last printable ASCII character, 0x7E.
  EXPECT_EQ(CharacterOfKeysym(0x007F), -1);
}

}  // namespace
