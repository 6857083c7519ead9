#pragma once
// The scripted input on the real API: steps become posted messages.
namespace win::detail {

// Hooks the thread's sent messages once, so that a modal loop's WM_ENTERIDLE delivers the next
// step (after the owner has answered it), or cancels the open menu when no step is left.
void InstallIdleHook();

}  // namespace win::detail
