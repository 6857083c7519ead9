// A fresh desktop for tests, and the application loop that runs until the input ends.
#include <win/Desktop.h>

#include "desktop/Screen.h"
#include "input/Input.h"
#include "input/InputState.h"
#include "window/Activation.h"
#include "window/MessageQueue.h"
#include "window/Window.h"

namespace win::xev {

void ResetDesktop() {
  ClearInput();
  // Top-level windows take their children with them; message-only windows are not in the
  // z-order, so every window is visited.
  for (HWND hwnd : detail::AllWindows()) {
    const detail::Window* w = detail::FindWindowObject(hwnd);
    if (w && !w->IsChild()) DestroyWindow(hwnd);
  }
  for (HWND hwnd : detail::AllWindows()) DestroyWindow(hwnd);
  detail::ResetQueue();
  detail::ResetActivation();
  detail::ResetInputState();
  detail::ForgetScreen();
}

bool InputPending() { return detail::InputStepsLeft(); }

void SetMenuRestHandler(std::function<void()> handler) { detail::SetMenuRestHandler(std::move(handler)); }

void ClearInput() { detail::ClearInput(); }

int PumpUntilIdle() {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace win::xev
