// Turning input steps into the messages Windows would post for them.
#include <win/Desktop.h>
#include <win/DesktopHost.h>

#include "input/DoubleClick.h"
#include "input/Input.h"
#include "input/InputState.h"
#include "input/Steps.h"
#include "kernel/Clock.h"
#include "window/MessageQueue.h"
#include "window/Window.h"

namespace win::detail {

namespace {

struct ButtonMessages {
  UINT down, up, dblclk, ncDown, ncUp, ncDblclk;
  int vk;
};

ButtonMessages MessagesOf(xev::MouseButton b) {
  switch (b) {
    case xev::MouseButton::Right:
      return {WM_RBUTTONDOWN, WM_RBUTTONUP,       WM_RBUTTONDBLCLK, WM_NCRBUTTONDOWN,
              WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK, VK_RBUTTON};
    case xev::MouseButton::Middle:
      return {WM_MBUTTONDOWN, WM_MBUTTONUP,       WM_MBUTTONDBLCLK, WM_NCMBUTTONDOWN,
              WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK, VK_MBUTTON};
    default:
      return {WM_LBUTTONDOWN, WM_LBUTTONUP,       WM_LBUTTONDBLCLK, WM_NCLBUTTONDOWN,
              WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK, VK_LBUTTON};
  }
}

// GetKeyState is negative while a key is down. The result reflects the state at the time of the
// call, so a button's own flag is set in its down message and clear in its up message.
WPARAM MouseKeys() {
  WPARAM keys = 0;
  if (GetKeyState(VK_LBUTTON) < 0) keys |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) keys |= MK_RBUTTON;
  if (GetKeyState(VK_MBUTTON) < 0) keys |= MK_MBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
  return keys;
}

// The WORD casts keep the low 16 bits, so a negative coordinate survives as two's complement: -1
// travels as 0xFFFF.
LPARAM PackPoint(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// The message's pt is the cursor on the screen, even when lParam holds client coordinates.
void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m{hwnd, message, wParam, lParam, Now(), {0, 0}};
  GetCursorPos(&m.pt);
  EnqueueMessage(m);
}

// Where a mouse message goes: the capture window (always as a client message), or the
// window under the cursor with its hit-test code.
struct MouseTarget {
  HWND hwnd = nullptr;
  LRESULT hit = HTNOWHERE;
};

// Without a capture, the hit test is sent synchronously, so the window's own procedure runs here
// before anything is posted.
MouseTarget TargetAtCursor() {
  POINT pt;
  GetCursorPos(&pt);
  if (HWND capture = GetCapture()) return {capture, HTCLIENT};
  HWND hwnd = WindowFromPoint(pt);
  if (!hwnd) return {};
  return {hwnd, SendMessageA(hwnd, WM_NCHITTEST, 0, PackPoint(pt))};
}

void PostMouse(const MouseTarget& t, UINT clientMsg, UINT ncMsg) {
  // The window is checked again because the messages sent since the target was found may have
  // destroyed it.
  if (!IsWindow(t.hwnd) || t.hit == HTNOWHERE || t.hit == HTERROR || t.hit == HTTRANSPARENT) return;
  POINT pt;
  GetCursorPos(&pt);
  if (t.hit == HTCLIENT) {
    ScreenToClient(t.hwnd, &pt);
    Post(t.hwnd, clientMsg, MouseKeys(), PackPoint(pt));
  } else {
    // Frame messages keep screen coordinates and carry the hit code in wParam, where client
    // messages carry the buttons and modifiers.
    Post(t.hwnd, ncMsg, static_cast<WPARAM>(t.hit), PackPoint(pt));
  }
}

// A press on an inactive top-level window activates it first, unless the window declines
// (WM_MOUSEACTIVATE); "and eat" answers swallow the press. False when swallowed.
bool MouseActivate(const MouseTarget& t, UINT message) {
  if (GetCapture()) return true;
  Window* top = TopLevelOf(FindWindowObject(t.hwnd));
  if (!top || top->self == GetActiveWindow()) return true;
  const LRESULT answer = SendMessageA(t.hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->self),
                                      MAKELPARAM(static_cast<WORD>(t.hit), static_cast<WORD>(message)));
  // The handler may have destroyed the top-level window while answering, hence the second check.
  // Answers other than the two activating ones leave activation alone.
  if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && IsWindow(top->self)) SetActiveWindow(top->self);
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

void SetCursorFor(const MouseTarget& t, UINT message) {
  if (GetCapture() || !IsWindow(t.hwnd)) return;
  SendMessageA(t.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(t.hwnd),
               MAKELPARAM(static_cast<WORD>(t.hit), static_cast<WORD>(message)));
}

