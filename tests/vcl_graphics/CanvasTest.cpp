/*
 * Draws on small bitmaps and reads single pixels back, choosing pixels just inside and just
 * outside each edge so that an error of one pixel shows. Except where a test builds its own
 * TCanvas, the canvas comes from a solid bitmap, and the test sets its pen, brush or font before
 * drawing. Changed tools reach the device context when the canvas next draws or hands out its
 * handle, so some tests call Handle() just for that effect. Two tests also count the GDI objects
 * of the process, to show that a changed tool frees what it had made.
 */
#include <gtest/gtest.h>
#include <vcl/Graphics.h>
#include <win/WinGdi.h>
#include <win/WinUser.h>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

using test::SolidBitmap;

// Rect(2, 2, 5, 5) covers columns and rows 2 to 4, so (4, 4) is the last painted pixel and (5, 5)
// the first one left white.
TEST(Canvas, FillRectPaintsTheBrushColourWithoutTheRightAndBottomEdges) {
  auto bitmap = SolidBitmap(8, 8, clWhite);
  TCanvas* canvas = bitmap->Canvas();
  canvas->Brush()->SetColor(clRed);
  canvas->FillRect(Rect(2, 2, 5, 5));
  EXPECT_EQ(canvas->Pixels(2, 2), clRed);
  EXPECT_EQ(canvas->Pixels(4, 4), clRed);
  EXPECT_EQ(canvas->Pixels(5, 5), clWhite);
  EXPECT_EQ(canvas->Pixels(1, 2), clWhite);
  canvas->Brush()->SetColor(clBtnShadow);  // system colours are resolved
  canvas->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(canvas->Pixels(0, 0), ColorToRGB(clBtnShadow));
}

// A line from (1, 1) to (6, 1) paints x from 1 to 5. The pen position still becomes 6, so a chain
// of LineTo calls paints each joint once, as the first pixel of the following line.
TEST(Canvas, LineToLeavesTheEndPointAndMovesThePen) {
  auto bitmap = SolidBitmap(8, 4, clWhite);
  TCanvas* canvas = bitmap->Canvas();
  canvas->Pen()->SetColor(clBlue);
  canvas->MoveTo(1, 1);
  canvas->LineTo(6, 1);
  EXPECT_EQ(canvas->Pixels(1, 1), clBlue);
  EXPECT_EQ(canvas->Pixels(5, 1), clBlue);
  EXPECT_EQ(canvas->Pixels(6, 1), clWhite);
  EXPECT_EQ(canvas->PenPos().x, 6);
  canvas->Pen()->SetColor(clGreen);  // a changed pen is selected before the next line
  // There is no MoveTo before this call: the line starts at (6, 1), where the last one stopped,
  // and paints rows 1 and 2 in green.
  canvas->LineTo(6, 3);
  EXPECT_EQ(canvas->Pixels(6, 1), clGreen);
  EXPECT_EQ(canvas->Pixels(6, 3), clWhite);
}

TEST(Canvas, RectangleOutlinesInThePenAndFillsWithTheBrush) {
  auto bitmap = SolidBitmap(8, 8, clWhite);
  TCanvas* canvas = bitmap->Canvas();
  canvas->Pen()->SetColor(clBlack);
  canvas->Brush()->SetColor(clYellow);
  canvas->Rectangle(1, 1, 6, 6);
  // The bounds 1 to 6 leave out the right and bottom edges, so the outline lies on columns and
  // rows 1 and 5. Each step checks one pixel on all four sides.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(canvas->Pixels(i, 1), clBlack) << i;
    EXPECT_EQ(canvas->Pixels(i, 5), clBlack) << i;
    EXPECT_EQ(canvas->Pixels(1, i), clBlack) << i;
    EXPECT_EQ(canvas->Pixels(5, i), clBlack) << i;
  }
  EXPECT_EQ(canvas->Pixels(3, 3), clYellow);
  EXPECT_EQ(canvas->Pixels(6, 6), clWhite);
  // The second rectangle outlines 2 to 4, which leaves (3, 3) as its whole inside. That pixel
  // keeps the yellow of the first rectangle if the clear brush paints nothing.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetColor(clRed);
  canvas->Rectangle(2, 2, 5, 5);
  EXPECT_EQ(canvas->Pixels(3, 3), clYellow) << "a clear brush leaves the inside";
  EXPECT_EQ(canvas->Pixels(2, 2), clRed);
}

