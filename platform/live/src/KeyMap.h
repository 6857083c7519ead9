#pragma once
// X key symbols to the virtual keys of a US keyboard, and the text of keys that have none.
#include <cstdint>

namespace win::live {

// The virtual key of an unshifted key symbol; 0 when the key has none.
int VirtualKeyOfKeysym(std::uint32_t keysym);
// The Latin-1 character a key symbol types, -1 for none (a key that is no character).
int CharacterOfKeysym(std::uint32_t keysym);

}  // namespace win::live
