// FillRect and FrameRect.
#include <win/WinUserDraw.h>

#include "Blit.h"

namespace win {

namespace {

// Windows lets a system colour index + 1 stand for that colour's brush.
HGDIOBJ ResolveBrush(HBRUSH brush) {
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  // Zero stays a null brush and falls through to the plain return. COLOR_WINDOW + 1, which is 6,
  // becomes GetSysColorBrush(5).
  if (value >= 1 && value <= COLOR_MENUBAR + 1) return GetSysColorBrush(static_cast<int>(value) - 1);
  return brush;
}

BOOL Fill(HDC dc, int left, int top, int right, int bottom, HGDIOBJ brush) {
  // An empty or inverted rectangle counts as success without reaching Blit.
  if (right <= left || bottom <= top) return TRUE;
  return detail::Blit(dc, left, top, right - left, bottom - top, nullptr, 0, 0, PATCOPY, brush);
}

}  // namespace

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!rect) return 0;
  return Fill(dc, rect->left, rect->top, rect->right, rect->bottom, ResolveBrush(brush));
}

int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!rect) return 0;
  const HGDIOBJ b = ResolveBrush(brush);
  const RECT& r = *rect;
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  // Right and bottom are exclusive, so a frame from 0 to 10 has its last strips at 9. The strips
  // overlap at the corners, which PATCOPY merely paints twice, and the first failing strip stops
  // the rest.
  return Fill(dc, r.left, r.top, r.right, r.top + 1, b) && Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, b) &&
         Fill(dc, r.left, r.top, r.left + 1, r.bottom, b) && Fill(dc, r.right - 1, r.top, r.right, r.bottom, b);
}

}  // namespace win
