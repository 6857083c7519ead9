// Block transfers: every ternary raster operation against its truth table, Windows'
// colour/monochrome conversions, clipping and the source-free operations.
#include <gtest/gtest.h>
#include <win/WinGdi.h>

#include "GdiFixture.h"

using namespace win;
using xevtest::MemoryCanvas;

namespace {

COLORREF SourceColor(int x) { return RGB(x * 17, 255 - x * 13, (x * 91) & 0xFF); }
COLORREF DestColor(int x) { return RGB((x * 53) & 0xFF, x * 7, 255 - x * 11); }
constexpr COLORREF kPattern = RGB(0xA5, 0x3C, 0x0F);

// The truth table read one bit at a time, independent of the transfer's own evaluation.
COLORREF Expected(BYTE code, COLORREF p, COLORREF s, COLORREF d) {
  COLORREF r = 0;
  for (int bit = 0; bit < 24; ++bit) {
    const int index = (((p >> bit) & 1) << 2) | (((s >> bit) & 1) << 1) | ((d >> bit) & 1);
    r |= static_cast<COLORREF>((code >> index) & 1) << bit;
  }
  return r;
}

}  // namespace

// Rows of 21 pixels: whole blocks of the transfer's word-wide logic and a remainder; the
// pixels and the patterns mix set and clear bits in every component, black and white included.
// The block is taken from and put into bitmaps of its own width (one run of pixels) or with
// margins beside it (row by row); the margins stay as they were.
TEST(RasterOp, EveryCodeFollowsItsTruthTable) {
  constexpr int kSide = 21;
  constexpr int kRows = 3;
  const auto source = [](int x, int y) { return x == 0 ? RGB(0, 0, 0) : SourceColor(x + 5 * y); };
  const auto dest = [](int x, int y) { return x == kSide - 1 ? RGB(255, 255, 255) : DestColor(x + 7 * y); };
  struct Margins {
    int source, target;
  };
  for (const Margins m : {Margins{0, 0}, {0, 2}, {2, 0}}) {
    MemoryCanvas from(kSide + 2 * m.source, kRows);
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < from.width(); ++x) SetPixel(from.dc(), x, y, source(x - m.source, y));
    MemoryCanvas to(kSide + 2 * m.target, kRows);
    for (const COLORREF pattern : {kPattern, RGB(0x5A, 0xC3, 0xF0)}) {
      const HBRUSH brush = CreateSolidBrush(pattern);
      const HGDIOBJ oldBrush = SelectObject(to.dc(), brush);
      for (int code = 0; code < 256; ++code) {
        for (int y = 0; y < kRows; ++y)
          for (int x = 0; x < to.width(); ++x) SetPixel(to.dc(), x, y, dest(x - m.target, y));
        ASSERT_TRUE(BitBlt(to.dc(), m.target, 0, kSide, kRows, from.dc(), m.source, 0, static_cast<DWORD>(code) << 16));
        for (int y = 0; y < kRows; ++y)
          for (int x = 0; x < to.width(); ++x) {
            const int bx = x - m.target;
            const COLORREF expected = bx < 0 || bx >= kSide
                                          ? dest(bx, y)
                                          : Expected(static_cast<BYTE>(code), pattern, source(bx, y), dest(bx, y));
            ASSERT_EQ(to.At(x, y), expected)
                << "code " << std::hex << code << " pattern " << pattern << std::dec << " pixel " << x << ", " << y
                << " margins " << m.source << ", " << m.target;
          }
      }
      SelectObject(to.dc(), oldBrush);
      DeleteObject(brush);
    }
  }
}

