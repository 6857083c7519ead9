// Window data: procedure, styles, identifiers, text and the enabled state.
#include "window/Activation.h"
#include "window/Window.h"

namespace win {

using detail::FindWindowObject;
using detail::Window;

LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index) {
  const Window* w = FindWindowObject(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(w->IsChild() ? w->parent : w->owner);
    case GWLP_ID:
      return w->id;
    case GWL_STYLE:
      return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA:
      return w->userData;
    default:
      return 0;  // no extra window bytes on this platform
  }
}

// Returns the previous value; 0 for an invalid window or index. Changing styles does not
// change the frame until SetWindowPos with SWP_FRAMECHANGED, as in Windows.
LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return 0;
  const LONG_PTR previous = GetWindowLongPtrA(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC:
      if (!value) return 0;
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_HINSTANCE:
      w->instance = reinterpret_cast<HINSTANCE>(value);
      break;
    case GWLP_HWNDPARENT: {
      // For a top-level window this sets the owner.
      const HWND owner = reinterpret_cast<HWND>(value);
      if (w->IsChild() || (owner && !FindWindowObject(owner)) || owner == hwnd) return 0;
      w->owner = owner;
      break;
    }
    case GWLP_ID:
      w->id = value;
      break;
    case GWL_STYLE:
      // WS_CHILD says where the window lives; SetParent moves it between parents.
      w->style = (static_cast<DWORD>(value) & ~WS_CHILD) | (w->style & WS_CHILD);
      break;
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWLP_USERDATA:
      w->userData = value;
      break;
    default:
      return 0;
  }
  return previous;
}

// On 64-bit Windows a procedure does not fit in 32 bits: use SetWindowLongPtrA for it.
LONG WINAPI GetWindowLongA(HWND hwnd, int index) {
  if (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT) return 0;
  return static_cast<LONG>(GetWindowLongPtrA(hwnd, index));
}

LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) {
  if (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT) return 0;
  return static_cast<LONG>(SetWindowLongPtrA(hwnd, index, value));
}

int WINAPI GetWindowTextA(HWND hwnd, LPSTR text, int maxCount) {
  if (!FindWindowObject(hwnd) || !text || maxCount <= 0) return 0;
  return static_cast<int>(
      SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextLengthA(HWND hwnd) {
  if (!FindWindowObject(hwnd)) return 0;
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!FindWindowObject(hwnd)) return FALSE;
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

// Returns TRUE when the window was disabled before.
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    // A disabled window takes no input: it gives up the focus and the capture.
    if (GetFocus() == hwnd || IsChild(hwnd, GetFocus())) SetFocus(nullptr);
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

}  // namespace win
