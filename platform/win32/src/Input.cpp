// Scripted input on the real API. A step becomes the message Windows would post for it: to
// the window with the capture, or the one under the cursor (a non-client message with its
// hit-test code outside the client area), or the focus; while a menu is tracked, mouse
// messages carry screen coordinates, as the menu loop reads them. The key state and the
// cursor are set first, so that GetKeyState and GetCursorPos agree with the message.
//
// Steps are delivered one at a time, when the thread's loop has handled what the step before
// posted, as the headless queue takes a step when it finds itself empty. The real API has no
// call for "the queue is empty" that every loop makes, so a tick (a thread message) is posted
// behind each step: the loop that takes it, whichever it is, hands on the next step, or puts
// the tick back behind messages that came after it; input the system queued for a step (the
// cursor a keyboard move sets for an arrow key) is read first as well, as a user's next key
// would queue behind it. A menu loop drops the ticks it takes, so its end posts one for the
// loop that comes next. When the steps run out, a loop that would wait ends as on the headless
// desktop: a menu loop when it reports idle, any other loop with WM_QUIT once the queue has
// stayed empty (a thread timer, which comes only then).
#include <win/Desktop.h>

#include "Input32.h"
#include "input/DoubleClick.h"
#include "input/Input.h"
#include "input/Steps.h"

#include <functional>
#include <utility>

