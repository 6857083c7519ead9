// The popup menu window: a plain top-most popup that the tracker paints.
#include <win/WinUser.h>

#include "menu/Tracker.h"
#include "menu/WindowMenus.h"
#include "window/Window.h"

namespace win::detail {

namespace {

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (MenuTracker* tracker = MenuTracker::Active()) tracker->PaintPopupWindow(hwnd, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // the owner stays the active window while its menu is open
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

LPCSTR MenuWindowClass() {
  static const ATOM atom = [] {
    WNDCLASSA wc{};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = MenuWindowProc;
    wc.lpszClassName = "#32768";
    return RegisterSystemClass(&wc);
  }();
  return atom ? "#32768" : nullptr;
}

}  // namespace win::detail
