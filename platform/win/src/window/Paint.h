#pragma once
// Pending painting, as the queue sees it.
#include <win/WinUser.h>

namespace win::detail {

struct Surface;
struct Window;

// The top-level window's backing store, made or resized to match the window (its contents
// are lost when the size changes: the window is repainted then anyway).
Surface* BackingStore(Window* top);

// A shown window with painting pending (its frame or client area), itself or a descendant of `filter` (any window
// when `filter` is null); null when none.
HWND FindWindowNeedingPaint(HWND filter);

// Marks the whole window (frame and client) for repainting; all its descendants too.
void InvalidateWhole(Window& w);

// A child moved, hid or left the window: its client area and all its children repaint
// (the children the child covered are clipped to leave it out).
void InvalidateUncovered(HWND parent);

// Paints the frame now (WM_NCPAINT), when the window has one and is shown.
void RedrawFrame(HWND hwnd);

// After the window's WM_PAINT: a frame still waiting is painted, and the client area
// counts as painted (a procedure that did not paint would get WM_PAINT for ever).
void FinishPaint(HWND hwnd);

}  // namespace win::detail
