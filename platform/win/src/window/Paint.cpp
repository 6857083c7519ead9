// Invalid areas, WM_PAINT and the device contexts of windows. A top-level window paints
// into its own backing store, as large as its window rectangle; its children paint into the
// same store, clipped to their ancestors' client areas. Invalidating a window invalidates
// the children it overlaps, because its painting covers them.
#include "window/Paint.h"

#include <win/WinUserDraw.h>

#include <algorithm>

#include "desktop/Screen.h"
#include "gdi/Color.h"
#include "window/NonClient.h"
#include "window/Window.h"

namespace win {

namespace detail {

namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{};
  IntersectRect(&r, &a, &b);
  return r;
}

// `r` (in screen coordinates) cut to the client areas of the window's ancestors.
RECT ClipToAncestors(const Window* w, RECT r) {
  for (const Window* c = w; c->IsChild();) {
    const Window* p = FindWindowObject(c->parent);
    if (!p) break;
    r = Intersect(r, ScreenClientRect(p));
    c = p;
  }
  return r;
}

// A context on the top-level store: origin and clip go from screen to store coordinates.
HDC SurfaceDC(Window* w, const RECT& screenArea, POINT screenOrigin) {
  Window* top = TopLevelOf(w);
  if (!top) return nullptr;
  Surface* store = BackingStore(top);
  const RECT topRect = ScreenRect(top);
  RECT clip = ClipToAncestors(w, screenArea);
  OffsetRect(&clip, -topRect.left, -topRect.top);
  return CreateSurfaceDC(store, POINT{screenOrigin.x - topRect.left, screenOrigin.y - topRect.top}, clip);
}

void Invalidate(Window& w, const RECT& area, bool erase) {
  const RECT client{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
  const RECT r = Intersect(area, client);
  if (IsRectEmpty(&r)) return;
  if (w.needsPaint) {
    UnionRect(&w.update, &w.update, &r);
  } else {
    w.update = r;
    w.needsPaint = true;
  }
  w.needsErase = w.needsErase || erase;
  // Children under the area, in their own client coordinates.
  const RECT screenClient = ScreenClientRect(&w);
  RECT screenArea = r;
  OffsetRect(&screenArea, screenClient.left, screenClient.top);
  for (HWND c : w.children) {
    Window* child = FindWindowObject(c);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    RECT childArea = screenArea;
    const RECT childClient = ScreenClientRect(child);
    OffsetRect(&childArea, -childClient.left, -childClient.top);
    Invalidate(*child, childArea, true);
  }
}

HWND FindDirty(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) return nullptr;
  if (w->needsPaint) return hwnd;
  for (HWND c : w->children)
    if (HWND d = FindDirty(c)) return d;
  return nullptr;
}

}  // namespace

Surface* BackingStore(Window* top) {
  const int width = std::max<LONG>(top->rect.right - top->rect.left, 0);
  const int height = std::max<LONG>(top->rect.bottom - top->rect.top, 0);
  if (!top->surface || top->surface->width != width || top->surface->height != height)
    top->surface = std::make_unique<Surface>(width, height, ToPixel(GetSysColor(COLOR_3DFACE)));
  return top->surface.get();
}

HWND FindWindowNeedingPaint(HWND filter) {
  if (filter) return IsShown(FindWindowObject(filter)) ? FindDirty(filter) : nullptr;
  for (HWND top : TopLevelOrder())
    if (HWND d = FindDirty(top)) return d;
  return nullptr;
}

void InvalidateWhole(Window& w) {
  Invalidate(w, RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top}, true);
}

void RedrawFrame(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !IsShown(w)) return;
  const RECT whole{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  if (EqualRect(&whole, &w->client)) return;  // no non-client area
  SendMessageA(hwnd, WM_NCPAINT, 1, 0);
}

}  // namespace detail

