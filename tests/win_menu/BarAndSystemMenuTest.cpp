// Menu bars and system menus: layout in the frame, tracking by mouse and keyboard, and the
// commands they send.
#include <gtest/gtest.h>
#include <win/Desktop.h>
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include <string>

#include "MenuOwner.h"

namespace menutest {
namespace {

using namespace win;

// Plays mouse and keyboard input into menus and checks the messages the owner window logged
// meanwhile. Input is queued first and runs in PumpUntilIdle or in a tracking call; a test that
// needs an open popup's position sets owner.onIdle, which runs while the menu waits for input.
// MakeBar builds the bar that the BarOwner fixtures attach, and ExpectChoices runs tables of
// scripts against it. The fixtures have no TearDown, so a bar that still lives at a test's end is
// destroyed there by hand.
constexpr UINT kOpen = 11, kExit = 12, kCopy = 21;

// "&File" > ("&Open", "E&xit"), "&Edit" > ("&Copy").
HMENU MakeBar() {
  HMENU file = CreatePopupMenu(), edit = CreatePopupMenu(), bar = CreateMenu();
  AppendMenuA(file, MF_STRING, kOpen, "&Open");
  AppendMenuA(file, MF_STRING, kExit, "E&xit");
  AppendMenuA(edit, MF_STRING, kCopy, "&Copy");
  // With MF_POPUP the id argument carries the submenu's handle. The bar owns both submenus from
  // here on, so destroying the bar is enough.
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
  return bar;
}

// A menu bar takes its rows from the client area, so changes of this height measure how tall the
// bar is.
int ClientHeight(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r.bottom - r.top;
}

std::vector<UINT> Commands(const MenuOwner& owner, UINT msg) {
  std::vector<UINT> ids;
  for (const Message& m : owner.Only(msg)) ids.push_back(LOWORD(m.wParam));
  return ids;
}

// The style decides whether the system menu is a further stop beside the bar's entries:
// WS_OVERLAPPEDWINDOW includes WS_SYSMENU, the second alias leaves it out.
template <DWORD Style>
class BarOwner : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetMenu(owner.hwnd(), bar));
    // Painted before the log is cleared, so the messages of attaching and first drawing do not
    // reach the tests.
    UpdateWindow(owner.hwnd());
    owner.ClearLog();
  }
  MenuOwner owner{Style};
  HMENU bar = MakeBar();
};
using MenuBar = BarOwner<WS_OVERLAPPEDWINDOW>;
using BarWithoutSystemMenu = BarOwner<WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME>;

// Input scripts and what the owner's menus chose from them: the bar's WM_COMMANDs, and the
// WM_SYSCOMMANDs of system menu entries (not those that start a menu).
struct Choice {
  const char* script;
  std::vector<UINT> commands;
  // Empty by default, and still compared: a row without it demands that no system menu entry was
  // chosen.
  std::vector<UINT> systemCommands = {};
};

void ExpectChoices(MenuOwner& owner, const std::vector<Choice>& cases) {
  for (const Choice& c : cases) {
    owner.ClearLog();
    std::string error;
    // A script that does not parse ends only this helper, as ASSERT returns from the function it
    // stands in; the caller still gets to destroy its bar.
    ASSERT_TRUE(xev::QueueInputScript(c.script, &error)) << error;
    xev::PumpUntilIdle();
    EXPECT_EQ(Commands(owner, WM_COMMAND), c.commands) << c.script;
    std::vector<UINT> chosen;
    // Windows uses the low four bits of a WM_SYSCOMMAND id itself, so they are masked for the
    // comparison: 0xF095 counts as SC_MOUSEMENU, 0xF090.
    for (UINT id : Commands(owner, WM_SYSCOMMAND))
      if ((id & 0xFFF0) != SC_KEYMENU && (id & 0xFFF0) != SC_MOUSEMENU) chosen.push_back(id);
    EXPECT_EQ(chosen, c.systemCommands) << c.script;
  }
}

