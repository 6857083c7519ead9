// Building input steps, and the C++ side of the scripted input.
#include "input/Steps.h"

#include "input/Input.h"
#include "input/KeyChars.h"

namespace win {

namespace detail {

// The one queue, built on first use and handed out by reference, so callers change it in place.
std::deque<InputStep>& PendingSteps() {
  static std::deque<InputStep> pending;
  return pending;
}

// StepsAppended is called once for the batch, after the queue already holds the new steps.
void AppendSteps(const std::vector<InputStep>& steps) {
  PendingSteps().insert(PendingSteps().end(), steps.begin(), steps.end());
  StepsAppended();
}

// A pending wait counts as a step like the others.
bool InputStepsLeft() { return !PendingSteps().empty(); }

void ClearInput() { PendingSteps().clear(); }

// Modifiers go down before the key and come up after it in reverse order. Ctrl+Shift with F5 gives
// Ctrl down, Shift down, F5 down, F5 up, Shift up, Ctrl up.
std::vector<InputStep> KeyPressSteps(int vk, UINT modifiers) {
  static constexpr struct {
    UINT flag;
    int vk;
  } kModifiers[] = {{xev::kModControl, VK_CONTROL}, {xev::kModShift, VK_SHIFT}, {xev::kModAlt, VK_MENU}};
  std::vector<InputStep> steps;
  for (const auto& m : kModifiers)
    if (modifiers & m.flag) steps.push_back(InputStep{InputStep::kKeyDown, 0, 0, xev::MouseButton::Left, m.vk});
  steps.push_back(InputStep{InputStep::kKeyDown, 0, 0, xev::MouseButton::Left, vk});
  steps.push_back(InputStep{InputStep::kKeyUp, 0, 0, xev::MouseButton::Left, vk});
  for (auto m = std::rbegin(kModifiers); m != std::rend(kModifiers); ++m)
    if (modifiers & m->flag) steps.push_back(InputStep{InputStep::kKeyUp, 0, 0, xev::MouseButton::Left, m->vk});
  return steps;
}

// Collects into a list of its own, so a character without a key leaves `steps` as it was. Each
// character carries its own Shift: "aB" gives a down, a up, Shift down, B down, B up, Shift up.
bool TypeSteps(const std::string& text, std::vector<InputStep>* steps) {
  std::vector<InputStep> typed;
  for (char ch : text) {
    int vk = 0;
    bool shift = false;
    // The key found is the one for Caps Lock off; the toggle's real state is not looked at.
    if (!KeyOfCharacter(ch, &vk, &shift)) return false;
    const std::vector<InputStep> press = KeyPressSteps(vk, shift ? xev::kModShift : 0);
    typed.insert(typed.end(), press.begin(), press.end());
  }
  steps->insert(steps->end(), typed.begin(), typed.end());
  return true;
}

}  // namespace detail

namespace xev {

using detail::InputStep;

void MoveMouse(int x, int y) { detail::AppendSteps({InputStep{InputStep::kMove, x, y, MouseButton::Left, 0}}); }

void ButtonDown(MouseButton button) { detail::AppendSteps({InputStep{InputStep::kButtonDown, 0, 0, button, 0}}); }

void ButtonUp(MouseButton button) { detail::AppendSteps({InputStep{InputStep::kButtonUp, 0, 0, button, 0}}); }

void Click(MouseButton button) {
  ButtonDown(button);
  ButtonUp(button);
}

// The second press comes one step after the first, well within the double-click time.
void DoubleClick(MouseButton button) {
  Click(button);
  Click(button);
}

void Wheel(int delta) { detail::AppendSteps({InputStep{InputStep::kWheel, 0, 0, MouseButton::Left, 0, delta}}); }

// Queues the character itself with no key, so it also takes characters that TypeText refuses.
void TypeCharacter(unsigned char ch) {
  detail::AppendSteps({InputStep{InputStep::kCharacter, 0, 0, MouseButton::Left, 0, ch}});
}

void Wait(DWORD ms) {
  detail::AppendSteps({InputStep{InputStep::kWait, 0, 0, MouseButton::Left, 0, static_cast<int>(ms)}});
}

void KeyDown(int vk) { detail::AppendSteps({InputStep{InputStep::kKeyDown, 0, 0, MouseButton::Left, vk}}); }

void KeyUp(int vk) { detail::AppendSteps({InputStep{InputStep::kKeyUp, 0, 0, MouseButton::Left, vk}}); }

void PressKey(int vk, UINT modifiers) { detail::AppendSteps(detail::KeyPressSteps(vk, modifiers)); }

// All or nothing: when one character has no key, nothing is queued.
bool TypeText(const std::string& text) {
  std::vector<InputStep> steps;
  if (!detail::TypeSteps(text, &steps)) return false;
  detail::AppendSteps(steps);
  return true;
}

}  // namespace xev

}  // namespace win
