#include "TextPainter.h"

#include <algorithm>
#include <cmath>

#include "Color.h"
#include "DeviceContext.h"
#include "Font.h"
#include "GdiObjects.h"

namespace win::detail {

namespace {

// The baseline frame of a run in surface coordinates: `u` runs along the text, `d` across
// it downward (from the top of the cell toward its bottom).
struct Frame {
  double ox, oy;  // top-left of the text cell
  double ux, uy;
  double dx, dy;
};

Frame MakeFrame(double x, double y, int tenths) {
  const double r = tenths * M_PI / 1800.0;
  double s = std::sin(r);
  double c = std::cos(r);
  // Exact values at the right angles keep upright and vertical text on whole pixels.
  if (tenths % 900 == 0) {
    s = std::round(s);
    c = std::round(c);
  }
  return Frame{x, y, c, -s, s, c};
}

// Fills the part of the rectangle [a0, a1) along and [c0, c1) across the frame.
void FillFrameRect(const DrawTarget& t, const Frame& f, double a0, double a1, double c0, double c1,
                   std::uint32_t pixel) {
  if (a1 <= a0 || c1 <= c0) return;
  double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
  for (double a : {a0, a1})
    for (double c : {c0, c1}) {
      const double px = f.ox + a * f.ux + c * f.dx;
      const double py = f.oy + a * f.uy + c * f.dy;
      minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
  const int x0 = std::max<int>(t.clip.left, static_cast<int>(std::floor(minX)));
  const int x1 = std::min<int>(t.clip.right, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max<int>(t.clip.top, static_cast<int>(std::floor(minY)));
  const int y1 = std::min<int>(t.clip.bottom, static_cast<int>(std::ceil(maxY)));
  t.Damage(RECT{x0, y0, x1, y1});
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const double vx = x + 0.5 - f.ox;
      const double vy = y + 0.5 - f.oy;
      const double a = vx * f.ux + vy * f.uy;
      const double c = vx * f.dx + vy * f.dy;
      if (a >= a0 && a < a1 && c >= c0 && c < c1 && t.Contains(x, y)) t.surface->Row(y)[x] = pixel;
    }
}

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned u = (under >> shift) & 0xFF;
    const unsigned o = (over >> shift) & 0xFF;
    out |= ((o * coverage + u * (255 - coverage) + 127) / 255) << shift;
  }
  return out;
}

void PaintGlyph(const DrawTarget& t, const Glyph& g, int penX, int penY, std::uint32_t pixel) {
  t.Damage(RECT{penX + g.left, penY + g.top, penX + g.left + g.width, penY + g.top + g.rows});
  for (int row = 0; row < g.rows; ++row) {
    const int sy = penY + g.top + row;
    if (sy < t.clip.top || sy >= t.clip.bottom) continue;
    std::uint32_t* line = t.surface->Row(sy);
    const std::uint8_t* cov = g.coverage.data() + static_cast<std::size_t>(row) * g.width;
    for (int col = 0; col < g.width; ++col) {
      const int sx = penX + g.left + col;
      if (cov[col] == 0 || !t.Contains(sx, sy)) continue;
      // A 1-bit target takes ink where a glyph covers at least half a pixel.
      if (cov[col] == 255 || t.mono)
        line[sx] = cov[col] >= 128 ? pixel : line[sx];
      else
        line[sx] = Blend(line[sx], pixel, cov[col]);
    }
  }
}

}  // namespace

RealizedFont* SelectedFont(HDC dc) {
  const DeviceContext* c = FindDC(dc);
  if (!c) return nullptr;
  FontObject* font = FindGdi<FontObject>(c->state.font);
  return font ? RealizedFont::For(*font) : nullptr;
}

BOOL PaintText(HDC dc, int x, int y, const char* text, int length, UINT align, int underline) {
  DeviceContext* c = nullptr;
  DrawTarget t;
  if (!ResolveTarget(dc, &c, &t) || (!text && length > 0) || length < 0) return FALSE;
  RealizedFont* font = SelectedFont(dc);
  const FontObject* log = FindGdi<FontObject>(c->state.font);
  if (!font || !log) return FALSE;
  const TEXTMETRICA& tm = font->Metrics();
  const int width = font->TextWidth(text, length);

  // The reference point moves to the cell's top-left along the rotated axes.
  const int horizontal = align & TA_CENTER;
  const double along = horizontal == TA_CENTER ? -width / 2 : horizontal == TA_RIGHT ? -width : 0;
  const UINT vertical = align & TA_BASELINE;
  const double across = vertical == TA_BASELINE ? -tm.tmAscent : vertical == TA_BOTTOM ? -tm.tmHeight : 0;
  Frame f = MakeFrame(x + t.dx, y + t.dy, font->Escapement());
  f.ox += along * f.ux + across * f.dx;
  f.oy += along * f.uy + across * f.dy;

  if (c->state.bkMode == OPAQUE) FillFrameRect(t, f, 0, width, 0, tm.tmHeight, t.Solid(c->state.bkColor));
  const std::uint32_t ink = t.Solid(c->state.textColor);
  int advance = 0;
  for (int i = 0; i < length; ++i) {
    const Glyph& g = font->GlyphFor(static_cast<unsigned char>(text[i]));
    // The pen sits on the baseline: `ascent` across from the cell's top.
    const double px = f.ox + advance * f.ux + tm.tmAscent * f.dx;
    const double py = f.oy + advance * f.uy + tm.tmAscent * f.dy;
    PaintGlyph(t, g, static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), ink);
    if (i == underline)
      FillFrameRect(t, f, advance, advance + g.advance, tm.tmAscent + 1, tm.tmAscent + 1 + font->StrokeThickness(),
                    ink);
    advance += g.advance;
  }
  const double base = tm.tmAscent;
  if (log->log.lfUnderline)
    FillFrameRect(t, f, 0, width, base + font->UnderlineOffset(),
                  base + font->UnderlineOffset() + font->StrokeThickness(), ink);
  if (log->log.lfStrikeOut)
    FillFrameRect(t, f, 0, width, base - font->StrikeOffset(), base - font->StrikeOffset() + font->StrokeThickness(),
                  ink);
  return TRUE;
}

}  // namespace win::detail
