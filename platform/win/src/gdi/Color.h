#pragma once
// COLORREF (0x00BBGGRR) against surface pixels (0x00RRGGBB), and colours on 1-bit targets.
#include <win/WinDef.h>

#include <cstdint>

namespace win::detail {

constexpr std::uint32_t kMonoWhite = 0x00FFFFFF;

constexpr std::uint32_t ToPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

constexpr COLORREF ToColorRef(std::uint32_t pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

// A brush, pen or text colour on a 1-bit target: the nearer of black and white.
constexpr std::uint32_t ToMonoPixel(COLORREF c) {
  return GetRValue(c) + GetGValue(c) + GetBValue(c) >= 384 ? kMonoWhite : 0;
}

constexpr std::uint32_t SolidPixel(COLORREF c, bool mono) { return mono ? ToMonoPixel(c) : ToPixel(c); }

}  // namespace win::detail