using detail::FindWindowObject;
using detail::Window;

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    // The whole desktop: every top-level window.
    for (HWND top : detail::TopLevelOrder())
      if (Window* w = FindWindowObject(top)) detail::InvalidateWhole(*w);
    return TRUE;
  }
  Window* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  const RECT whole{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  detail::Invalidate(*w, rect ? *rect : whole, erase != FALSE);
  return TRUE;
}

// The invalid area is kept as one rectangle: validating part of it validates it all unless
// the part does not meet it.
BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  RECT common{};
  if (!rect || IntersectRect(&common, rect, &w->update)) {
    w->needsPaint = false;
    w->needsErase = false;
    w->update = RECT{0, 0, 0, 0};
  }
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  const Window* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->needsPaint ? w->update : RECT{0, 0, 0, 0};
  return w->needsPaint ? TRUE : FALSE;
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  if (w->needsPaint && detail::IsShown(w)) {
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    if (IsWindow(hwnd)) ValidateRect(hwnd, nullptr);
  }
  return TRUE;
}

// Regions are not kept on this platform: a call with one fails.
BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) {
  if (region || (hwnd && !IsWindow(hwnd))) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(hwnd, update, (flags & RDW_ERASE) ? TRUE : FALSE);
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, update);
  if (!hwnd) return TRUE;
  if (flags & RDW_FRAME) detail::RedrawFrame(hwnd);
  if (flags & RDW_UPDATENOW) {
    UpdateWindow(hwnd);
    if (flags & RDW_ALLCHILDREN)
      while (HWND dirty = detail::FindWindowNeedingPaint(hwnd)) UpdateWindow(dirty);
  }
  return TRUE;
}

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  Window* w = FindWindowObject(hwnd);
  if (!w || !paint) return nullptr;
  *paint = PAINTSTRUCT{};
  const RECT area = w->needsPaint ? w->update : RECT{0, 0, 0, 0};
  const bool erase = w->needsErase;
  w->needsPaint = false;
  w->needsErase = false;
  w->update = RECT{0, 0, 0, 0};
  const RECT client = detail::ScreenClientRect(w);
  RECT screenArea = area;
  OffsetRect(&screenArea, client.left, client.top);
  HDC dc = detail::SurfaceDC(w, screenArea, POINT{client.left, client.top});
  if (!dc) return nullptr;
  paint->hdc = dc;
  paint->rcPaint = area;
  paint->fErase = erase && !SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  return dc;
}

BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (!paint || !FindWindowObject(hwnd)) return FALSE;
  detail::DeleteSurfaceDC(paint->hdc);
  return TRUE;
}

HDC WINAPI GetDC(HWND hwnd) {
  if (!hwnd) {
    detail::Surface& screen = detail::ComposeScreen();
    return detail::CreateSurfaceDC(&screen, POINT{0, 0}, RECT{0, 0, screen.width, screen.height});
  }
  Window* w = FindWindowObject(hwnd);
  if (!w) return nullptr;
  const RECT client = detail::ScreenClientRect(w);
  return detail::SurfaceDC(w, client, POINT{client.left, client.top});
}

HDC WINAPI GetWindowDC(HWND hwnd) {
  if (!hwnd) return GetDC(nullptr);
  Window* w = FindWindowObject(hwnd);
  if (!w) return nullptr;
  const RECT r = detail::ScreenRect(w);
  return detail::SurfaceDC(w, r, POINT{r.left, r.top});
}

int WINAPI ReleaseDC(HWND, HDC dc) { return detail::DeleteSurfaceDC(dc) ? 1 : 0; }

BOOL WINAPI DrawMenuBar(HWND hwnd) {
  Window* w = FindWindowObject(hwnd);
  if (!w || w->IsChild()) return FALSE;
  const RECT client = detail::ComputeFrame(*w, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top).client;
  if (!EqualRect(&client, &w->client)) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    detail::RedrawFrame(hwnd);
  }
  return TRUE;
}

}  // namespace win
