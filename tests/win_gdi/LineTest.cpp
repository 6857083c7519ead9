// Lines with the current pen: Bresenham steps, end point left unpainted, null pens.
#include <gtest/gtest.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>

#include "GdiFixture.h"

using namespace win;
using xevtest::MemoryCanvas;

namespace {

// Paints into small memory bitmaps and reads the pixels back to check lines, pixel access and the
// rounding of MulDiv. Each row of the line tables gets a fresh white canvas, so a pixel that is
// not white was painted by that row's line. CountInk gives the total and At then checks single
// positions. The table tests rely on the black pen a new context starts with.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Adds one for each pixel that differs from white. A pixel outside the clip reads as CLR_INVALID,
// which differs too, so lift the clip before calling.
int CountInk(const MemoryCanvas& c) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.At(x, y) != kWhite;
  return n;
}

}  // namespace

TEST(Lines, StartIsPaintedEndIsNot) {
  struct Case {
    POINT from, to;
    int pixels;  // the longer axis' length
  };
  // From (9,0) to (0,4) the line spans 9 columns and 4 rows, so 9 pixels with the end left out.
  for (const Case& c : {Case{{1, 1}, {8, 1}, 7},
                        {{8, 2}, {1, 2}, 7},
                        {{3, 0}, {3, 9}, 9},
                        {{0, 0}, {9, 9}, 9},
                        {{9, 0}, {0, 4}, 9},
                        {{2, 2}, {2, 2}, 0}}) {
    MemoryCanvas canvas(10, 10);
    MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
    ASSERT_TRUE(LineTo(canvas.dc(), c.to.x, c.to.y));
    EXPECT_EQ(CountInk(canvas), c.pixels) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    // A line of no length paints nothing, so its start stays white.
    if (c.pixels) {
      EXPECT_EQ(canvas.At(c.from.x, c.from.y), kBlack);
    }
    EXPECT_EQ(canvas.At(c.to.x, c.to.y), kWhite);
    POINT position{};
    // MoveToEx hands back the old position, which shows where LineTo left it.
    MoveToEx(canvas.dc(), 0, 0, &position);
    EXPECT_EQ(position.x, c.to.x);
    EXPECT_EQ(position.y, c.to.y);
  }
}

// Rows are painted as spans: cut to the bitmap and to the clip rectangle, the end point left
// out whichever way they run.
TEST(Lines, RowsAreCutToTheBitmapAndTheClip) {
  struct Case {
    int fromX, toX, y;
    RECT clip;        // empty: none
    int left, right;  // the pixels painted
  };
  // From 9 to 0 the line covers columns 9 down to 1; the clip's columns 0 to 3 leave 1 to 3, hence
  // left 1 and right 4.
  for (const Case& c : {Case{-3, 20, 4, {}, 0, 10},
                        {12, -2, 5, {}, 0, 10},
                        {1, 9, 3, {3, 0, 6, 10}, 3, 6},
                        {9, 0, 3, {0, 0, 4, 10}, 1, 4},
                        {1, 9, 3, {0, 4, 10, 10}, 0, 0}}) {
    MemoryCanvas canvas(10, 10);
    if (c.clip.right > c.clip.left)
      IntersectClipRect(canvas.dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    MoveToEx(canvas.dc(), c.fromX, c.y, nullptr);
    ASSERT_TRUE(LineTo(canvas.dc(), c.toX, c.y));
    SelectClipRgn(canvas.dc(), nullptr);  // GetPixel reads inside the clip only
    EXPECT_EQ(CountInk(canvas), c.right - c.left) << c.fromX << " -> " << c.toX;
    for (int x = c.left; x < c.right; ++x) EXPECT_EQ(canvas.At(x, c.y), kBlack) << x;
  }
}

TEST(Lines, PenColourAndNullPen) {
  MemoryCanvas canvas(6, 3);
  const HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  const HGDIOBJ old = SelectObject(canvas.dc(), red);
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  // The end, column 6, lies off the bitmap, so column 5 is the last one painted.
  LineTo(canvas.dc(), 6, 0);
  EXPECT_EQ(canvas.At(5, 0), RGB(255, 0, 0));
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  MoveToEx(canvas.dc(), 0, 1, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc(), 6, 1));
  EXPECT_EQ(canvas.At(2, 1), kWhite);
  SelectObject(canvas.dc(), old);
  DeleteObject(red);
}

TEST(Lines, PixelsOutsideTheBitmapAreInvalid) {
  MemoryCanvas canvas(2, 2);
  EXPECT_EQ(SetPixel(canvas.dc(), 2, 0, kBlack), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.dc(), -1, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(canvas.dc(), 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  MemoryCanvas mono(2, 1, 0, true);
  EXPECT_EQ(SetPixel(mono.dc(), 0, 0, RGB(200, 200, 200)), kWhite);  // the nearer of black and white
  EXPECT_EQ(SetPixel(mono.dc(), 1, 0, RGB(100, 100, 100)), kBlack);
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndRejectsZeroAndOverflow) {
  struct Case {
    int n, m, d, expected;
  };
  // 8*96/72 is 10.67 and gives 11; 5/-2 is -2.5 and gives -3. In the last row the product exceeds
  // an int but the quotient fits, so the product needs a wider type.
  for (const Case& c : {Case{8, 96, 72, 11},
                        {10, 96, 72, 13},
                        {1, 1, 2, 1},
                        {-1, 1, 2, -1},
                        {3, 1, 2, 2},
                        {-3, 1, 2, -2},
                        {1, 1, 3, 0},
                        {2, 1, 3, 1},
                        {5, 1, -2, -3},
                        {7, 0, 5, 0},
                        {1, 1, 0, -1},
                        {0x7FFFFFFF, 2, 1, -1},
                        {0x40000000, 4, 2, -1},
                        {0x40000000, 2, 4, 0x20000000}})
    EXPECT_EQ(MulDiv(c.n, c.m, c.d), c.expected) << c.n << "*" << c.m << "/" << c.d;
}
