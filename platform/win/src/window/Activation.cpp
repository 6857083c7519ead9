/*
 * Holds the active window, the focus and the capture in one shared record and sends the messages
 * that go with their changes. SetActiveWindow, SetForegroundWindow and SetFocus screen a window
 * with CanActivate before Activate switches to it. The record is changed before messages go out,
 * because a handler may call back in and change it again; Activate and SetFocus therefore check it
 * before they tell the new window. WindowLeaving takes a departing window out of all three roles.
 */
#include "window/Activation.h"

#include "window/Window.h"

namespace win {

namespace detail {

namespace {

struct ActivationState {
  HWND active = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
};

ActivationState& State() {
  static ActivationState state;
  return state;
}

// Accepts null and answers false, so callers can pass a failed lookup straight in.
bool CanActivate(const Window* w) {
  return w && !w->IsChild() && !w->destroying && IsShown(w) && !(w->style & WS_MINIMIZE) && !(w->style & WS_DISABLED);
}

// Windows' order: the old window hears WM_NCACTIVATE and WM_ACTIVATE (and loses the focus),
// then the new one hears WM_ACTIVATEAPP when the application was inactive, WM_NCACTIVATE and
// WM_ACTIVATE, whose default handling gives it the focus.
void Activate(HWND hwnd) {
  ActivationState& s = State();
  const HWND old = s.active;
  if (old == hwnd) return;
  s.active = hwnd;
  if (hwnd) BringToTopOfBand(hwnd);
  if (IsWindow(old)) {
    SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
    if (!hwnd) SendMessageA(old, WM_ACTIVATEAPP, FALSE, 0);
  }
  // A focus already inside the new window is kept; one elsewhere is dropped, as is any focus when
  // nothing becomes active.
  if (s.focus && (!hwnd || TopLevelOf(FindWindowObject(s.focus)) != FindWindowObject(hwnd))) SetFocus(nullptr);
  // A handler of the old window may have activated another one, which has then had its own
  // messages.
  if (!hwnd || s.active != hwnd) return;
  if (!old) SendMessageA(hwnd, WM_ACTIVATEAPP, TRUE, 0);
  SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
  SendMessageA(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
}

}  // namespace

// Capture and focus are given up even when only a descendant of the window holds them.
void WindowLeaving(HWND hwnd) {
  ActivationState& s = State();
  const Window* w = FindWindowObject(hwnd);
  if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) ReleaseCapture();
  if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) {
    // The focus goes to the parent (Windows moves it up), or nowhere from a top-level window.
    const HWND parent = w && w->IsChild() ? w->parent : nullptr;
    SetFocus(IsWindowVisible(parent) ? parent : nullptr);
  }
  if (s.active != hwnd) return;
  // The window itself is skipped by handle, as it may still look fit for activation.
  for (HWND other : TopLevelOrder()) {
    if (other != hwnd && CanActivate(FindWindowObject(other))) {
      Activate(other);
      return;
    }
  }
  Activate(nullptr);
}

// Sends no messages to the windows that held these roles.
void ResetActivation() { State() = ActivationState{}; }

}  // namespace detail

using detail::State;

HWND WINAPI GetActiveWindow() { return State().active; }

HWND WINAPI SetActiveWindow(HWND hwnd) {
  const HWND previous = State().active;
  if (hwnd && !detail::CanActivate(detail::FindWindowObject(hwnd))) return nullptr;
  detail::Activate(hwnd);
  return previous;
}

HWND WINAPI GetForegroundWindow() { return State().active; }

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
  // Null fails here, while SetActiveWindow takes it as a request to have no active window.
  if (!detail::CanActivate(detail::FindWindowObject(hwnd))) return FALSE;
  detail::Activate(hwnd);
  return TRUE;
}

HWND WINAPI GetFocus() { return State().focus; }

HWND WINAPI SetFocus(HWND hwnd) {
  detail::ActivationState& s = State();
  const HWND previous = s.focus;
  detail::Window* w = nullptr;
  if (hwnd) {
    w = detail::FindWindowObject(hwnd);
    if (!w || w->destroying) return nullptr;
    // Focusing a window of an inactive top-level window activates that one first.
    detail::Window* top = detail::TopLevelOf(w);
    if (top && top->self != s.active && detail::CanActivate(top)) detail::Activate(top->self);
  }
  // Activating a top-level window may already have focused it through WM_ACTIVATE; stopping here
  // keeps the focus messages from going out twice.
  if (hwnd == s.focus) return previous;
  s.focus = hwnd;
  if (IsWindow(previous)) SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // Skipped when the WM_KILLFOCUS handler moved the focus elsewhere.
  if (hwnd && s.focus == hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND WINAPI GetCapture() { return State().capture; }

HWND WINAPI SetCapture(HWND hwnd) {
  detail::ActivationState& s = State();
  const HWND previous = s.capture;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  s.capture = hwnd;
  // A window that captures again while holding the capture is not told that it lost it.
  if (previous && previous != hwnd && IsWindow(previous))
    SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return previous;
}

// Succeeds even when no window has the capture.
BOOL WINAPI ReleaseCapture() {
  detail::ActivationState& s = State();
  const HWND previous = s.capture;
  s.capture = nullptr;
  if (previous && IsWindow(previous)) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

}  // namespace win
