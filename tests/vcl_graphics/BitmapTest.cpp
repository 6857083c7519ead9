/*
 * Exercises bitmaps in memory: sizing, conversion to monochrome, copying, handing the handle over
 * and transparent drawing. The tests change a bitmap through its properties or its canvas, then
 * read pixels back or ask GDI about the handle. The canvas draws through a device context that has
 * the bitmap selected, and GDI allows a bitmap in one context at a time. Reading Handle therefore
 * frees the canvas's context, and using the canvas afterwards makes a new one, so the order of
 * such calls matters in several tests.
 */
#include <gtest/gtest.h>
#include <vcl/Graphics.h>
#include <win/WinGdi.h>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

using test::SolidBitmap;

TEST(Bitmap, ANewBitmapIsEmptyAndResizingKeepsThePictureAtTheTopLeft) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Handle(), nullptr);
  bitmap.SetSize(3, 2);
  EXPECT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), clWhite) << "filled with the default white brush";
  bitmap.Canvas()->SetPixels(1, 1, clRed);
  // The brush changes between the two sizes, so the old 3 by 2 area must stay white while the area
  // gained by growing to 5 by 5 turns aqua.
  bitmap.Canvas()->Brush()->SetColor(clAqua);
  bitmap.SetSize(5, 5);
  EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clRed);
  EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(bitmap.Canvas()->Pixels(4, 4), clAqua) << "new area takes the brush colour";
  win::BITMAP info{};
  win::GetObjectA(bitmap.Handle(), sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 5);
  EXPECT_EQ(info.bmBitsPixel, 32);
}

TEST(Bitmap, SizesBeyondTheLimitsAreRefused) {
  TBitmap bitmap;
  EXPECT_THROW(bitmap.SetSize(MaxBitmapSide + 1, 1), EInvalidGraphic);
  // Either side is within its limit here; it is their product that is too large.
  EXPECT_THROW(bitmap.SetSize(MaxBitmapSide, MaxBitmapSide), EInvalidGraphic);
  EXPECT_THROW(bitmap.SetSize(-1, 4), EInvalidGraphic);
  // A refused size must leave the bitmap as it was, which here means empty.
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Bitmap, OnChangeFiresForSizeHandleAndCanvasDrawing) {
  TBitmap bitmap;
  int fired = 0;
  bitmap.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &bitmap);
    ++fired;
  };
  // Sizing also fills the new area, yet it must count as a single change.
  bitmap.SetSize(4, 4);
  EXPECT_EQ(fired, 1);
  bitmap.Canvas()->FillRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(fired, 2);
  bitmap.Canvas()->TextOut(0, 0, "a");
  EXPECT_EQ(fired, 3);
  bitmap.SetMonochrome(true);
  EXPECT_EQ(fired, 4);
  bitmap.SetTransparent(true);
  EXPECT_EQ(fired, 5);
}

// Colour to monochrome: the pixels of the canvas brush colour are set (white), all others clear.
TEST(Bitmap, MonochromeConvertsWithTheBrushColourAsBackground) {
  struct Case {
    TColor brush;
    TColor pixel;
    TColor expected;
  } cases[] = {
      {clBlack, clBlack, clWhite}, {clBlack, clRed, clBlack},   {clBlack, clWhite, clBlack},
      {clWhite, clWhite, clWhite}, {clWhite, clBlack, clBlack}, {clRed, clRed, clWhite},
  };
  for (const Case& c : cases) {
    auto bitmap = SolidBitmap(2, 1, c.pixel);
    // Puts a second colour beside the tested one. It matches none of the brushes in the table, so
    // it comes out black in all the cases.
    bitmap->Canvas()->SetPixels(1, 0, c.pixel == clGreen ? clBlue : clGreen);
    bitmap->Canvas()->Brush()->SetColor(c.brush);
    bitmap->SetMonochrome(true);
    EXPECT_TRUE(bitmap->Monochrome());
    win::BITMAP info{};
    win::GetObjectA(bitmap->Handle(), sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    // With a black brush, for example, a black pixel turns white because it matches the
    // background, while a white one turns black.
    EXPECT_EQ(bitmap->Canvas()->Pixels(0, 0), c.expected) << std::hex << c.brush << " " << c.pixel;
    EXPECT_EQ(bitmap->Canvas()->Pixels(1, 0), c.brush == clGreen ? clWhite : clBlack);
    bitmap->SetMonochrome(false);
    EXPECT_EQ(bitmap->Canvas()->Pixels(0, 0), c.expected) << "black and white survive the way back";
  }
}

TEST(Bitmap, AssignMakesAnIndependentCopy) {
  auto source = SolidBitmap(3, 3, clTeal);
  source->SetTransparentColor(clTeal);
  // Marks the source's device context. If copying threw that context away, a new one would come
  // with the default text colour and the check below would fail.
  win::SetTextColor(source->Canvas()->Handle(), clLime);
  TBitmap copy;
  copy.Assign(source.get());
  EXPECT_EQ(win::GetTextColor(source->Canvas()->Handle()), clLime) << "the source keeps its context";
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Canvas()->Pixels(2, 2), clTeal);
  EXPECT_EQ(copy.TransparentColor(), clTeal);
  // Stays after the text colour check, since reading the source's Handle gives up the context that
  // carries the colour.
  EXPECT_NE(copy.Handle(), source->Handle());
  source->Canvas()->SetPixels(2, 2, clRed);
  EXPECT_EQ(copy.Canvas()->Pixels(2, 2), clTeal);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
}

