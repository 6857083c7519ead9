#pragma once
// UTF-16 and UTF-8 for the wide strings of form files; the library's own strings are 8-bit and
// carry wide text as UTF-8.
#include <vector>

#include <vcl/System.h>

namespace vcl::detail {

String Utf16ToUtf8(const std::vector<char16_t>& Units);
// Bytes that are not valid UTF-8 stand for themselves (code points 0 .. 255).
std::vector<char16_t> Utf8ToUtf16(const String& Text);
// Appends code point Code (below 0x110000) as UTF-16.
void AppendUtf16(std::vector<char16_t>& Units, char32_t Code);

}  // namespace vcl::detail
