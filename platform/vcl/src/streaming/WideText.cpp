/*
 * Converts strings between UTF-8 and UTF-16 by way of single code points. Utf8ToUtf16 decodes a
 * sequence with DecodeUtf8 and hands the code point to AppendUtf16; Utf16ToUtf8 joins surrogate
 * pairs and hands the result to AppendUtf8. Neither direction reports errors: input that does not
 * decode is carried over unit by unit or byte by byte. The functions keep no state between calls.
 */
#include "WideText.h"

namespace vcl::detail {
namespace {

void AppendUtf8(String& Text, char32_t Code) {
  if (Code < 0x80) {
    Text += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Text += static_cast<char>(0xC0 | (Code >> 6));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Text += static_cast<char>(0xE0 | (Code >> 12));
    Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Text += static_cast<char>(0xF0 | (Code >> 18));
    Text += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
    Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Text += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

// The length of the UTF-8 sequence starting at Text[I] and its code point; 0 when it is not one.
std::size_t DecodeUtf8(const String& Text, std::size_t I, char32_t& Code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(Text[k]); };
  const unsigned char lead = byte(I);
  std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || I + length > Text.size()) return 0;
  Code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(I + k) & 0xC0) != 0x80) return 0;
    Code = (Code << 6) | (byte(I + k) & 0x3F);
  }
  // The smallest code point that needs each length, indexed by length. It refuses overlong forms:
  // E0 80 80 decodes to 0, below the 0x800 required of three bytes. Surrogate values are refused
  // as well.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (Code < least[length] || Code > 0x10FFFF || (Code >= 0xD800 && Code < 0xE000)) return 0;
  return length;
}

}  // namespace

void AppendUtf16(std::vector<char16_t>& Units, char32_t Code) {
  if (Code < 0x10000) {
    Units.push_back(static_cast<char16_t>(Code));
  } else {
    // For U+1F600 the remainder is 0xF600; its upper ten bits give 0xD83D and its lower ten
    // 0xDE00.
    Code -= 0x10000;
    Units.push_back(static_cast<char16_t>(0xD800 + (Code >> 10)));
    Units.push_back(static_cast<char16_t>(0xDC00 + (Code & 0x3FF)));
  }
}

String Utf16ToUtf8(const std::vector<char16_t>& Units) {
  String text;
  for (std::size_t i = 0; i < Units.size(); ++i) {
    char32_t code = Units[i];
    // A high surrogate is joined to a low one directly after it, and the increment inside the
    // expression consumes that second unit. An unpaired surrogate passes through as a code point
    // of its own.
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < Units.size() && Units[i + 1] >= 0xDC00 && Units[i + 1] < 0xE000)
      code = 0x10000 + ((code - 0xD800) << 10) + (Units[++i] - 0xDC00);
    AppendUtf8(text, code);
  }
  return text;
}

std::vector<char16_t> Utf8ToUtf16(const String& Text) {
  std::vector<char16_t> units;
  for (std::size_t i = 0; i < Text.size();) {
    char32_t code = 0;
    std::size_t length = DecodeUtf8(Text, i, code);
    // Taking the length as 1 also keeps the loop moving. A lone byte E9 at the end of the text
    // becomes U+00E9.
    if (length == 0) code = static_cast<unsigned char>(Text[i]), length = 1;
    AppendUtf16(units, code);
    i += length;
  }
  return units;
}

}  // namespace vcl::detail
