// The owner-draw protocol of TrackPopupMenu: which messages the owner gets, in what order,
// with what records.
#include <gtest/gtest.h>
#include <win/Desktop.h>
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include <algorithm>

#include "MenuOwner.h"

namespace menutest {
namespace {

using namespace win;

// Each test starts on a fresh desktop: the owner's destructor resets it.
class PopupProtocol : public testing::Test {
 protected:
  // Built anew for each test, so the log, the callbacks and the answers start from their defaults:
  // entries measured as 60 by 18 and a WM_MENUCHAR answer of 0.
  MenuOwner owner;
};

std::vector<std::string> Repeat(const std::string& name, int n) { return std::vector<std::string>(n, name); }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Sixteen messages at indexes 0 to 15: four to start, then six measures and six draws. It fits a
// menu of exactly six owner-drawn entries not measured before, and makes log[16] the first message
// caused by input.
const std::vector<std::string> kOpening = Join({{"WM_ENTERMENULOOP", "WM_SETCURSOR", "WM_INITMENU", "WM_INITMENUPOPUP"},
                                                Repeat("WM_MEASUREITEM", 6),
                                                Repeat("WM_DRAWITEM", 6)});
// The WM_MENUSELECT here belongs to the closing itself and selects no entry; it follows the
// popup's own WM_UNINITMENUPOPUP.
const std::vector<std::string> kClosing = {"WM_UNINITMENUPOPUP", "WM_MENUSELECT", "WM_EXITMENULOOP"};

TEST_F(PopupProtocol, KeyboardChoiceFollowsWindowsOrder) {
  HMENU menu = OwnerDrawnPopup(6);
  PressKeys({VK_DOWN, VK_DOWN, VK_RETURN});
  ASSERT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN, 200, 150, 0, owner.hwnd(), nullptr));
  // Without TPM_RETURNCMD the choice arrives as a posted WM_COMMAND, which is not in the log until
  // the queue is dispatched.
  owner.DispatchPosted();
  // After the opening, indexes 16 and 17 are the first Down, 18 to 20 the second, 21 to 23 the
  // closing and 24 the command. The numbered checks below depend on this layout, so a change to
  // the sequence shifts them.
  const auto expected = Join({kOpening,
                              {"WM_DRAWITEM", "WM_MENUSELECT"},
                              {"WM_DRAWITEM", "WM_DRAWITEM", "WM_MENUSELECT"},
                              kClosing,
                              {"WM_COMMAND"}});
  EXPECT_EQ(owner.Names(), expected);
  const auto& log = owner.log();
  // An assertion that stops the test, because the indexing below would run past the end of a
  // shorter log.
  ASSERT_EQ(log.size(), expected.size());
  EXPECT_EQ(log[0].wParam, static_cast<WPARAM>(TRUE)) << "WM_ENTERMENULOOP for TrackPopupMenu";
  EXPECT_EQ(log[1].wParam, reinterpret_cast<WPARAM>(owner.hwnd()));
  EXPECT_EQ(HIWORD(static_cast<DWORD_PTR>(log[1].lParam)), 0) << "menu mode: no mouse message";
  EXPECT_EQ(log[2].wParam, reinterpret_cast<WPARAM>(menu));
  EXPECT_EQ(log[3].wParam, reinterpret_cast<WPARAM>(menu));
  EXPECT_EQ(log[3].lParam, 0) << "position 0, not a system menu";
  // The first Down selects entry 0, the second moves to entry 1: deselect, then select.
  EXPECT_EQ(log[16].draw.itemID, 100u);
  EXPECT_EQ(log[16].draw.itemState & ODS_SELECTED, ODS_SELECTED);
  EXPECT_EQ(log[16].draw.itemAction, ODA_SELECT);
  // For an entry that is not a submenu, the low word of WM_MENUSELECT is its identifier, not its
  // position: 100 for entry 0.
  EXPECT_EQ(LOWORD(log[17].wParam), 100);
  EXPECT_EQ(log[18].draw.itemID, 100u);
  EXPECT_EQ(log[18].draw.itemState & ODS_SELECTED, 0u);
  EXPECT_EQ(log[19].draw.itemID, 101u);
  EXPECT_EQ(LOWORD(log[20].wParam), 101);
  EXPECT_EQ(log[20].lParam, reinterpret_cast<LPARAM>(menu));
  // Flags of 0xFFFF together with a null menu are how WM_MENUSELECT says that the menu has closed.
  EXPECT_EQ(log[22].wParam, MAKEWPARAM(0, 0xFFFF)) << "the closing select";
  EXPECT_EQ(log[22].lParam, 0);
  // The low word is the chosen identifier, and the high word of 0 marks the command as coming from
  // a menu.
  EXPECT_EQ(log.back().wParam, MAKEWPARAM(101, 0));
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, MouseChoiceFollowsWindowsOrder) {
  HMENU menu = OwnerDrawnPopup(6);
  // Entry 2 of a popup at (200, 150): 3 pixels of frame, entries 18 high.
  xev::MoveMouse(200 + 10, 150 + 3 + 2 * 18 + 5);
  xev::Click();
  ASSERT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN, 200, 150, 0, owner.hwnd(), nullptr));
  owner.DispatchPosted();
  // The pointer lands on entry 2 directly, so there is one highlighting draw and none to deselect
  // an earlier entry, unlike the second Down of the keyboard test.
  EXPECT_EQ(owner.Names(), Join({kOpening, {"WM_DRAWITEM", "WM_MENUSELECT"}, kClosing, {"WM_COMMAND"}}));
  EXPECT_EQ(owner.log().back().wParam, MAKEWPARAM(102, 0));
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, ReturnCmdGivesTheIdentifierAndPostsNothing) {
  HMENU menu = OwnerDrawnPopup(3);
  // End highlights the last of the entries 100 to 102, and Enter chooses it.
  PressKeys({VK_END, VK_RETURN});
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), 102);
  owner.DispatchPosted();
  EXPECT_TRUE(owner.Only(WM_COMMAND).empty());
  // The same menu is tracked again. With TPM_RETURNCMD a cancelled menu returns 0, which no
  // identifier of OwnerDrawnPopup can be confused with, as they start at 100.
  PressKeys({VK_ESCAPE});
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), 0) << "cancelled";
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, NoNotifyLeavesOnlyTheDrawingProtocol) {
  HMENU menu = OwnerDrawnPopup(2);
  PressKeys({VK_DOWN, VK_RETURN});
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 50, 50, 0, owner.hwnd(), nullptr), 100);
  owner.DispatchPosted();
  // Two of the three draws paint the entries at opening and the third highlights entry 0 for Down.
  // The init, select and uninit messages are gone, while measuring and drawing stay, since the
  // menu cannot show owner-drawn entries without them.
  EXPECT_EQ(owner.Names(), Join({{"WM_ENTERMENULOOP", "WM_SETCURSOR"},
                                 Repeat("WM_MEASUREITEM", 2),
                                 Repeat("WM_DRAWITEM", 3),
                                 {"WM_EXITMENULOOP"}}));
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, MeasuresOncePerEntryAndAgainAfterModify) {
  HMENU menu = OwnerDrawnPopup(4);
  PressKeys({VK_ESCAPE});
  TrackPopupMenu(menu, 0, 50, 50, 0, owner.hwnd(), nullptr);
  ASSERT_EQ(owner.Only(WM_MEASUREITEM).size(), 4u);
  EXPECT_EQ(owner.Only(WM_MEASUREITEM)[0].measure.CtlType, ODT_MENU);
  // The log is emptied before each further tracking, so that the counts cover that tracking alone.
  owner.ClearLog();
  PressKeys({VK_ESCAPE});
  TrackPopupMenu(menu, 0, 50, 50, 0, owner.hwnd(), nullptr);
  EXPECT_TRUE(owner.Only(WM_MEASUREITEM).empty()) << "answers are kept";
  owner.ClearLog();
  // Replaces entry 102 in place under the same identifier. Its kept size is dropped and it alone
  // is measured again, while the other three keep their answers.
  ModifyMenuA(menu, 102, MF_BYCOMMAND | MF_OWNERDRAW, 102, reinterpret_cast<LPCSTR>(0x55));
  PressKeys({VK_ESCAPE});
  TrackPopupMenu(menu, 0, 50, 50, 0, owner.hwnd(), nullptr);
  const auto measured = owner.Only(WM_MEASUREITEM);
  ASSERT_EQ(measured.size(), 1u);
  EXPECT_EQ(measured[0].measure.itemID, 102u);
  EXPECT_EQ(measured[0].measure.itemData, 0x55u) << "MF_OWNERDRAW's content is the item data";
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, ItemStateFollowsEntryState) {
  struct Case {
    UINT state;
    UINT itemState;
  };
  // Greyed implies disabled, but not the reverse. The plain disabled case uses MF_DISABLED because
  // MFS_DISABLED has the same value as MFS_GRAYED in the Windows headers and would come out greyed
  // as well.
  const Case cases[] = {
      {MFS_ENABLED, 0},
      {MFS_CHECKED, ODS_CHECKED},
      {MFS_GRAYED, ODS_GRAYED | ODS_DISABLED},
      {MF_DISABLED, ODS_DISABLED},
      {MFS_DEFAULT, ODS_DEFAULT},
      {MFS_CHECKED | MFS_GRAYED | MFS_DEFAULT, ODS_CHECKED | ODS_GRAYED | ODS_DISABLED | ODS_DEFAULT}};
  HMENU menu = CreatePopupMenu();
  for (const Case& c : cases) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE | MIIM_STATE | MIIM_ID;
    info.fType = MFT_OWNERDRAW;
    info.fState = c.state;
    // The identifier is the case's index in the array, from 0 to 5.
    info.wID = static_cast<UINT>(&c - cases);
    // Position 0xFFFFFFFF appends at the end, so the entries, and with them the draws, come in the
    // order of the cases and can be compared index by index.
    InsertMenuItemA(menu, 0xFFFFFFFF, TRUE, &info);
  }
  // Escape comes with nothing highlighted, so each entry is drawn once, as a whole, and no
  // selection state mixes into the flags.
  PressKeys({VK_ESCAPE});
  TrackPopupMenu(menu, 0, 50, 50, 0, owner.hwnd(), nullptr);
  const auto draws = owner.Only(WM_DRAWITEM);
  ASSERT_EQ(draws.size(), std::size(cases));
  for (std::size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].draw.itemState, cases[i].itemState) << "entry " << i;
    EXPECT_EQ(draws[i].draw.itemAction, ODA_DRAWENTIRE);
  }
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, AHighlightedDisabledEntryCannotBeChosen) {
  HMENU menu = OwnerDrawnPopup(3);
  EnableMenuItem(menu, 101, MF_BYCOMMAND | MF_GRAYED);
  // The downs go to 100 and then to the greyed 101, where Enter must do nothing and leave the menu
  // open. The next Down reaches 102 and the last Enter chooses it; had the first Enter closed the
  // menu, the result could not be 102.
  PressKeys({VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN});
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), 102);
  const auto draws = owner.Only(WM_DRAWITEM);
  // Both flags must be set in the same draw. The opening draw of 101 is greyed but not selected,
  // so it does not satisfy the check.
  const bool sawSelectedGreyed = std::any_of(draws.begin(), draws.end(), [](const Message& m) {
    return m.draw.itemID == 101 && (m.draw.itemState & (ODS_SELECTED | ODS_GRAYED)) == (ODS_SELECTED | ODS_GRAYED);
  });
  EXPECT_TRUE(sawSelectedGreyed) << "Down still highlights the greyed entry";
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, ItemRectanglesAreInMenuWindowCoordinates) {
  HMENU menu = OwnerDrawnPopup(3);
  HWND menuWindow = nullptr;
  RECT windowRect{};
  char name[16] = {};
  // The menu window exists only while the menu is open, so its rectangle and class name are copied
  // out during the idle call and checked after tracking has returned.
  owner.onIdle = [&](HWND w) {
    menuWindow = w;
    GetWindowRect(w, &windowRect);
    GetClassNameA(w, name, sizeof name);
  };
  TrackPopupMenu(menu, 0, 200, 150, 0, owner.hwnd(), nullptr);  // no input: ends as cancelled
  ASSERT_NE(menuWindow, nullptr) << "WM_ENTERIDLE names the menu window";
  EXPECT_STREQ(name, "#32768");
  const auto draws = owner.Only(WM_DRAWITEM);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].draw.rcItem.left, 3);
  EXPECT_EQ(draws[0].draw.rcItem.top, 3);
  // The tops are 3, 21 and 39: the frame of 3 pixels, then 18 for each entry above. The
  // coordinates count from the window's outer corner, frame included, so the right edge plus 3
  // gives the full window width.
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const RECT& r = draws[i].draw.rcItem;
    EXPECT_EQ(r.top, 3 + 18 * static_cast<int>(i));
    EXPECT_EQ(r.bottom - r.top, 18);
    EXPECT_GT(r.right - r.left, 60) << "measured width plus the menu's margin";
    EXPECT_EQ(r.right + 3, windowRect.right - windowRect.left);
    // For menus, hwndItem carries the menu handle rather than a window, hence the cast.
    EXPECT_EQ(draws[i].draw.hwndItem, reinterpret_cast<HWND>(menu));
    EXPECT_NE(draws[i].draw.hDC, nullptr);
  }
  EXPECT_EQ(windowRect.left, 200);
  EXPECT_EQ(windowRect.top, 150);
  // Three entries of 18 and a frame of 3 above and below make 60.
  EXPECT_EQ(windowRect.bottom - windowRect.top, 3 * 18 + 6);
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, AlignmentPlacesThePopupAroundX) {
  struct Case {
    UINT flags;
    int x;
    int y;
    const char* expect;  // which edge lands where
  };
  HMENU menu = OwnerDrawnPopup(2);
  const Case cases[] = {{TPM_LEFTALIGN, 300, 200, "left at x"},
                        {TPM_RIGHTALIGN, 300, 200, "right at x"},
                        {TPM_CENTERALIGN, 300, 200, "centred on x"},
                        {TPM_BOTTOMALIGN, 300, 200, "bottom at y"},
                        {TPM_LEFTALIGN, 1020, 760, "flipped left and up at the screen's corner"}};
  for (const Case& c : cases) {
    RECT r{};
    // Set again for each case, because the callback holds a reference to the `r` of the current
    // pass, which ends with that pass.
    owner.onIdle = [&](HWND w) { GetWindowRect(w, &r); };
    TrackPopupMenu(menu, c.flags, c.x, c.y, 0, owner.hwnd(), nullptr);
    SCOPED_TRACE(c.expect);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // A width of 0 would mean that the idle callback never filled the rectangle, and the edges
    // below would say nothing.
    ASSERT_GT(w, 0);
    // The corner case carries the same flag as the first case, so it is told apart by its x and
    // has to be tested first; the last branch would expect its left edge at 1020. Here the popup's
    // right and bottom edges land on the given point instead.
    if (c.x == 1020) {
      EXPECT_EQ(r.right, 1020);
      EXPECT_EQ(r.bottom, 760);
    } else if (c.flags == TPM_RIGHTALIGN) {
      EXPECT_EQ(r.right, c.x);
    } else if (c.flags == TPM_CENTERALIGN) {
      // The division drops a half pixel: a width of 91 would put the left edge at 300 - 45 = 255.
      EXPECT_EQ(r.left, c.x - w / 2);
    } else if (c.flags == TPM_BOTTOMALIGN) {
      EXPECT_EQ(r.bottom, c.y);
      EXPECT_EQ(r.top, c.y - h);
    } else {
      EXPECT_EQ(r.left, c.x);
      EXPECT_EQ(r.top, c.y);
    }
  }
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, MenuCharAnswersAreCarriedOut) {
  struct Case {
    LRESULT answer;
    std::initializer_list<int> after;  // keys posted after the letter
    int result;
  };
  // The low word of an answer is a position, the high word the action. Executing position 3
  // returns 103 at once; selecting position 2 only highlights, so Enter must follow to give 102;
  // closing returns 0. Ignoring leaves the menu open with nothing highlighted, so Down goes to
  // entry 0 and Enter gives 100.
  const Case cases[] = {{MAKELRESULT(3, MNC_EXECUTE), {}, 103},
                        {MAKELRESULT(2, MNC_SELECT), {VK_RETURN}, 102},
                        {MAKELRESULT(0, MNC_CLOSE), {}, 0},
                        {MAKELRESULT(0, MNC_IGNORE), {VK_DOWN, VK_RETURN}, 100}};
  HMENU menu = OwnerDrawnPopup(5);
  for (const Case& c : cases) {
    owner.ClearLog();
    owner.menuCharAnswer = c.answer;
    // The letter is queued ahead of the case's own keys, which are meant for the state that the
    // answer leaves behind.
    PressKeys({'C'});
    PressKeys(c.after);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), c.result)
        << "answer " << HIWORD(static_cast<DWORD_PTR>(c.answer));
    const auto chars = owner.Only(WM_MENUCHAR);
    ASSERT_EQ(chars.size(), 1u) << "owner-drawn entries have no mnemonics of their own";
    // The key code is the capital 'C', but with no Shift held it translates to the small letter.
    EXPECT_EQ(LOBYTE(chars[0].wParam), 'c');
    // The high word tells what kind of menu is active; MF_POPUP stands for a popup rather than the
    // window menu.
    EXPECT_EQ(HIWORD(chars[0].wParam), MF_POPUP);
    EXPECT_EQ(chars[0].lParam, reinterpret_cast<LPARAM>(menu));
  }
  DestroyMenu(menu);
}

