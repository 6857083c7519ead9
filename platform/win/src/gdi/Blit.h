#pragma once
// The block transfer behind BitBlt, PatBlt, FillRect and DrawStateA.
#include <win/WinGdi.h>

#include "DeviceContext.h"

namespace win::detail {

// Where a transfer reads: a surface and the background colour that decides which of its
// pixels become 1 on a monochrome target.
struct BlitSource {
  DrawTarget target;
  COLORREF bkColor = RGB(255, 255, 255);
};

bool SourceFromDC(HDC dc, BlitSource* source);
// A bitmap read directly, as a fresh memory context holding it would (white background);
// it need not be free to select.
bool SourceFromBitmap(HBITMAP bitmap, BlitSource* source);

// Like BitBlt, with `brush` as the pattern in place of the context's brush; `source` may be
// null for operations that do not read it.
BOOL Blit(HDC dest, int x, int y, int width, int height, const BlitSource* source, int sx, int sy, DWORD rop,
          HGDIOBJ brush);

}  // namespace win::detail
