// TrackPopupMenu and EndMenu: the popup menus an application opens itself.
#include <win/WinMenu.h>

#include "menu/Tracker.h"

namespace win {

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT) {
  // The test for an active tracker must come before the constructor, which takes the active slot
  // unconditionally.
  if (!IsMenu(menu) || !IsWindow(owner) || detail::MenuTracker::Active()) return FALSE;
  detail::MenuTracker tracker(detail::MenuTracker::Kind::kPopup, owner, menu, flags);
  tracker.Begin();
  const bool shown = tracker.OpenRoot(POINT{x, y}, false);
  if (shown) tracker.Run();
  // Finish runs even when no popup opened, to undo the mouse capture and menu mode that Begin
  // started.
  const UINT chosen = tracker.Finish();
  if (!shown) return FALSE;
  // Without TPM_RETURNCMD a cancelled menu also returns TRUE.
  return (flags & TPM_RETURNCMD) ? static_cast<BOOL>(chosen) : TRUE;
}

BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params) {
  if (params && params->cbSize < sizeof(TPMPARAMS)) return FALSE;
  return TrackPopupMenu(menu, flags, x, y, 0, owner, params ? &params->rcExclude : nullptr);
}

BOOL WINAPI EndMenu() {
  detail::MenuTracker* tracker = detail::MenuTracker::Active();
  if (!tracker) return FALSE;
  // This only sets the done flag; Run stops at its next test of it.
  tracker->Cancel();
  return TRUE;
}

}  // namespace win
