#pragma once
// The scripted input as the queue sees it.
namespace win::detail {

// True while steps are left.
bool InputStepsLeft();
// Turns the next step into the messages Windows would post (they enter the queue) and
// updates the key state and the cursor. False when no step was left.
bool DeliverNextInput();
// Tells the back end that steps joined the queue (the real API's is woken; the headless queue
// takes a step whenever it finds itself empty).
void StepsAppended();
// Forgets the remaining steps.
void ClearInput();

}  // namespace win::detail