namespace win {

namespace detail {

namespace {

struct ButtonMessages {
  UINT down, up, dblclk, ncDown, ncUp, ncDblclk;
  int vk;
};

const ButtonMessages& MessagesOf(xev::MouseButton button) {
  static constexpr ButtonMessages kLeft{WM_LBUTTONDOWN,   WM_LBUTTONUP,   WM_LBUTTONDBLCLK, WM_NCLBUTTONDOWN,
                                        WM_NCLBUTTONUP,   WM_NCLBUTTONDBLCLK, VK_LBUTTON};
  static constexpr ButtonMessages kRight{WM_RBUTTONDOWN,   WM_RBUTTONUP,   WM_RBUTTONDBLCLK, WM_NCRBUTTONDOWN,
                                         WM_NCRBUTTONUP,   WM_NCRBUTTONDBLCLK, VK_RBUTTON};
  static constexpr ButtonMessages kMiddle{WM_MBUTTONDOWN,   WM_MBUTTONUP,   WM_MBUTTONDBLCLK, WM_NCMBUTTONDOWN,
                                          WM_NCMBUTTONUP,   WM_NCMBUTTONDBLCLK, VK_MBUTTON};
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

bool MenuTracked() {
  GUITHREADINFO gui{};
  return MenuTracked(&gui);
}

LPARAM Point(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// Where a mouse message for the cursor goes: the menu loop while a menu is tracked (in screen
// coordinates), else the window with the capture, else the window under the cursor with its
// hit-test code.
struct MouseTarget {
  HWND hwnd = nullptr;
  LRESULT hit = HTCLIENT;
  bool menu = false;
};

MouseTarget TargetAtCursor(POINT cursor) {
  GUITHREADINFO gui{};
  if (MenuTracked(&gui)) return {gui.hwndCapture ? gui.hwndCapture : gui.hwndMenuOwner, HTCLIENT, true};
  if (HWND capture = GetCapture()) return {capture, HTCLIENT, false};
  HWND hwnd = WindowFromPoint(cursor);
  if (!hwnd || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return {};
  return {hwnd, SendMessageA(hwnd, WM_NCHITTEST, 0, Point(cursor)), false};
}

// Posts the mouse message `client` for the cursor, or its non-client form `nc` (if any)
// outside the client area.
void PostMouse(const MouseTarget& t, POINT cursor, UINT client, UINT nc) {
  if (!t.hwnd) return;
  if (t.menu) {
    PostMessageA(t.hwnd, client, MouseKeys(), Point(cursor));
  } else if (t.hit != HTCLIENT && nc) {
    PostMessageA(t.hwnd, nc, static_cast<WPARAM>(t.hit), Point(cursor));
  } else {
    POINT local = cursor;
    ScreenToClient(t.hwnd, &local);
    PostMessageA(t.hwnd, client, MouseKeys(), Point(local));
  }
}

// A press first activates the top-level window it falls on, unless that is a menu or a
// window that refuses activation.
void ActivateUnderCursor() {
  if (MenuTracked() || GetCapture()) return;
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

// A second press close in time and place becomes a double click, as the system pairs real
// presses: on the frame always, in the client area for a class with CS_DBLCLKS.
void PostButton(const InputStep& step) {
  const ButtonMessages& m = MessagesOf(step.button);
  const bool down = step.kind == InputStep::kButtonDown;
  if (down) ActivateUnderCursor();
  SetKey(m.vk, down);
  POINT cursor{};
  GetCursorPos(&cursor);
  const MouseTarget t = TargetAtCursor(cursor);
  if (!down) {
    PostMouse(t, cursor, m.up, m.ncUp);
    return;
  }
  const bool client = t.hit == HTCLIENT;
  const bool dbl = t.hwnd && !t.menu &&
                   IsDoubleClick(ButtonPress{t.hwnd, step.button, client, cursor, GetTickCount()}) &&
                   (!client || (GetClassLongPtrA(t.hwnd, GCL_STYLE) & CS_DBLCLKS));
  PostMouse(t, cursor, dbl ? m.dblclk : m.down, dbl ? m.ncDblclk : m.ncDown);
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

// SetCursorPos queues the system's own move for the new position, as a real move does; the
// step posts the one move a real move makes, so the system's is taken out of the queue.
void DropSystemMoves() {
  MSG msg;
  for (const UINT move : {UINT{WM_NCMOUSEMOVE}, UINT{WM_MOUSEMOVE}})
    while (PeekMessageA(&msg, nullptr, move, move, PM_REMOVE | PM_QS_INPUT)) {
    }
}

std::function<void()>& MenuRestHandler() {
  static std::function<void()> handler;
  return handler;
}

// How long the queue stays empty, the steps out, before a waiting loop is ended.
constexpr UINT kEndAfterMs = 50;

struct Delivery {
  bool tickQueued = false;
  WPARAM tick = 0;  // the one tick that counts: a loop may have left an older one queued
  UINT_PTR endTimer = 0;
  UINT_PTR inputTimer = 0;
};

Delivery& TheDelivery() {
  static Delivery delivery;
  return delivery;
}

UINT TickMessage() {
  static const UINT message = RegisterWindowMessageA("XEVInputTick");
  return message;
}

// A tick posted anew (the old one taken for lost) makes any older one stale, so that two never
// go round together, each handing on to the other because it finds it queued.
void PostTick() {
  Delivery& d = TheDelivery();
  if (d.tickQueued) return;
  d.tickQueued = PostThreadMessageA(GetCurrentThreadId(), TickMessage(), ++d.tick, 0) != FALSE;
}

void StopTimer(UINT_PTR& timer) {
  if (timer) KillTimer(nullptr, timer);
  timer = 0;
}

void StopEndTimer() { StopTimer(TheDelivery().endTimer); }

void StartEndTimer() {
  StopEndTimer();
  TheDelivery().endTimer = SetTimer(nullptr, 0, kEndAfterMs, nullptr);
}

// A thread timer comes only when no posted message or input is left for the loop, so it hands
// on the next step once the loop has read the input the system queued (a tick, being posted,
// would always come before that input).
void WaitForQueuedInput() {
  Delivery& d = TheDelivery();
  StopTimer(d.inputTimer);
  d.inputTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, nullptr);
}

// The next step, and a tick behind what it posts; false when no step was left.
bool DeliverAndTick() {
  if (!DeliverNextInput()) return false;
  PostTick();
  return true;
}

// What a loop other than a menu's does with the tick: what the last step posted goes first, and
// so does the input the system queued for it (the cursor a keyboard move sets for an arrow key
// makes the move that moves the window), as a user's next key queues behind that input; then
// the next step, or the end of the loop once the queue stays empty.
void HandOnStep() {
  Delivery& d = TheDelivery();
  StopTimer(d.inputTimer);
  const DWORD queued = HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_INPUT));
  if (queued & QS_POSTMESSAGE) {
    PostTick();
  } else if (queued & QS_INPUT) {
    WaitForQueuedInput();
  } else if (!DeliverAndTick()) {
    StartEndTimer();
  }
}

// The tick and the timers are the desktop's own: the loop that takes them sees WM_NULL.
LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  Delivery& d = TheDelivery();
  if (code == HC_ACTION && wParam == PM_REMOVE && !msg->hwnd) {
    const bool tick = msg->message == TickMessage();
    if (tick && msg->wParam != d.tick) {
      msg->message = WM_NULL;
    } else if (tick || (msg->message == WM_TIMER && d.inputTimer && msg->wParam == d.inputTimer)) {
      msg->message = WM_NULL;
      if (tick) d.tickQueued = false;
      // The menu loop takes what it wants from the queue and reports idle: steps go there.
      if (MenuTracked())
        StopTimer(d.inputTimer);
      else
        HandOnStep();
    } else if (msg->message == WM_TIMER && d.endTimer && msg->wParam == d.endTimer) {
      msg->message = WM_NULL;
      StopEndTimer();
      // A menu loop ends when it reports idle (below).
      if (!InputStepsLeft() && !MenuTracked()) PostQuitMessage(0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Whether the owner posted something while it handled the idle report. Looking at the queue
// marks what is there as seen, and the menu loop, which goes on to WaitMessage, waits for a
// message newer than that; so a look that finds something posts a message behind it to wake
// the loop (a thread WM_NULL, which every loop drops).
bool OwnerPostedAtIdle() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD)) return false;
  PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
  return true;
}

// A menu loop with no step left is at rest: the rest handler may queue what it takes next;
// when neither it nor the owner (from WM_ENTERIDLE) queued anything, the menu ends as
// cancelled, as on the headless desktop. The loop reports idle with its queue empty, so no
// tick waits there.
LRESULT CALLBACK IdleHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU) {
    TheDelivery().tickQueued = false;
    StopEndTimer();
    if (!DeliverAndTick()) {
      if (std::function<void()> handler = MenuRestHandler()) handler();
      if (!DeliverAndTick() && !OwnerPostedAtIdle()) EndMenu();
    }
  } else if (code == HC_ACTION && sent->message == WM_EXITMENULOOP && InputStepsLeft()) {
    // The menu loop dropped the tick if it took it: the loop that comes next (the keyboard
    // move a system menu entry starts, say) gets one.
    PostTick();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void InstallInputHooks() {
  static const HHOOK idle = SetWindowsHookExA(WH_CALLWNDPROCRET, IdleHook, nullptr, GetCurrentThreadId());
  static const HHOOK queue = SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, GetCurrentThreadId());
  (void)idle;
  (void)queue;
}

void StepsAppended() {
  InstallInputHooks();
  StopEndTimer();
  PostTick();
}

void ResetInput() {
  ClearInput();
  StopEndTimer();
  StopTimer(TheDelivery().inputTimer);
  TheDelivery().tickQueued = false;
  ForgetLastPress();
}

bool DeliverNextInput() {
  if (PendingSteps().empty()) return false;
  const InputStep step = PendingSteps().front();
  PendingSteps().pop_front();
  switch (step.kind) {
    case InputStep::kMove: {
      SetCursorPos(step.x, step.y);
      DropSystemMoves();
      POINT cursor{step.x, step.y};
      PostMouse(TargetAtCursor(cursor), cursor, WM_MOUSEMOVE, WM_NCMOUSEMOVE);
      break;
    }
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
  detail::InstallInputHooks();
  detail::MenuRestHandler() = std::move(handler);
}

// Handles what is queued and delivers the steps; at rest (nothing queued, no step left) the
// caller goes on, so no end is due.
int PumpUntilIdle() {
  detail::InstallInputHooks();
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else if (detail::InputStepsLeft()) {
      // A loop that took the tick without the hooks lost it.
      detail::TheDelivery().tickQueued = false;
      detail::PostTick();
    } else {
      detail::StopEndTimer();
      return 0;
    }
  }
}

}  // namespace xev

}  // namespace win
