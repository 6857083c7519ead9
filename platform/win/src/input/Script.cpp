// The text format of the scripted input (see Desktop.h).
#include <win/Desktop.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "input/KeyChars.h"
#include "input/Steps.h"

namespace win::xev {

namespace {

using detail::InputStep;

// The '\r' is dropped too, so a script with CRLF line ends parses like one with plain '\n'.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool ParseInt(const std::string& word, int* value) {
  if (word.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  // The whole word must be a number: strtol stops at the first character it cannot use, so "12px"
  // fails on *end. A number too big for long comes back as its limit and fails the range test.
  if (*end || v < -32768 || v > 32767) return false;
  *value = static_cast<int>(v);
  return true;
}

// Button names must match exactly, in lower case, unlike key names.
bool ParseButton(const std::string& word, MouseButton* button) {
  if (word == "left")
    *button = MouseButton::Left;
  else if (word == "right")
    *button = MouseButton::Right;
  else if (word == "middle")
    *button = MouseButton::Middle;
  else
    return false;
  return true;
}

// "Alt+F", "Ctrl+Shift+F5", "Down"; a lone modifier is a key of its own.
bool ParseKey(const std::string& combo, std::vector<InputStep>* steps, std::string* fault) {
  std::vector<std::string> parts;
  std::stringstream in(combo);
  for (std::string part; std::getline(in, part, '+');) parts.push_back(part);
  // getline gives no empty part after a final '+', so "Ctrl+" would pass as the lone key Ctrl
  // without the look at the last character.
  if (parts.empty() || parts.back().empty() || combo.back() == '+') {
    *fault = "missing key name";
    return false;
  }
  UINT modifiers = 0;
  // Each part but the last must be a modifier; in "Ctrl+Shift+F5" the loop stops before "F5".
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const int vk = detail::KeyByName(parts[i].c_str());
    if (vk == VK_MENU)
      modifiers |= kModAlt;
    else if (vk == VK_CONTROL)
      modifiers |= kModControl;
    else if (vk == VK_SHIFT)
      modifiers |= kModShift;
    else {
      *fault = "not a modifier: " + parts[i];
      return false;
    }
  }
  const int vk = detail::KeyByName(parts.back().c_str());
  if (!vk) {
    *fault = "unknown key: " + parts.back();
    return false;
  }
  // Steps are added only once the whole combination is known to be good.
  const std::vector<InputStep> press = detail::KeyPressSteps(vk, modifiers);
  steps->insert(steps->end(), press.begin(), press.end());
  return true;
}

bool ParseLine(const std::string& raw, std::vector<InputStep>* steps, std::string* fault) {
  std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return true;
  std::string command = line.substr(0, line.find_first_of(" \t"));
  // Only one blank is dropped after the command, so a second one counts as text: "type", two
  // spaces and "a" types a space and an a. Blanks at the end of the line are already trimmed.
  std::string rest = command.size() < line.size() ? line.substr(command.size() + 1) : "";
  // Handled before comments are cut off, so a '#' in the text is typed.
  if (command == "type") {
    if (rest.empty() || !detail::TypeSteps(rest, steps)) {
      *fault = rest.empty() ? "nothing to type" : "a character has no key";
      return false;
    }
    return true;
  }
  // Other commands may end in a comment.
  rest = Trim(rest.substr(0, rest.find('#')));
  std::vector<std::string> args;
  std::stringstream words(rest);
  for (std::string w; words >> w;) args.push_back(w);
  auto step = [&](InputStep::Kind kind, MouseButton b) { steps->push_back(InputStep{kind, 0, 0, b, 0}); };
  static const char* const kCommands[] = {"move", "click", "rclick", "dblclick", "down", "up", "key", "wheel", "wait"};
  // Checked before the arguments are counted, so that a misspelt command is reported as unknown
  // and not as having the wrong number of arguments.
  if (std::find(std::begin(kCommands), std::end(kCommands), command) == std::end(kCommands)) {
    *fault = "unknown command: " + command;
    return false;
  }
  const bool oneArgument =
      command == "down" || command == "up" || command == "key" || command == "wheel" || command == "wait";
  const std::size_t want = command == "move" ? 2 : oneArgument ? 1 : 0;
  if (args.size() != want) {
    *fault = "wrong number of arguments for " + command;
    return false;
  }
  if (command == "move") {
    InputStep move{InputStep::kMove, 0, 0, MouseButton::Left, 0};
    if (!ParseInt(args[0], &move.x) || !ParseInt(args[1], &move.y)) {
      *fault = "bad coordinates";
      return false;
    }
    steps->push_back(move);
  } else if (command == "click" || command == "rclick" || command == "dblclick") {
    const MouseButton b = command == "rclick" ? MouseButton::Right : MouseButton::Left;
    // A double click runs twice and gives down, up, down, up.
    for (int i = command == "dblclick" ? 2 : 1; i > 0; --i) {
      step(InputStep::kButtonDown, b);
      step(InputStep::kButtonUp, b);
    }
  } else if (command == "wheel" || command == "wait") {
    InputStep s{command == "wheel" ? InputStep::kWheel : InputStep::kWait, 0, 0, MouseButton::Left, 0, 0};
    // A wheel delta may be negative, a wait may not.
    if (!ParseInt(args[0], &s.value) || (command == "wait" && s.value < 0)) {
      *fault = command == "wheel" ? "bad wheel delta" : "bad time";
      return false;
    }
    steps->push_back(s);
  } else if (command == "down" || command == "up") {
    MouseButton b;
    if (!ParseButton(args[0], &b)) {
      *fault = "unknown button: " + args[0];
      return false;
    }
    step(command == "down" ? InputStep::kButtonDown : InputStep::kButtonUp, b);
  } else {
    // Only "key" gets this far, since kCommands has turned away the unknown words.
    return ParseKey(args[0], steps, fault);
  }
  return true;
}

}  // namespace

// Parses the whole script into a local list first, so a fault in a later line queues nothing from
// the earlier ones. Lines count from 1, with blank and comment lines included. `error` may be null
// and is left untouched on success.
bool QueueInputScript(const std::string& script, std::string* error) {
  std::vector<InputStep> steps;
  std::stringstream in(script);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::string fault;
    if (!ParseLine(line, &steps, &fault)) {
      if (error) *error = "line " + std::to_string(number) + ": " + fault;
      return false;
    }
  }
  detail::AppendSteps(steps);
  return true;
}

}  // namespace win::xev
