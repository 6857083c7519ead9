/*
 * Turns key presses into characters, characters back into keys, and key names into key codes, from
 * constant tables and no other state. The way back has no table of its own: KeyOfCharacter tries
 * keys through CharacterOfKey until one makes the character, so a change to the tables or the
 * switch reaches both directions. Name lookup stands apart and uses only the name table and two
 * rules for single characters and function keys.
 */
#include "input/KeyChars.h"

#include <win/WinUser.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace win::detail {

namespace {

// Punctuation keys: the key, its plain and its shifted character.
struct Punctuation {
  int vk;
  char plain;
  char shifted;
};
constexpr Punctuation kPunctuation[] = {
    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},
};
// Indexed by the digit, so 0 gives ')' and 2 gives '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct NamedKey {
  const char* name;
  int vk;
};
constexpr NamedKey kNames[] = {
    {"Left", VK_LEFT},      {"Right", VK_RIGHT},   {"Up", VK_UP},
    {"Down", VK_DOWN},      {"Home", VK_HOME},     {"End", VK_END},
    {"PageUp", VK_PRIOR},   {"PageDown", VK_NEXT}, {"Enter", VK_RETURN},
    {"Return", VK_RETURN},  {"Esc", VK_ESCAPE},    {"Escape", VK_ESCAPE},
    {"Tab", VK_TAB},        {"Space", VK_SPACE},   {"Back", VK_BACK},
    {"Backspace", VK_BACK}, {"Insert", VK_INSERT}, {"Ins", VK_INSERT},
    {"Delete", VK_DELETE},  {"Del", VK_DELETE},    {"Alt", VK_MENU},
    {"Menu", VK_MENU},      {"Ctrl", VK_CONTROL},  {"Control", VK_CONTROL},
    {"Shift", VK_SHIFT},    {"Apps", VK_APPS},     {"CapsLock", VK_CAPITAL},
};

bool SameText(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  // Equal only when both end together, so "Del" does not match "Delete".
  return *a == *b;
}

}  // namespace

int CharacterOfKey(int vk, bool shift, bool control, bool capsLock) {
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl+A gives 1 and Ctrl+Z gives 26, whatever Shift and Caps Lock say.
    if (control) return vk - 'A' + 1;
    // Shift and Caps Lock cancel out: with both on, the letter is lower case.
    return (shift != capsLock) ? vk : vk - 'A' + 'a';
  }
  if (control) return -1;
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : vk;
  switch (vk) {
    case VK_SPACE:
      return ' ';
    case VK_RETURN:
      return '\r';
    case VK_BACK:
      return '\b';
    case VK_TAB:
      return '\t';
    case VK_ESCAPE:
      return 0x1B;
    default:
      break;
  }
  for (const Punctuation& p : kPunctuation)
    if (p.vk == vk) return shift ? p.shifted : p.plain;
  return -1;
}

bool KeyOfCharacter(char ch, int* vk, bool* shift) {
  // Unsigned, so that character 0xFF compares as 255 and not as the -1 of a key without a
  // character.
  const unsigned char c = static_cast<unsigned char>(ch);
  for (int key = 1; key < 256; ++key) {
    for (bool s : {false, true}) {
      if (CharacterOfKey(key, s, false, false) == c) {
        *vk = key;
        *shift = s;
        return true;
      }
    }
  }
  return false;
}

int KeyByName(const char* name) {
  if (!name || !*name) return 0;
  if (!name[1] && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  for (const NamedKey& k : kNames)
    if (SameText(k.name, name)) return k.vk;
  if ((name[0] == 'F' || name[0] == 'f') && std::isdigit(static_cast<unsigned char>(name[1]))) {
    const int n = std::atoi(name + 1);
    // Comparing the number written back turns away "F05" and "F5x", which atoi reads as 5.
    if (n >= 1 && n <= 12 && std::to_string(n) == name + 1) return VK_F1 + n - 1;
  }
  return 0;
}

}  // namespace win::detail