// Text entries answer their own mnemonics: one entry with the letter is chosen at once; where
// several share it, each press highlights the next; a disabled entry stands back for an
// enabled one with the same letter, and alone is only highlighted.
TEST_F(PopupProtocol, TextMnemonicsChooseWithoutAsking) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 1, "&Open");
  AppendMenuA(menu, MF_STRING, 2, "Save &As");
  // The doubled mark is a literal ampersand and gives no key, so this entry answers to C.
  AppendMenuA(menu, MF_STRING, 3, "Fish && &Chips");
  AppendMenuA(menu, MF_STRING | MF_GRAYED, 4, "&Delete");
  AppendMenuA(menu, MF_STRING, 5, "&Duplicate");
  AppendMenuA(menu, MF_STRING, 6, "&Print");
  AppendMenuA(menu, MF_STRING, 7, "&Preview");
  AppendMenuA(menu, MF_STRING, 8, "&Two &Marks");  // the first mark is the key
  AppendMenuA(menu, MF_STRING | MF_GRAYED, 9, "&Grey");
  struct Case {
    std::initializer_list<int> keys;
    int chosen;
  };
  // Print (6) and Preview (7) share P: one press highlights 6, two 7, and three wrap round to 6.
  // With End and three Ups the highlight walks from 9 over 8 and 7 to 6, so P must go on to 7; a
  // search from the top would stay at 6. D passes over the greyed 4 and chooses 5. G only
  // highlights the greyed 9, where Enter does nothing and Escape cancels.
  const Case cases[] = {{{'A'}, 2},
                        {{'C'}, 3},
                        {{'P', VK_RETURN}, 6},
                        {{'P', 'P', VK_RETURN}, 7},
                        {{'P', 'P', 'P', VK_RETURN}, 6},
                        {{VK_END, VK_UP, VK_UP, VK_UP, 'P', VK_RETURN}, 7},  // the next after the highlighted one
                        {{'D'}, 5},
                        {{'T'}, 8},
                        {{'G', VK_RETURN, VK_ESCAPE}, 0}};
  for (const Case& c : cases) {
    PressKeys(c.keys);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), c.chosen)
        << "keys " << testing::PrintToString(std::vector<int>(c.keys));
  }
  // The log is not cleared between the cases, so this covers them all: even letters shared by
  // several entries are settled without asking the owner.
  EXPECT_TRUE(owner.Only(WM_MENUCHAR).empty());
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, F1SendsHelpForTheHighlightedEntry) {
  HMENU menu = OwnerDrawnPopup(3);
  PressKeys({VK_DOWN, VK_DOWN, VK_F1, VK_ESCAPE});
  TrackPopupMenu(menu, 0, 50, 50, 0, owner.hwnd(), nullptr);
  const auto help = owner.Only(WM_HELP);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].help.cbSize, sizeof(HELPINFO));
  EXPECT_EQ(help[0].help.iContextType, HELPINFO_MENUITEM);
  // The second Down has reached entry 1, so the identifier is 101; a position would read 1.
  EXPECT_EQ(help[0].help.iCtrlId, 101);
  EXPECT_EQ(help[0].help.hItemHandle, menu);
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, PostedKeysFromIdleSteerTheMenu) {
  HMENU menu = OwnerDrawnPopup(4);
  int idles = 0;
  owner.onIdle = [&](HWND menuWindow) {
    // The first time the loop has nothing to do, type Up (wrapping to the last entry), Enter.
    if (idles++ == 0) PostKeys(menuWindow, {VK_UP, VK_RETURN});
  };
  // With nothing highlighted, Up goes to the last entry, 103. Both keys are posted in one idle
  // call and read back to back, so the menu ends before the loop goes idle a second time.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), 103);
  EXPECT_EQ(idles, 1);
  DestroyMenu(menu);
}

