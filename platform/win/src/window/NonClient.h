#pragma once
// The non-client layout of a window: frame, caption with its icon and buttons, menu bar and
// client area, all in window coordinates. One function decides it, so that hit testing,
// painting and the client rectangle always agree.
#include <win/WinUser.h>

namespace win::detail {

struct Window;

struct FrameLayout {
  int frame = 0;            // thickness of the outer frame on every side
  bool hasCaption = false;  // caption, icon and buttons are valid only then
  RECT caption{0, 0, 0, 0};
  bool hasIcon = false;
  RECT icon{0, 0, 0, 0};
  RECT closeBox{0, 0, 0, 0};
  RECT maxBox{0, 0, 0, 0};
  RECT minBox{0, 0, 0, 0};
  RECT helpBox{0, 0, 0, 0};
  bool hasMin = false;
  bool hasMax = false;
  bool hasHelp = false;
  RECT menuBar{0, 0, 0, 0};  // empty without a menu bar
  int clientEdge = 0;        // WS_EX_CLIENTEDGE's sunken edge inside the frame
  RECT client{0, 0, 0, 0};
};

FrameLayout ComputeFrame(const Window& w, int width, int height);

// The outer frame's thickness on every side for these styles.
int FrameThickness(DWORD style, DWORD exStyle);

// WM_NCHITTEST's answer for a point in screen coordinates.
LRESULT HitTest(const Window& w, POINT screen);

// Recomputes the client area after a change of size, style or menu bar.
void UpdateClientArea(Window& w);

}  // namespace win::detail
