// The task-bar button's menu, opened as a task bar at the screen's bottom edge opens it: with
// the message a shell sends the window for it (WM_POPUPSYSTEMMENU, which has no name in the
// SDK), whose default handling tracks the window's system menu at the point given, choosing
// by WM_SYSCOMMAND. Under Wine that popup is not flagged as the system menu in
// WM_INITMENUPOPUP (the caption icon's and Alt+Space's are).
#include <win/WinMenu.h>

namespace win::xev {

namespace {

constexpr UINT kPopupSystemMenu = 0x0313;

}  // namespace

BOOL OpenTaskbarMenu(HWND hwnd) {
  if (!IsWindow(hwnd) || !GetSystemMenu(hwnd, FALSE)) return FALSE;
  POINT cursor{};
  GetCursorPos(&cursor);
  SendMessageA(hwnd, kPopupSystemMenu, 0,
               MAKELPARAM(static_cast<WORD>(cursor.x), static_cast<WORD>(GetSystemMetrics(SM_CYSCREEN))));
  return TRUE;
}

}  // namespace win::xev
