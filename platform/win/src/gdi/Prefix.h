#pragma once
// Mnemonic marks in text: "&x" shows x underlined, "&&" shows one "&".
#include <string>

namespace win::detail {

struct PrefixedText {
  std::string text;
  int underline = -1;  // index in `text` of the first marked character, or -1
};

PrefixedText StripPrefix(const char* text, int length);

}  // namespace win::detail
