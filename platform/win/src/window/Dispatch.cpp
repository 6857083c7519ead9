// Calling window procedures: SendMessageA, CallWindowProcA, DispatchMessageA, and
// TranslateMessage's characters.
#include <win/WinBase.h>

#include "input/KeyChars.h"
#include "window/MessageQueue.h"
#include "window/Paint.h"
#include "window/Timers.h"
#include "window/Window.h"

namespace win {

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const detail::Window* w = detail::FindWindowObject(hwnd);
  if (!w) return 0;
  return CallWindowProcA(w->proc, hwnd, msg, wParam, lParam);
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  // A timer with a procedure calls it instead of the window's; only a running timer's
  // procedure, so that a forged WM_TIMER runs no code.
  if (msg->message == WM_TIMER && msg->lParam) {
    const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    if (!detail::IsTimerProc(proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  // A message with no window (a thread message, or one a hook blanked) goes nowhere.
  if (!msg->hwnd) return 0;
  const detail::Window* w = detail::FindWindowObject(msg->hwnd);
  if (!w) return 0;
  const LRESULT result = CallWindowProcA(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
  if (msg->message == WM_PAINT) detail::FinishPaint(msg->hwnd);
  return result;
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  const int ch = detail::CharacterOfKey(static_cast<int>(msg->wParam), GetKeyState(VK_SHIFT) < 0,
                                        GetKeyState(VK_CONTROL) < 0, (GetKeyState(VK_CAPITAL) & 1) != 0);
  if (ch >= 0) {
    const UINT charMsg = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    detail::EnqueueMessage(MSG{msg->hwnd, charMsg, static_cast<WPARAM>(ch), msg->lParam, msg->time, msg->pt}, true);
  }
  return TRUE;
}

}  // namespace win
