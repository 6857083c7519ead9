// Invalid areas, WM_PAINT and the device contexts of windows. A top-level window paints
// into its own backing store, as large as its window rectangle; its children paint into the
// same store, clipped to their ancestors' client areas. A window without WS_CLIPCHILDREN
// paints over its children, so invalidating it invalidates the parts of them it overlaps,
// their frames included, and they repaint after it; with WS_CLIPCHILDREN its contexts leave
// the children out. A child with WS_CLIPSIBLINGS leaves out the siblings above it.
#include "window/Paint.h"

#include <win/WinUserDraw.h>

#include <algorithm>
#include <vector>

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

// The windows a context of `w` leaves untouched, in screen coordinates: its children when
// it has WS_CLIPCHILDREN, and the siblings above it and above each of its ancestors that
// have WS_CLIPSIBLINGS.
std::vector<RECT> ClippedOut(const Window* w) {
  std::vector<RECT> out;
  auto add = [&](HWND h) {
    const Window* o = FindWindowObject(h);
    if (o && (o->style & WS_VISIBLE)) out.push_back(ScreenRect(o));
  };
  if (w->style & WS_CLIPCHILDREN)
    for (HWND c : w->children) add(c);
  for (const Window* c = w; c->IsChild();) {
    const Window* p = FindWindowObject(c->parent);
    if (!p) break;
    if (c->style & WS_CLIPSIBLINGS)
      for (HWND s : p->children) {
        if (s == c->self) break;
        add(s);
      }
    c = p;
  }
  return out;
}

// A context on the top-level store: origin and clip go from screen to store coordinates.
HDC SurfaceDC(Window* w, const RECT& screenArea, POINT screenOrigin) {
  Window* top = TopLevelOf(w);
  if (!top) return nullptr;
  Surface* store = BackingStore(top);
  const RECT topRect = ScreenRect(top);
  RECT clip = ClipToAncestors(w, screenArea);
  std::vector<RECT> holes;
  for (RECT hole : ClippedOut(w)) {
    hole = Intersect(hole, clip);
    if (IsRectEmpty(&hole)) continue;
    OffsetRect(&hole, -topRect.left, -topRect.top);
    holes.push_back(hole);
  }
  OffsetRect(&clip, -topRect.left, -topRect.top);
  return CreateSurfaceDC(store, POINT{screenOrigin.x - topRect.left, screenOrigin.y - topRect.top}, clip,
                         std::move(holes));
}

bool HasFrame(const Window& w) {
  const RECT whole{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
  return !EqualRect(&whole, &w.client);
}

// Which children an invalidation takes along: those the window paints over, all, or none.
enum class Children { kCovered, kAll, kNone };

void InvalidateClient(Window& w, const RECT& area, bool erase, Children children);

// `area` in the window's own coordinates (its rectangle's top-left is 0, 0): the part on the
// frame asks for WM_NCPAINT, the part on the client area for WM_PAINT.
void InvalidateWindowArea(Window& w, const RECT& area, bool erase, Children children) {
  RECT inClient{};
  if (HasFrame(w) && !(IntersectRect(&inClient, &area, &w.client) && EqualRect(&inClient, &area))) w.needsFrame = true;
  RECT clientArea = area;
  OffsetRect(&clientArea, -w.client.left, -w.client.top);
  InvalidateClient(w, clientArea, erase, children);
}

// `area` in client coordinates, and the children under it as `children` says.
void InvalidateClient(Window& w, const RECT& area, bool erase, Children children) {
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
  if (children == Children::kNone || (children == Children::kCovered && (w.style & WS_CLIPCHILDREN))) return;
  // A child's rectangle is in this window's client coordinates.
  for (HWND c : std::vector<HWND>(w.children)) {
    Window* child = FindWindowObject(c);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    RECT childArea = Intersect(r, child->rect);
    if (IsRectEmpty(&childArea)) continue;
    OffsetRect(&childArea, -child->rect.left, -child->rect.top);
    InvalidateWindowArea(*child, childArea, true, children);
  }
}

HWND FindDirty(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) return nullptr;
  if (w->needsPaint || w->needsFrame) return hwnd;
  for (HWND c : w->children)
    if (HWND d = FindDirty(c)) return d;
  return nullptr;
}

// An ancestor that paints over the window has painting pending: the window's frame is
// painted again after it.
bool CoveredByPendingPaint(const Window* w) {
  for (const Window* c = w; c->IsChild();) {
    const Window* p = FindWindowObject(c->parent);
    if (!p) break;
    if (p->needsPaint && !(p->style & WS_CLIPCHILDREN)) return true;
    c = p;
  }
  return false;
}