TEST_F(MenuBar, TakesOneRowOfTheFrame) {
  EXPECT_EQ(GetMenu(owner.hwnd()), bar);
  const int withBar = ClientHeight(owner.hwnd());
  ASSERT_TRUE(SetMenu(owner.hwnd(), nullptr));
  EXPECT_EQ(ClientHeight(owner.hwnd()) - withBar, GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(GetMenu(owner.hwnd()), nullptr);
  EXPECT_TRUE(IsMenu(bar)) << "SetMenu does not destroy the menu it replaces";
  DestroyMenu(bar);
}

TEST_F(MenuBar, WrapsToMoreRowsWhenNarrow) {
  const int oneRow = ClientHeight(owner.hwnd());
  // MakeBar left two entries, so twelve more make 14 and the last position is 13.
  for (int i = 0; i < 12; ++i) AppendMenuA(bar, MF_STRING, 100 + i, "Entry");
  DrawMenuBar(owner.hwnd());
  RECT first{}, last{};
  ASSERT_TRUE(GetMenuItemRect(owner.hwnd(), bar, 0, &first));
  ASSERT_TRUE(GetMenuItemRect(owner.hwnd(), bar, 13, &last));
  EXPECT_GE(last.top, first.bottom) << "the last entry is on a row below the first";
  EXPECT_LT(ClientHeight(owner.hwnd()), oneRow) << "the frame gave the rows room";
  DestroyMenu(bar);
}

TEST_F(MenuBar, ClickOpensTheEntrysSubmenu) {
  RECT edit{};
  ASSERT_TRUE(GetMenuItemRect(owner.hwnd(), bar, 1, &edit));
  xev::MoveMouse(edit.left + 3, edit.top + 3);
  xev::Click();
  // Where Copy lies is known only once the popup is open, so the second click is queued from
  // within the menu loop. Until then GetMenuItemRect fails and the callback waits for the next
  // idle.
  owner.onIdle = [&](HWND) {
    RECT copy{};
    if (!GetMenuItemRect(nullptr, GetSubMenu(bar, 1), 0, &copy)) return;
    EXPECT_GE(copy.top, edit.bottom) << "the popup drops below its bar entry";
    xev::MoveMouse(copy.left + 3, copy.top + 3);
    xev::Click();
    owner.onIdle = nullptr;
  };
  xev::PumpUntilIdle();
  EXPECT_EQ(Commands(owner, WM_SYSCOMMAND).at(0) & 0xFFF0, SC_MOUSEMENU) << "the press goes through WM_SYSCOMMAND";
  EXPECT_EQ(owner.Only(WM_ENTERMENULOOP).at(0).wParam, static_cast<WPARAM>(FALSE)) << "FALSE for the bar";
  EXPECT_EQ(owner.Only(WM_INITMENU).at(0).wParam, reinterpret_cast<WPARAM>(bar));
  const auto popups = owner.Only(WM_INITMENUPOPUP);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].wParam, reinterpret_cast<WPARAM>(GetSubMenu(bar, 1)));
  EXPECT_EQ(LOWORD(popups[0].lParam), 1);
  EXPECT_EQ(Commands(owner, WM_COMMAND), std::vector<UINT>{kCopy});
  DestroyMenu(bar);
}

TEST_F(MenuBar, KeyboardTablesChooseTheirEntries) {
  // Its low four bits are zero and it lies below 0xF000, as Windows asks of a program's own system
  // menu ids.
  constexpr UINT kDock = 0x1230;  // an entry of the owner's own in its system menu
  AppendMenuA(GetSystemMenu(owner.hwnd(), FALSE), MF_STRING, kDock, "&Dock");
  // Opening a popup by key selects its first entry. So F10 and Enter open File on Open, Down goes
  // on to Exit and Enter chooses 12. Alt, Left, Left goes from File over the system menu to Edit,
  // where Down opens the popup on Copy and Enter chooses 21.
  const std::vector<Choice> cases{
      {"key Alt+F\nkey X\n", {kExit}},                         // Alt+letter opens, the letter chooses
      {"key Alt\nkey Right\nkey Down\nkey Enter\n", {kCopy}},  // Alt selects the bar, Right moves
      {"key F10\nkey Enter\nkey Down\nkey Enter\n", {kExit}},
      {"key Alt+E\nkey Left\nkey Enter\n", {kOpen}},  // Left in a bar popup opens the previous one
      // The system menu sits between the last entry and the first: Left on the first
      // entry and Right on the last reach it, and Left and Right go on from it.
      {"key Alt\nkey Left\nkey Left\nkey Down\nkey Enter\n", {kCopy}},
      {"key F10\nkey Left\nkey Left\nkey Enter\nkey Enter\n", {kCopy}},
      {"key Alt\nkey Right\nkey Right\nkey Right\nkey Down\nkey Enter\n", {kOpen}},
      {"key Alt+F\nkey Left\nkey Right\nkey Enter\n", {kOpen}},  // popups stay open on the way
      {"key Alt+E\nkey Right\nkey Left\nkey Enter\n", {kCopy}},
      // Its entries send WM_SYSCOMMAND; the bar's, reached from it, WM_COMMAND.
      {"key Alt\nkey Left\nkey Enter\nkey D\n", {}, {kDock}},
      {"key Alt+Space\nkey Right\nkey Enter\n", {kOpen}},
      {"key Alt+Space\nkey Left\nkey Enter\n", {kCopy}},
      // Esc closes the open popup and leaves its entry selected.
      {"key Alt+Space\nkey Esc\nkey Right\nkey Down\nkey Enter\n", {kOpen}},
      {"key Alt+F\nkey Esc\nkey Esc\n", {}},
  };
  ExpectChoices(owner, cases);
  DestroyMenu(bar);
}

