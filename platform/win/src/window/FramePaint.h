#pragma once
#include <win/WinUser.h>

namespace win::detail {

// Paints the window's non-client area: the classic 3D frame, the caption (active or not as
// the last WM_NCACTIVATE said) with the system-menu icon, the title and the buttons, the
// menu bar (through the menu manager) and the client edge.
void PaintFrame(HWND hwnd);

// The raised 3D edge two pixels wide along the inside of `r`, as frames, caption buttons and
// popup menus show it.
void PaintRaisedEdge(HDC dc, RECT r);

}  // namespace win::detail
