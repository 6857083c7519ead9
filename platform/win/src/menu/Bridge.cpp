// The manager's side of the window layer's menu bridge: the bar's height and painting, and
// tracking the bar and the system menu on the window layer's request.
#include <win/WinMenu.h>

#include "MenuBridge.h"
#include "menu/EntryPaint.h"
#include "menu/Layout.h"
#include "menu/MenuModel.h"
#include "menu/Mnemonic.h"
#include "menu/Tracker.h"
#include "menu/WindowMenus.h"
#include "window/NonClient.h"

namespace win::detail {

namespace {

// Null unless the window's menu value is a live menu, so callers need only one test.
HMENU BarOf(HWND hwnd) {
  HMENU bar = GetMenu(hwnd);
  return IsMenu(bar) ? bar : nullptr;
}

int MenuBarHeight(HWND hwnd, int barWidth) {
  HMENU bar = BarOf(hwnd);
  return bar ? LayoutBar(hwnd, bar, barWidth).height : 0;
}

void PaintMenuBar(HWND hwnd, HDC dc, RECT bar) {
  WindowMenus* record = FindWindowMenus(hwnd, true);
  // Kept relative to the window, for the hit test and the entry rectangles later on. Those take
  // the bar's place and width from here, so they follow the last painting.
  record->barRect = bar;
  if (HMENU menu = BarOf(hwnd))
    PaintBar(hwnd, dc, bar, LayoutBar(hwnd, menu, bar.right - bar.left), record->hotBarEntry);
}

// Tracks the bar from entry `entry` (opening its popup when `open`), or from a mnemonic key.
void TrackBar(HWND hwnd, int entry, bool open, char key) {
  HMENU bar = BarOf(hwnd);
  // Only one tracker runs at a time; a request during tracking is dropped.
  if (!bar || MenuTracker::Active()) return;
  MenuTracker tracker(MenuTracker::Kind::kBar, hwnd, bar, 0);
  tracker.Begin();
  if (key)
    tracker.HandleChar(key);
  else
    tracker.SelectBarEntry(entry, open, false);
  // Run and Finish follow even after this Cancel, so that Begin is always paired with Finish.
  if (!tracker.Opened()) tracker.Cancel();
  tracker.Run();
  tracker.Finish();
}

void TrackMenuBarAt(HWND hwnd, POINT screen) {
  HMENU bar = BarOf(hwnd);
  const WindowMenus* record = FindWindowMenus(hwnd);
  if (!bar || !record) return;
  // Laid out again at the painted width, so the entries fall where the user sees them.
  const BarLayout layout = LayoutBar(hwnd, bar, record->barRect.right - record->barRect.left);
  for (int i = 0; i < static_cast<int>(layout.items.size()); ++i) {
    RECT entry{};
    if (BarEntryScreenRect(hwnd, layout, i, &entry) && PtInRect(&entry, screen)) return TrackBar(hwnd, i, true, 0);
  }
}

// The system menu opened from its window takes part in the window's cycle with the bar.
bool TrackWindowSystemMenu(HWND hwnd, POINT at, bool selectFirst) {
  if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_SYSMENU)) return false;
  return TrackSystemMenu(hwnd, at, 0, selectFirst, true);
}

void TrackSystemMenuAt(HWND hwnd, POINT screen) { TrackWindowSystemMenu(hwnd, screen, false); }

// A space opens the system menu with its first entry selected, 0 selects the bar's first entry
// without opening it, and another key is taken as a mnemonic. The -1 is not used then, as TrackBar
// looks at the key first.
void KeyMenu(HWND hwnd, int key) {
  if (key == ' ') {
    TrackWindowSystemMenu(hwnd, SystemMenuOrigin(hwnd), true);
    return;
  }
  if (key == 0) return TrackBar(hwnd, 0, false, 0);
  TrackBar(hwnd, -1, false, static_cast<char>(key));
}

void WindowDestroyed(HWND hwnd) {
  // The window may go while its own menu is being tracked, so tracking is cancelled before the
  // window's menu record is dropped.
  if (MenuTracker* tracker = MenuTracker::Active(); tracker && tracker->Owner() == hwnd) tracker->Cancel();
  ForgetWindow(hwnd);
}

}  // namespace

