/*
 * Keeps the device contexts in one process-wide handle table and turns a handle into the surface,
 * clip and offsets that a drawing call paints with. Each context holds references on the objects
 * selected in its current state and in its saved states, so selecting, saving, restoring and
 * deleting all have to keep those references balanced. Drawing code calls ResolveTarget, which
 * chooses between the selected bitmap of a memory context and the external surface of the other
 * kind. Contexts on an external surface are made and removed by the SurfaceDC pair, memory
 * contexts by CreateCompatibleDC and DeleteDC.
 */
#include "DeviceContext.h"

#include <algorithm>

#include "Color.h"
#include "Damage.h"
#include "GdiObjects.h"
#include "HandleTable.h"
#include "ResourceCounts.h"

namespace win {

namespace detail {

namespace {

HandleTable<DeviceContext>& Table() {
  static HandleTable<DeviceContext> table(kDeviceContext, &GetResourceCounts().gdi);
  return table;
}

std::uintptr_t Value(HDC dc) { return reinterpret_cast<std::uintptr_t>(dc); }

void RetainState(const DcState& s) {
  for (HGDIOBJ o : {s.bitmap, s.brush, s.pen, s.font}) RetainGdiObject(o);
}

void ReleaseState(const DcState& s) {
  for (HGDIOBJ o : {s.bitmap, s.brush, s.pen, s.font}) ReleaseGdiObject(o);
}

HDC AddContext(std::unique_ptr<DeviceContext> context) {
  // The defaults go in before RetainState so that they are counted like any later selection;
  // ReleaseState can then treat every state alike.
  DcState& s = context->state;
  s.brush = GetStockObject(WHITE_BRUSH);
  s.pen = GetStockObject(BLACK_PEN);
  s.font = GetStockObject(SYSTEM_FONT);
  if (context->IsMemory()) s.bitmap = DefaultBitmap();
  RetainState(s);
  const HDC dc = reinterpret_cast<HDC>(Table().Add(std::move(context)));
  if (!dc) ReleaseState(s);
  return dc;
}

BOOL RemoveContext(HDC dc) {
  // Taking the context out of the table first makes the handle invalid, then the current state and
  // every saved level give up their references. Saved levels count separately because SaveDC
  // retains once per level.
  std::unique_ptr<DeviceContext> context = Table().Remove(Value(dc));
  if (!context) return FALSE;
  ReleaseState(context->state);
  for (const DcState& s : context->saved) ReleaseState(s);
  return TRUE;
}

HGDIOBJ* Slot(DcState& s, UINT type) {
  switch (type) {
    case OBJ_BITMAP:
      return &s.bitmap;
    case OBJ_BRUSH:
      return &s.brush;
    case OBJ_PEN:
      return &s.pen;
    case OBJ_FONT:
      return &s.font;
    default:
      return nullptr;
  }
}

// A bitmap paints in one memory context at a time (the shared default bitmap aside); other
// objects may be shared.
bool HeldByAnotherContext(HGDIOBJ bitmap, const DeviceContext* except) {
  bool held = false;
  Table().ForEach([&](std::uintptr_t, const DeviceContext& c) {
    if (&c != except && c.state.bitmap == bitmap) held = true;
  });
  return held;
}

}  // namespace

DeviceContext* FindDC(HDC dc) { return Table().Find(Value(dc)); }

RECT Intersect(const RECT& a, const RECT& b) {
  // Rectangles that do not meet give an inverted result: 0..10 and 20..30 across yield left 20,
  // right 10. IsEmpty compares with >= so that this counts as empty too.
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

std::uint32_t DrawTarget::Solid(COLORREF c) const { return SolidPixel(c, mono); }

void DrawTarget::Damage(const RECT& r) const {
  if (surface->damage) surface->damage->Add(Intersect(r, clip));
}

bool ResolveTarget(HDC dc, DeviceContext** context, DrawTarget* target) {
  DeviceContext* c = FindDC(dc);
  if (!c) return false;
  // Has to run before the surface is read, since the hook may still change what is on it.
  if (c->prepare) c->prepare();
  DrawTarget t;
  if (c->IsMemory()) {
    BitmapObject* bitmap = FindGdi<BitmapObject>(c->state.bitmap);
    if (!bitmap) return false;
    t.surface = &bitmap->surface;
    t.mono = bitmap->mono;
    t.clip = RECT{0, 0, t.surface->width, t.surface->height};
  } else {
    t.surface = c->external;
    // Cutting to the surface's own bounds keeps every pixel that passes the clip inside its
    // memory, even when the window hangs over the edge.
    t.clip = Intersect(c->surfaceClip, RECT{0, 0, t.surface->width, t.surface->height});
    // Points into the context, so the target must not outlive it.
    if (!c->surfaceHoles.empty()) t.holes = &c->surfaceHoles;
  }
  if (c->state.hasClip) {
    // The clip is in device coordinates and moves by the origin only, while drawing also moves by
    // the viewport. With origin 100 and viewport 5, a clip edge at 10 lands on surface column 110,
    // and so does logical x 5.
    const RECT& r = c->state.clip;
    t.clip = Intersect(t.clip,
                       RECT{r.left + c->origin.x, r.top + c->origin.y, r.right + c->origin.x, r.bottom + c->origin.y});
  }
  t.dx = c->origin.x + c->state.viewportOrg.x;
  t.dy = c->origin.y + c->state.viewportOrg.y;
  if (context) *context = c;
  *target = t;
  return true;
}

HDC CreateSurfaceDC(Surface* surface, POINT origin, RECT clip, std::vector<RECT> holes) {
  // A null surface would make IsMemory() true. The surface is borrowed, so it must outlive the
  // context.
  if (!surface) return nullptr;
  auto context = std::make_unique<DeviceContext>();
  context->external = surface;
  context->origin = origin;
  context->surfaceClip = clip;
  context->surfaceHoles = std::move(holes);
  context->deviceSize = SIZE{surface->width, surface->height};
  return AddContext(std::move(context));
}

BOOL DeleteSurfaceDC(HDC dc) {
  const DeviceContext* context = FindDC(dc);
  if (!context || context->IsMemory()) return FALSE;
  return RemoveContext(dc);
}

}  // namespace detail

using namespace detail;

HDC WINAPI CreateCompatibleDC(HDC dc) {
  auto context = std::make_unique<DeviceContext>();
  if (dc) {
    const DeviceContext* parent = FindDC(dc);
    if (!parent) return nullptr;
    // Only the size comes from the parent; selections, colours and clip start at their defaults.
    context->deviceSize = parent->deviceSize;
  }
  return AddContext(std::move(context));
}

BOOL WINAPI DeleteDC(HDC dc) {
  const DeviceContext* context = FindDC(dc);
  // Window and screen contexts go back through ReleaseDC or EndPaint.
  if (!context || !context->IsMemory()) return FALSE;
  return RemoveContext(dc);
}

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = FindDC(dc);
  GdiObject* gdi = FindGdiObject(object);
  if (!context || !gdi) return nullptr;
  const UINT type = gdi->Type();
  // Refusing here leaves the context as it was. Stock bitmaps skip the search because many memory
  // contexts hold the default one at once.
  if (type == OBJ_BITMAP && (!context->IsMemory() || (!gdi->stock && HeldByAnotherContext(object, context))))
    return nullptr;
  HGDIOBJ* slot = Slot(context->state, type);
  HGDIOBJ previous = *slot;
  if (previous == object) return previous;
  RetainGdiObject(object);
  ReleaseGdiObject(previous);
  *slot = object;
  return previous;
}

HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type) {
  DeviceContext* context = FindDC(dc);
  if (!context) return nullptr;
  HGDIOBJ* slot = Slot(context->state, type);
  return slot ? *slot : nullptr;
}

int WINAPI SaveDC(HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (!context) return 0;
  context->saved.push_back(context->state);
  // The copy on the stack needs its own references, or an object could go away while a saved level
  // still names it.
  RetainState(context->state);
  return static_cast<int>(context->saved.size());
}

BOOL WINAPI RestoreDC(HDC dc, int savedDC) {
  DeviceContext* context = FindDC(dc);
  if (!context) return FALSE;
  const int levels = static_cast<int>(context->saved.size());
  // Negative values count back from the newest level: with 3 saved, -1 is level 3 and -3 is level
  // 1. Zero is out of range.
  const int level = savedDC < 0 ? levels + 1 + savedDC : savedDC;
  if (level < 1 || level > levels) return FALSE;
  ReleaseState(context->state);
  // The saved level's references pass to the current state, so nothing is retained here. Restoring
  // level 2 of 3 releases the current state and level 3, and leaves only level 1 on the stack.
  context->state = context->saved[level - 1];
  for (int i = level; i < levels; ++i) ReleaseState(context->saved[i]);
  context->saved.resize(level - 1);
  return TRUE;
}

}  // namespace win
