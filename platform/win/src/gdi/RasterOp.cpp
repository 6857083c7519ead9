#include "RasterOp.h"

#include <algorithm>
#include <cstring>

namespace win::detail {

namespace {

constexpr std::uint32_t kMask = 0x00FFFFFF;

// Any code as the sum of its minterms: the result has a bit wherever one of the set
// (P, S, D) combinations matches.
void ApplyGeneral(std::uint8_t code, std::uint32_t* d, const std::uint32_t* s, std::uint32_t p, int n) {
  int terms[8];
  int count = 0;
  for (int i = 0; i < 8; ++i)
    if (code & (1 << i)) terms[count++] = i;
  for (int x = 0; x < n; ++x) {
    const std::uint32_t sv = s ? s[x] : 0;
    const std::uint32_t dv = d[x];
    std::uint32_t r = 0;
    for (int t = 0; t < count; ++t) {
      const int i = terms[t];
      r |= ((i & 4) ? p : ~p) & ((i & 2) ? sv : ~sv) & ((i & 1) ? dv : ~dv);
    }
    d[x] = r & kMask;
  }
}

}  // namespace

void ApplyRop(std::uint8_t code, std::uint32_t* d, const std::uint32_t* s, std::uint32_t p, int n) {
  switch (code) {
    case 0xCC:  // SRCCOPY
      std::memmove(d, s, static_cast<std::size_t>(n) * sizeof *d);
      return;
    case 0xF0:  // PATCOPY
      std::fill_n(d, n, p & kMask);
      return;
    case 0x00:  // BLACKNESS
      std::fill_n(d, n, 0u);
      return;
    case 0xFF:  // WHITENESS
      std::fill_n(d, n, kMask);
      return;
    case 0xAA:  // the destination as it is
      return;
    case 0x88:  // SRCAND
      for (int x = 0; x < n; ++x) d[x] &= s[x];
      return;
    case 0xEE:  // SRCPAINT
      for (int x = 0; x < n; ++x) d[x] = (d[x] | s[x]) & kMask;
      return;
    case 0x66:  // SRCINVERT
      for (int x = 0; x < n; ++x) d[x] = (d[x] ^ s[x]) & kMask;
      return;
    case 0x55:  // DSTINVERT
      for (int x = 0; x < n; ++x) d[x] = ~d[x] & kMask;
      return;
    case 0x5A:  // PATINVERT
      for (int x = 0; x < n; ++x) d[x] = (d[x] ^ p) & kMask;
      return;
    case 0xE2:  // DSPDxax: the pattern where the source is set, the destination elsewhere
      for (int x = 0; x < n; ++x) d[x] = (d[x] ^ (s[x] & (p ^ d[x]))) & kMask;
      return;
    default:
      ApplyGeneral(code, d, s, p, n);
  }
}

}  // namespace win::detail
