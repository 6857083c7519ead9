// Submenus: cascading by keyboard and by hovering, closing with Left and Esc.
#include <gtest/gtest.h>
#include <win/Desktop.h>
#include <win/WinGdi.h>
#include <win/WinMenu.h>
#include <win/WinUserDraw.h>

#include "CascadeMenu.h"
#include "MenuOwner.h"

namespace menutest {
namespace {

using namespace win;

class Cascading : public testing::Test {
 protected:
  MenuOwner owner;
  Cascade menu;
  int Track(std::initializer_list<int> keys) {
    PressKeys(keys);
    return TrackPopupMenu(menu.root, TPM_RETURNCMD, 100, 100, 0, owner.hwnd(), nullptr);
  }
};

TEST_F(Cascading, KeyTablesReachTheEntriesTheyShould) {
  struct Case {
    std::initializer_list<int> keys;
    int chosen;
  };
  const Case cases[] = {
      {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, 21},                   // Right opens with the first entry
      {{VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN}, 22},         // so does Enter
      {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}, 3},  // Left closes it, the parent keeps "More"
      {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN}, 1},  // Esc closes only the submenu
      {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Track(c.keys), c.chosen);
}

TEST_F(Cascading, SubmenuMessagesNameItsPosition) {
  Track({VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_ESCAPE});
  const auto inits = owner.Only(WM_INITMENUPOPUP);
  ASSERT_EQ(inits.size(), 2u);
  EXPECT_EQ(inits[1].wParam, reinterpret_cast<WPARAM>(menu.sub));
  EXPECT_EQ(LOWORD(inits[1].lParam), 1) << "the entry's position in its parent";
  EXPECT_EQ(HIWORD(inits[1].lParam), 0);
  const auto uninits = owner.Only(WM_UNINITMENUPOPUP);
  ASSERT_EQ(uninits.size(), 2u);
  EXPECT_EQ(uninits[0].wParam, reinterpret_cast<WPARAM>(menu.sub)) << "Left closed the submenu first";
  // Highlighting "More" reports its position with MF_POPUP.
  const auto selects = owner.Only(WM_MENUSELECT);
  ASSERT_GE(selects.size(), 2u);
  EXPECT_EQ(LOWORD(selects[1].wParam), 1);
  EXPECT_TRUE(HIWORD(selects[1].wParam) & MF_POPUP);
  EXPECT_EQ(selects[1].lParam, reinterpret_cast<LPARAM>(menu.root));
}

TEST_F(Cascading, HoverOpensTheSubmenuBesideItsEntry) {
  RECT more{}, deep{};
  owner.onIdle = [&](HWND) {
    // First idle: the root is open; rest on "More". Second idle: the submenu is open.
    if (more.right == 0) {
      GetMenuItemRect(nullptr, menu.root, 1, &more);
      xev::MoveMouse(more.left + 5, more.top + 5);
      DWORD delay = 0;
      SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &delay, 0);
      xev::Wait(delay);  // the pointer rests there
    } else if (deep.right == 0 && GetMenuItemRect(nullptr, menu.sub, 1, &deep)) {
      xev::MoveMouse(deep.left + 5, deep.top + 5);
      xev::Click();
    }
  };
  EXPECT_EQ(TrackPopupMenu(menu.root, TPM_RETURNCMD, 100, 100, 0, owner.hwnd(), nullptr), 22);
  EXPECT_GE(deep.left, more.right) << "the submenu opens to the right of its entry";
  EXPECT_EQ(deep.top - more.top, deep.bottom - deep.top) << "its first entry level with \"More\"";
}

TEST_F(Cascading, RightButtonChoosesOnlyWithTpmRightButton) {
  RECT last{};
  for (UINT flags : {0u, TPM_RIGHTBUTTON}) {
    owner.onIdle = [&](HWND) {
      if (!GetMenuItemRect(nullptr, menu.root, 2, &last)) return;
      xev::MoveMouse(last.left + 5, last.top + 5);
      xev::Click(xev::MouseButton::Right);
      owner.onIdle = nullptr;
    };
    const int chosen = TrackPopupMenu(menu.root, TPM_RETURNCMD | flags, 100, 100, 0, owner.hwnd(), nullptr);
    EXPECT_EQ(chosen, flags ? 3 : 0);
  }
}

// A popup's entry rectangle is found through NULL; a window given maps the entry through its
// own client area (so the owner's handle does not find the popup on the screen).
TEST_F(Cascading, AnOpenPopupsEntryIsMappedThroughTheWindowGiven) {
  RECT found{}, mapped{};
  POINT popupOrigin{0, 0}, ownerOrigin{0, 0};
  owner.onIdle = [&](HWND menuWindow) {
    if (!GetMenuItemRect(nullptr, menu.root, 2, &found)) return;  // Wine reports idle before it shows the popup
    EXPECT_TRUE(GetMenuItemRect(owner.hwnd(), menu.root, 2, &mapped));
    ClientToScreen(menuWindow, &popupOrigin);
    ClientToScreen(owner.hwnd(), &ownerOrigin);
    owner.onIdle = nullptr;
  };
  TrackPopupMenu(menu.root, TPM_RETURNCMD, 100, 100, 0, owner.hwnd(), nullptr);
  EXPECT_GT(found.top, 100) << "the third entry, below the popup's top at 100";
  EXPECT_GE(found.left, 100);
  EXPECT_EQ(mapped.left - ownerOrigin.x, found.left - popupOrigin.x);
  EXPECT_EQ(mapped.top - ownerOrigin.y, found.top - popupOrigin.y);
  EXPECT_EQ(mapped.bottom - mapped.top, found.bottom - found.top);
}

// The owner paints an owner-drawn entry; the system adds the arrow of its submenu, in the
// right-hand part the owner left for it, and none for an entry without a submenu.
TEST_F(Cascading, OwnerDrawnSubmenuEntriesGetTheSystemsArrow) {
  ModifyMenuA(menu.root, 1, MF_BYPOSITION | MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(menu.sub), nullptr);
  ModifyMenuA(menu.root, 0, MF_BYPOSITION | MF_OWNERDRAW, 1, nullptr);
  owner.onDraw = [](const DRAWITEMSTRUCT& d) { FillRect(d.hDC, &d.rcItem, GetSysColorBrush(COLOR_WINDOW)); };
  const COLORREF ink = GetSysColor(COLOR_MENUTEXT);
  int arrowInk[2] = {0, 0};
  owner.onIdle = [&](HWND menuWindow) {
    HBITMAP shot = xev::CaptureWindow(menuWindow);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, shot);
    for (int entry = 0; entry < 2; ++entry) {
      RECT r{};
      GetMenuItemRect(nullptr, menu.root, entry, &r);
      RECT window{};
      GetWindowRect(menuWindow, &window);
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.right - 12; x < r.right; ++x)
          if (GetPixel(dc, x - window.left, y - window.top) == ink) ++arrowInk[entry];
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(shot);
    owner.onIdle = nullptr;
  };
  TrackPopupMenu(menu.root, TPM_RETURNCMD, 100, 100, 0, owner.hwnd(), nullptr);
  EXPECT_EQ(arrowInk[0], 0) << "no submenu, no arrow";
  EXPECT_GT(arrowInk[1], 6) << "the submenu entry shows an arrow";
}

}  // namespace
}  // namespace menutest