TEST_F(BarWithoutSystemMenu, LeftAndRightWrapFromOneEndToTheOther) {
  // One Left from File lands on Edit here, where the bar with a system menu needs two.
  const std::vector<Choice> cases{
      {"key Alt\nkey Left\nkey Down\nkey Enter\n", {kCopy}},
      {"key Alt\nkey Right\nkey Right\nkey Down\nkey Enter\n", {kOpen}},
      {"key Alt+F\nkey Left\nkey Enter\n", {kCopy}},
      {"key Alt+E\nkey Right\nkey Enter\n", {kOpen}},
  };
  ExpectChoices(owner, cases);
  DestroyMenu(bar);
}

// The system menu reached from the bar is reported as Windows reports it: highlighted alone,
// by its entry in a menu of one entry; opened, as the system menu, where Alt+Space opens it.
TEST_F(MenuBar, TheSystemMenuReachedFromTheBarIsFlaggedAndOpensBelowTheIcon) {
  const HMENU system = GetSystemMenu(owner.hwnd(), FALSE);
  RECT popup{}, altSpace{};
  // The menu a WM_MENUSELECT names lives while the menu is open: looked at then.
  int entries = 0;
  HMENU entrySubmenu = nullptr;
  // Each idle overwrites what the one before saw, so after the pump the variables describe the
  // last state. The popup rectangle is emptied first, or a closed menu would leave its old one
  // behind.
  owner.onIdle = [&](HWND menuWindow) {
    popup = {};
    if (menuWindow) GetWindowRect(menuWindow, &popup);
    const auto selects = owner.Only(WM_MENUSELECT);
    const HMENU named = selects.empty() ? nullptr : reinterpret_cast<HMENU>(selects.back().lParam);
    entries = GetMenuItemCount(named);
    entrySubmenu = GetSubMenu(named, 0);
  };
  ASSERT_TRUE(xev::QueueInputScript("key Alt+Space\n"));
  xev::PumpUntilIdle();
  altSpace = popup;
  // Two empty rectangles would compare equal below, so the reference must come from a real popup.
  ASSERT_GT(altSpace.right, altSpace.left);
  RECT file{};
  ASSERT_TRUE(GetMenuItemRect(owner.hwnd(), bar, 0, &file));
  // After a pause, so that the click is no double click with the one before.
  const std::string click =
      "wait 600\nmove " + std::to_string(file.left + 3) + " " + std::to_string(file.top + 3) + "\nclick\n";
  struct Case {
    std::string opening;
    bool popupOpen;  // the bar's popup is open when Left is pressed
  };
  const Case cases[] = {{"key Alt\n", false}, {"key F10\n", false}, {"key Alt+F\n", true}, {click, true}};
  // The last WM_MENUSELECT before the closing one.
  const auto lastSelection = [&] {
    auto selects = owner.Only(WM_MENUSELECT);
    // Of five logged selections, index 3 is the one meant. The check is an EXPECT because ASSERT
    // cannot be used in a lambda that returns a value, and the blank Message keeps a short log
    // from being indexed out of range.
    EXPECT_GE(selects.size(), 2u);
    return selects.size() >= 2 ? selects[selects.size() - 2] : Message{};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    owner.ClearLog();
    // The script ends with the menu still open; it is cancelled once the input runs out, which
    // logs the closing WM_MENUSELECT.
    ASSERT_TRUE(xev::QueueInputScript(c.opening + "key Left\n"));
    xev::PumpUntilIdle();
    const auto popups = owner.Only(WM_INITMENUPOPUP);
    if (c.popupOpen) {
      ASSERT_FALSE(popups.empty());
      EXPECT_EQ(popups.back().wParam, reinterpret_cast<WPARAM>(system));
      EXPECT_EQ(LOWORD(popups.back().lParam), 0);
      EXPECT_EQ(HIWORD(popups.back().lParam), TRUE) << "flagged as the system menu";
      EXPECT_EQ(popup.left, altSpace.left);
      EXPECT_EQ(popup.top, altSpace.top);
      const Message selected = lastSelection();
      EXPECT_EQ(reinterpret_cast<HMENU>(selected.lParam), system) << "its first entry highlighted";
      EXPECT_TRUE(HIWORD(selected.wParam) & MF_SYSMENU);
    } else {
      for (const Message& m : popups) EXPECT_NE(m.wParam, reinterpret_cast<WPARAM>(system)) << "only highlighted";
      const Message selected = lastSelection();
      // For an entry that opens a submenu the low word is its position, not an id.
      EXPECT_EQ(LOWORD(selected.wParam), 0);
      EXPECT_EQ(HIWORD(selected.wParam), MF_POPUP | MF_HILITE | MF_SYSMENU);
      EXPECT_EQ(entries, 1);
      EXPECT_EQ(entrySubmenu, system);
    }

    owner.ClearLog();
    ASSERT_TRUE(xev::QueueInputScript(c.opening + "key Left\nkey Right\n"));
    xev::PumpUntilIdle();
    const auto back = owner.Only(WM_INITMENUPOPUP);
    if (c.popupOpen) {
      ASSERT_FALSE(back.empty());
      EXPECT_EQ(back.back().wParam, reinterpret_cast<WPARAM>(GetSubMenu(bar, 0)));
      EXPECT_EQ(HIWORD(back.back().lParam), FALSE);
    }
    const Message selected = lastSelection();
    EXPECT_FALSE(HIWORD(selected.wParam) & MF_SYSMENU) << "back in the bar";
    // With the popup open the selection is an entry of File's submenu; with it closed, the File
    // entry in the bar itself.
    EXPECT_EQ(reinterpret_cast<HMENU>(selected.lParam), c.popupOpen ? GetSubMenu(bar, 0) : bar);
  }
  DestroyMenu(bar);
}

