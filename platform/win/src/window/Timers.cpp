// SetTimer and KillTimer, and the WM_TIMER messages the queue makes of them.
#include "window/Timers.h"

#include <win/DesktopHost.h>

#include <algorithm>
#include <vector>

#include "kernel/Clock.h"
#include "window/Window.h"

namespace win {

namespace detail {

namespace {

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  // Elapsed subtracts this from the clock, and taking the timer's message moves it forward.
  DWORD start = 0;  // the period runs from here
};

struct TimerState {
  std::vector<Timer> timers;
  UINT_PTR nextThreadId = 1;
};

TimerState& State() {
  static TimerState state;
  return state;
}

std::vector<Timer>::iterator Find(HWND hwnd, UINT_PTR id) {
  std::vector<Timer>& timers = State().timers;
  return std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

// A thread timer's identifier is chosen here, never one in use.
UINT_PTR NewThreadTimerId() {
  // Zero is skipped because SetTimer reads it as a request for a new identifier; the counter can
  // reach it by wrapping around.
  TimerState& s = State();
  while (s.nextThreadId == 0 || Find(nullptr, s.nextThreadId) != s.timers.end()) ++s.nextThreadId;
  return s.nextThreadId++;
}

// Unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFFF0 and a current time
// of 0x10 give 32 ms.
DWORD Elapsed(const Timer& t) { return Now() - t.start; }

}  // namespace

bool TakeDueTimer(const std::function<bool(HWND)>& matches, UINT min, UINT max, bool remove, MSG* out) {
  // A range of 0 to 0 means no filter; any other range must include WM_TIMER.
  if (!((min == 0 && max == 0) || (WM_TIMER >= min && WM_TIMER <= max))) return false;
  // Timers are tried in table order, not by how late they are. The `matches` callback must not add
  // or remove timers, which would invalidate this loop.
  for (Timer& t : State().timers) {
    if (Elapsed(t) < t.elapse || !matches(t.hwnd)) continue;
    MSG m{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), Now(), {0, 0}};
    GetCursorPos(&m.pt);
    // The next period counts from the moment of taking, so missed periods are not made up: a 100
    // ms timer taken at 130 is next due at 230.
    if (remove) t.start = Now();
    if (out) *out = m;
    return true;
  }
  return false;
}

DWORD NextTimerDelay() {
  DWORD delay = xev::kWaitForever;
  // A 100 ms timer that has run for 30 ms offers 70; the smallest offer wins.
  for (const Timer& t : State().timers) delay = std::min(delay, Elapsed(t) >= t.elapse ? 0 : t.elapse - Elapsed(t));
  return delay;
}

bool IsTimerProc(TIMERPROC proc) {
  const std::vector<Timer>& timers = State().timers;
  return proc && std::any_of(timers.begin(), timers.end(), [proc](const Timer& t) { return t.proc == proc; });
}

// A null handle would match the thread timers, which are stored with a null hwnd.
void KillWindowTimers(HWND hwnd) {
  std::vector<Timer>& timers = State().timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

void RestartTimers() {
  for (Timer& t : State().timers) t.start = Now();
}

void ResetTimers() { State() = TimerState{}; }

}  // namespace detail

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !detail::FindWindowObject(hwnd)) return 0;
  elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  auto existing = detail::Find(hwnd, id);
  // A thread timer keeps its identifier only if it already exists, in which case it is replaced in
  // place; otherwise the caller's value is dropped for a new one.
  if (!hwnd && (id == 0 || existing == detail::State().timers.end())) {
    id = detail::NewThreadTimerId();
    existing = detail::State().timers.end();
  }
  const detail::Timer timer{hwnd, id, elapse, proc, detail::Now()};
  if (existing != detail::State().timers.end())
    *existing = timer;
  else
    detail::State().timers.push_back(timer);
  // A window timer's value is only "nonzero" on Windows; its identifier serves (1 for 0).
  return id ? id : 1;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
  const auto it = detail::Find(hwnd, id);
  if (it == detail::State().timers.end()) return FALSE;
  detail::State().timers.erase(it);
  return TRUE;
}

}  // namespace win
