/*
 * Quotes and escapes text for JSON, testing the whole string for UTF-8 first, so that a single
 * malformed byte makes every high byte in it count as Latin-1.
 */
#include "JsonText.h"

#include <cstdio>

namespace {

bool IsUtf8(const std::string& Text) {
  for (std::size_t i = 0; i < Text.size();) {
    const unsigned char c = static_cast<unsigned char>(Text[i]);
    const int follow = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A lead byte needs room for its followers: a Latin-1 E9 as the last byte asks for two and
    // fails.
    if (follow < 0 || i + follow >= Text.size() + (follow == 0)) return false;
    for (int k = 1; k <= follow; ++k)
      if (i + k >= Text.size() || (static_cast<unsigned char>(Text[i + k]) >> 6) != 2) return false;
    i += static_cast<std::size_t>(follow) + 1;
  }
  return true;
}

}  // namespace

std::string JsonString(const std::string& Text) {
  const bool utf8 = IsUtf8(Text);
  std::string out = "\"";
  for (char ch : Text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    char escape[8];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || (c >= 0x80 && !utf8)) {
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}