TEST_F(MenuBar, AClickOnAnEntryLeavesTheHighlightedSystemMenuForIt) {
  RECT edit{};
  ASSERT_TRUE(GetMenuItemRect(owner.hwnd(), bar, 1, &edit));
  ASSERT_TRUE(xev::QueueInputScript("key Alt\nkey Left\nmove " + std::to_string(edit.left + 3) + " " +
                                    std::to_string(edit.top + 3) + "\nclick\n"));
  owner.onIdle = [&](HWND) {
    RECT copy{};
    if (!GetMenuItemRect(nullptr, GetSubMenu(bar, 1), 0, &copy)) return;
    xev::MoveMouse(copy.left + 3, copy.top + 3);
    xev::Click();
    owner.onIdle = nullptr;
  };
  xev::PumpUntilIdle();
  EXPECT_EQ(Commands(owner, WM_COMMAND), std::vector<UINT>{kCopy});
  EXPECT_EQ(owner.Only(WM_ENTERMENULOOP).size(), 1u) << "in the same menu loop";
  DestroyMenu(bar);
}

// As on Windows, a window takes the menus it holds along when it is destroyed; a bar the
// program took back first stays its own.
TEST_F(MenuBar, DestroyingTheWindowDestroysItsBarAndSystemMenu) {
  // Read while the bar lives; afterwards it could no longer name its submenu.
  const HMENU file = GetSubMenu(bar, 0);
  const HMENU system = GetSystemMenu(owner.hwnd(), FALSE);
  HWND other = CreateWindowExA(0, "MenuTestOwner", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               nullptr, nullptr);
  HMENU kept = MakeBar();
  ASSERT_TRUE(SetMenu(other, kept));
  // Taken back before the window dies, so other holds no menu and kept has to be destroyed by hand
  // below.
  ASSERT_TRUE(SetMenu(other, nullptr));
  ASSERT_TRUE(DestroyWindow(owner.hwnd()));
  ASSERT_TRUE(DestroyWindow(other));
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(file)) << "with its submenus";
  EXPECT_FALSE(IsMenu(system));
  EXPECT_TRUE(IsMenu(kept));
  DestroyMenu(kept);
}