TEST(Bitmap, HandleCanBeSelectedElsewhereAndTheCanvasComesBack) {
  auto bitmap = SolidBitmap(2, 2, clWhite);
  bitmap->Canvas()->SetPixels(0, 0, clRed);
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  // SelectObject fails with null if the bitmap is still selected in another context, so the result
  // tells whether the canvas let go of it.
  win::HGDIOBJ old = win::SelectObject(dc, bitmap->Handle());
  ASSERT_NE(old, nullptr) << "reading Handle frees the canvas's context";
  EXPECT_EQ(win::GetPixel(dc, 0, 0), clRed);
  // The bitmap must leave this context before the canvas can select it again.
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  EXPECT_EQ(bitmap->Canvas()->Pixels(0, 0), clRed);
}

TEST(Bitmap, ReleaseHandleGivesTheBitmapAway) {
  auto bitmap = SolidBitmap(2, 2, clRed);
  win::HBITMAP handle = bitmap->ReleaseHandle();
  EXPECT_TRUE(bitmap->Empty());
  TBitmap other;
  // The second bitmap takes the handle over and frees it in the end; the first no longer refers to
  // it.
  other.SetHandle(handle);
  EXPECT_EQ(other.Width(), 2);
  EXPECT_EQ(other.Canvas()->Pixels(1, 1), clRed);
  EXPECT_THROW(other.SetHandle(reinterpret_cast<win::HBITMAP>(0x1234)), EInvalidGraphic);
}

TEST(Bitmap, TransparentDrawLeavesTheTransparentColourOut) {
  auto picture = SolidBitmap(3, 3, clFuchsia);
  picture->Canvas()->SetPixels(1, 1, clBlue);
  // For this 3 by 3 picture that is the pixel at (0, 2).
  EXPECT_EQ(picture->TransparentColor(), clFuchsia) << "the bottom-left pixel by default";
  picture->SetTransparent(true);
  auto target = SolidBitmap(5, 5, clYellow);
  // Drawn at (1, 1), the picture's blue centre lands on (2, 2) and its corners on (1, 1) and (3,
  // 3), where the yellow must show through.
  target->Canvas()->Draw(1, 1, picture.get());
  EXPECT_EQ(target->Canvas()->Pixels(2, 2), clBlue);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clYellow);
  EXPECT_EQ(target->Canvas()->Pixels(3, 3), clYellow);
  picture->SetTransparent(false);
  target->Canvas()->Draw(1, 1, picture.get());
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clFuchsia);
}

TEST(Bitmap, BitmapsFreeTheirHandles) {
  // Counted before the inner block and again after it, when both bitmaps are destroyed. The text
  // and the conversion make sure that contexts, fonts and replaced handles are part of the
  // balance.
  int before = test::GdiObjects();
  {
    auto bitmap = SolidBitmap(8, 8, clRed);
    bitmap->Canvas()->TextOut(0, 0, "x");
    bitmap->SetMonochrome(true);
    TBitmap copy;
    copy.Assign(bitmap.get());
  }
  EXPECT_EQ(test::GdiObjects(), before);
}

}  // namespace
}  // namespace vcl
