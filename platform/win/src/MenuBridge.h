#pragma once
// The window layer knows nothing of menus; the menu manager plugs itself in here. Every
// entry may be null (no menu manager linked in yet): the window layer then behaves as if
// no window had a menu.
#include <win/WinDef.h>

namespace win::detail {

struct MenuBridge {
  // Height of the window's menu bar laid out in `barWidth` (the window inside its frame); 0
  // without a bar.
  int (*MenuBarHeight)(HWND hwnd, int barWidth) = nullptr;
  // Paints the bar into the window's frame; `bar` is in window coordinates.
  void (*PaintMenuBar)(HWND hwnd, HDC windowDC, RECT bar) = nullptr;
  // Starts tracking the bar from a click at a screen point (WM_NCLBUTTONDOWN on HTMENU).
  void (*TrackMenuBarAt)(HWND hwnd, POINT screen) = nullptr;
  // Starts tracking the bar or the system menu from the keyboard (SC_KEYMENU): `key` is 0
  // for Alt or F10 alone, ' ' for the system menu, or the mnemonic character typed.
  void (*KeyMenu)(HWND hwnd, int key) = nullptr;
  // Opens the window's system menu at a screen point (a click on the caption's icon).
  void (*TrackSystemMenuAt)(HWND hwnd, POINT screen) = nullptr;
  // The window is being destroyed: its menu bar and system menu go with it.
  void (*WindowDestroyed)(HWND hwnd) = nullptr;
};

MenuBridge& GetMenuBridge();

}  // namespace win::detail