TEST_F(MenuBar, OwnerDrawnEntriesGetTheBarsHeightInWindowCoordinates) {
  ModifyMenuA(bar, 0, MF_BYPOSITION | MF_OWNERDRAW, 0, nullptr);
  // A height of 7 is less than a bar row, so a row sized by it would show.
  owner.measureAnswer = {40, 7};
  DrawMenuBar(owner.hwnd());
  UpdateWindow(owner.hwnd());
  const auto draws = owner.Only(WM_DRAWITEM);
  ASSERT_FALSE(draws.empty());
  RECT screen{}, window{};
  GetMenuItemRect(owner.hwnd(), bar, 0, &screen);
  GetWindowRect(owner.hwnd(), &window);
  // rcItem counts from the window's corner and GetMenuItemRect from the screen's, so the window's
  // origin is subtracted: screen 108 in a window at 100 is 8.
  const RECT& r = draws.back().draw.rcItem;
  EXPECT_EQ(r.left, screen.left - window.left);
  EXPECT_EQ(r.top, screen.top - window.top);
  EXPECT_EQ(r.right - r.left, screen.right - screen.left) << "the entry's own rectangle";
  EXPECT_GE(r.right - r.left, 40) << "the measured width, and the system's margins";
  RECT second{};
  GetMenuItemRect(owner.hwnd(), bar, 1, &second);
  EXPECT_EQ(r.bottom - r.top, second.bottom - second.top) << "measured 7, given the bar's height";
  EXPECT_GT(r.bottom - r.top, 7);
  DestroyMenu(bar);
}

class SystemMenu : public testing::Test {
 protected:
  // No WS_MAXIMIZEBOX and no WS_THICKFRAME: the greying test relies on both being absent.
  MenuOwner owner{WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX};
};

