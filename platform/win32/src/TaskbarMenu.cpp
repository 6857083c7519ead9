// The task-bar button's menu, opened as a task bar at the screen's bottom edge would open it.
#include <win/WinMenu.h>

namespace win::xev {

BOOL OpenTaskbarMenu(HWND hwnd) {
  HMENU menu = IsWindow(hwnd) ? GetSystemMenu(hwnd, FALSE) : nullptr;
  if (!menu) return FALSE;
  POINT cursor{};
  GetCursorPos(&cursor);
  const UINT command = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_BOTTOMALIGN | TPM_RETURNCMD, cursor.x, GetSystemMetrics(SM_CYSCREEN), 0, hwnd, nullptr));
  if (command) PostMessageA(hwnd, WM_SYSCOMMAND, command, 0);
  return TRUE;
}

}  // namespace win::xev
