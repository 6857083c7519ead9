// The MDI client: the system's window class that holds an MDI frame's child windows and
// shows the application workspace colour between them. A window made with WS_EX_MDICHILD
// must be its child (CreateWindowExA refuses any other parent, as Windows does).
#include <win/WinUserDraw.h>

#include "window/Window.h"

namespace win::detail {

namespace {

LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ERASEBKGND) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_APPWORKSPACE));
    return 1;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void RegisterMdiClientClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = MdiClientProc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kMdiClientClass;
  RegisterSystemClass(&wc);
}

bool IsMdiClient(const Window* w) { return w && w->cls->system && w->cls->name == kMdiClientClass; }

}  // namespace win::detail
