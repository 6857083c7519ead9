// Single pixels, and lines with the current pen.
#include <algorithm>
#include <cstdlib>

#include "Color.h"
#include "DeviceContext.h"
#include "GdiObjects.h"

namespace win {

using namespace detail;

// Adds the target's offset to the caller's coordinates before the bounds test. The result is
// converted back from the pixel that was stored, so it shows what t.Solid made of the colour.
COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color) {
  DrawTarget t;
  if (!ResolveTarget(dc, nullptr, &t) || !t.Contains(x + t.dx, y + t.dy)) return CLR_INVALID;
  const std::uint32_t pixel = t.Solid(color);
  t.surface->Row(y + t.dy)[x + t.dx] = pixel;
  t.Damage(RECT{x + t.dx, y + t.dy, x + t.dx + 1, y + t.dy + 1});
  return ToColorRef(pixel);
}

COLORREF WINAPI GetPixel(HDC dc, int x, int y) {
  DrawTarget t;
  if (!ResolveTarget(dc, nullptr, &t) || !t.Contains(x + t.dx, y + t.dy)) return CLR_INVALID;
  return ToColorRef(t.surface->Row(y + t.dy)[x + t.dx]);
}

BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT old) {
  DeviceContext* c = FindDC(dc);
  if (!c) return FALSE;
  if (old) *old = c->state.position;
  c->state.position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC dc, int x, int y) {
  DeviceContext* c = nullptr;
  DrawTarget t;
  if (!ResolveTarget(dc, &c, &t)) return FALSE;
  const PenObject* pen = FindGdi<PenObject>(c->state.pen);
  POINT p = c->state.position;
  // The position moves before the pen is looked at, so a null pen still advances it for the next
  // segment.
  c->state.position = POINT{x, y};
  if (!pen || pen->log.lopnStyle == PS_NULL) return TRUE;
  const std::uint32_t pixel = t.Solid(pen->log.lopnColor);
  const int side = pen->log.lopnWidth.x;
  // Covers the pen's square around both ends. With side 3 and x from 2 to 5 it spans 1 up to, but
  // not including, 7.
  t.Damage(RECT{std::min(p.x, x) - side / 2 + t.dx, std::min(p.y, y) - side / 2 + t.dy,
                std::max(p.x, x) + side - side / 2 + t.dx, std::max(p.y, y) + side - side / 2 + t.dy});
  if (side == 1 && p.y == y && p.x != x) {
    // A row of a one-pixel pen: one span, the end point left out.
    const int sy = y + t.dy;
    if (sy < t.clip.top || sy >= t.clip.bottom) return TRUE;
    // The start point is painted and the end point is not, in either direction: 2 to 5 fills 2, 3,
    // 4, while 5 to 2 starts at 3 and fills 3, 4, 5.
    const int from = (p.x < x ? p.x : x + 1) + t.dx;
    const int left = std::max<int>(from, t.clip.left);
    const int right = std::min<int>(from + std::abs(x - p.x), t.clip.right);
    std::uint32_t* row = t.surface->Row(sy);
    t.ForEachSpan(sy, left, right, [&](int l, int r) { std::fill(row + l, row + r, pixel); });
    return TRUE;
  }
  auto plot = [&](int px, int py) {
    // Division truncates toward zero, so side 3 runs from -1 to 1 and side 2 from -1 to 0: exactly
    // side steps each way.
    for (int oy = -side / 2; oy < side - side / 2; ++oy)
      for (int ox = -side / 2; ox < side - side / 2; ++ox) {
        const int sx = px + ox + t.dx;
        const int sy = py + oy + t.dy;
        if (t.Contains(sx, sy)) t.surface->Row(sy)[sx] = pixel;
      }
  };
  // Bresenham; the end point is left for the next segment to paint, as Windows does.
  const int dx = std::abs(x - p.x);
  const int dy = -std::abs(y - p.y);
  const int stepX = p.x < x ? 1 : -1;
  const int stepY = p.y < y ? 1 : -1;
  int error = dx + dy;
  while (p.x != x || p.y != y) {
    plot(p.x, p.y);
    // Taken once, before either test changes error, so that one pass can step both ways. From
    // (0,0) to (3,1) the error starts at 2 and the loop plots (0,0), (1,0) and (2,1).
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      p.x += stepX;
    }
    if (e2 <= dx) {
      error += dx;
      p.y += stepY;
    }
  }
  return TRUE;
}

}  // namespace win
