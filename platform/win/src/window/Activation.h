#pragma once
// The active window, the focus and the capture.
#include <win/WinUser.h>

namespace win::detail {

// A window is hidden, minimized or destroyed: it loses focus and capture, and when it was
// active, the next shown top-level window in z-order becomes active.
void WindowLeaving(HWND hwnd);
// Nothing active, no focus, no capture.
void ResetActivation();

}  // namespace win::detail
