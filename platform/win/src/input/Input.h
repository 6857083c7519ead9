#pragma once
// The scripted input as the queue sees it.
namespace win::detail {

// True while steps are left.
bool InputStepsLeft();
// Turns the next step into the messages Windows would post (they enter the queue) and
// updates the key state and the cursor. False when no step was left.
bool DeliverNextInput();
// Forgets the remaining steps.
void ClearInput();

}  // namespace win::detail
