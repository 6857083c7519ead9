/*
 * Multiplies in 64 bits, then divides with halves rounded away from zero; a zero denominator or a
 * result outside int gives -1.
 */
#include <win/WinBase.h>

#include <cstdint>
#include <limits>

namespace win {

int WINAPI MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const std::uint64_t magnitude = product < 0 ? 0 - static_cast<std::uint64_t>(product) : product;
  const std::uint64_t divisor = denominator < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(denominator))
                                                : static_cast<std::uint64_t>(denominator);
  // Rounding magnitudes treats both signs alike: 5 * 1 / 2 gives 3, -5 * 1 / 2 gives -3.
  const std::uint64_t rounded = (magnitude + divisor / 2) / divisor;
  if (rounded > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + (negative ? 1 : 0)) return -1;
  return negative ? static_cast<int>(0 - static_cast<std::int64_t>(rounded)) : static_cast<int>(rounded);
}

}  // namespace win
