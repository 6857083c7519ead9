/*
 * Checks image lists by adding small bitmaps, drawing the stored images on a coloured target and
 * reading its pixels. Most drawing tests share one picture whose background is the mask colour, so
 * a target pixel tells whether the image or the ground beneath it was painted. The last two tests
 * follow change notices from a list to its event and its registered links, including the case
 * where a link or a list is destroyed first.
 */
#include <gtest/gtest.h>
#include <vcl/Graphics.h>
#include <vcl/ImgList.h>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

using test::SolidBitmap;

// A 4 x 4 picture: a fuchsia background (the mask colour) around a 2 x 2 square, blue on top and
// white below (white shows how disabled drawing leaves white out of the shape).
std::unique_ptr<TBitmap> Picture() {
  auto bitmap = SolidBitmap(4, 4, clFuchsia);
  bitmap->Canvas()->SetPixels(1, 1, clBlue);
  bitmap->Canvas()->SetPixels(2, 1, clBlue);
  bitmap->Canvas()->SetPixels(1, 2, clWhite);
  bitmap->Canvas()->SetPixels(2, 2, clWhite);
  return bitmap;
}

TEST(ImageList, CreateSizeAndDefaults) {
  TImageList defaults(nullptr);
  EXPECT_EQ(defaults.Width(), 16);
  EXPECT_EQ(defaults.Height(), 16);
  EXPECT_EQ(defaults.Count(), 0);
  EXPECT_EQ(defaults.BkColor(), clNone);
  EXPECT_TRUE(defaults.Masked());
  TImageList sized(4, 5);
  EXPECT_EQ(sized.Width(), 4);
  EXPECT_EQ(sized.Height(), 5);
  // A size of zero cannot hold an image, so the constructor raises an exception.
  EXPECT_THROW(TImageList(0, 5), EInvalidOperation);
}

TEST(ImageList, AddMaskedDrawsLeavingTheMaskColourOut) {
  TImageList list(4, 4);
  auto picture = Picture();
  // The result is the index of the new image, which is 0 in an empty list.
  EXPECT_EQ(list.AddMasked(picture.get(), clFuchsia), 0);
  auto target = SolidBitmap(6, 6, clGreen);
  // Drawing at (1, 1) moves each picture pixel one right and down: the blue pixel (1, 1) lands on
  // (2, 2) and the background corner (0, 0) on (1, 1).
  list.Draw(target->Canvas(), 1, 1, 0);
  TCanvas* c = target->Canvas();
  EXPECT_EQ(c->Pixels(2, 2), clBlue);
  EXPECT_EQ(c->Pixels(2, 3), clWhite);
  EXPECT_EQ(c->Pixels(1, 1), clGreen) << "mask colour leaves the target unchanged";
  EXPECT_EQ(c->Pixels(4, 4), clGreen);
  list.Draw(c, 0, 0, 1);  // an index outside the list draws nothing
  EXPECT_EQ(c->Pixels(0, 0), clGreen);
}

TEST(ImageList, AddWithAMaskAndWithoutOne) {
  TImageList list(4, 4);
  auto picture = Picture();
  auto mask = SolidBitmap(4, 4, clWhite);  // white is transparent
  // This is the one black and therefore opaque pixel of the mask. The picture then shows only at
  // its corner, and even its blue pixels are hidden.
  mask->Canvas()->SetPixels(0, 0, clBlack);
  EXPECT_EQ(list.Add(picture.get(), mask.get()), 0);
  EXPECT_EQ(list.Add(picture.get(), nullptr), 1);
  // The target is two images high: the masked image goes into rows 0 to 3 and the unmasked one
  // into rows 4 to 7, so row 5 shows picture row 1.
  auto target = SolidBitmap(4, 8, clGreen);
  list.Draw(target->Canvas(), 0, 0, 0);
  list.Draw(target->Canvas(), 0, 4, 1);
  EXPECT_EQ(target->Canvas()->Pixels(0, 0), clFuchsia);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clGreen);
  EXPECT_EQ(target->Canvas()->Pixels(1, 5), clBlue) << "without a mask every pixel is opaque";
  EXPECT_EQ(target->Canvas()->Pixels(0, 4), clFuchsia);
  EXPECT_THROW(list.Add(nullptr, nullptr), EInvalidOperation);
}

TEST(ImageList, AWideBitmapBecomesSeveralImages) {
  // A strip 6 wide is cut into pieces 2 wide, which start at columns 0, 2 and 4. The lime pixel at
  // column 4 is therefore the top left corner of the image with index 2, and the result of adding
  // is the index of the first piece.
  TImageList list(2, 2);
  auto strip = SolidBitmap(6, 2, clRed);
  strip->Canvas()->SetPixels(2, 0, clBlue);
  strip->Canvas()->SetPixels(4, 0, clLime);
  EXPECT_EQ(list.AddMasked(strip.get(), clNone), 0);
  EXPECT_EQ(list.Count(), 3);
  TBitmap image;
  list.GetBitmap(2, &image);
  EXPECT_EQ(image.Canvas()->Pixels(0, 0), clLime);
}