// The default pen, which every handed-out context selects, is the stock black pen; any other
// pen is an object of its own, freed with the pen. Both draw as they say.
TEST(Canvas, OnlyAPenOtherThanTheDefaultMakesAnObject) {
  // The last member is the number of GDI objects the pen adds to the count. Width 0 is listed
  // beside width 1 because a solid black pen of either width needs no object of its own.
  const struct {
    TColor color;
    Integer width;
    TPenStyle style;
    int objects;
  } cases[] = {{clBlack, 1, psSolid, 0},
               {clBlack, 0, psSolid, 0},
               {clRed, 1, psSolid, 1},
               {clBlack, 2, psSolid, 1},
               {clBlack, 1, psClear, 1}};
  for (const auto& c : cases) {
    auto bitmap = SolidBitmap(8, 8, clWhite);
    TCanvas* canvas = bitmap->Canvas();
    // Handing out the context before counting lets it exist with the default tools selected, so
    // that the later difference comes from the pen alone.
    canvas->Handle();
    const int before = test::GdiObjects();
    canvas->Pen()->SetColor(c.color);
    canvas->Pen()->SetWidth(c.width);
    canvas->Pen()->SetStyle(c.style);
    canvas->MoveTo(1, 4);
    canvas->LineTo(6, 4);
    EXPECT_EQ(test::GdiObjects(), before + c.objects) << c.color << " " << c.width;
    EXPECT_EQ(canvas->Pixels(3, 4), c.style == psClear ? clWhite : c.color) << c.color << " " << c.width;
    // A line of width 2 along row 4 also covers row 3, so this row tells the widths apart. Black
    // can be written out because the one case with width 2 is black.
    EXPECT_EQ(canvas->Pixels(3, 3), c.width == 2 ? clBlack : clWhite) << c.color << " " << c.width;
    // All cases end with the same blue pen, which needs one object. The cases that already had one
    // would reach before + 2 if the old pen were kept.
    canvas->Pen()->SetColor(clBlue);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    // The changed pen is made and selected when the context is handed out, so the count is taken
    // only after this call.
    canvas->Handle();
    EXPECT_EQ(test::GdiObjects(), before + 1) << "a pen of its own is freed when it changes";
  }
}

TEST(Canvas, TextOutInksWithinItsExtentInTheFontColour) {
  auto bitmap = SolidBitmap(80, 30, clWhite);
  TCanvas* canvas = bitmap->Canvas();
  canvas->Font()->SetColor(clRed);
  // With a clear brush the text background is not filled, which leaves the glyphs as the only
  // change to the white bitmap.
  canvas->Brush()->SetStyle(bsClear);
  win::SIZE extent = canvas->TextExtent("Wg");
  EXPECT_GT(extent.cx, 0);
  EXPECT_EQ(canvas->TextHeight("Wg"), extent.cy);
  EXPECT_EQ(canvas->TextWidth("Wg"), extent.cx);
  canvas->TextOut(5, 5, "Wg");
  int red = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      TColor c = canvas->Pixels(x, y);
      bool inside = x >= 5 && x < 5 + extent.cx && y >= 5 && y < 5 + extent.cy;
      if (c == clRed) ++red;
      if (!inside) {
        EXPECT_EQ(c, clWhite) << x << "," << y;
      }
    }
  }
  // The checks outside the extent would also pass if nothing were drawn, so a minimum of pixels in
  // the pure font colour is asked for as well.
  EXPECT_GT(red, 10);
  // Drawing text moves the pen to the right end of the text, here from x 5 by the width measured
  // before.
  EXPECT_EQ(canvas->PenPos().x, 5 + extent.cx);
}

TEST(Canvas, ABiggerFontMeasuresBigger) {
  auto bitmap = SolidBitmap(4, 4, clWhite);
  TCanvas* canvas = bitmap->Canvas();
  win::SIZE small = canvas->TextExtent("Menu");
  // Both measurements use the same canvas and text, so the second can only be larger if the
  // changed font is selected before measuring.
  canvas->Font()->SetSize(20);
  win::SIZE big = canvas->TextExtent("Menu");
  EXPECT_GT(big.cx, small.cx);
  EXPECT_GT(big.cy, small.cy);
}