void SendFrame(HWND hwnd) {
  Window* w = FindWindowObject(hwnd);
  if (!w || !w->needsFrame) return;
  w->needsFrame = false;
  SendMessageA(hwnd, WM_NCPAINT, 1, 0);
}

// Paints what is pending now: the frame, the client area, then (with `children`) the
// children from the top of the z-order down.
void UpdateNow(HWND hwnd, bool children) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !IsShown(w) || (w->style & WS_MINIMIZE)) return;
  SendFrame(hwnd);
  if (!(w = FindWindowObject(hwnd))) return;
  if (w->needsPaint) {
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    FinishPaint(hwnd);
  }
  if (!children || !(w = FindWindowObject(hwnd))) return;
  for (HWND c : std::vector<HWND>(w->children)) UpdateNow(c, true);
}

}  // namespace

Surface* BackingStore(Window* top) {
  const int width = std::max<LONG>(top->rect.right - top->rect.left, 0);
  const int height = std::max<LONG>(top->rect.bottom - top->rect.top, 0);
  if (!top->surface || top->surface->width != width || top->surface->height != height) {
    top->surface = std::make_unique<Surface>(width, height, ToPixel(GetSysColor(COLOR_3DFACE)));
    top->surface->damage = &top->damage;
  }
  return top->surface.get();
}

HWND FindWindowNeedingPaint(HWND filter) {
  if (filter) return IsShown(FindWindowObject(filter)) ? FindDirty(filter) : nullptr;
  for (HWND top : TopLevelOrder())
    if (HWND d = FindDirty(top)) return d;
  return nullptr;
}

void InvalidateWhole(Window& w) {
  InvalidateWindowArea(w, RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top}, true, Children::kAll);
}

void InvalidateUncovered(HWND parent) {
  Window* w = FindWindowObject(parent);
  if (!w) return;
  InvalidateClient(*w, RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top}, true,
                   Children::kAll);
}

void RedrawFrame(HWND hwnd) {
  Window* w = FindWindowObject(hwnd);
  if (!w || !IsShown(w) || !HasFrame(*w)) return;
  // Painted now; again after an ancestor's pending painting that would cover it.
  w->needsFrame = CoveredByPendingPaint(w);
  SendMessageA(hwnd, WM_NCPAINT, 1, 0);
}

void FinishPaint(HWND hwnd) {
  SendFrame(hwnd);
  if (IsWindow(hwnd)) ValidateRect(hwnd, nullptr);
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
  detail::InvalidateClient(*w, rect ? *rect : whole, erase != FALSE, detail::Children::kCovered);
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

// The window and then its children, each frame before its client area.
BOOL WINAPI UpdateWindow(HWND hwnd) {
  if (!FindWindowObject(hwnd)) return FALSE;
  detail::UpdateNow(hwnd, true);
  return TRUE;
}

// Regions are not kept on this platform: a call with one fails. Without RDW_ALLCHILDREN or
// RDW_NOCHILDREN, the children take part unless the window has WS_CLIPCHILDREN.
BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) {
  if (region || (hwnd && !IsWindow(hwnd))) return FALSE;
  if (!hwnd) {
    if (flags & RDW_INVALIDATE) InvalidateRect(nullptr, update, (flags & RDW_ERASE) ? TRUE : FALSE);
    return TRUE;
  }
  Window* w = FindWindowObject(hwnd);
  const bool children = !(flags & RDW_NOCHILDREN) && ((flags & RDW_ALLCHILDREN) || !(w->style & WS_CLIPCHILDREN));
  if (flags & RDW_INVALIDATE) {
    const RECT whole{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    detail::InvalidateClient(*w, update ? *update : whole, (flags & RDW_ERASE) != 0,
                             children ? detail::Children::kAll : detail::Children::kNone);
  }
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, update);
  if (flags & RDW_FRAME) detail::RedrawFrame(hwnd);
  if (flags & RDW_UPDATENOW) detail::UpdateNow(hwnd, children);
  return TRUE;
}

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  if (!FindWindowObject(hwnd) || !paint) return nullptr;
  // A frame waiting for WM_NCPAINT is painted first.
  detail::SendFrame(hwnd);
  Window* w = FindWindowObject(hwnd);
  if (!w) return nullptr;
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
  if (!hwnd) return detail::CreateScreenDC();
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
