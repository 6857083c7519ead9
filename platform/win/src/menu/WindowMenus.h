#pragma once
// What the manager keeps per window: the bar menu SetMenu gave it, its own system menu copy
// and the bar's last layout.

#include <win/WinMenu.h>

namespace win::detail {

struct BarLayout;

struct WindowMenus {
  HMENU bar = nullptr;
  HMENU system = nullptr;  // the copy GetSystemMenu(hwnd, FALSE) made; null for the standard one
  // The bar entry shown highlighted (pressed) while the bar is tracked; -1 for none.
  int hotBarEntry = -1;
  // Where the window layer last had the bar painted, in window coordinates.
  RECT barRect{0, 0, 0, 0};
};

// The window's record; created on first use when `create`, else null when it has none.
WindowMenus* FindWindowMenus(HWND hwnd, bool create = false);
// The window's system menu copy, or null when it uses the standard menu.
HMENU WindowSystemMenu(HWND hwnd);
// A fresh standard system menu, as a window's copy starts.
HMENU CreateStandardSystemMenu();
// The window is going, and as on Windows the menus it holds go with it: the bar menu still
// attached (a program that keeps its bar takes it back with SetMenu(hwnd, nullptr) first)
// with its submenus, and the system menu copy.
void ForgetWindow(HWND hwnd);

// Entry `index` of the window's bar laid out as `layout`, in screen coordinates, where the
// bar was last painted; false when the window has no bar record or no such entry.
bool BarEntryScreenRect(HWND hwnd, const BarLayout& layout, int index, RECT* rect);

// Tracks the window's system menu (its copy, or a standard one) from `at`, aligned by the
// TPM_ flags in `align`, in the window's cycle with its bar when `inCycle` (opened from the
// window itself, not from the task bar); false when it could not be shown.
bool TrackSystemMenu(HWND hwnd, POINT at, UINT align, bool selectFirst, bool inCycle);
// Where the window's system menu opens from the keyboard: under the caption's icon.
POINT SystemMenuOrigin(HWND hwnd);

// The popup menu window class ("#32768"), registered on first use.
LPCSTR MenuWindowClass();

// Installs the manager's entries into the window layer's menu bridge (once).
void InstallMenuManager();

}  // namespace win::detail
