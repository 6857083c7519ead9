#pragma once
// Ternary raster operations over rows of 32-bit pixels. `code` is bits 16..23 of a raster
// operation: bit (P<<2 | S<<1 | D) of it is the result for pattern bit P, source bit S and
// destination bit D, applied to every bit of a pixel.
#include <cstddef>
#include <cstdint>

namespace win::detail {

// Sets `count` pixels to `value`, whole vector registers at a time.
void FillPixels(std::uint32_t* dest, std::size_t count, std::uint32_t value);

constexpr bool RopUsesSource(std::uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
constexpr bool RopUsesPattern(std::uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

// One transfer's operation, worked out once from its code and its (solid) pattern and then
// applied row by row. The source rows never overlap the destination rows.
class RopRows {
 public:
  RopRows(std::uint8_t code, std::uint32_t pattern);
  // `source` may be null when the code does not read it.
  void Apply(std::uint32_t* dest, const std::uint32_t* source, int count) const { m_row(*this, dest, source, count); }

 private:
  using Row = void (*)(const RopRows&, std::uint32_t*, const std::uint32_t*, int);
  Row m_row;
  std::uint32_t m_pattern;
  // The result bits for each source and destination bit pair, the pattern folded in; see
  // RasterOp.cpp.
  std::uint32_t m_s0d0 = 0;
  std::uint32_t m_s0d1 = 0;
  std::uint32_t m_s1d0 = 0;
  std::uint32_t m_s1d1 = 0;
};

}  // namespace win::detail
