#pragma once
// The block transfer behind BitBlt, PatBlt and FillRect.
#include <win/WinGdi.h>

namespace win::detail {

// Like BitBlt, with `brush` as the pattern in place of the context's brush.
BOOL BlitWithBrush(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop, HGDIOBJ brush);

}  // namespace win::detail
