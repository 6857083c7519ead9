#pragma once
// Mnemonic marks in text: "&x" shows x underlined, "&&" shows one "&".
#include <string>

namespace win::detail {

struct PrefixedText {
  std::string text;
  // Index in `text` of the last marked character, the one Windows underlines when a text
  // has several marks; -1 when none is marked.
  int underline = -1;
  // Index of the first marked character, the key a menu entry answers to; -1 when none.
  int mnemonic = -1;
};

PrefixedText StripPrefix(const char* text, int length);

}  // namespace win::detail