TEST(Canvas, HandleSelectsTheToolsForGdiCalls) {
  auto bitmap = SolidBitmap(4, 4, clWhite);
  TCanvas* canvas = bitmap->Canvas();
  canvas->Brush()->SetColor(clLime);
  canvas->Font()->SetColor(clNavy);
  // One call must bring over all the tools: the brush colour arrives as the background colour and
  // the font colour as the text colour of the context.
  win::HDC dc = canvas->Handle();
  EXPECT_EQ(win::GetBkColor(dc), clLime);
  EXPECT_EQ(win::GetTextColor(dc), clNavy);
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_BRUSH), canvas->Brush()->Handle());
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), canvas->Font()->Handle());
  // PATCOPY fills with whatever brush the context holds, so the lime pixel shows the selected
  // brush at work in a call made past the canvas.
  win::PatBlt(dc, 0, 0, 2, 2, win::PATCOPY);
  EXPECT_EQ(canvas->Pixels(1, 1), clLime);
}

TEST(Canvas, APlainCanvasDrawsOnTheGivenContextOnly) {
  TCanvas canvas;
  // A canvas without a context raises an exception when asked to draw, instead of ignoring the
  // call.
  EXPECT_THROW(canvas.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
  auto bitmap = SolidBitmap(4, 4, clWhite);
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  win::HGDIOBJ old = win::SelectObject(dc, bitmap->Handle());
  canvas.SetHandle(dc);
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(win::GetPixel(dc, 1, 1), clBlack);
  // The canvas lets go of the context first; then the bitmap is deselected and the context
  // deleted. In another order the canvas would still hold a context that is gone, or the bitmap
  // would still be selected when it is freed.
  canvas.SetHandle(nullptr);
  win::SelectObject(dc, old);
  EXPECT_TRUE(win::DeleteDC(dc));
}

TEST(Canvas, CopyRectCopiesAndStretches) {
  auto source = SolidBitmap(4, 4, clWhite);
  source->Canvas()->SetPixels(0, 0, clRed);
  source->Canvas()->SetPixels(3, 3, clBlue);
  auto dest = SolidBitmap(8, 8, clGray);
  dest->Canvas()->CopyRect(Rect(0, 0, 4, 4), source->Canvas(), Rect(0, 0, 4, 4));
  EXPECT_EQ(dest->Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(dest->Canvas()->Pixels(3, 3), clBlue);
  EXPECT_EQ(dest->Canvas()->Pixels(4, 4), clGray);
  // Stretching 4 to 8 turns each source pixel into a 2 x 2 block: (0, 0) fills 0 to 1, (3, 3)
  // fills 6 to 7, and the target pixel (4, 4) comes from the white source pixel (2, 2).
  dest->Canvas()->CopyRect(Rect(0, 0, 8, 8), source->Canvas(), Rect(0, 0, 4, 4));
  EXPECT_EQ(dest->Canvas()->Pixels(1, 1), clRed);
  EXPECT_EQ(dest->Canvas()->Pixels(7, 6), clBlue);
  EXPECT_EQ(dest->Canvas()->Pixels(4, 4), clWhite);
  dest->Canvas()->SetCopyMode(cmNotSrcCopy);
  // The copy mode inverts the source, so the white pixel (1, 1) arrives as black.
  dest->Canvas()->CopyRect(Rect(0, 0, 1, 1), source->Canvas(), Rect(1, 1, 2, 2));
  EXPECT_EQ(dest->Canvas()->Pixels(0, 0), clBlack);
}

TEST(Canvas, RepeatedDrawingWithChangingToolsLeaksNoGdiObjects) {
  auto bitmap = SolidBitmap(16, 16, clWhite);
  TCanvas* canvas = bitmap->Canvas();
  // A first drawing before the count keeps objects made once for the canvas out of the difference.
  canvas->FillRect(Rect(0, 0, 1, 1));
  int before = test::GdiObjects();
  for (int i = 0; i < 20; ++i) {
    canvas->Brush()->SetColor(static_cast<TColor>(i));
    canvas->Pen()->SetColor(static_cast<TColor>(i));
    canvas->Font()->SetHeight(-10 - i);
    canvas->FillRect(Rect(0, 0, 4, 4));
    canvas->LineTo(i % 16, 5);
    canvas->TextOut(0, 0, "x");
  }
  // One pen, one brush and one font may be alive at the end, hence 3. Leaking a single tool in
  // each of the 20 rounds would go well past that.
  EXPECT_LE(test::GdiObjects(), before + 3);
}

}  // namespace
}  // namespace vcl