TEST_F(SystemMenu, TheCopyHoldsTheStandardCommands) {
  HMENU menu = GetSystemMenu(owner.hwnd(), FALSE);
  ASSERT_TRUE(IsMenu(menu));
  EXPECT_EQ(GetSystemMenu(owner.hwnd(), FALSE), menu) << "made once";
  struct Entry {
    UINT id;
    const char* text;
  };
  const Entry expected[] = {{SC_RESTORE, "&Restore"},    {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
                            {SC_MINIMIZE, "Mi&nimize"},  {SC_MAXIMIZE, "Ma&ximize"}, {0, ""},
                            {SC_CLOSE, "&Close\tAlt+F4"}};
  ASSERT_EQ(GetMenuItemCount(menu), 7);
  for (int i = 0; i < 7; ++i) {
    // Zeroed for each entry, so the separator compares as empty and not as the text before it.
    char text[32] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, expected[i].text);
    if (expected[i].id) {
      EXPECT_EQ(GetMenuItemID(menu, i), expected[i].id);
    }
  }
  EXPECT_EQ(GetMenuState(menu, 5, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetSystemMenu(owner.hwnd(), TRUE), nullptr);
  EXPECT_FALSE(IsMenu(menu)) << "reverting destroys the copy";
  EXPECT_EQ(GetSystemMenu(nullptr, FALSE), nullptr);
}

// The window keeps the copy it made: destroyed, it is not made anew, so a program that destroys
// it to get a fresh one has a dead system menu until it reverts.
TEST_F(SystemMenu, ADestroyedCopyStaysTheWindowsUntilItReverts) {
  HMENU menu = GetSystemMenu(owner.hwnd(), FALSE);
  ASSERT_TRUE(DestroyMenu(menu));
  // The same handle value comes back although it names no menu any more, as the -1 below shows.
  EXPECT_EQ(GetSystemMenu(owner.hwnd(), FALSE), menu);
  EXPECT_EQ(GetMenuItemCount(menu), -1);
  EXPECT_EQ(GetSystemMenu(owner.hwnd(), TRUE), nullptr);
  HMENU fresh = GetSystemMenu(owner.hwnd(), FALSE);
  EXPECT_TRUE(IsMenu(fresh));
  EXPECT_GT(GetMenuItemCount(fresh), 0);
}

TEST_F(SystemMenu, AltSpaceEndEnterClosesTheWindow) {
  ASSERT_TRUE(xev::QueueInputScript("key Alt+Space\nkey End\nkey Enter\n"));
  // Both handles are taken before the pump, because the window no longer exists after it.
  HWND hwnd = owner.hwnd();
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  xev::PumpUntilIdle();
  EXPECT_FALSE(IsWindow(hwnd)) << "SC_CLOSE reached DefWindowProcA";
  EXPECT_FALSE(IsMenu(menu)) << "the copy goes with its window";
  const auto syscommands = Commands(owner, WM_SYSCOMMAND);
  ASSERT_FALSE(syscommands.empty());
  // The last one counts, since opening the menu by keyboard sends a WM_SYSCOMMAND too.
  EXPECT_EQ(syscommands.back(), SC_CLOSE);
  const auto popups = owner.Only(WM_INITMENUPOPUP);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(HIWORD(popups[0].lParam), TRUE) << "flagged as the system menu";
}

TEST_F(SystemMenu, OpenedItGreysWhatTheWindowCannotDo) {
  HMENU menu = GetSystemMenu(owner.hwnd(), FALSE);
  // The entries are greyed as the menu opens and stay so after Esc closes it, so their states can
  // be read afterwards.
  ASSERT_TRUE(xev::QueueInputScript("key Alt+Space\nkey Esc\n"));
  xev::PumpUntilIdle();
  EXPECT_TRUE(GetMenuState(menu, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED) << "not maximized";
  EXPECT_TRUE(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED) << "no maximize box";
  EXPECT_TRUE(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED) << "no sizing frame";
  EXPECT_FALSE(GetMenuState(menu, SC_MINIMIZE, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(SystemMenu, PopupOfTheCopySendsSystemCommands) {
  // The package pops a form's system menu up itself; its entries still send WM_SYSCOMMAND.
  HMENU menu = GetSystemMenu(owner.hwnd(), FALSE);
  while (GetMenuItemCount(menu) > 0) RemoveMenu(menu, 0, MF_BYPOSITION);
  // The low four bits are not zero, so the check below also shows that the id arrives whole:
  // masked it would be 0x1230.
  AppendMenuA(menu, MF_STRING, 0x1234, "Own entry");
  // Queued first, because TrackPopupMenu runs its own loop and returns only when the menu has
  // closed. Down selects the sole entry, Enter chooses it.
  PressKeys({VK_DOWN, VK_RETURN});
  ASSERT_TRUE(TrackPopupMenu(menu, TPM_RIGHTBUTTON, 200, 200, 0, owner.hwnd(), nullptr)) << "error " << GetLastError();
  // The choice is posted, not sent, so it reaches the log only here.
  owner.DispatchPosted();
  EXPECT_EQ(Commands(owner, WM_SYSCOMMAND), std::vector<UINT>{0x1234});
  EXPECT_TRUE(owner.Only(WM_COMMAND).empty());
}

TEST_F(SystemMenu, TheTaskbarButtonOpensItAboveTheScreensBottom) {
  RECT popup{};
  owner.onIdle = [&](HWND menuWindow) { GetWindowRect(menuWindow, &popup); };
  xev::MoveMouse(300, 10);
  // Pumped so that the mouse is at 300 before the menu opens: its x gives the popup's left edge,
  // while the bottom does not follow the y of 10.
  xev::PumpUntilIdle();
  EXPECT_TRUE(xev::OpenTaskbarMenu(owner.hwnd())) << "shown, then cancelled as the input ran out";
  EXPECT_EQ(popup.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(popup.left, 300);
  EXPECT_EQ(HIWORD(owner.Only(WM_INITMENUPOPUP).at(0).lParam), TRUE);
  EXPECT_FALSE(xev::OpenTaskbarMenu(nullptr));
}

}  // namespace
}  // namespace menutest
