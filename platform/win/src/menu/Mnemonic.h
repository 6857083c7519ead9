#pragma once
// Prefix characters in entry texts: "&x" underlines x and makes it the entry's mnemonic,
// "&&" is a literal ampersand. The first single "&" counts, as Windows' menus read it.
#include <string>
#include <string_view>

namespace win::detail {

struct PrefixText {
  std::string shown;   // the text as painted, prefixes removed
  int underline = -1;  // index in `shown` of the underlined character, -1 for none
};
PrefixText ParsePrefix(std::string_view text);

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
