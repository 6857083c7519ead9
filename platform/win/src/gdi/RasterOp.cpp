#include "RasterOp.h"

#include <cstring>

namespace win::detail {

namespace {

constexpr std::uint32_t kMask = 0x00FFFFFF;

// Four pixels per step, as one value of the compiler's vector extension (the width of the
// baseline instruction set's vector registers): the bitwise logic of an operation compiles to
// vector instructions; the rest of a row goes pixel by pixel through the same logic.
using Block = std::uint32_t __attribute__((vector_size(16)));
constexpr int kBlock = sizeof(Block) / sizeof(std::uint32_t);

Block Load(const std::uint32_t* p) {
  Block b;
  std::memcpy(&b, p, sizeof b);
  return b;
}

void Store(std::uint32_t* p, const Block& b) { std::memcpy(p, &b, sizeof b); }

// `op(d)` for every destination pixel; `op` takes a Block or a pixel.
template <typename Op>
void EachDest(std::uint32_t* __restrict d, int n, Op op) {
  int x = 0;
  for (; x + kBlock <= n; x += kBlock) Store(d + x, op(Load(d + x)));
  for (; x < n; ++x) d[x] = op(d[x]);
}

// `op(d, s)` for every destination pixel and its source pixel.
template <typename Op>
void EachPair(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, Op op) {
  int x = 0;
  for (; x + kBlock <= n; x += kBlock) Store(d + x, op(Load(d + x), Load(s + x)));
  for (; x < n; ++x) d[x] = op(d[x], s[x]);
}

// The bits of `whereSet` where `bits` is set, those of `whereClear` elsewhere, given
// `whereSet ^ whereClear` as `differ`.
template <typename V>
V Select(V bits, std::uint32_t differ, std::uint32_t whereClear) {
  return (bits & differ) ^ whereClear;
}

}  // namespace

void FillPixels(std::uint32_t* __restrict dest, std::size_t count, std::uint32_t value) {
  const Block fill = {value, value, value, value};
  std::size_t x = 0;
  for (; x + kBlock <= count; x += kBlock) Store(dest + x, fill);
  for (; x < count; ++x) dest[x] = value;
}

RopRows::RopRows(std::uint8_t code, std::uint32_t pattern) : m_pattern(pattern & kMask) {
  // With the pattern fixed, each result bit is one of four choices by its source and
  // destination bits; the pattern's bit picks which half of the code gives them. Any code is
  // thus whole-word logic on four masks worked out here, once per transfer.
  std::uint32_t term[4];
  for (int sd = 0; sd < 4; ++sd) {
    const std::uint32_t withPattern = (code >> (4 + sd)) & 1 ? pattern : 0;
    const std::uint32_t withoutPattern = (code >> sd) & 1 ? ~pattern : 0;
    term[sd] = (withPattern | withoutPattern) & kMask;
  }
  m_s0d0 = term[0];
  m_s0d1 = term[1];
  m_s1d0 = term[2];
  m_s1d1 = term[3];

  switch (code) {
    case 0xCC:  // SRCCOPY
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        std::memmove(d, s, static_cast<std::size_t>(n) * sizeof *d);
      };
      return;
    case 0xAA:  // the destination as it is
      m_row = [](const RopRows&, std::uint32_t*, const std::uint32_t*, int) {};
      return;
    case 0xF0:  // PATCOPY
    case 0x00:  // BLACKNESS
    case 0xFF:  // WHITENESS
      // The result is s0d0 everywhere: the pattern, 0 or all ones.
      m_row = [](const RopRows& r, std::uint32_t* d, const std::uint32_t*, int n) {
        const std::uint32_t fill = r.m_s0d0;
        EachDest(d, n, [fill](auto v) { return (v & 0u) | fill; });
      };
      return;
    case 0x55:  // DSTINVERT
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t*, int n) {
        EachDest(d, n, [](auto v) { return ~v & kMask; });
      };
      return;
    case 0x5A:  // PATINVERT
      m_row = [](const RopRows& r, std::uint32_t* d, const std::uint32_t*, int n) {
        const std::uint32_t p = r.m_pattern;
        EachDest(d, n, [p](auto v) { return v ^ p; });
      };
      return;
    case 0x88:  // SRCAND
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        EachPair(d, s, n, [](auto dv, auto sv) { return dv & sv; });
      };
      return;
    case 0xEE:  // SRCPAINT
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        EachPair(d, s, n, [](auto dv, auto sv) { return (dv | sv) & kMask; });
      };
      return;
    case 0x66:  // SRCINVERT
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        EachPair(d, s, n, [](auto dv, auto sv) { return (dv ^ sv) & kMask; });
      };
      return;
    case 0x33:  // NOTSRCCOPY
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        EachPair(d, s, n, [](auto, auto sv) { return ~sv & kMask; });
      };
      return;
    case 0x11:  // NOTSRCERASE
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        EachPair(d, s, n, [](auto dv, auto sv) { return ~(dv | sv) & kMask; });
      };
      return;
    case 0x44:  // SRCERASE
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        EachPair(d, s, n, [](auto dv, auto sv) { return sv & ~dv & kMask; });
      };
      return;
    case 0xBB:  // MERGEPAINT
      m_row = [](const RopRows&, std::uint32_t* d, const std::uint32_t* s, int n) {
        EachPair(d, s, n, [](auto dv, auto sv) { return (~sv | dv) & kMask; });
      };
      return;
    case 0xC0:  // MERGECOPY
      m_row = [](const RopRows& r, std::uint32_t* d, const std::uint32_t* s, int n) {
        const std::uint32_t p = r.m_pattern;
        EachPair(d, s, n, [p](auto, auto sv) { return sv & p; });
      };
      return;
    case 0xFB:  // PATPAINT
      m_row = [](const RopRows& r, std::uint32_t* d, const std::uint32_t* s, int n) {
        const std::uint32_t p = r.m_pattern;
        EachPair(d, s, n, [p](auto dv, auto sv) { return (~sv | dv | p) & kMask; });
      };
      return;
    case 0xE2:  // DSPDxax: the pattern where the source is set, the destination elsewhere
      m_row = [](const RopRows& r, std::uint32_t* d, const std::uint32_t* s, int n) {
        const std::uint32_t p = r.m_pattern;
        EachPair(d, s, n, [p](auto dv, auto sv) { return dv ^ (sv & (dv ^ p)); });
      };
      return;
    default:
      break;
  }
  if (!RopUsesSource(code)) {
    // The source bit changes nothing: s0d* equal s1d*.
    m_row = [](const RopRows& r, std::uint32_t* d, const std::uint32_t*, int n) {
      const std::uint32_t differ = r.m_s0d1 ^ r.m_s0d0, clear = r.m_s0d0;
      EachDest(d, n, [differ, clear](auto dv) { return Select(dv, differ, clear); });
    };
    return;
  }
  m_row = [](const RopRows& r, std::uint32_t* d, const std::uint32_t* s, int n) {
    // The result for destination bit 1 and for destination bit 0, each picked by the source
    // bit, then the one the destination bit names.
    const std::uint32_t d1Differ = r.m_s1d1 ^ r.m_s0d1, d1Clear = r.m_s0d1;
    const std::uint32_t d0Differ = r.m_s1d0 ^ r.m_s0d0, d0Clear = r.m_s0d0;
    EachPair(d, s, n, [=](auto dv, auto sv) {
      const auto whereSet = Select(sv, d1Differ, d1Clear);
      const auto whereClear = Select(sv, d0Differ, d0Clear);
      return (dv & (whereSet ^ whereClear)) ^ whereClear;
    });
  };
}

}  // namespace win::detail
