#pragma once
// Telling a double click from two clicks, by the time and place of the presses.
#include <win/Desktop.h>

namespace win::detail {

struct ButtonPress {
  HWND hwnd = nullptr;
  xev::MouseButton button = xev::MouseButton::Left;
  bool client = true;  // in the client area, or on the frame
  POINT pt{0, 0};      // on the screen
  DWORD time = 0;
};

// Records a press; true when it completes a double click with the one before: the same
// button, window and area, within GetDoubleClickTime() and the SM_CXDOUBLECLK x
// SM_CYDOUBLECLK rectangle centred on the first press. A double click is not the first
// press of another, so a third press starts over.
bool IsDoubleClick(const ButtonPress& press);
void ForgetLastPress();

}  // namespace win::detail
