#pragma once
// The desktop's time and its idle wait, from the host when one is installed.
#include <win/WinDef.h>

namespace win::detail {

// Milliseconds: the host's clock, or the headless logical clock.
DWORD Now();
// The logical clock moves with each delivered input step.
void TickInputStep();
// The thread has nothing to do: waits for the host (at most until the next timer). False
// when nothing will come (always so headless).
bool WaitIdle();
// The logical clock back to 0.
void ResetClock();

}  // namespace win::detail
