// The default answers of DefWindowProcA.
#include <win/WinUserDraw.h>

#include <algorithm>
#include <cstring>

#include "window/FramePaint.h"
#include "window/NonClient.h"
#include "window/SysCommand.h"
#include "window/Window.h"

namespace win {

using detail::FindWindowObject;
using detail::Window;

namespace {

// Packing keeps the low 16 bits of each coordinate and UnpackPoint sign-extends them: -5 travels
// as 0xFFFB and comes back as -5.
LPARAM PackPoint(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }
POINT UnpackPoint(LPARAM l) { return POINT{GET_X_LPARAM(l), GET_Y_LPARAM(l)}; }

HWND TopLevel(HWND hwnd) {
  Window* top = detail::TopLevelOf(FindWindowObject(hwnd));
  return top ? top->self : nullptr;
}

// Alt pressed and released with no key in between opens the menu bar, as F10 does.
bool& AltTapped() {
  // One flag for all windows, so a press and a release that reach different windows still pair up.
  static bool tapped = false;
  return tapped;
}

LRESULT OnSetCursor(Window& w, HWND hwnd, LPARAM lParam) {
  // A parent may take over the cursor of its children.
  if (w.IsChild() && SendMessageA(w.parent, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), lParam)) return TRUE;
  // The cast to SHORT restores negative hit codes: 0xFFFE becomes -2, HTERROR.
  const LRESULT hit = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
  if (hit == HTCLIENT) {
    // Without a class cursor nothing is set, which leaves the choice to the program.
    if (!w.cls->cursor) return FALSE;
    SetCursor(w.cls->cursor);
    return TRUE;
  }
  LPCSTR id = IDC_ARROW;
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      id = IDC_SIZEWE;
      break;
    case HTTOP:
    case HTBOTTOM:
      id = IDC_SIZENS;
      break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      id = IDC_SIZENWSE;
      break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      id = IDC_SIZENESW;
      break;
    default:
      break;
  }
  SetCursor(LoadCursorA(nullptr, id));
  // FALSE although a cursor was set: when a child asked, TRUE would count as its parent taking
  // over and end the child's own handling.
  return FALSE;
}

// Presses on the menu, caption and borders become WM_SYSCOMMAND, so a program can step in there
// before anything moves or opens.
LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
  const POINT pt = UnpackPoint(lParam);
  switch (static_cast<LRESULT>(hit)) {
    case HTMENU:
    case HTSYSMENU:
      // The low four bits of a system command are free for the hit code: SC_MOUSEMENU, 0xF090,
      // plus HTMENU, 5, gives 0xF095.
      return SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + hit, lParam);
    case HTCAPTION:
      SetActiveWindow(TopLevel(hwnd));
      return SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
    case HTCLOSE:
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTHELP:
      detail::TrackCaptionButton(hwnd, static_cast<LRESULT>(hit), pt);
      return 0;
    default:
      // The eight border codes run from HTLEFT, 10, to HTBOTTOMRIGHT, 17, and map to edges 1 to 8.
      // The bottom right corner thus sends SC_SIZE + 8, 0xF008.
      if (static_cast<LRESULT>(hit) >= HTLEFT && static_cast<LRESULT>(hit) <= HTBOTTOMRIGHT)
        return SendMessageA(hwnd, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + 1), lParam);
      return 0;
  }
}