TEST(ImageList, BkColorFillsUnderTransparentPixelsAndUnmaskedListsDrawOpaque) {
  TImageList list(4, 4);
  auto picture = Picture();
  list.AddMasked(picture.get(), clFuchsia);
  auto target = SolidBitmap(4, 4, clGreen);
  list.SetBkColor(clYellow);
  list.Draw(target->Canvas(), 0, 0, 0);
  EXPECT_EQ(target->Canvas()->Pixels(0, 0), clYellow);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clBlue);
  list.SetBkColor(clNone);
  // The target is not cleared after the first drawing. The corner must turn from yellow to black,
  // which shows that an unmasked drawing covers the transparent pixels too.
  list.SetMasked(false);
  list.Draw(target->Canvas(), 0, 0, 0);
  EXPECT_EQ(target->Canvas()->Pixels(0, 0), clBlack) << "the picture is black under its mask";
}

TEST(ImageList, DisabledDrawingEmbossesTheShape) {
  TImageList list(4, 4);
  auto picture = Picture();
  list.AddMasked(picture.get(), clFuchsia);
  auto target = SolidBitmap(6, 6, clGreen);
  list.Draw(target->Canvas(), 0, 0, 0, false);
  TCanvas* c = target->Canvas();
  // Pixels come back as plain RGB values, so the system colours have to be resolved before they
  // can be compared.
  TColor shadow = ColorToRGB(clBtnShadow), highlight = ColorToRGB(clBtnHighlight);
  // The blue row (1..2, 1) is the shape; the white row below it is not.
  EXPECT_EQ(c->Pixels(1, 1), shadow);
  EXPECT_EQ(c->Pixels(2, 1), shadow);
  EXPECT_EQ(c->Pixels(3, 2), highlight) << "highlight one pixel right and down";
  // This is the highlight of the blue pixel (1, 1), moved to (2, 2). The picture's own white pixel
  // there is not part of the shape and does not paint.
  EXPECT_EQ(c->Pixels(2, 2), highlight);
  EXPECT_EQ(c->Pixels(1, 3), clGreen);
  EXPECT_EQ(c->Pixels(0, 0), clGreen) << "transparent pixels stay transparent";
  EXPECT_EQ(c->Brush()->Color(), clGreen) << "the canvas's own tools are untouched";
}

TEST(ImageList, GetBitmapDrawsTheImageOnAWhiteBitmap) {
  TImageList list(4, 4);
  auto picture = Picture();
  list.AddMasked(picture.get(), clFuchsia);
  // The bitmap starts without a size; GetBitmap has to give it the size of one image. Transparent
  // pixels then show the white ground.
  TBitmap image;
  list.GetBitmap(0, &image);
  EXPECT_EQ(image.Width(), 4);
  EXPECT_EQ(image.Height(), 4);
  EXPECT_EQ(image.Canvas()->Pixels(1, 1), clBlue);
  EXPECT_EQ(image.Canvas()->Pixels(0, 3), clWhite);
}

TEST(ImageList, ChangesReachTheEventAndEveryRegisteredLink) {
  TImageList list(4, 4);
  int events = 0;
  list.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &list);
    ++events;
  };
  TChangeLink first, second;
  int firstFired = 0, secondFired = 0;
  first.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &list);
    ++firstFired;
  };
  second.OnChange = [&](TObject*) { ++secondFired; };
  list.RegisterChanges(&first);
  list.RegisterChanges(&second);
  EXPECT_EQ(first.Sender(), &list);
  auto picture = Picture();
  list.AddMasked(picture.get(), clFuchsia);
  list.Delete(0);
  // A failed deletion must not report a change. The three events expected below come from adding,
  // from the first deletion and from the new width.
  EXPECT_THROW(list.Delete(0), EInvalidOperation);
  // The second link leaves before the width changes, so it sees two of the three changes.
  list.UnRegisterChanges(&second);
  EXPECT_EQ(second.Sender(), nullptr);
  list.SetWidth(8);  // a new size clears the list
  EXPECT_EQ(events, 3);
  EXPECT_EQ(firstFired, 3);
  EXPECT_EQ(secondFired, 2);
}

// Either side may be destroyed first. A link must take itself off the list when it goes, and a
// list must clear the sender of the links it still has; otherwise one would keep a pointer to
// freed memory.
TEST(ImageList, LinksAndListsOutliveEachOther) {
  TChangeLink kept;
  {
    TImageList list(4, 4);
    list.RegisterChanges(&kept);
    {
      TChangeLink gone;
      list.RegisterChanges(&gone);
    }
    auto picture = Picture();
    list.AddMasked(picture.get(), clFuchsia);  // the freed link is not called
  }
  EXPECT_EQ(kept.Sender(), nullptr);
}

}  // namespace
}  // namespace vcl
