/*
 * Copies text without its "&" marks and records where the marked characters land: "A&&B&C" becomes
 * "A&BC" with underline and mnemonic both 3.
 */
#include "Prefix.h"

namespace win::detail {

PrefixedText StripPrefix(const char* text, int length) {
  PrefixedText out;
  for (int i = 0; i < length; ++i) {
    if (text[i] != '&') {
      out.text += text[i];
      continue;
    }
    if (++i >= length) break;  // a closing lone "&" shows nothing
    if (text[i] != '&') {
      out.underline = static_cast<int>(out.text.size());
      // Set once, so the first mark wins here while underline follows the last.
      if (out.mnemonic < 0) out.mnemonic = out.underline;
    }
    out.text += text[i];
  }
  return out;
}

}  // namespace win::detail
