#pragma once
// The US keyboard layout: which character a key makes, and which key makes a character.
namespace win::detail {

// The character of a key press, or -1 when the key makes none.
int CharacterOfKey(int vk, bool shift, bool control, bool capsLock);

// The key (and whether Shift is needed) that types `ch`; false when no key types it.
bool KeyOfCharacter(char ch, int* vk, bool* shift);

// A key by its script name ("Down", "F10", "Enter", "A", "Alt" ...), case-insensitive; 0
// when unknown.
int KeyByName(const char* name);

}  // namespace win::detail
