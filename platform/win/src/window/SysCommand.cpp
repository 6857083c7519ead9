/*
 * Carries out window commands such as close, minimize, move, size and context help, some of them
 * in a message loop that runs until the user finishes. TrackCaptionButton turns a released caption
 * press into a WM_SYSCOMMAND message; SysCommand splits a command into its base value and low four
 * bits and picks the action. The loops share one pattern: take the capture, pull messages while
 * the window exists and still holds it, then release it. Dispatched messages can destroy the
 * window, so handles are checked again after each loop.
 */
#include "window/SysCommand.h"

#include <algorithm>

#include "MenuBridge.h"
#include "window/MessageQueue.h"
#include "window/NonClient.h"
#include "window/Window.h"

namespace win::detail {

namespace {

// The keyboard moves and sizes a window by this many pixels a key press.
constexpr int kKeyStep = 8;

// WM_SIZING's edges (WMSZ_*), which SC_SIZE carries in its low four bits.
enum Edge {
  kNone = 0,
  kLeft = 1,
  kRight = 2,
  kTop = 3,
  kTopLeft = 4,
  kTopRight = 5,
  kBottom = 6,
  kBottomLeft = 7,
  kBottomRight = 8
};

// A corner counts as both of its sides: kTopLeft passes HasLeft and HasTop, so Moved shifts both
// edges.
bool HasLeft(int e) { return e == kLeft || e == kTopLeft || e == kBottomLeft; }
bool HasRight(int e) { return e == kRight || e == kTopRight || e == kBottomRight; }
bool HasTop(int e) { return e == kTop || e == kTopLeft || e == kTopRight; }
bool HasBottom(int e) { return e == kBottom || e == kBottomLeft || e == kBottomRight; }

// Applies the total offset to the starting rectangle, so a step cut short by the minimum size
// leaves no error in later ones.
RECT Moved(const RECT& r, bool sizing, int edge, int dx, int dy) {
  if (!sizing) return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  RECT out = r;
  const int minW = GetSystemMetrics(SM_CXMIN), minH = GetSystemMetrics(SM_CYMIN);
  // The dragged edge stops at the minimum size while the opposite edge stays put. With left 10,
  // right 210 and a minimum width of 100, a dx of 150 gives min(160, 110) = 110.
  if (HasLeft(edge)) out.left = std::min<LONG>(r.left + dx, r.right - minW);
  if (HasRight(edge)) out.right = std::max<LONG>(r.right + dx, r.left + minW);
  if (HasTop(edge)) out.top = std::min<LONG>(r.top + dy, r.bottom - minH);
  if (HasBottom(edge)) out.bottom = std::max<LONG>(r.bottom + dy, r.top + minH);
  return out;
}

// SC_MOVE and SC_SIZE: by the mouse while the button is held (started from the frame), or
// by the arrow keys until Enter (Esc, or input that runs out, puts the window back). When
// sizing by keyboard the first arrow picks the edge.
void MoveSizeLoop(HWND hwnd, bool sizing, int edge, bool byMouse) {
  Window* w = FindWindowObject(hwnd);
  if (!w || (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
  // Copied now because w is not used past this point: messages dispatched below may destroy the
  // window it points to.
  const RECT original = w->rect;
  POINT start;
  GetCursorPos(&start);
  int dx = 0, dy = 0;
  SendMessageA(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  bool accepted = false;
  MSG msg;
  // Losing the capture ends the loop with accepted still false, so the window goes back to its
  // original place.
  while (IsWindow(hwnd) && GetCapture() == hwnd && WaitModalMessage(&msg, nullptr, 0, nullptr)) {
    bool changed = false;
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      const int vk = static_cast<int>(msg.wParam);
      if (vk == VK_RETURN) {
        accepted = true;
        break;
      }
      if (vk == VK_ESCAPE) break;
      const int kx = vk == VK_LEFT ? -kKeyStep : vk == VK_RIGHT ? kKeyStep : 0;
      const int ky = vk == VK_UP ? -kKeyStep : vk == VK_DOWN ? kKeyStep : 0;
      // The first arrow picks the edge and moves nothing, so pressing Right three times widens the
      // window by 16 pixels, not 24. The edge then stays fixed, and Moved ignores offsets across
      // it.
      if (sizing && edge == kNone && (kx || ky)) {
        edge = kx < 0 ? kLeft : kx > 0 ? kRight : ky < 0 ? kTop : kBottom;
        continue;
      }
      dx += kx;
      dy += ky;
      changed = kx || ky;
    } else if (msg.message == WM_MOUSEMOVE && byMouse) {
      POINT now;
      GetCursorPos(&now);
      // Measured from the starting point rather than the last message, so merged mouse moves lose
      // nothing.
      dx = now.x - start.x;
      dy = now.y - start.y;
      changed = true;
    } else if ((msg.message == WM_LBUTTONUP && byMouse) || (msg.message == WM_LBUTTONDOWN && !byMouse)) {
      // Releasing the button ends a mouse drag; in a keyboard operation a left press accepts the
      // position as Enter does.
      accepted = true;
      break;
    } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP || msg.message == WM_CHAR ||
               msg.message == WM_SYSCHAR || (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)) {
      // Other input is swallowed so that windows don't act on it during the loop; messages such as
      // WM_PAINT are still dispatched below.
      continue;
    } else {
      DispatchMessageA(&msg);
      continue;
    }
    if (changed) {
      const RECT r = Moved(original, sizing, edge, dx, dy);
      SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (!IsWindow(hwnd)) return;
  if (GetCapture() == hwnd) ReleaseCapture();
  if (!accepted)
    SetWindowPos(hwnd, nullptr, original.left, original.top, original.right - original.left,
                 original.bottom - original.top, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// SC_CONTEXTHELP: the help cursor until the next press. A left click on the window or one of
// its children asks the window under it for help (WM_HELP, which DefWindowProcA passes up to
// the parent); Esc, any other press or input that runs out ends the mode without help.
void ContextHelpMode(HWND hwnd) {
  const HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_HELP));
  SetCapture(hwnd);
  HWND target = nullptr;
  POINT at{0, 0};
  MSG msg;
  while (IsWindow(hwnd) && GetCapture() == hwnd && WaitModalMessage(&msg, nullptr, 0, nullptr)) {
    const UINT m = msg.message;
    if (m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN) {
      GetCursorPos(&at);
      HWND under = WindowFromPoint(at);
      if (m == WM_LBUTTONDOWN && (under == hwnd || IsChild(hwnd, under))) target = under;
      break;
    }
    // Esc must be tested before the next line, which drops the whole keyboard range.
    if ((m == WM_KEYDOWN || m == WM_SYSKEYDOWN) && msg.wParam == VK_ESCAPE) break;
    if ((m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST)) continue;
    DispatchMessageA(&msg);
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  SetCursor(previous);
  // Covers both a mode that ended without a target and a target destroyed in the meantime.
  if (!IsWindow(target)) return;
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, static_cast<int>(GetWindowLongPtrA(target, GWLP_ID)), target, 0, at};
  SendMessageA(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

void OpenSystemMenu(HWND hwnd, POINT screen) {
  if (GetMenuBridge().TrackSystemMenuAt) GetMenuBridge().TrackSystemMenuAt(hwnd, screen);
}

LRESULT SysCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
  const Window* w = FindWindowObject(hwnd);
  if (!w) return 0;
  // The coordinates are read as signed words, so a point left of the primary screen survives:
  // 0xFFFB gives -5.
  const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // For SC_SIZE these bits are the edge: 0xF008 means kBottomRight. For both SC_MOVE and SC_SIZE,
  // zero selects the keyboard and anything else the mouse.
  const int low = static_cast<int>(command & 0x000F);
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      if (!(w->cls->style & CS_NOCLOSE)) SendMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_SHOWMAXIMIZED);
      return 0;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      return 0;
    case SC_MOVE:
      MoveSizeLoop(hwnd, false, kNone, low != 0);
      return 0;
    case SC_SIZE:
      MoveSizeLoop(hwnd, true, low, low != 0);
      return 0;
    case SC_KEYMENU:
      if (GetMenuBridge().KeyMenu) GetMenuBridge().KeyMenu(hwnd, static_cast<int>(lParam));
      return 0;
    case SC_MOUSEMENU:
      if (low == HTMENU) {
        if (GetMenuBridge().TrackMenuBarAt) GetMenuBridge().TrackMenuBarAt(hwnd, pt);
      } else {
        OpenSystemMenu(hwnd, pt);
      }
      return 0;
    case SC_CONTEXTHELP:
      ContextHelpMode(hwnd);
      return 0;
    default:
      // SC_TASKLIST, SC_MONITORPOWER, SC_SCREENSAVE and the rest have nothing to act on in a
      // headless desktop.
      return 0;
  }
}

void TrackCaptionButton(HWND hwnd, LRESULT hit, POINT) {
  SetCapture(hwnd);
  MSG msg;
  bool released = false;
  while (IsWindow(hwnd) && GetCapture() == hwnd && WaitModalMessage(&msg, nullptr, 0, nullptr)) {
    if (msg.message == WM_LBUTTONUP) {
      released = true;
      break;
    }
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) continue;
    DispatchMessageA(&msg);
  }
  if (!IsWindow(hwnd)) return;
  if (GetCapture() == hwnd) ReleaseCapture();
  POINT now;
  GetCursorPos(&now);
  // Looked up only after the loop, since a pointer taken earlier could have gone stale while
  // messages were dispatched.
  const Window* w = FindWindowObject(hwnd);
  // Letting go elsewhere, or losing the capture before the release, cancels the press without a
  // command.
  if (!released || !w || HitTest(*w, now) != hit) return;
  WPARAM command = SC_CLOSE;
  if (hit == HTMINBUTTON) command = SC_MINIMIZE;
  if (hit == HTMAXBUTTON) command = (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
  if (hit == HTHELP) command = SC_CONTEXTHELP;
  SendMessageA(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(static_cast<WORD>(now.x), static_cast<WORD>(now.y)));
}

}  // namespace win::detail
