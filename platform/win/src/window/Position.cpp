// Placing, sizing, showing and stacking windows.
#include <algorithm>

#include <win/WinBase.h>

#include "window/Activation.h"
#include "window/NonClient.h"
#include "window/Paint.h"
#include "window/Window.h"

namespace win {

namespace detail {

namespace {

// HWND_TOP is the null handle, so a null `insertAfter` passes here and means "to the front" rather
// than an unknown window.
bool IsPseudoPosition(HWND after) {
  return after == HWND_TOP || after == HWND_BOTTOM || after == HWND_TOPMOST || after == HWND_NOTOPMOST;
}

// Children and top-level windows stack alike: HWND_TOPMOST and HWND_NOTOPMOST move a window
// into or out of the topmost band at the front, HWND_BOTTOM moves it out of that band to the
// end, and a sibling puts it right behind that sibling (any other window leaves it in place).
void Restack(Window& w, HWND after) {
  std::vector<HWND>* list = Siblings(w);
  if (!list || std::find(list->begin(), list->end(), w.self) == list->end()) return;  // message-only
  std::vector<HWND>& siblings = *list;
  // `siblings` refers to the live list, so a copy of the old order is needed to tell below whether
  // anything really moved.
  const std::vector<HWND> before = siblings;
  if (after == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
  if (after == HWND_NOTOPMOST || after == HWND_BOTTOM) w.exStyle &= ~WS_EX_TOPMOST;
  // Tested before the general case because IsPseudoPosition accepts HWND_BOTTOM too, and that
  // branch would bring the window forward instead.
  if (after == HWND_BOTTOM) {
    siblings.erase(std::find(siblings.begin(), siblings.end(), w.self));
    siblings.push_back(w.self);
  } else if (IsPseudoPosition(after)) {
    BringToTopOfBand(w.self);
  } else if (after != w.self && std::find(siblings.begin(), siblings.end(), after) != siblings.end()) {
    // The erase invalidates iterators and shifts positions, so `after` is looked up again
    // afterwards. With A, B, C from front to back, putting A behind C erases A, finds C in B, C
    // and inserts one past it: B, C, A.
    siblings.erase(std::find(siblings.begin(), siblings.end(), w.self));
    siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, w.self);
  }
  // Siblings that clip each other out show their new overlaps once they repaint.
  if (w.IsChild() && before != siblings && (w.style & WS_VISIBLE)) InvalidateUncovered(w.parent);
}

// A new outer rectangle: the client area follows (WM_NCCALCSIZE), the backing store of a
// top-level window is made anew, and everything needs painting.
void Resize(Window& w, const RECT& rect) {
  // The window procedure may destroy the window during WM_NCCALCSIZE, so the handle is kept and
  // `w` is not touched after the message.
  const HWND hwnd = w.self;
  w.rect = rect;
  NCCALCSIZE_PARAMS params{};
  params.rgrc[0] = rect;
  // With a FALSE wParam, lParam points to a single RECT: the outer rectangle goes in and the
  // client rectangle comes back in the same coordinates. A procedure that leaves it alone gets a
  // client area covering the whole window.
  SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
  Window* again = FindWindowObject(hwnd);
  if (!again) return;
  const RECT& c = params.rgrc[0];
  // Stored relative to the window's own corner: an outer rectangle of 100, 50, 500, 350 and an
  // answer of 104, 73, 496, 346 give 4, 23, 396, 296.
  again->client = RECT{c.left - rect.left, c.top - rect.top, c.right - rect.left, c.bottom - rect.top};
  InvalidateWhole(*again);
}

// The frame is pushed just outside the area to fill, the screen or the parent's client area. A
// frame of 4 on an 800 by 600 screen gives -4, -4, 804, 604.
RECT MaximizedRect(const Window& w) {
  const int frame = ComputeFrame(w, 0, 0).frame;
  const int width = w.IsChild() ? 0 : GetSystemMetrics(SM_CXSCREEN);
  const int height = w.IsChild() ? 0 : GetSystemMetrics(SM_CYSCREEN);
  if (w.IsChild()) {
    RECT parent{};
    GetClientRect(w.parent, &parent);
    return RECT{-frame, -frame, parent.right + frame, parent.bottom + frame};
  }
  return RECT{-frame, -frame, width + frame, height + frame};
}

// Windows parks minimized windows far outside the screen.
RECT MinimizedRect() {
  return RECT{-32000, -32000, -32000 + 160, -32000 + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME)};
}

}  // namespace

}  // namespace detail

