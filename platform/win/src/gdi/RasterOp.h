#pragma once
// Ternary raster operations over rows of 32-bit pixels. `code` is bits 16..23 of a raster
// operation: bit (P<<2 | S<<1 | D) of it is the result for pattern bit P, source bit S and
// destination bit D, applied to every bit of a pixel.
#include <cstdint>

namespace win::detail {

constexpr bool RopUsesSource(std::uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
constexpr bool RopUsesPattern(std::uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

// `source` may be null when the code does not read it.
void ApplyRop(std::uint8_t code, std::uint32_t* dest, const std::uint32_t* source, std::uint32_t pattern, int count);

}  // namespace win::detail