// A block of whole rows is transferred a few rows at a time: rows 200 pixels wide come in
// runs of two, so five rows end with a run of one.
TEST(RasterOp, WholeRowsInRunsReachEveryRow) {
  constexpr int kWidth = 200;
  constexpr int kRows = 5;
  MemoryCanvas from(kWidth, kRows);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kWidth; ++x) SetPixel(from.dc(), x, y, SourceColor(x + y));
  MemoryCanvas to(kWidth, kRows, RGB(1, 2, 3));
  ASSERT_TRUE(BitBlt(to.dc(), 0, 0, kWidth, kRows, from.dc(), 0, 0, SRCINVERT));
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(to.At(x, y), SourceColor(x + y) ^ RGB(1, 2, 3)) << x << ", " << y;
  ASSERT_TRUE(PatBlt(to.dc(), 0, 0, kWidth, kRows, DSTINVERT));
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(to.At(x, y), ~(SourceColor(x + y) ^ RGB(1, 2, 3)) & 0xFFFFFF);
}

TEST(RasterOp, NamedOperationsCarryTheirCodes) {
  struct Case {
    DWORD rop;
    BYTE code;
  };
  for (const Case& c : {Case{SRCCOPY, 0xCC},
                        {SRCPAINT, 0xEE},
                        {SRCAND, 0x88},
                        {SRCINVERT, 0x66},
                        {SRCERASE, 0x44},
                        {NOTSRCCOPY, 0x33},
                        {NOTSRCERASE, 0x11},
                        {MERGECOPY, 0xC0},
                        {MERGEPAINT, 0xBB},
                        {PATCOPY, 0xF0},
                        {PATPAINT, 0xFB},
                        {PATINVERT, 0x5A},
                        {DSTINVERT, 0x55},
                        {BLACKNESS, 0x00},
                        {WHITENESS, 0xFF}})
    EXPECT_EQ(c.rop >> 16, c.code);
}

