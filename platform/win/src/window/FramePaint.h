#pragma once
#include <win/WinUser.h>

namespace win::detail {

// Paints the window's non-client area: the classic 3D frame, the caption (active or not as
// the last WM_NCACTIVATE said) with the system-menu icon, the title and the buttons, the
// menu bar (through the menu manager) and the client edge.
void PaintFrame(HWND hwnd);

}  // namespace win::detail