LRESULT OnNcLButtonDblClk(Window& w, HWND hwnd, WPARAM hit, LPARAM lParam) {
  if (static_cast<LRESULT>(hit) == HTSYSMENU) return SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
  // A caption double click switches between maximized and restored, but only for windows with a
  // maximize box.
  if (static_cast<LRESULT>(hit) == HTCAPTION && (w.style & WS_MAXIMIZEBOX))
    return SendMessageA(hwnd, WM_SYSCOMMAND, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
  return 0;
}

LRESULT OnSysKey(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Bit 29 of lParam says that Alt was down.
  const bool alt = (lParam & 0x20000000) != 0;
  const int vk = static_cast<int>(wParam);
  if (msg == WM_SYSKEYDOWN) {
    // Any other system key clears the flag: in Alt+F4 the F4 press resets it, so releasing Alt
    // does not open the menu bar.
    AltTapped() = vk == VK_MENU;
    if (alt && vk == VK_F4) SendMessageA(TopLevel(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
  }
  // Key up: a lone Alt or F10 enters the menu bar.
  const bool tap = (vk == VK_MENU && AltTapped()) || vk == VK_F10;
  // Cleared on each system key release, so a later Alt release without its own press is no tap.
  AltTapped() = false;
  // An lParam of 0 means no character; WM_SYSCHAR sends the same command with the mnemonic typed.
  if (tap) SendMessageA(TopLevel(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
  return 0;
}

LRESULT OnGetText(const Window& w, WPARAM maxCount, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  // A zero count must leave here, since maxCount - 1 would wrap round to a huge value.
  if (!out || maxCount == 0) return 0;
  // The count includes the terminator: ten characters with a count of 5 give four and return 4.
  const std::size_t n = std::min<std::size_t>(w.text.size(), maxCount - 1);
  std::memcpy(out, w.text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

// WM_WINDOWPOSCHANGED: the size and position messages.
void OnPosChanged(const Window& w, HWND hwnd, const WINDOWPOS* pos) {
  if (!pos) return;
  if (!(pos->flags & SWP_NOSIZE)) {
    // Minimized wins when both style bits are set.
    const WPARAM kind = (w.style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                        : (w.style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                  : SIZE_RESTORED;
    SendMessageA(hwnd, WM_SIZE, kind,
                 MAKELPARAM(static_cast<WORD>(w.client.right - w.client.left),
                            static_cast<WORD>(w.client.bottom - w.client.top)));
  }
  // Looked up again because a WM_SIZE handler may destroy the window, leaving `w` dangling.
  const Window* again = FindWindowObject(hwnd);
  if (again && !(pos->flags & SWP_NOMOVE))
    SendMessageA(hwnd, WM_MOVE, 0,
                 PackPoint(POINT{again->rect.left + again->client.left, again->rect.top + again->client.top}));
}

}  // namespace

// Answers 0 for a stale handle and for messages it does not know. Several cases answer by sending
// a further message, such as WM_SYSCOMMAND or WM_CONTEXTMENU, which gives the window's own
// procedure a say before the default action.
LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      if (cs && cs->lpszName) w->text = cs->lpszName;
      // RunCreation destroys the window when the answer is 0.
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      // Works for both forms of the message, since NCCALCSIZE_PARAMS begins with the same
      // rectangle.
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      // The frame is computed from the size alone, then shifted back. For a window at (100, 100),
      // a client area starting at (8, 30) ends up at (108, 130).
      const detail::FrameLayout f = detail::ComputeFrame(*w, r->right - r->left, r->bottom - r->top);
      *r = RECT{r->left + f.client.left, r->top + f.client.top, r->left + f.client.right, r->top + f.client.bottom};
      return 0;
    }
    case WM_NCHITTEST:
      return detail::HitTest(*w, UnpackPoint(lParam));
    case WM_NCPAINT:
      detail::PaintFrame(hwnd);
      return 0;
    case WM_NCACTIVATE:
      w->ncActive = wParam != 0;
      detail::PaintFrame(hwnd);
      return TRUE;
    case WM_ACTIVATE:
      // Activate relies on this to move the focus into the new window. The window is active by
      // then, so SetFocus does not activate it again.
      if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      if (w->IsChild()) {
        // The parent is asked first, and any answer but 0 settles it for the child.
        if (const LRESULT r = SendMessageA(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
      }
      return (w->exStyle & WS_EX_NOACTIVATE) ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_SETCURSOR:
      return OnSetCursor(*w, hwnd, lParam);
    case WM_ERASEBKGND: {
      // Returning 0 reports that the background was not erased, which leaves it to the painting
      // code.
      if (!w->cls->background) return 0;
      RECT client;
      GetClientRect(hwnd, &client);
      // FillRect takes a class brush of COLOR_* + 1 as that system colour, as in Windows.
      FillRect(reinterpret_cast<HDC>(wParam), &client, w->cls->background);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The pair draws nothing but validates the update region; otherwise WM_PAINT would keep
      // coming.
      if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_WINDOWPOSCHANGED:
      OnPosChanged(*w, hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      // WS_CAPTION is two bits, one of them WS_BORDER, so a plain & test would also accept a
      // window with only a border.
      if ((w->style & WS_CAPTION) == WS_CAPTION) detail::PaintFrame(hwnd);
      return TRUE;
    case WM_GETTEXT:
      return OnGetText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    case WM_SYSCOMMAND:
      return detail::SysCommand(hwnd, wParam, lParam);
    case WM_NCLBUTTONDOWN:
      return OnNcLButtonDown(hwnd, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
      return OnNcLButtonDblClk(*w, hwnd, wParam, lParam);
    case WM_RBUTTONUP: {
      POINT pt = UnpackPoint(lParam);
      // WM_RBUTTONUP brings client coordinates, while WM_CONTEXTMENU carries screen ones. The
      // frame's message below has screen ones already and passes lParam on unchanged.
      ClientToScreen(hwnd, &pt);
      SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), PackPoint(pt));
      return 0;
    }
    case WM_NCRBUTTONUP:
      SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lParam);
      return 0;
    case WM_CONTEXTMENU:
      // wParam still names the window that was clicked, so the parent can tell which child it was.
      if (w->IsChild()) return SendMessageA(w->parent, WM_CONTEXTMENU, wParam, lParam);
      // A right click on the caption opens the system menu.
      if (const LRESULT hit = detail::HitTest(*w, UnpackPoint(lParam)); hit == HTCAPTION || hit == HTSYSMENU)
        detail::OpenSystemMenu(hwnd, UnpackPoint(lParam));
      return 0;
    case WM_MOUSEWHEEL:
      // A child that does not scroll passes the wheel up to its parent.
      return w->IsChild() ? SendMessageA(w->parent, WM_MOUSEWHEEL, wParam, lParam) : 0;
    case WM_HELP:
      // Help goes up to the parent of a child, or to the owner of a top-level window.
      if (HWND up = w->IsChild() ? w->parent : w->owner) return SendMessageA(up, WM_HELP, wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return OnSysKey(hwnd, msg, wParam, lParam);
    case WM_KEYUP:
      // F10 without Alt arrives as a system key, but a lone Alt released after Ctrl did not.
      AltTapped() = false;
      return 0;
    case WM_SYSCHAR:
      // A character means a key came between pressing and releasing Alt, so the release is no tap.
      AltTapped() = false;
      // Tab, Esc and Enter are no mnemonics and are dropped; a space goes through like a letter.
      if ((lParam & 0x20000000) && wParam != VK_TAB && wParam != VK_ESCAPE && wParam != VK_RETURN)
        SendMessageA(TopLevel(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      return 0;
    case WM_CANCELMODE:
      // A capture held by another window is left alone.
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    default:
      return 0;
  }
}

}  // namespace win
