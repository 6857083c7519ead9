#pragma once
// The thread's timers as the queue sees them. A timer is not a queued message: its WM_TIMER
// is made when the queue is asked for a message and the timer is due, after posted
// messages and WM_PAINT and before the next input step. At most one is ever pending per
// timer; taking it starts the next period.
#include <win/WinUser.h>

#include <functional>

namespace win::detail {

// The WM_TIMER of the first due timer whose window `matches` (thread timers have none);
// `remove` starts its next period.
bool TakeDueTimer(const std::function<bool(HWND)>& matches, UINT min, UINT max, bool remove, MSG* out);
// Milliseconds until the next timer is due (0 when one is), kWaitForever when none runs.
DWORD NextTimerDelay();
// True when `proc` belongs to a running timer (DispatchMessageA calls only those).
bool IsTimerProc(TIMERPROC proc);
// A window that is going away loses its timers.
void KillWindowTimers(HWND hwnd);
// Every timer's period starts now (the clock was replaced).
void RestartTimers();
void ResetTimers();

}  // namespace win::detail
