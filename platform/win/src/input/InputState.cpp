#include "input/InputState.h"

#include "input/DoubleClick.h"

#include <win/WinUser.h>

#include <array>
#include <cstring>

namespace win {

namespace detail {

namespace {

struct State {
  // Bit 0x80: down; bit 0x01: toggled, as GetKeyboardState reports them.
  std::array<BYTE, 256> keys{};
  POINT cursor{0, 0};
};

State& TheState() {
  static State state;
  return state;
}

// Left and right variants move the generic key along with them.
int GenericKey(int vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

void SetCursorPosition(int x, int y) { TheState().cursor = POINT{x, y}; }

}  // namespace

void SetKeyDown(int vk, bool down) {
  if (vk <= 0 || vk > 255) return;
  for (int key : {vk, GenericKey(vk)}) {
    BYTE& k = TheState().keys[static_cast<std::size_t>(key)];
    if (down && !(k & 0x80)) k ^= 0x01;
    k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
  }
}

void ResetInputState() {
  TheState() = State{};
  ForgetLastPress();
}

}  // namespace detail

SHORT WINAPI GetKeyState(int virtKey) {
  if (virtKey <= 0 || virtKey > 255) return 0;
  const BYTE k = detail::TheState().keys[static_cast<std::size_t>(virtKey)];
  return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

SHORT WINAPI GetAsyncKeyState(int virtKey) {
  // The scripted input has no state apart from what it delivered: both views agree.
  return static_cast<SHORT>(GetKeyState(virtKey) & 0x8000);
}

BOOL WINAPI GetKeyboardState(BYTE* keyState) {
  if (!keyState) return FALSE;
  std::memcpy(keyState, detail::TheState().keys.data(), 256);
  return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = detail::TheState().cursor;
  return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  detail::SetCursorPosition(x < 0 ? 0 : x >= w ? w - 1 : x, y < 0 ? 0 : y >= h ? h - 1 : y);
  return TRUE;
}

}  // namespace win