// As on Windows, the highlighted entry reads MF_HILITE while the menu is open (owners answer
// WM_MENUCHAR from it), and no entry does once the menu has closed.
TEST_F(PopupProtocol, TheHighlightedEntryReadsHilite) {
  HMENU menu = OwnerDrawnPopup(3);
  // Reads the state by position and gives one character per entry, so ".H." means that entry 1 is
  // highlighted.
  const auto hilited = [menu] {
    std::string marks;
    for (UINT i = 0; i < 3; ++i) marks += (GetMenuState(menu, i, MF_BYPOSITION) & MF_HILITE) ? 'H' : '.';
    return marks;
  };
  std::vector<std::string> seen;
  owner.onIdle = [&](HWND menuWindow) {
    // The state is read before the next keys are posted, so each string shows the result of the
    // previous call's keys. The counts below include the string just added: 1 is the first idle
    // call, with nothing highlighted yet.
    seen.push_back(hilited());
    if (seen.size() == 1) PostKeys(menuWindow, {VK_DOWN, VK_DOWN});
    if (seen.size() == 2) PostKeys(menuWindow, {VK_UP});
    if (seen.size() == 3) PostKeys(menuWindow, {VK_ESCAPE});
  };
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"...", ".H.", "H.."}));
  // Escape left entry 0 highlighted on screen to the end, so closing itself has to clear the mark.
  EXPECT_EQ(hilited(), "...");
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, UpDownSkipSeparatorsAndWrap) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 1, "one");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, 2, "two");
  struct Case {
    std::initializer_list<int> keys;
    int chosen;
  };
  // Position 1 is the separator and is never a stop. Two downs reach 1 and then 2, a third wraps
  // back to 1; Up with nothing highlighted starts at the last entry, and from there Up skips
  // straight to 1.
  const Case cases[] = {{{VK_DOWN, VK_DOWN}, 2},
                        {{VK_DOWN, VK_DOWN, VK_DOWN}, 1},
                        {{VK_UP}, 2},
                        {{VK_END, VK_UP}, 1},
                        {{VK_END, VK_HOME}, 1}};
  for (const Case& c : cases) {
    PressKeys(c.keys);
    PressKeys({VK_RETURN});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), c.chosen);
  }
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, ClickOutsideCancels) {
  HMENU menu = OwnerDrawnPopup(2);
  // The popup opens at (300, 300), so x = 10 lies to its left. Move and click are queued before
  // tracking starts and are read by the menu loop.
  xev::MoveMouse(10, 700);
  xev::Click();
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 300, 300, 0, owner.hwnd(), nullptr), 0);
  EXPECT_EQ(owner.Names().back(), "WM_EXITMENULOOP");
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, EndMenuClosesAsCancelled) {
  HMENU menu = OwnerDrawnPopup(2);
  // Entry 0 is highlighted by the time the loop goes idle, which shows that EndMenu discards a
  // highlighted entry instead of choosing it.
  PressKeys({VK_DOWN});
  owner.onIdle = [](HWND) { EXPECT_TRUE(EndMenu()); };
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr), 0);
  EXPECT_EQ(owner.Names().back(), "WM_EXITMENULOOP");
  DestroyMenu(menu);
}

