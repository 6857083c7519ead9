#include "Blit.h"

#include <algorithm>
#include <vector>

#include "Color.h"
#include "DeviceContext.h"
#include "GdiObjects.h"
#include "RasterOp.h"

namespace win {

namespace detail {

namespace {

void Normalize(int& x, int& width) {
  if (width < 0) {
    x += width;
    width = -width;
  }
}

// The source pixels of one transfer, converted to the target's depth by Windows' rules.
class SourceRows {
 public:
  SourceRows(const BlitSource& source, const DrawTarget& dt, const DeviceContext& dc, int sx, int sy, int width,
             int height)
      : m_width(width) {
    const DrawTarget& st = source.target;
    // A copy keeps overlapping transfers within one surface correct, and holds converted pixels.
    const bool convert = st.mono != dt.mono;
    if (!convert && st.surface != dt.surface) {
      m_direct = st.surface;
      m_sx = sx;
      m_sy = sy;
      return;
    }
    m_pixels.resize(static_cast<std::size_t>(width) * height);
    const std::uint32_t srcBk = ToPixel(source.bkColor);
    const std::uint32_t destBk = ToPixel(dc.state.bkColor);
    const std::uint32_t destText = ToPixel(dc.state.textColor);
    for (int y = 0; y < height; ++y) {
      const std::uint32_t* in = st.surface->Row(sy + y) + sx;
      std::uint32_t* out = m_pixels.data() + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x) {
        if (!convert)
          out[x] = in[x];
        else if (dt.mono)
          out[x] = in[x] == srcBk ? kMonoWhite : 0;
        else
          out[x] = in[x] ? destBk : destText;
      }
    }
  }

  // Whether the rows follow each other in memory, so that they can be read as one run.
  bool Contiguous() const { return !m_direct || (m_sx == 0 && m_direct->width == m_width); }

  const std::uint32_t* Row(int y) const {
    if (m_direct) return m_direct->Row(m_sy + y) + m_sx;
    return m_pixels.data() + static_cast<std::size_t>(y) * m_width;
  }

 private:
  const Surface* m_direct = nullptr;
  int m_sx = 0;
  int m_sy = 0;
  int m_width;
  std::vector<std::uint32_t> m_pixels;
};

}  // namespace

bool SourceFromDC(HDC dc, BlitSource* source) {
  DeviceContext* context = nullptr;
  if (!ResolveTarget(dc, &context, &source->target)) return false;
  source->bkColor = context->state.bkColor;
  return true;
}

bool SourceFromBitmap(HBITMAP bitmap, BlitSource* source) {
  BitmapObject* b = FindGdi<BitmapObject>(bitmap);
  if (!b) return false;
  source->target = DrawTarget{&b->surface, b->mono, RECT{0, 0, b->surface.width, b->surface.height}, 0, 0};
  source->bkColor = RGB(255, 255, 255);
  return true;
}

BOOL Blit(HDC dest, int x, int y, int width, int height, const BlitSource* source, int sx, int sy, DWORD rop,
          HGDIOBJ brush) {
  DeviceContext* dc = nullptr;
  DrawTarget dt;
  if (!ResolveTarget(dest, &dc, &dt)) return FALSE;
  const auto code = static_cast<std::uint8_t>(rop >> 16);
  Normalize(x, width);
  Normalize(y, height);

  std::uint32_t pattern = 0;
  if (RopUsesPattern(code)) {
    const BrushObject* b = FindGdi<BrushObject>(brush);
    if (!b) return FALSE;
    if (b->log.lbStyle == BS_NULL) return TRUE;
    pattern = dt.Solid(b->log.lbColor);
  }

  // Target rectangle in surface coordinates, and where its source starts.
  RECT r = Intersect(RECT{x + dt.dx, y + dt.dy, x + dt.dx + width, y + dt.dy + height}, dt.clip);
  int srcLeft = 0;
  int srcTop = 0;
  const bool usesSource = RopUsesSource(code);
  if (usesSource) {
    if (!source) return FALSE;
    const DrawTarget& st = source->target;
    const int offX = sx + st.dx - (x + dt.dx);
    const int offY = sy + st.dy - (y + dt.dy);
    // Pixels outside the source bitmap are not transferred.
    r = Intersect(r, RECT{-offX, -offY, st.surface->width - offX, st.surface->height - offY});
    srcLeft = r.left + offX;
    srcTop = r.top + offY;
  }
  if (IsEmpty(r)) return TRUE;
  dt.Damage(r);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  const RopRows operation(code, pattern);
  // Whole rows without holes follow each other in memory: the operation takes several at a
  // time, up to 2 KB of pixels, so that narrow bitmaps (a side bar, an entry's bitmap) are not
  // paid for row by row. Longer runs are not taken: a copy of 4 KB and more in one call measured
  // over ten times slower than the same pixels in 2 KB calls on the machines this runs on.
  constexpr int kRunPixels = 512;
  const bool wholeRows = w == dt.surface->width && (!dt.holes || dt.holes->empty());
  const int rowsPerRun = std::max(1, kRunPixels / w);
  const auto runs = [&](const auto& apply) {
    for (int row = 0; row < h; row += rowsPerRun) apply(row, w * std::min(rowsPerRun, h - row));
  };

  if (!usesSource) {
    if (wholeRows) {
      runs([&](int row, int count) { operation.Apply(dt.surface->Row(r.top + row), nullptr, count); });
      return TRUE;
    }
    for (int row = 0; row < h; ++row)
      dt.ForEachSpan(r.top + row, r.left, r.right, [&](int left, int right) {
        operation.Apply(dt.surface->Row(r.top + row) + left, nullptr, right - left);
      });
    return TRUE;
  }
  const SourceRows rows(*source, dt, *dc, srcLeft, srcTop, w, h);
  if (wholeRows && rows.Contiguous()) {
    runs([&](int row, int count) { operation.Apply(dt.surface->Row(r.top + row), rows.Row(row), count); });
    return TRUE;
  }
  for (int row = 0; row < h; ++row)
    dt.ForEachSpan(r.top + row, r.left, r.right, [&](int left, int right) {
      operation.Apply(dt.surface->Row(r.top + row) + left, rows.Row(row) + (left - r.left), right - left);
    });
  return TRUE;
}

}  // namespace detail

BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  const detail::DeviceContext* dc = detail::FindDC(dest);
  if (!dc) return FALSE;
  detail::BlitSource from;
  const bool usesSource = detail::RopUsesSource(static_cast<std::uint8_t>(rop >> 16));
  if (usesSource && !detail::SourceFromDC(source, &from)) return FALSE;
  return detail::Blit(dest, x, y, width, height, usesSource ? &from : nullptr, sx, sy, rop, dc->state.brush);
}

BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  const detail::DeviceContext* context = detail::FindDC(dc);
  if (!context || detail::RopUsesSource(static_cast<std::uint8_t>(rop >> 16))) return FALSE;
  return detail::Blit(dc, x, y, width, height, nullptr, 0, 0, rop, context->state.brush);
}

}  // namespace win
