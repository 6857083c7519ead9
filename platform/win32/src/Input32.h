#pragma once
// The scripted input on the real API: steps become posted messages.
namespace win::detail {

// Hooks the thread once: its queue, so that a loop taking the desktop's tick delivers the next
// step, and its sent messages, so that a menu loop's WM_ENTERIDLE does (after the owner has
// answered it) or cancels the menu when no step is left.
void InstallInputHooks();
// Forgets the steps, the tick and the end of a loop due, and the last press.
void ResetInput();

}  // namespace win::detail
