/*
 * Holds the thread's posted messages, a pending quit and the last message taken, and hands them
 * out through Retrieve, which the peek, get, wait and modal calls share. Retrieve never blocks;
 * its callers loop around it and call WaitIdle when it finds nothing. A pending quit or an area to
 * paint becomes a message only at the moment a caller asks for one.
 */
#include "window/MessageQueue.h"

#include <win/WinBase.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "input/Input.h"
#include "kernel/Clock.h"
#include "window/Hooks.h"
#include "window/Paint.h"
#include "window/Timers.h"
#include "window/Window.h"

namespace win {

namespace detail {

namespace {

// `quit` is a flag and not a queued message, so several PostQuitMessage calls give a single
// WM_QUIT with the latest exit code, and matching posted messages come before it. `last` serves
// GetMessagePos and GetMessageTime.
struct Queue {
  std::deque<MSG> posted;
  bool quit = false;
  int exitCode = 0;
  MSG last{};
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

std::function<void()>& MenuRestHandler() {
  static std::function<void()> handler;
  return handler;
}

void RunMenuRestHandler() {
  // A copy, so that the handler may replace or remove itself.
  if (std::function<void()> handler = MenuRestHandler()) handler();
}

// HWND -1 selects thread messages (no window) only.
bool MatchesWindow(HWND message, HWND filter) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) return message == nullptr;
  // A window filter also lets through the messages of the window's descendants.
  return message == filter || IsChild(filter, message);
}

bool MatchesRange(UINT message, UINT min, UINT max) {
  // A range of 0 to 0 means no filter; otherwise both ends are included.
  return (min == 0 && max == 0) || (message >= min && message <= max);
}

// Time and cursor position are stamped when the message is made, not when it is read.
MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m{hwnd, message, wParam, lParam, Now(), {0, 0}};
  GetCursorPos(&m.pt);
  return m;
}

// Peeks or takes one message from the sources in their order. Runs the hooks on what it
// finds, removed or not, because they must see every message the thread looks at.
bool Retrieve(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
  Queue& q = TheQueue();
  for (;;) {
    // The first match is taken, wherever it stands; messages the filter skips keep their place and
    // order.
    auto it = std::find_if(q.posted.begin(), q.posted.end(), [&](const MSG& m) {
      return MatchesWindow(m.hwnd, filter) && MatchesRange(m.message, min, max);
    });
    MSG found{};
    if (it != q.posted.end()) {
      found = *it;
      if (remove) q.posted.erase(it);
    } else if (q.quit) {
      // WM_QUIT passes every filter.
      found = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(q.exitCode), 0);
      // A mere peek leaves the flag set, so the next call finds the quit again.
      if (remove) q.quit = false;
    } else if (HWND dirty = MatchesRange(WM_PAINT, min, max) ? FindWindowNeedingPaint(filter) : nullptr) {
      // Nothing is cleared here even when `remove` is set: the window is found again for as long
      // as it needs painting.
      found = MakeMessage(dirty, WM_PAINT, 0, 0);
    } else if (TakeDueTimer([filter](HWND hwnd) { return MatchesWindow(hwnd, filter); }, min, max, remove, &found)) {
      // `found` is the WM_TIMER.
    } else if (q.posted.empty() && DeliverNextInput()) {
      // The step just delivered may have caused messages, so the search starts over from the first
      // source. Input is held back while any posted message waits, even one that the filter
      // rejects.
      continue;
    } else {
      return false;
    }
    // The hooks work on `found`, a copy, and both `last` and the caller get it as they left it.
    RunGetMessageHooks(&found, remove);
    // Only a removed message counts as the last one; peeking does not change what GetMessagePos
    // reports.
    if (remove) q.last = found;
    if (out) *out = found;
    return true;
  }
}

}  // namespace

void EnqueueMessage(const MSG& msg, bool front) {
  if (front)
    TheQueue().posted.push_front(msg);
  else
    TheQueue().posted.push_back(msg);
}

void PurgeWindowMessages(HWND hwnd) {
  std::deque<MSG>& posted = TheQueue().posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
               posted.end());
}

bool WaitModalMessage(MSG* msg, HWND owner, WPARAM reason, HWND idleWindow) {
  // Starts afresh with each call, so the owner hears of idleness at most once for each message
  // waited for.
  bool idleSent = false;
  for (;;) {
    if (Retrieve(msg, nullptr, 0, 0, true)) {
      if (msg->message != WM_QUIT) return true;
      // Retrieve has already cleared the quit flag, so it is set again with the same exit code.
      PostQuitMessage(static_cast<int>(msg->wParam));
      return false;
    }
    // The owner hears once that the loop went idle, and a menu loop's rest handler runs; what
    // they post or queue then is taken first.
    if (!idleSent) {
      idleSent = true;
      if (IsWindow(owner)) SendMessageA(owner, WM_ENTERIDLE, reason, reinterpret_cast<LPARAM>(idleWindow));
      if (reason == MSGF_MENU) RunMenuRestHandler();
      continue;
    }
    if (!WaitIdle()) return false;
  }
}

void SetMenuRestHandler(std::function<void()> handler) { MenuRestHandler() = std::move(handler); }

bool InputPending() { return InputStepsLeft(); }

void ResetQueue() {
  TheQueue() = Queue{};
  ResetTimers();
  ResetClock();
}

}  // namespace detail

using detail::TheQueue;

BOOL WINAPI PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) return FALSE;
  // A null window is accepted and makes a thread message; PostThreadMessageA relies on this.
  if (hwnd && !detail::FindWindowObject(hwnd)) return FALSE;
  detail::EnqueueMessage(detail::MakeMessage(hwnd, msg, wParam, lParam));
  return TRUE;
}

BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (threadId != GetCurrentThreadId()) return FALSE;
  return PostMessageA(nullptr, msg, wParam, lParam);
}

void WINAPI PostQuitMessage(int exitCode) {
  TheQueue().quit = true;
  TheQueue().exitCode = exitCode;
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (!msg) return FALSE;
  return detail::Retrieve(msg, hwnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  // The error value -1 is not zero, so a loop that tests only for zero goes on after it.
  if (!msg) return -1;
  const bool threadOnly = hwnd == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));
  if (hwnd && !threadOnly && !detail::FindWindowObject(hwnd)) return -1;
  while (!detail::Retrieve(msg, hwnd, filterMin, filterMax, true)) {
    if (detail::WaitIdle()) continue;
    // Nothing will ever come (headless: no input left); end the loop instead of hanging.
    *msg = detail::MakeMessage(nullptr, WM_QUIT, 0, 0);
    // This WM_QUIT does not come from Retrieve: no hook sees it and `last` stays as it was.
    return 0;
  }
  return msg->message == WM_QUIT ? 0 : 1;
}

BOOL WINAPI WaitMessage() {
  // Peeks without removing, so the message that ends the wait is still there for the next call.
  while (!detail::Retrieve(nullptr, nullptr, 0, 0, false))
    if (!detail::WaitIdle()) return FALSE;
  return TRUE;
}

DWORD WINAPI GetMessagePos() {
  const MSG& last = TheQueue().last;
  // x goes into the low word and y into the high word: (300, 200) gives 0x00C8012C. Coordinates
  // can be negative, so callers should read each half as a signed 16-bit value.
  return MAKELONG(static_cast<WORD>(last.pt.x), static_cast<WORD>(last.pt.y));
}

LONG WINAPI GetMessageTime() { return static_cast<LONG>(TheQueue().last.time); }

}  // namespace win