TEST(RasterOp, OperationsWithoutSourceAcceptANullSourceAndOthersFail) {
  MemoryCanvas dest(4, 4, RGB(1, 2, 3));
  EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 4, 4, nullptr, 0, 0, DSTINVERT));
  EXPECT_EQ(dest.At(3, 3), RGB(254, 253, 252));
  EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(PatBlt(dest.dc(), 0, 0, 4, 4, SRCCOPY));
  EXPECT_TRUE(PatBlt(dest.dc(), 1, 1, 2, 2, BLACKNESS));
  EXPECT_EQ(dest.At(0, 0), RGB(254, 253, 252));
  EXPECT_EQ(dest.At(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(dest.At(3, 3), RGB(254, 253, 252));
}

TEST(RasterOp, PatBltPaintsTheBrushAndAHollowBrushNothing) {
  MemoryCanvas dest(4, 1, RGB(9, 9, 9));
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const HGDIOBJ old = SelectObject(dest.dc(), red);
  EXPECT_TRUE(PatBlt(dest.dc(), 0, 0, 2, 1, PATCOPY));
  SelectObject(dest.dc(), GetStockObject(NULL_BRUSH));
  EXPECT_TRUE(PatBlt(dest.dc(), 2, 0, 2, 1, PATCOPY));
  EXPECT_EQ(dest.At(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(dest.At(2, 0), RGB(9, 9, 9));
  SelectObject(dest.dc(), old);
  DeleteObject(red);
}

TEST(RasterOp, ColourToMonoSetsPixelsEqualToTheSourceBackground) {
  MemoryCanvas colour(3, 1);
  SetPixel(colour.dc(), 0, 0, RGB(0, 0, 0));
  SetPixel(colour.dc(), 1, 0, RGB(10, 20, 30));
  SetPixel(colour.dc(), 2, 0, RGB(255, 255, 255));
  MemoryCanvas mono(3, 1, 0, true);
  SetBkColor(colour.dc(), RGB(10, 20, 30));
  // The target's colours play no part in this direction.
  SetBkColor(mono.dc(), RGB(0, 0, 0));
  SetTextColor(mono.dc(), RGB(255, 255, 255));
  ASSERT_TRUE(BitBlt(mono.dc(), 0, 0, 3, 1, colour.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(mono.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(mono.At(1, 0), RGB(255, 255, 255));
  EXPECT_EQ(mono.At(2, 0), RGB(0, 0, 0));
}

TEST(RasterOp, MonoToColourTakesTheTargetsTextAndBackgroundColours) {
  const BYTE bits[2] = {0x40, 0};  // pixel 1 set
  const HBITMAP maskBitmap = CreateBitmap(2, 1, 1, 1, bits);
  const HDC mask = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(mask, maskBitmap);
  MemoryCanvas colour(2, 1);
  SetTextColor(colour.dc(), RGB(200, 0, 0));
  SetBkColor(colour.dc(), RGB(0, 0, 200));
  ASSERT_TRUE(BitBlt(colour.dc(), 0, 0, 2, 1, mask, 0, 0, SRCCOPY));
  EXPECT_EQ(colour.At(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(colour.At(1, 0), RGB(0, 0, 200));
  SelectObject(mask, old);
  DeleteObject(maskBitmap);
  DeleteDC(mask);
}

// The mask idiom of embossed drawing: 0x00E20746 paints the brush where the mask is set.
TEST(RasterOp, MaskedBrushPaintsWhereTheMaskIsSet) {
  const BYTE bits[2] = {0x80, 0};
  const HBITMAP maskBitmap = CreateBitmap(2, 1, 1, 1, bits);
  const HDC mask = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(mask, maskBitmap);
  MemoryCanvas dest(2, 1, RGB(192, 192, 192));
  const HBRUSH brush = CreateSolidBrush(RGB(128, 128, 128));
  const HGDIOBJ oldBrush = SelectObject(dest.dc(), brush);
  SetTextColor(dest.dc(), RGB(0, 0, 0));
  SetBkColor(dest.dc(), RGB(255, 255, 255));
  ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 2, 1, mask, 0, 0, 0x00E20746));
  EXPECT_EQ(dest.At(0, 0), RGB(128, 128, 128));
  EXPECT_EQ(dest.At(1, 0), RGB(192, 192, 192));
  SelectObject(dest.dc(), oldBrush);
  DeleteObject(brush);
  SelectObject(mask, old);
  DeleteObject(maskBitmap);
  DeleteDC(mask);
}

TEST(RasterOp, TransfersAreClippedToTargetSourceAndClipRectangle) {
  MemoryCanvas source(4, 4, RGB(0, 0, 0));
  MemoryCanvas dest(6, 6, RGB(255, 255, 255));
  // Runs off the target's right and bottom edges, and off the source's.
  EXPECT_TRUE(BitBlt(dest.dc(), 3, 3, 10, 10, source.dc(), 1, 1, SRCCOPY));
  EXPECT_EQ(dest.At(5, 5), RGB(0, 0, 0));
  EXPECT_EQ(dest.At(2, 3), RGB(255, 255, 255));
  MemoryCanvas small(6, 6, RGB(255, 255, 255));
  EXPECT_TRUE(BitBlt(small.dc(), 0, 0, 6, 6, source.dc(), 2, 2, SRCCOPY));
  EXPECT_EQ(small.At(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(small.At(2, 2), RGB(255, 255, 255));  // beyond the source's edge
  MemoryCanvas clipped(6, 6, RGB(255, 255, 255));
  EXPECT_EQ(IntersectClipRect(clipped.dc(), 1, 1, 3, 3), SIMPLEREGION);
  EXPECT_TRUE(PatBlt(clipped.dc(), 0, 0, 6, 6, BLACKNESS));
  EXPECT_EQ(clipped.At(3, 3), CLR_INVALID);  // reading is clipped too
  EXPECT_EQ(SelectClipRgn(clipped.dc(), nullptr), SIMPLEREGION);
  EXPECT_EQ(clipped.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(clipped.At(2, 2), RGB(0, 0, 0));
  EXPECT_EQ(clipped.At(3, 3), RGB(255, 255, 255));
}

TEST(RasterOp, OverlappingTransferWithinOneBitmapReadsTheOriginalPixels) {
  MemoryCanvas c(4, 1);
  for (int x = 0; x < 4; ++x) SetPixel(c.dc(), x, 0, RGB(x, 0, 0));
  ASSERT_TRUE(BitBlt(c.dc(), 1, 0, 3, 1, c.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(c.At(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.At(2, 0), RGB(1, 0, 0));
  EXPECT_EQ(c.At(3, 0), RGB(2, 0, 0));
}
