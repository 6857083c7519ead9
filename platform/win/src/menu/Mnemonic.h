#pragma once
// Mnemonics of entry texts: the character after the first single "&" (see gdi/Prefix.h), as
// Windows' menus read it.
#include <string_view>

namespace win::detail {

// The entry's mnemonic, lower-cased; 0 when the text has none.
char MnemonicKey(std::string_view text);
char LowerAscii(char c);

// An entry text split at its first tab: the label and the shortcut column's text.
struct EntryLabel {
  std::string_view label;
  std::string_view shortcut;
};
EntryLabel SplitAtTab(std::string_view text);

}  // namespace win::detail
