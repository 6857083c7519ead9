#pragma once
// Key state and cursor position, as the scripted input leaves them.
namespace win::detail {

// A key goes down or up; going down flips its toggle bit (Caps Lock and the like).
void SetKeyDown(int vk, bool down);
// Every key up, toggles off, the cursor at (0, 0), the arrow cursor, no press to double.
void ResetInputState();

}  // namespace win::detail
