// Scripted input on the real API. A step becomes the message Windows would post for it: to
// the window with the capture, or the one under the cursor (a non-client message with its
// hit-test code outside the client area), or the focus; while a menu is tracked, mouse
// messages carry screen coordinates, as the menu loop reads them. The key state and the
// cursor are set first, so that GetKeyState and GetCursorPos agree with the message. Steps
// are delivered lazily, as on the headless desktop: when the application's loop finds the
// queue empty, or when a modal loop reports idle.
#include <win/Desktop.h>

#include "Input32.h"
#include "input/Input.h"
#include "input/Steps.h"

#include <functional>
#include <utility>

namespace win {

namespace detail {

namespace {

struct ButtonMessages {
  UINT down, up, ncDown, ncUp;
  int vk;
  WPARAM flag;
};

const ButtonMessages& MessagesOf(xev::MouseButton button) {
  static constexpr ButtonMessages kLeft{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN,
                                        WM_NCLBUTTONUP, VK_LBUTTON,   MK_LBUTTON};
  static constexpr ButtonMessages kRight{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_NCRBUTTONDOWN,
                                         WM_NCRBUTTONUP, VK_RBUTTON,   MK_RBUTTON};
  static constexpr ButtonMessages kMiddle{WM_MBUTTONDOWN, WM_MBUTTONUP, WM_NCMBUTTONDOWN,
                                          WM_NCMBUTTONUP, VK_MBUTTON,   MK_MBUTTON};
  switch (button) {
    case xev::MouseButton::Right:
      return kRight;
    case xev::MouseButton::Middle:
      return kMiddle;
    default:
      return kLeft;
  }
}

bool KeyIsDown(const BYTE* keys, int vk) { return (keys[vk] & 0x80) != 0; }

void SetKey(int vk, bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[vk] = down ? 0x80 : 0;
  if (vk == VK_MENU) keys[VK_LMENU] = keys[vk];
  if (vk == VK_CONTROL) keys[VK_LCONTROL] = keys[vk];
  if (vk == VK_SHIFT) keys[VK_LSHIFT] = keys[vk];
  SetKeyboardState(keys);
}

WPARAM MouseKeys() {
  BYTE keys[256];
  GetKeyboardState(keys);
  WPARAM flags = 0;
  if (KeyIsDown(keys, VK_LBUTTON)) flags |= MK_LBUTTON;
  if (KeyIsDown(keys, VK_RBUTTON)) flags |= MK_RBUTTON;
  if (KeyIsDown(keys, VK_MBUTTON)) flags |= MK_MBUTTON;
  if (KeyIsDown(keys, VK_SHIFT)) flags |= MK_SHIFT;
  if (KeyIsDown(keys, VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

bool MenuTracked(GUITHREADINFO* info) {
  info->cbSize = sizeof *info;
  return GetGUIThreadInfo(GetCurrentThreadId(), info) && (info->flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE));
}

LPARAM Point(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// Posts a mouse message of kind `client` (or its non-client form `nc`) for the cursor.
void PostMouse(UINT client, UINT nc, WPARAM extraFlags) {
  POINT cursor{};
  GetCursorPos(&cursor);
  GUITHREADINFO gui{};
  if (MenuTracked(&gui)) {
    HWND target = gui.hwndCapture ? gui.hwndCapture : gui.hwndMenuOwner;
    PostMessageA(target, client, MouseKeys() | extraFlags, Point(cursor));
    return;
  }
  HWND target = GetCapture();
  LRESULT hit = HTCLIENT;
  if (!target) {
    target = WindowFromPoint(cursor);
    if (!target || GetWindowThreadProcessId(target, nullptr) != GetCurrentThreadId()) return;
    hit = SendMessageA(target, WM_NCHITTEST, 0, Point(cursor));
  }
  if (hit != HTCLIENT && nc) {
    PostMessageA(target, nc, static_cast<WPARAM>(hit), Point(cursor));
    return;
  }
  POINT local = cursor;
  ScreenToClient(target, &local);
  PostMessageA(target, client, MouseKeys() | extraFlags, Point(local));
}

// A press first activates the top-level window it falls on, unless that is a menu or a
// window that refuses activation.
void ActivateUnderCursor() {
  GUITHREADINFO gui{};
  if (MenuTracked(&gui) || GetCapture()) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  HWND hwnd = WindowFromPoint(cursor);
  if (!hwnd) return;
  HWND root = GetAncestor(hwnd, GA_ROOT);
  if (!root || root == GetActiveWindow()) return;
  if (GetWindowLongA(root, GWL_EXSTYLE) & (WS_EX_NOACTIVATE | WS_EX_TOPMOST)) return;
  SetForegroundWindow(root);
  SetActiveWindow(root);
}

// Posted presses are not paired into double-clicks as the system pairs real ones.
void PostButton(const InputStep& step) {
  const ButtonMessages& m = MessagesOf(step.button);
  const bool down = step.kind == InputStep::kButtonDown;
  if (down) ActivateUnderCursor();
  SetKey(m.vk, down);
  if (down)
    PostMouse(m.down, m.ncDown, 0);
  else
    PostMouse(m.up, m.ncUp, 0);
}

bool IsExtended(int vk) {
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

HWND KeyboardTarget() {
  GUITHREADINFO gui{};
  HWND target = MenuTracked(&gui) ? gui.hwndMenuOwner : nullptr;
  if (!target) target = GetFocus();
  if (!target) target = GetActiveWindow();
  return target;
}

void PostKey(const InputStep& step) {
  const bool down = step.kind == InputStep::kKeyDown;
  BYTE keys[256];
  GetKeyboardState(keys);
  const bool wasDown = KeyIsDown(keys, step.vk);
  SetKey(step.vk, down);
  GetKeyboardState(keys);
  const bool alt = KeyIsDown(keys, VK_MENU);
  const bool control = KeyIsDown(keys, VK_CONTROL);
  // Alt without Ctrl, and F10, make system keys.
  const bool system = (alt && !control) || step.vk == VK_F10 || (step.vk == VK_MENU && !control);
  LPARAM data = 1 | (static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(step.vk), MAPVK_VK_TO_VSC)) << 16);
  if (IsExtended(step.vk)) data |= 1 << 24;
  if (alt && system) data |= 1 << 29;
  if (wasDown) data |= 1 << 30;
  if (!down) data |= static_cast<LPARAM>(3u) << 30;
  const UINT msg = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  if (HWND target = KeyboardTarget()) PostMessageA(target, msg, static_cast<WPARAM>(step.vk), data);
}

std::function<void()>& MenuRestHandler() {
  static std::function<void()> handler;
  return handler;
}

// Messages or input the owner posted while answering the idle (the menu loop reads them next).
bool MessagesQueued() { return HIWORD(::GetQueueStatus(QS_POSTMESSAGE | QS_INPUT)) != 0; }

// A menu loop with no step left is at rest: the rest handler may queue what it takes next;
// when nothing is queued the menu ends as cancelled, as on the headless desktop.
LRESULT CALLBACK IdleHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU && !DeliverNextInput()) {
    if (std::function<void()> handler = MenuRestHandler()) handler();
    if (!DeliverNextInput() && !MessagesQueued()) EndMenu();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void InstallIdleHook() {
  static const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, IdleHook, nullptr, GetCurrentThreadId());
  (void)hook;
}

void ArmInputDelivery() { InstallIdleHook(); }

bool DeliverNextInput() {
  InstallIdleHook();
  if (PendingSteps().empty()) return false;
  const InputStep step = PendingSteps().front();
  PendingSteps().pop_front();
  switch (step.kind) {
    case InputStep::kMove:
      SetCursorPos(step.x, step.y);
      PostMouse(WM_MOUSEMOVE, WM_NCMOUSEMOVE, 0);
      break;
    case InputStep::kButtonDown:
    case InputStep::kButtonUp:
      PostButton(step);
      break;
    case InputStep::kKeyDown:
    case InputStep::kKeyUp:
      PostKey(step);
      break;
    case InputStep::kWheel: {
      POINT cursor{};
      GetCursorPos(&cursor);
      if (HWND target = KeyboardTarget())
        PostMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(step.value)),
                     Point(cursor));
      break;
    }
    case InputStep::kCharacter:
      if (HWND target = KeyboardTarget()) PostMessageA(target, WM_CHAR, static_cast<WPARAM>(step.value & 0xFF), 1);
      break;
    case InputStep::kWait:
      // The real clock: the time passes.
      Sleep(static_cast<DWORD>(step.value));
      break;
  }
  return true;
}

}  // namespace detail

namespace xev {

bool InputPending() { return detail::InputStepsLeft(); }

void ClearInput() { detail::ClearInput(); }

void SetMenuRestHandler(std::function<void()> handler) {
  detail::InstallIdleHook();
  detail::MenuRestHandler() = std::move(handler);
}

int PumpUntilIdle() {
  detail::InstallIdleHook();
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else if (!detail::DeliverNextInput()) {
      return 0;
    }
  }
}

}  // namespace xev

}  // namespace win