using detail::FindWindowObject;
using detail::Window;

// Messages sent along the way can run code that destroys the window, so `w` is looked up again
// after them and the call returns FALSE once it is gone.
BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  // `insertAfter` matters only when the order may change; with SWP_NOZORDER it is not checked at
  // all.
  if (!(flags & SWP_NOZORDER) && !detail::IsPseudoPosition(insertAfter) && !FindWindowObject(insertAfter)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  WINDOWPOS pos{hwnd, insertAfter, x, y, std::max(cx, 0), std::max(cy, 0), flags};
  // Filling in the current values gives the WM_WINDOWPOSCHANGING handler a complete rectangle.
  // Later steps compare rectangles instead of testing SWP_NOMOVE and SWP_NOSIZE, so unchanged
  // values count as no move or resize.
  if (flags & SWP_NOMOVE) pos.x = w->rect.left, pos.y = w->rect.top;
  if (flags & SWP_NOSIZE) pos.cx = w->rect.right - w->rect.left, pos.cy = w->rect.bottom - w->rect.top;
  if (!(flags & SWP_NOSENDCHANGING)) SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  if (!(w = FindWindowObject(hwnd))) return FALSE;
  // The handler may have edited `pos`, flags included; for the same reason the sizes are clamped
  // to zero again below.
  flags = pos.flags;

  if (!(flags & SWP_NOZORDER)) detail::Restack(*w, pos.hwndInsertAfter);
  const RECT rect{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
  // Both comparisons need the old rectangle, so they come before Resize or the plain move
  // overwrites it.
  const bool sized =
      rect.right - rect.left != w->rect.right - w->rect.left || rect.bottom - rect.top != w->rect.bottom - w->rect.top;
  const bool moved = rect.left != w->rect.left || rect.top != w->rect.top;
  if (sized || (flags & SWP_FRAMECHANGED)) {
    detail::Resize(*w, rect);
  } else if (moved) {
    // The client area is relative to the window's corner, so a pure move leaves it valid.
    w->rect = rect;
  }
  if (!(w = FindWindowObject(hwnd))) return FALSE;
  // A child that moves uncovers part of its parent, and paints itself at its new place.
  if (w->IsChild() && (moved || sized)) detail::InvalidateUncovered(w->parent);
  if (flags & SWP_SHOWWINDOW) {
    if (!(w->style & WS_VISIBLE)) {
      w->style |= WS_VISIBLE;
      detail::InvalidateWhole(*w);
    }
  } else if (flags & SWP_HIDEWINDOW) {
    if (w->style & WS_VISIBLE) {
      // Cleared before the parent is invalidated, because invalidation passes over children
      // without WS_VISIBLE.
      w->style &= ~WS_VISIBLE;
      if (w->IsChild()) detail::InvalidateUncovered(w->parent);
      detail::WindowLeaving(hwnd);
    }
  }
  if (!(w = FindWindowObject(hwnd))) return FALSE;
  if (!(flags & SWP_NOACTIVATE) && !w->IsChild() && (w->style & WS_VISIBLE)) SetActiveWindow(hwnd);
  if ((sized || (flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED))) && !(flags & SWP_NOREDRAW)) detail::RedrawFrame(hwnd);
  if (!(w = FindWindowObject(hwnd))) return FALSE;
  // A one-time request to report both size and position in WM_WINDOWPOSCHANGED, even if neither
  // changed in this call.
  if (w->sizeMoveDue) {
    w->sizeMoveDue = false;
    pos.flags &= ~(SWP_NOSIZE | SWP_NOMOVE);
  } else {
    // Otherwise the flags report what happened, not what was asked: moving a window to the
    // rectangle it already has adds both.
    if (!sized && !(flags & SWP_FRAMECHANGED)) pos.flags |= SWP_NOSIZE;
    if (!moved) pos.flags |= SWP_NOMOVE;
  }
  SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Without SWP_NOACTIVATE, a visible top-level window is also activated.
BOOL WINAPI BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// Returns whether the window had WS_VISIBLE before the call, not whether the call succeeded.
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  if (cmdShow == SW_HIDE) {
    if (!wasVisible) return FALSE;
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return wasVisible;
  }
  const bool minimize = cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED || cmdShow == SW_SHOWMINNOACTIVE;
  const bool maximize = cmdShow == SW_SHOWMAXIMIZED;
  const bool restore =
      cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL || cmdShow == SW_SHOWNOACTIVATE || cmdShow == SW_SHOWDEFAULT;
  const bool activate = !minimize && cmdShow != SW_SHOWNA && cmdShow != SW_SHOWNOACTIVATE;
  // Commands such as SW_SHOW that neither minimize, maximize nor restore keep this rectangle.
  RECT target = w->rect;
  if (minimize || maximize) {
    // Saved only from the normal state. Going from normal to maximized to minimized keeps the
    // first rectangle, so a restore never lands on the parked or maximized one.
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->restore = w->rect;
    w->style = (w->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | (minimize ? WS_MINIMIZE : WS_MAXIMIZE);
    target = minimize ? detail::MinimizedRect() : detail::MaximizedRect(*w);
  } else if (restore && (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    target = w->restore;
  }
  if (!wasVisible) SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
  UINT flags = SWP_SHOWWINDOW | SWP_NOZORDER | (activate ? 0 : SWP_NOACTIVATE);
  // The state bits may have changed the frame, so the client area is recomputed even at the same
  // size.
  if (minimize || maximize || restore) flags |= SWP_FRAMECHANGED;
  SetWindowPos(hwnd, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top, flags);
  // A minimized window keeps WS_VISIBLE, so SetWindowPos does not take its hiding path and this
  // call is made here.
  if (minimize) detail::WindowLeaving(hwnd);
  return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  return w && detail::IsShown(w) ? TRUE : FALSE;
}

BOOL WINAPI IsIconic(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !rect) return FALSE;
  *rect = detail::ScreenRect(w);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !point) return FALSE;
  const RECT c = detail::ScreenClientRect(w);
  point->x += c.left;
  point->y += c.top;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !point) return FALSE;
  const RECT c = detail::ScreenClientRect(w);
  point->x -= c.left;
  point->y -= c.top;
  return TRUE;
}

