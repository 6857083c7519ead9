// The clock and the idle wait: logical and immediate headless, real with a host.
#include "kernel/Clock.h"

#include <win/DesktopHost.h>

#include "input/DoubleClick.h"
#include "window/Timers.h"

namespace win {

namespace detail {

namespace {

constexpr DWORD kInputStepMs = 10;

struct ClockState {
  xev::DesktopHost* host = nullptr;
  DWORD logical = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

DWORD Now() { return State().host ? State().host->Now() : State().logical; }

void TickInputStep() { State().logical += kInputStepMs; }

bool WaitIdle() {
  xev::DesktopHost* host = State().host;
  return host && host->WaitIdle(NextTimerDelay());
}

void ResetClock() { State().logical = 0; }

}  // namespace detail

namespace xev {

void SetDesktopHost(DesktopHost* host) {
  if (detail::State().host == host) return;
  detail::State().host = host;
  // Times taken on the old clock mean nothing on the new one.
  detail::ForgetLastPress();
  detail::RestartTimers();
}

DesktopHost* GetDesktopHost() { return detail::State().host; }

void AdvanceClock(DWORD ms) { detail::State().logical += ms; }

}  // namespace xev

DWORD WINAPI GetTickCount() { return detail::Now(); }

}  // namespace win
