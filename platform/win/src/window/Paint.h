#pragma once
// Pending painting, as the queue sees it.
#include <win/WinUser.h>

namespace win::detail {

struct Surface;
struct Window;

// The top-level window's backing store, made or resized to match the window (its contents
// are lost when the size changes: the window is repainted then anyway).
Surface* BackingStore(Window* top);

// A shown window with an invalid client area, itself or a descendant of `filter` (any window
// when `filter` is null); null when none.
HWND FindWindowNeedingPaint(HWND filter);

// Marks the whole window (frame and client) for repainting; children too.
void InvalidateWhole(Window& w);

// Paints the frame now (WM_NCPAINT), when the window has one and is shown.
void RedrawFrame(HWND hwnd);

}  // namespace win::detail
