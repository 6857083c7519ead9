#include "RasterOp.h"

#include <algorithm>
#include <cstring>

namespace win::detail {

namespace {

constexpr std::uint32_t kMask = 0x00FFFFFF;

// Any code, one decision per transfer: with the pattern fixed, each bit of the result is one
// of four choices by the source and destination bits, and the pattern only picks, per bit,
// which half of the code gives them. So four masks are worked out once, and every pixel is
// whole-word logic on them.
void ApplyGeneral(std::uint8_t code, std::uint32_t* d, const std::uint32_t* s, std::uint32_t p, int n) {
  // term[2 * S + D]: the result bits where the source bit is S and the destination bit is D.
  std::uint32_t term[4];
  for (int sd = 0; sd < 4; ++sd) {
    const std::uint32_t withPattern = (code >> (4 + sd)) & 1 ? p : 0;
    const std::uint32_t withoutPattern = (code >> sd) & 1 ? ~p : 0;
    term[sd] = (withPattern | withoutPattern) & kMask;
  }
  const std::uint32_t s0d0 = term[0], s0d1 = term[1], s1d0 = term[2], s1d1 = term[3];
  if (!s) {
    for (int x = 0; x < n; ++x) d[x] = (d[x] & s0d1) | (~d[x] & s0d0);
    return;
  }
  for (int x = 0; x < n; ++x) {
    const std::uint32_t sv = s[x];
    const std::uint32_t dv = d[x];
    d[x] = (dv & ((sv & s1d1) | (~sv & s0d1))) | (~dv & ((sv & s1d0) | (~sv & s0d0)));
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