// The handle and the list are file-wide because a hook procedure is a plain function with no
// parameter for a test's own data.
HHOOK g_hook = nullptr;
std::vector<UINT> g_hooked;
LRESULT CALLBACK RecordingHook(int code, WPARAM wParam, LPARAM lParam) {
  // A negative code must be passed on unexamined. Counting only PM_REMOVE keeps a message from
  // being counted twice when the loop first peeks at it and then takes it.
  if (code >= 0 && wParam == PM_REMOVE) g_hooked.push_back(reinterpret_cast<MSG*>(lParam)->message);
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

TEST_F(PopupProtocol, MessageHooksSeeTheMenuLoopsKeys) {
  HMENU menu = OwnerDrawnPopup(2);
  g_hooked.clear();
  // The hook is limited to the current thread, and its procedure lies in this process, so no
  // module handle is given.
  g_hook = SetWindowsHookExA(WH_GETMESSAGE, RecordingHook, nullptr, GetCurrentThreadId());
  ASSERT_NE(g_hook, nullptr);
  PressKeys({VK_DOWN, VK_RETURN});
  TrackPopupMenu(menu, TPM_RETURNCMD, 50, 50, 0, owner.hwnd(), nullptr);
  UnhookWindowsHookEx(g_hook);
  EXPECT_EQ(std::count(g_hooked.begin(), g_hooked.end(), WM_KEYDOWN), 2);
  DestroyMenu(menu);
}

TEST_F(PopupProtocol, InvalidArgumentsFail) {
  HMENU stale = CreatePopupMenu();
  DestroyMenu(stale);
  // Created after the first menu was destroyed; the test relies on its handle differing from the
  // stale one, since a reused handle would make the next call valid.
  HMENU menu = OwnerDrawnPopup(1);
  EXPECT_FALSE(TrackPopupMenu(stale, 0, 0, 0, 0, owner.hwnd(), nullptr));
  EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, nullptr, nullptr));
  EXPECT_FALSE(EndMenu()) << "no menu open";
  // Both refusals come before the first message: not even WM_ENTERMENULOOP reached the owner.
  EXPECT_TRUE(owner.log().empty());
  DestroyMenu(menu);
}

}  // namespace
}  // namespace menutest