// A press runs in a fixed order: find the target, update the key state, judge the double click,
// offer activation, set the cursor, then post. A release skips everything between the key state
// and the post.
void DeliverButton(const InputStep& step) {
  const ButtonMessages m = MessagesOf(step.button);
  const bool down = step.kind != InputStep::kButtonUp;
  MouseTarget t = TargetAtCursor();
  // The state changes even when no window is under the cursor; otherwise a button released over
  // nothing would stay down.
  SetKeyDown(m.vk, down);
  if (!t.hwnd) return;
  if (!down) {
    PostMouse(t, m.up, m.ncUp);
    return;
  }
  POINT pt;
  GetCursorPos(&pt);
  const bool client = t.hit == HTCLIENT;
  const Window* w = FindWindowObject(t.hwnd);
  // IsDoubleClick comes first because it also records the press, which must happen whatever the
  // class style. Client presses need CS_DBLCLKS to become double clicks; frame presses don't.
  const bool dbl = IsDoubleClick(ButtonPress{t.hwnd, step.button, client, pt, Now()}) &&
                   (!client || (w && (w->cls->style & CS_DBLCLKS)));
  const UINT clientMsg = dbl ? m.dblclk : m.down;
  const UINT ncMsg = dbl ? m.ncDblclk : m.ncDown;
  if (!MouseActivate(t, t.hit == HTCLIENT ? clientMsg : ncMsg)) return;
  SetCursorFor(t, t.hit == HTCLIENT ? clientMsg : ncMsg);
  PostMouse(t, clientMsg, ncMsg);
}

HWND KeyboardTarget() {
  HWND focus = GetFocus();
  return focus ? focus : GetActiveWindow();
}

// Alt alone tapped gives WM_SYSKEYUP for it; Alt that served a combination, WM_KEYUP.
bool& AltCombined() {
  static bool combined = false;
  return combined;
}

void DeliverKey(const InputStep& step) {
  const bool down = step.kind == InputStep::kKeyDown;
  // Both earlier states must be read before SetKeyDown overwrites them; wasDown is what marks a
  // repeated press.
  const bool wasDown = GetKeyState(step.vk) < 0;
  const bool altBefore = GetKeyState(VK_MENU) < 0;
  if (down && step.vk != VK_MENU && altBefore) AltCombined() = true;
  // Only a fresh Alt press clears the flag. A repeat while Alt is held must not erase a
  // combination already made.
  if (down && step.vk == VK_MENU && !wasDown) AltCombined() = false;
  SetKeyDown(step.vk, down);
  // On Alt's own release the key state is already clear, so the second half still counts Alt as
  // held for this message.
  const bool alt = GetKeyState(VK_MENU) < 0 || (!down && step.vk == VK_MENU);
  const bool control = GetKeyState(VK_CONTROL) < 0;
  HWND focus = GetFocus();
  HWND target = KeyboardTarget();
  if (!target) return;
  // Alt (without Ctrl) and F10 make system keys, and so does every key while no window has
  // the focus, as in Windows.
  bool sys = (alt && !control) || step.vk == VK_F10 || !focus;
  // Alt down, F down, F up, Alt up ends in WM_KEYUP; Alt down, Alt up ends in WM_SYSKEYUP.
  if (!down && step.vk == VK_MENU && AltCombined()) sys = false;
  // The low word is a repeat count of 1. Bit 29 says Alt is held, bit 30 that the key was down
  // before, and bit 31 that it is being released. A release therefore sets both upper bits, and a
  // repeated press only bit 30.
  LPARAM lParam = 1;
  if (alt && !control) lParam |= 0x20000000;
  if (!down)
    lParam |= static_cast<LPARAM>(0xC0000000u);
  else if (wasDown)
    lParam |= 0x40000000;
  const UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  Post(target, message, static_cast<WPARAM>(step.vk), lParam);
}

// The wheel goes where the keys go; wParam holds the buttons and modifiers under the delta.
void DeliverWheel(const InputStep& step) {
  HWND target = KeyboardTarget();
  if (!target) return;
  POINT pt;
  GetCursorPos(&pt);
  // The delta goes through WORD into the high half, so -120 is stored as 0xFF88. The point stays
  // in screen coordinates.
  Post(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(step.value)), PackPoint(pt));
}

void DeliverCharacter(const InputStep& step) {
  // Only the low byte is passed on, and the key state is left untouched.
  if (HWND target = KeyboardTarget()) Post(target, WM_CHAR, static_cast<WPARAM>(step.value & 0xFF), 1);
}

}  // namespace

// The queue takes the next step whenever it finds itself empty: nothing to wake.
void StepsAppended() {}

// True means a step was consumed, not that a message was posted: a wait, a swallowed press or a
// move over no window leaves the queue as it was.
bool DeliverNextInput() {
  std::deque<InputStep>& pending = PendingSteps();
  if (pending.empty()) return false;
  // The step is copied and removed before delivery, since delivery can run window procedures; a
  // nested call then takes the following step instead of this one again.
  const InputStep step = pending.front();
  pending.pop_front();
  switch (step.kind) {
    case InputStep::kMove: {
      // SetCursorPos clamps to the screen, so the target is looked up at the clamped position
      // rather than at the step's raw one.
      SetCursorPos(step.x, step.y);
      const MouseTarget t = TargetAtCursor();
      SetCursorFor(t, WM_MOUSEMOVE);
      PostMouse(t, WM_MOUSEMOVE, WM_NCMOUSEMOVE);
      break;
    }
    case InputStep::kButtonDown:
    case InputStep::kButtonUp:
      DeliverButton(step);
      break;
    case InputStep::kKeyDown:
    case InputStep::kKeyUp:
      DeliverKey(step);
      break;
    case InputStep::kWheel:
      DeliverWheel(step);
      break;
    case InputStep::kCharacter:
      DeliverCharacter(step);
      break;
    case InputStep::kWait:
      xev::AdvanceClock(static_cast<DWORD>(step.value));
      // A wait moves the clock by its own amount and returns early, bypassing the TickInputStep
      // that follows other steps.
      return true;
  }
  TickInputStep();
  return true;
}

}  // namespace win::detail
