#pragma once
// The steps of the scripted input, waiting in order.
#include <win/Desktop.h>

#include <deque>
#include <string>
#include <vector>

namespace win::detail {

struct InputStep {
  enum Kind { kMove, kButtonDown, kButtonUp, kKeyDown, kKeyUp, kWheel, kCharacter, kWait } kind = kMove;
  int x = 0;
  int y = 0;
  xev::MouseButton button = xev::MouseButton::Left;
  int vk = 0;
  // The wheel's delta, the character typed, or the milliseconds waited.
  int value = 0;
};

// The steps not delivered yet, the next first.
std::deque<InputStep>& PendingSteps();
void AppendSteps(const std::vector<InputStep>& steps);

// The steps of a key press with modifiers, or of typing a text; false for a character
// that no key types.
std::vector<InputStep> KeyPressSteps(int vk, UINT modifiers);
bool TypeSteps(const std::string& text, std::vector<InputStep>* steps);

}  // namespace win::detail
