// What a user sees of open menus: screen captures compared with reviewed pictures.
#include <gtest/gtest.h>
#include <win/Desktop.h>
#include <win/WinGdi.h>
#include <win/WinMenu.h>

#include "Golden.h"
#include "MenuOwner.h"

namespace menutest {
namespace {

using namespace win;

// A small desktop keeps the pictures small; the owner sits at its top-left.
class MenuGolden : public testing::Test {
 protected:
  MenuGolden() { xev::SetDesktopSize(360, 260); }
  ~MenuGolden() override { xev::SetDesktopSize(xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight); }
  // Opens the menu with `script`, captures the screen when the menu waits for input.
  testing::AssertionResult CaptureOpenMenu(const char* name, const char* script) {
    HBITMAP capture = nullptr;
    owner.onIdle = [&](HWND) {
      if (!capture) capture = xev::CaptureScreen();
    };
    if (!xev::QueueInputScript(script)) return testing::AssertionFailure() << "bad script";
    xev::PumpUntilIdle();
    if (!capture) return testing::AssertionFailure() << "the menu never opened";
    testing::AssertionResult result = xevtest::MatchesGolden(name, capture);
    DeleteObject(capture);
    return result;
  }
  MenuOwner owner{WS_OVERLAPPEDWINDOW, RECT{10, 10, 330, 230}};
};

TEST_F(MenuGolden, TextBarWithAnOpenSubmenu) {
  HMENU view = CreatePopupMenu();
  AppendMenuA(view, MF_STRING | MF_CHECKED, 1, "&Toolbar");
  AppendMenuA(view, MF_STRING, 2, "&Status Bar\tCtrl+B");
  AppendMenuA(view, MF_SEPARATOR, 0, nullptr);
  MENUITEMINFOA radio{};
  radio.cbSize = sizeof radio;
  radio.fMask = MIIM_TYPE | MIIM_STATE | MIIM_ID;
  radio.fType = MFT_RADIOCHECK;
  radio.fState = MFS_CHECKED | MFS_DEFAULT;
  radio.wID = 3;
  radio.dwTypeData = const_cast<LPSTR>("&Large Icons");
  InsertMenuItemA(view, 0xFFFFFFFF, TRUE, &radio);
  AppendMenuA(view, MF_STRING, 4, "S&mall Icons");
  AppendMenuA(view, MF_STRING | MF_GRAYED, 5, "&Details\tCtrl+D");
  HMENU more = CreatePopupMenu();
  AppendMenuA(more, MF_STRING, 6, "Sort");
  AppendMenuA(view, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&Arrange");
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&File");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View");
  AppendMenuA(bar, MF_STRING | MF_GRAYED, 7, "&Help");
  SetMenu(owner.hwnd(), bar);
  // Opened from the keyboard, with "Small Icons" highlighted.
  EXPECT_TRUE(CaptureOpenMenu("menu_bar_submenu", "key Alt+V\nkey Down\nkey Down\nkey Down\n"));
  DestroyMenu(bar);
}

TEST_F(MenuGolden, SystemMenuOpen) { EXPECT_TRUE(CaptureOpenMenu("menu_system", "key Alt+Space\n")); }

}  // namespace
}  // namespace menutest
