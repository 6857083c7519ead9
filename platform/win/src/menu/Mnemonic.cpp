#include "menu/Mnemonic.h"

namespace win::detail {

PrefixText ParsePrefix(std::string_view text) {
  PrefixText result;
  result.shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && result.underline < 0) result.underline = static_cast<int>(result.shown.size());
    } else if (text[i] == '&') {
      continue;  // a trailing prefix has nothing to underline
    }
    result.shown += text[i];
  }
  return result;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char MnemonicKey(std::string_view text) {
  const PrefixText parsed = ParsePrefix(SplitAtTab(text).label);
  return parsed.underline < 0 ? 0 : LowerAscii(parsed.shown[static_cast<std::size_t>(parsed.underline)]);
}

EntryLabel SplitAtTab(std::string_view text) {
  const std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

}  // namespace win::detail
