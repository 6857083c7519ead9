#pragma once
// The seam a live back end plugs into (namespace win::xev): where the desktop takes its time
// and waits when the thread has nothing to do. Without a host the desktop is headless and
// deterministic: its clock is logical (it advances 10 ms with each input step and with a
// script's `wait`), and a thread with nothing queued and no input left does not wait at
// all: GetMessageA returns 0, WaitMessage FALSE, and a modal loop ends as cancelled.
//
// A host feeds real input through the scripted input calls of Desktop.h (MoveMouse,
// ButtonDown, KeyDown, Wheel, TypeCharacter ...): the steps are delivered when the queue is
// empty, exactly as a script's are. It shows the screen as Desktop.h composes it.
#include <win/WinDef.h>

namespace win::xev {

constexpr DWORD kWaitForever = 0xFFFFFFFF;

class DesktopHost {
 public:
  virtual ~DesktopHost() = default;
  // Milliseconds since some fixed start; the value of GetTickCount and MSG.time.
  virtual DWORD Now() = 0;
  // The thread is idle: nothing is queued, nothing needs painting, no input step waits.
  // Blocks until the host has queued input (or posted a message), or until `timeoutMs`
  // passed (the next timer is due then; kWaitForever when no timer runs). False when
  // nothing will ever come (the host has gone), which ends the waiting loop as in the
  // headless desktop.
  virtual bool WaitIdle(DWORD timeoutMs) = 0;
};

// Installs the host (null: back to headless). The caller keeps it alive while installed.
// Running timers start their periods afresh, and the next press is no double click.
void SetDesktopHost(DesktopHost* host);
DesktopHost* GetDesktopHost();

// The headless clock moves on by `ms` (a script's `wait`); with a host it is not used.
void AdvanceClock(DWORD ms);

}  // namespace win::xev
