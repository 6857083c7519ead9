#pragma once
// System commands and their small modal loops (moving, sizing, caption buttons, context help).
#include <win/WinUser.h>

namespace win::detail {

// DefWindowProcA's WM_SYSCOMMAND.
LRESULT SysCommand(HWND hwnd, WPARAM command, LPARAM lParam);
// A press on a caption button: the command runs when the button is released over it.
void TrackCaptionButton(HWND hwnd, LRESULT hit, POINT screen);
// The window's system menu at a screen point, through the menu manager.
void OpenSystemMenu(HWND hwnd, POINT screen);

}  // namespace win::detail