bool BarEntryScreenRect(HWND hwnd, const BarLayout& layout, int index, RECT* rect) {
  const WindowMenus* record = FindWindowMenus(hwnd);
  if (!record || index < 0 || static_cast<std::size_t>(index) >= layout.items.size()) return false;
  RECT window{};
  GetWindowRect(hwnd, &window);
  *rect = layout.items[static_cast<std::size_t>(index)];
  // An entry lies relative to the bar and the bar relative to the window, so both offsets are
  // added: a window at x 100, a bar at 4 and an entry at 10 give 114.
  OffsetRect(rect, window.left + record->barRect.left, window.top + record->barRect.top);
  return true;
}

POINT SystemMenuOrigin(HWND hwnd) {
  // The frame's inner corner, below the caption.
  RECT window{};
  GetWindowRect(hwnd, &window);
  const int frame = FrameThickness(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)),
                                   static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
  // With the window at (100, 50), a frame of 4 and a caption of 18, this gives (104, 72).
  return POINT{window.left + frame, window.top + frame + GetSystemMetrics(SM_CYCAPTION)};
}

bool TrackSystemMenu(HWND hwnd, POINT at, UINT align, bool selectFirst, bool inCycle) {
  if (MenuTracker::Active() || !IsWindow(hwnd)) return false;
  // Without its own copy the window shows a fresh standard menu, gone afterwards.
  HMENU menu = WindowSystemMenu(hwnd);
  HMENU temporary = menu ? nullptr : CreateStandardSystemMenu();
  bool shown = false;
  {
    // The inner block ends the tracker's life before the temporary menu it was given is destroyed.
    MenuTracker tracker(MenuTracker::Kind::kSystem, hwnd, menu ? menu : temporary, align, inCycle);
    tracker.Begin();
    shown = tracker.OpenRoot(at, selectFirst);
    // Run is skipped when no popup opened, but Finish still answers Begin.
    if (shown) tracker.Run();
    tracker.Finish();
  }
  // Only the temporary menu goes; one that belongs to the window stays.
  DestroyMenu(temporary);
  return shown;
}

void InstallMenuManager() {
  MenuBridge& bridge = GetMenuBridge();
  bridge.MenuBarHeight = MenuBarHeight;
  bridge.PaintMenuBar = PaintMenuBar;
  bridge.TrackMenuBarAt = TrackMenuBarAt;
  bridge.KeyMenu = KeyMenu;
  bridge.TrackSystemMenuAt = TrackSystemMenuAt;
  bridge.WindowDestroyed = WindowDestroyed;
}

}  // namespace win::detail

namespace win {

BOOL xev::OpenTaskbarMenu(HWND hwnd) {
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  // Aligned by its bottom edge to the bottom of the screen, the menu opens upwards at the cursor's
  // x. It takes no part in a cycle with the bar.
  return detail::TrackSystemMenu(hwnd, POINT{cursor.x, GetSystemMetrics(SM_CYSCREEN)}, TPM_BOTTOMALIGN, false, false)
             ? TRUE
             : FALSE;
}

BOOL WINAPI GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, LPRECT rect) {
  if (!rect || !IsMenu(menu)) return FALSE;
  const detail::MenuTracker* tracker = detail::MenuTracker::Active();
  // An open popup answers first; otherwise `menu` must be the window's own bar.
  if (tracker && tracker->OpenEntryRect(menu, static_cast<int>(item), hwnd, rect)) return TRUE;
  detail::WindowMenus* record = detail::FindWindowMenus(hwnd);
  if (!record || detail::BarOf(hwnd) != menu) return FALSE;
  const detail::BarLayout layout = detail::LayoutBar(hwnd, menu, record->barRect.right - record->barRect.left);
  // An item too large for int turns negative and fails the index test.
  return detail::BarEntryScreenRect(hwnd, layout, static_cast<int>(item), rect) ? TRUE : FALSE;
}

}  // namespace win
