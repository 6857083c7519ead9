// Context attributes: colours, modes, alignment, capabilities, origin and clipping.
#include "DeviceContext.h"
#include "GdiObjects.h"

namespace win {

using namespace detail;

namespace {

// Each call looks up the context and reads or changes its `state`, which drawing consults later;
// nothing is painted here. Setters hand back the previous value so that callers can restore it,
// and an unknown handle gives the call's own error value. The clip rectangle is stored with the
// viewport origin already added, so the order of SetViewportOrgEx and IntersectClipRect matters.
// GetClipBox goes the other way, turning the resolved target's clip back into the caller's
// coordinates.
constexpr UINT kTextAlignMask = TA_RIGHT | TA_CENTER | TA_BOTTOM | TA_BASELINE;

}  // namespace

COLORREF WINAPI SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* c = FindDC(dc);
  if (!c) return CLR_INVALID;
  const COLORREF previous = c->state.bkColor;
  // Only the three colour bytes are kept, so a later GetBkColor returns the value without its top
  // byte.
  c->state.bkColor = color & 0x00FFFFFF;
  return previous;
}

COLORREF WINAPI GetBkColor(HDC dc) {
  const DeviceContext* c = FindDC(dc);
  return c ? c->state.bkColor : CLR_INVALID;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* c = FindDC(dc);
  if (!c) return CLR_INVALID;
  const COLORREF previous = c->state.textColor;
  c->state.textColor = color & 0x00FFFFFF;
  return previous;
}

COLORREF WINAPI GetTextColor(HDC dc) {
  const DeviceContext* c = FindDC(dc);
  return c ? c->state.textColor : CLR_INVALID;
}

int WINAPI SetBkMode(HDC dc, int mode) {
  DeviceContext* c = FindDC(dc);
  // An unknown mode changes nothing; 0 is neither of the two modes, so it can only mean failure.
  if (!c || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = c->state.bkMode;
  c->state.bkMode = mode;
  return previous;
}

int WINAPI GetBkMode(HDC dc) {
  const DeviceContext* c = FindDC(dc);
  return c ? c->state.bkMode : 0;
}

UINT WINAPI SetTextAlign(HDC dc, UINT align) {
  DeviceContext* c = FindDC(dc);
  if (!c) return GDI_ERROR;
  const UINT previous = c->state.textAlign;
  // TA_LEFT and TA_TOP are zero and need no bits in the mask; bits outside it are dropped and do
  // not come back from GetTextAlign.
  c->state.textAlign = align & kTextAlignMask;
  return previous;
}

UINT WINAPI GetTextAlign(HDC dc) {
  const DeviceContext* c = FindDC(dc);
  return c ? c->state.textAlign : GDI_ERROR;
}

int WINAPI GetDeviceCaps(HDC dc, int index) {
  const DeviceContext* c = FindDC(dc);
  if (!c) return 0;
  switch (index) {
    case HORZRES:
      return c->deviceSize.cx;
    case VERTRES:
      return c->deviceSize.cy;
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return -1;  // more than 256 colours
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    default:
      return 0;
  }
}

BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old) {
  DeviceContext* c = FindDC(dc);
  if (!c) return FALSE;
  if (old) *old = c->state.viewportOrg;
  c->state.viewportOrg = POINT{x, y};
  return TRUE;
}

BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT point) {
  const DeviceContext* c = FindDC(dc);
  if (!c || !point) return FALSE;
  *point = c->state.viewportOrg;
  return TRUE;
}

int WINAPI IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* c = FindDC(dc);
  if (!c) return ERROR;
  const POINT& v = c->state.viewportOrg;
  // With the origin at (10, 20), the rectangle 0, 0, 50, 50 is stored as 10, 20, 60, 70. Moving
  // the origin afterwards leaves it there.
  const RECT r{left + v.x, top + v.y, right + v.x, bottom + v.y};
  // Without a clip rectangle the new one is taken whole; otherwise repeated calls can only shrink
  // the area.
  c->state.clip = c->state.hasClip ? Intersect(c->state.clip, r) : r;
  c->state.hasClip = true;
  return IsEmpty(c->state.clip) ? NULLREGION : SIMPLEREGION;
}

int WINAPI SelectClipRgn(HDC dc, HRGN region) {
  DeviceContext* c = FindDC(dc);
  // Only the null region (remove the clip rectangle) exists here.
  if (!c || region) return ERROR;
  // The old rectangle stays in `clip` but is ignored until IntersectClipRect replaces it.
  c->state.hasClip = false;
  return SIMPLEREGION;
}

int WINAPI GetClipBox(HDC dc, LPRECT rect) {
  DeviceContext* c = nullptr;
  DrawTarget t;
  if (!rect || !ResolveTarget(dc, &c, &t)) return ERROR;
  *rect = RECT{t.clip.left - t.dx, t.clip.top - t.dy, t.clip.right - t.dx, t.clip.bottom - t.dy};
  // An empty result is reported as all zeros, whatever its position was.
  if (IsEmpty(*rect)) {
    *rect = RECT{0, 0, 0, 0};
    return NULLREGION;
  }
  return SIMPLEREGION;
}

}  // namespace win
