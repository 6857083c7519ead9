#pragma once
// The thread's message queue as modal loops see it (the menu manager's menu loop, the
// keyboard move/size loop, TrackPopupMenu). A modal loop must take its messages through the
// same queue as the application's loop, so that WH_GETMESSAGE hooks see them and scripted
// input arrives in order:
//
//   MSG msg;
//   while (WaitModalMessage(&msg, owner, MSGF_MENU, menuWindow)) {
//     ... handle or DispatchMessageA(&msg) ...
//   }
//   // false: the input ran out; the loop ends as cancelled.
//
// Where messages come from, in order: posted messages; a pending WM_QUIT; WM_PAINT for a
// window with an invalid area; WM_TIMER for a due timer; then the next step of the input,
// which enters the queue only when it is empty (so a loop sees the next event only after
// handling the messages the previous one caused). When all are dry the thread waits through
// the desktop's host, if it has one. PeekMessageA(PM_REMOVE) and GetMessageA take from the
// same sources and run the WH_GETMESSAGE hooks on what they remove.
#include <win/WinUser.h>

#include <functional>

namespace win::detail {

// Appends a message (at the front: it is read next, as TranslateMessage's characters are).
void EnqueueMessage(const MSG& msg, bool front = false);

// Drops the queued messages of a window that is going away.
void PurgeWindowMessages(HWND hwnd);

// Takes the next message for a modal loop (PeekMessageA with PM_REMOVE: hooks run). When
// there is none, sends WM_ENTERIDLE (`reason`, `idleWindow`) to `owner` (when it is a
// window), tries once more, then waits through the host. False when nothing will ever come
// (headless: right after WM_ENTERIDLE): the loop should end as cancelled. A WM_QUIT taken here is put back for the outer loop and
// ends the modal loop too.
// For a menu loop (`reason` MSGF_MENU) the handler of win::xev::SetMenuRestHandler runs after
// WM_ENTERIDLE.
bool WaitModalMessage(MSG* msg, HWND owner, WPARAM reason, HWND idleWindow);

// See win::xev::SetMenuRestHandler.
void SetMenuRestHandler(std::function<void()> handler);

// True while the input script holds steps not yet delivered.
bool InputPending();

// Empties the queue, the pending quit, the timers and the clock (see win::xev::ResetDesktop).
void ResetQueue();

}  // namespace win::detail
