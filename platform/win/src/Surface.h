#pragma once
// The pixel store behind colour bitmaps, window backing stores and the screen.
// Pixels are 32-bit 0x00RRGGBB values, row by row from the top (the DIB section layout).
#include <cstdint>
#include <vector>

#include <win/WinDef.h>

#include "gdi/RasterOp.h"

namespace win::detail {

class DamageList;

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // Where drawing through device contexts records the rectangles it changed (surface
  // coordinates), when set: window backing stores and the screen, which the desktop composes
  // and presents by what changed.
  DamageList* damage = nullptr;

  Surface() = default;
  // Zeroed storage is cleared as a block, another fill a vector register at a time (std::fill
  // stays one pixel per step at -O2).
  Surface(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {
    if (fill) FillPixels(pixels.data(), pixels.size(), fill);
  }
  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// A device context that paints onto a surface owned elsewhere (a window's backing store,
// the screen): coordinates are moved by `origin` and painting is clipped to `clip`, both in
// surface coordinates, leaving the `holes` rectangles untouched. The windows layer makes
// these for GetDC, GetWindowDC and BeginPaint.
HDC CreateSurfaceDC(Surface* surface, POINT origin, RECT clip, std::vector<RECT> holes = {});
// Releases a context made by CreateSurfaceDC; FALSE for any other handle.
BOOL DeleteSurfaceDC(HDC dc);

}  // namespace win::detail
