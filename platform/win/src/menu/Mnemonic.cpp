/*
 * Splits an entry's text at its first tab and looks for the mnemonic in the label only, so an
 * ampersand in the shortcut column never counts.
 */
#include "menu/Mnemonic.h"

#include "gdi/Prefix.h"

namespace win::detail {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char MnemonicKey(std::string_view text) {
  const std::string_view label = SplitAtTab(text).label;
  const PrefixedText parsed = StripPrefix(label.data(), static_cast<int>(label.size()));
  return parsed.mnemonic < 0 ? 0 : LowerAscii(parsed.text[static_cast<std::size_t>(parsed.mnemonic)]);
}

EntryLabel SplitAtTab(std::string_view text) {
  const std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return {text, {}};
  // "&Close\tAlt+F4" becomes "&Close" and "Alt+F4".
  return {text.substr(0, tab), text.substr(tab + 1)};
}

}  // namespace win::detail
