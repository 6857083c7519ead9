// Accelerator tables: creation, copying, and which key messages they turn into commands.
#include <gtest/gtest.h>
#include <win/Desktop.h>
#include <win/WinMenu.h>

#include <cstring>

#include "MenuOwner.h"

namespace menutest {
namespace {

using namespace win;

// Hands hand-built MSG structures to TranslateAcceleratorA and checks two results apart: the
// return value, which says whether the message was taken, and the WM_COMMAND messages the owner
// window logged. The fixture gives each test a new window and a new four-entry table, and frees
// the table in TearDown. A key message does not say whether Ctrl is held, so modifiers are pressed
// through xev and pumped before the call.
constexpr LPARAM kAltDown = 0x20000000;

class Accelerators : public testing::Test {
 protected:
  void TearDown() override { DestroyAcceleratorTable(table); }
  MenuOwner owner;
  ACCEL entries[4] = {
      {FVIRTKEY | FNOINVERT, VK_F5, 101}, {FVIRTKEY | FCONTROL, 'S', 102}, {FVIRTKEY | FALT, 'X', 103}, {0, 'a', 104}};
  HACCEL table = CreateAcceleratorTableA(entries, 4);
};

TEST_F(Accelerators, CopyGivesBackTheRecords) {
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 4);
  ACCEL copy[3];
  // The third record is a guard: filled with 0xCD bytes, its cmd must still read 0xCDCD after a
  // copy of two.
  std::memset(copy, 0xCD, sizeof copy);
  ASSERT_EQ(CopyAcceleratorTableA(table, copy, 2), 2);
  EXPECT_EQ(copy[1].fVirt, FVIRTKEY | FCONTROL);
  EXPECT_EQ(copy[1].key, 'S');
  EXPECT_EQ(copy[1].cmd, 102);
  EXPECT_EQ(copy[2].cmd, 0xCDCD) << "only as many as asked for";
  EXPECT_EQ(CreateAcceleratorTableA(entries, 0), nullptr);
}

TEST_F(Accelerators, KeyMessagesTranslate) {
  struct Case {
    UINT message;
    WPARAM key;
    LPARAM lParam;
    int held;     // a modifier held down for the message, as for a real press, or 0
    int command;  // 0: no match
  };
  const Case cases[] = {
      {WM_KEYDOWN, VK_F5, 1, 0, 101},
      {WM_KEYUP, VK_F5, 1, 0, 0},  // only presses
      {WM_KEYDOWN, 'S', 1, VK_CONTROL, 102},
      {WM_KEYDOWN, 'S', 1, 0, 0},  // Ctrl is part of the entry
      {WM_SYSKEYDOWN, 'X', 1 | kAltDown, VK_MENU, 103},
      {WM_KEYDOWN, 'X', 1, 0, 0},
      {WM_CHAR, 'a', 1, 0, 104},  // a character entry
      {WM_CHAR, 'A', 1, 0, 0},
      {WM_KEYDOWN, VK_F5, 1, VK_CONTROL, 0},  // an extra Ctrl does not match
  };
  for (const Case& c : cases) {
    if (c.held) {
      xev::KeyDown(c.held);
      xev::PumpUntilIdle();
    }
    // Cleared after the modifier was pumped, so whatever that press logged does not count as an
    // answer to msg.
    owner.ClearLog();
    MSG msg{owner.hwnd(), c.message, c.key, c.lParam, 0, {0, 0}};
    const int translated = TranslateAcceleratorA(owner.hwnd(), table, &msg);
    SCOPED_TRACE(testing::Message() << "message " << c.message << " key " << c.key);
    EXPECT_EQ(translated, c.command ? 1 : 0);
    const auto commands = owner.Only(WM_COMMAND);
    if (c.command) {
      ASSERT_EQ(commands.size(), 1u);
      // The high word 1 marks an accelerator, where a menu choice has 0: command 101 gives
      // 0x00010065.
      EXPECT_EQ(commands[0].wParam, MAKEWPARAM(static_cast<WORD>(c.command), 1)) << "sent as from an accelerator";
    } else {
      EXPECT_TRUE(commands.empty());
    }
    // Released before the next row: the Ctrl of the first 'S' row would otherwise make the second
    // one match.
    if (c.held) {
      xev::KeyUp(c.held);
      xev::PumpUntilIdle();
    }
  }
}

TEST_F(Accelerators, DisabledMenuCommandsAreTakenButNotSent) {
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_STRING | MF_GRAYED, 101, "Refresh");
  SetMenu(owner.hwnd(), bar);
  MSG msg{owner.hwnd(), WM_KEYDOWN, VK_F5, 1, 0, {0, 0}};
  // Returns 1 although nothing is sent: F5 and the grayed entry share id 101, so the key is used
  // up without a command.
  EXPECT_EQ(TranslateAcceleratorA(owner.hwnd(), table, &msg), 1);
  EXPECT_TRUE(owner.Only(WM_COMMAND).empty());
  SetMenu(owner.hwnd(), nullptr);
  DestroyMenu(bar);
}

TEST_F(Accelerators, SystemMenuCommandsBecomeSysCommands) {
  ACCEL close{FVIRTKEY | FALT, VK_F4, static_cast<WORD>(SC_CLOSE)};
  HACCEL closeTable = CreateAcceleratorTableA(&close, 1);
  GetSystemMenu(owner.hwnd(), FALSE);
  HWND hwnd = owner.hwnd();
  xev::KeyDown(VK_MENU);  // Alt is held, as for a real Alt+F4
  xev::PumpUntilIdle();
  // Bit 29 of lParam, kAltDown, says that Alt was down; the 1 beside it is the repeat count.
  MSG msg{hwnd, WM_SYSKEYDOWN, VK_F4, 1 | kAltDown, 0, {0, 0}};
  EXPECT_EQ(TranslateAcceleratorA(hwnd, closeTable, &msg), 1);
  EXPECT_FALSE(IsWindow(hwnd)) << "WM_SYSCOMMAND SC_CLOSE closed the window";
  DestroyAcceleratorTable(closeTable);
}

TEST_F(Accelerators, InvalidTablesFailCleanly) {
  HACCEL stale = CreateAcceleratorTableA(entries, 1);
  ASSERT_TRUE(DestroyAcceleratorTable(stale));
  EXPECT_FALSE(DestroyAcceleratorTable(stale));
  EXPECT_EQ(CopyAcceleratorTableA(stale, nullptr, 0), 0);
  // F5 matches the first entry, so each 0 below comes from the dead table or the null window and
  // not from an unmatched key.
  MSG msg{owner.hwnd(), WM_KEYDOWN, VK_F5, 1, 0, {0, 0}};
  EXPECT_EQ(TranslateAcceleratorA(owner.hwnd(), stale, &msg), 0);
  EXPECT_EQ(TranslateAcceleratorA(nullptr, table, &msg), 0);
}

TEST_F(Accelerators, NullArraysAndMessagesAreRefused) {
  EXPECT_EQ(CreateAcceleratorTableA(nullptr, 3), nullptr);
  EXPECT_EQ(TranslateAcceleratorA(owner.hwnd(), table, nullptr), 0);
}

}  // namespace
}  // namespace menutest
