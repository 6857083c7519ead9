// DrawStateA: text and bitmaps in the normal, disabled (embossed) and mono states.
#include <win/WinUserDraw.h>

#include <algorithm>
#include <cstring>

#include "Blit.h"
#include "Color.h"
#include "DeviceContext.h"
#include "Font.h"
#include "GdiObjects.h"
#include "Prefix.h"
#include "TextPainter.h"

namespace win {

using namespace detail;

namespace {

// Paints `color` wherever the bitmap has its shape (pixels other than white), with the
// bitmap's top-left at logical (x, y), inside a cx x cy box.
BOOL PaintShape(HDC dc, const BitmapObject& bitmap, int x, int y, int cx, int cy, COLORREF color) {
  DrawTarget t;
  if (!ResolveTarget(dc, nullptr, &t)) return FALSE;
  const std::uint32_t pixel = t.Solid(color);
  // The damaged box is the smaller of the asked size and the bitmap, shifted to surface
  // coordinates; Damage cuts it to the clip.
  t.Damage(RECT{x + t.dx, y + t.dy, x + t.dx + std::min(cx, bitmap.surface.width),
                y + t.dy + std::min(cy, bitmap.surface.height)});
  for (int row = 0; row < cy && row < bitmap.surface.height; ++row) {
    const int sy = y + row + t.dy;
    const std::uint32_t* in = bitmap.surface.Row(row);
    for (int col = 0; col < cx && col < bitmap.surface.width; ++col) {
      const int sx = x + col + t.dx;
      // Contains is tested before the row is fetched, because sy and sx may lie outside the
      // surface.
      if (in[col] != kMonoWhite && t.Contains(sx, sy)) t.surface->Row(sy)[sx] = pixel;
    }
  }
  return TRUE;
}

BOOL DrawBitmapState(HDC dc, HBRUSH brush, HBITMAP handle, int x, int y, int cx, int cy, UINT state) {
  const BitmapObject* bitmap = FindGdi<BitmapObject>(handle);
  if (!bitmap) return FALSE;
  // Zero means the bitmap's own size, separately for each direction.
  if (cx == 0) cx = bitmap->surface.width;
  if (cy == 0) cy = bitmap->surface.height;
  // Disabled wins over mono when both are set. The highlight goes down first, one pixel right and
  // below, and the shadow covers it where the two shapes overlap; the other order would bury the
  // shadow.
  if (state & DSS_DISABLED)
    return PaintShape(dc, *bitmap, x + 1, y + 1, cx, cy, GetSysColor(COLOR_BTNHIGHLIGHT)) &&
           PaintShape(dc, *bitmap, x, y, cx, cy, GetSysColor(COLOR_BTNSHADOW));
  if (state & DSS_MONO) {
    // Without a valid brush the shape takes the context's text colour.
    const BrushObject* b = FindGdi<BrushObject>(brush);
    return PaintShape(dc, *bitmap, x, y, cx, cy, b ? b->log.lbColor : GetTextColor(dc));
  }
  BlitSource source;
  return SourceFromBitmap(handle, &source) && Blit(dc, x, y, cx, cy, &source, 0, 0, SRCCOPY, nullptr);
}

BOOL DrawTextState(HDC dc, HBRUSH brush, const char* text, int length, bool prefix, int x, int y, int cx, int cy,
                   UINT state) {
  if (!text) return FALSE;
  // A zero length means a terminated string, so the text has to end in a null in that case.
  if (length == 0) length = static_cast<int>(std::strlen(text));
  PrefixedText shown = prefix ? StripPrefix(text, length) : PrefixedText{std::string(text, length), -1};
  if (state & DSS_HIDEPREFIX) shown.underline = -1;
  DeviceContext* context = FindDC(dc);
  if (!context) return FALSE;
  // The text colour, the background mode and the clip are all this changes: they are put back
  // as they were, without saving and restoring the whole context.
  const DcState before = context->state;
  // With either size at zero or below, the text is not clipped to a box.
  if (cx > 0 && cy > 0) IntersectClipRect(dc, x, y, x + cx, y + cy);
  auto paint = [&](int px, int py, COLORREF color) {
    SetTextColor(dc, color);
    return PaintText(dc, px, py, shown.text.data(), static_cast<int>(shown.text.size()), TA_LEFT | TA_TOP,
                     shown.underline);
  };
  BOOL ok = TRUE;
  // An opaque background would let the second, shadow pass wipe out the highlight painted before
  // it.
  if (state & (DSS_DISABLED | DSS_MONO)) SetBkMode(dc, TRANSPARENT);
  if (state & DSS_DISABLED) {
    ok = paint(x + 1, y + 1, GetSysColor(COLOR_BTNHIGHLIGHT)) && paint(x, y, GetSysColor(COLOR_BTNSHADOW));
  } else if (state & DSS_MONO) {
    const BrushObject* b = FindGdi<BrushObject>(brush);
    ok = paint(x, y, b ? b->log.lbColor : GetTextColor(dc));
  } else {
    ok = paint(x, y, GetTextColor(dc));
  }
  // Reached whether or not painting worked, so a failed pass leaves no changed colour or clip
  // behind.
  context->state.textColor = before.textColor;
  context->state.bkMode = before.bkMode;
  context->state.hasClip = before.hasClip;
  context->state.clip = before.clip;
  return ok;
}

}  // namespace

BOOL WINAPI DrawStateA(HDC dc, HBRUSH brush, DRAWSTATEPROC callback, LPARAM lData, WPARAM wData, int x, int y, int cx,
                       int cy, UINT flags) {
  if (!FindDC(dc) || callback) return FALSE;
  // The low four bits choose the kind of content and the rest the state: 0x0022 is prefix text (2)
  // drawn disabled (0x20).
  const UINT state = flags & ~0x000FU;
  switch (flags & 0x000F) {
    case DST_TEXT:
    case DST_PREFIXTEXT:
      // For text, lData is the string and wData its length; for a bitmap, lData is the handle and
      // wData is not used.
      return DrawTextState(dc, brush, reinterpret_cast<const char*>(lData), static_cast<int>(wData),
                           (flags & 0x000F) == DST_PREFIXTEXT, x, y, cx, cy, state);
    case DST_BITMAP:
      return DrawBitmapState(dc, brush, reinterpret_cast<HBITMAP>(lData), x, y, cx, cy, state);
    default:
      return FALSE;
  }
}

}  // namespace win