// A null window stands for the screen, with origin 0, 0. From a client area at 100, 80 to one at
// 30, 20, each point shifts by 70, 60, and the result packs 70 in the low word and 60 in the high.
// Zero means failure, but also two equal origins.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT origin{0, 0};
  POINT target{0, 0};
  if ((from && !ClientToScreen(from, &origin)) || (to && !ClientToScreen(to, &target))) return 0;
  const LONG dx = origin.x - target.x, dy = origin.y - target.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

HWND WINAPI WindowFromPoint(POINT point) {
  const auto under = [point](const RECT& r) { return PtInRect(&r, point) != FALSE; };
  for (HWND top : detail::TopLevelOrder()) {
    const Window* w = FindWindowObject(top);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE) || !under(detail::ScreenRect(w))) continue;
    // Down through the children under the point, topmost sibling first; a disabled child
    // leaves the point to its parent.
    for (bool descended = true; descended;) {
      descended = false;
      // A point on the frame belongs to the window itself, since children lie within the client
      // area.
      if (!under(detail::ScreenClientRect(w))) break;
      for (HWND c : w->children) {
        const Window* child = FindWindowObject(c);
        if (child && (child->style & WS_VISIBLE) && !(child->style & WS_DISABLED) && under(detail::ScreenRect(child))) {
          w = child;
          descended = true;
          break;
        }
      }
    }
    // The first top-level window under the point settles the answer, even a disabled one; those
    // behind it are not tried.
    return w->self;
  }
  return nullptr;
}

}  // namespace win
