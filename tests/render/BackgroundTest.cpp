// A submenu's own background: its colour, the centred bitmap and the tiles that meet an entry's
// text area; and the transparent drawing of bitmaps it uses.
#include "RenderFixture.h"

namespace {

using namespace rendertest;

class Background : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    fParent = NewSubmenu({"entry"});
    fItem = fParent->Items(0);
    fSubmenu = fParent->SubMenuDetails();
    fSubmenu->SetEnabled(true);
    fSubmenu->SetColor(clAqua);
  }
  // Sets the estimate GetSubSize gives: MeasuredWidth + 20 wide, MeasuredHeight high.
  void Estimate(int Width, int Height) {
    fItem->SetMeasuredWidth(Width - 20);
    fItem->SetMeasuredHeight(static_cast<Cardinal>(Height));
  }
  std::unique_ptr<TBitmap> Paint(int Width, int Height, const TPoint& TopLeft, const TPoint& BottomRight) {
    auto target = SolidBitmap(Width, Height, kPoison);
    fItem->DrawSubMenuBackground(target->Canvas(), TopLeft, BottomRight);
    return target;
  }
  TXEVMenuItem* fParent = nullptr;
  TXEVMenuItem* fItem = nullptr;
  TXEVSubMenu* fSubmenu = nullptr;
};

TEST_F(Background, CentredBitmapOverTheEstimatedSubmenu) {
  Estimate(120, 90);
  auto picture = SolidBitmap(31, 31, clRed);
  fSubmenu->SetBackground(picture.get());
  fSubmenu->SetBackgroundType(btCenter);
  const auto target = Paint(130, 100, TPoint(0, 0), TPoint(120, 90));
  // X = (120 - 31) div 2 = 44, Y = 90 div 2 - 31 div 2 = 30.
  EXPECT_EQ(Pixel(target.get(), 43, 40), clAqua);
  EXPECT_EQ(Pixel(target.get(), 44, 40), clRed);
  EXPECT_EQ(Pixel(target.get(), 74, 40), clRed);
  EXPECT_EQ(Pixel(target.get(), 75, 40), clAqua);
  EXPECT_EQ(Pixel(target.get(), 50, 29), clAqua);
  EXPECT_EQ(Pixel(target.get(), 50, 30), clRed);
  EXPECT_EQ(Pixel(target.get(), 50, 60), clRed);
  EXPECT_EQ(Pixel(target.get(), 50, 61), clAqua);
  // The colour fills the estimate only.
  EXPECT_EQ(Pixel(target.get(), 119, 89), clAqua);
  EXPECT_EQ(Pixel(target.get(), 120, 10), kPoison);
  EXPECT_EQ(Pixel(target.get(), 10, 90), kPoison);
}

TEST_F(Background, TilesOnlyWhereTheyMeetTheTextArea) {
  Estimate(60, 40);
  auto tile = SolidBitmap(10, 10, clRed);
  fSubmenu->SetBackground(tile.get());
  // Text area from (25, 10) to (60, 20): tiles of columns 2 to 5 in row 1 only.
  const auto target = Paint(70, 50, TPoint(25, 10), TPoint(60, 20));
  EXPECT_EQ(Pixel(target.get(), 15, 15), clAqua);
  EXPECT_EQ(Pixel(target.get(), 20, 15), clRed);
  EXPECT_EQ(Pixel(target.get(), 59, 10), clRed);
  EXPECT_EQ(Pixel(target.get(), 30, 5), clAqua);
  EXPECT_EQ(Pixel(target.get(), 30, 25), clAqua);
  // The last column (6, at x = 60) lies right of the text area.
  EXPECT_EQ(Pixel(target.get(), 62, 15), kPoison);
  // An estimate that is no multiple of the tile: its last row and column, which reach past it,
  // are drawn as well.
  Estimate(65, 45);
  const auto edge = Paint(70, 50, TPoint(25, 40), TPoint(65, 45));
  EXPECT_EQ(Pixel(edge.get(), 30, 42), clRed);
  EXPECT_EQ(Pixel(edge.get(), 62, 42), clRed);
}

TEST_F(Background, TransparentColourLeavesTheSubmenuColour) {
  Estimate(60, 40);
  auto picture = SolidBitmap(20, 20, clRed);
  picture->Canvas()->Brush()->SetColor(clLime);
  picture->Canvas()->FillRect(Rect(5, 5, 15, 15));
  fSubmenu->SetBackground(picture.get());
  fSubmenu->SetBackgroundType(btCenter);
  fSubmenu->SetTransparentColor(clRed);
  const auto target = Paint(60, 40, TPoint(0, 0), TPoint(60, 40));
  // Placed at (20, 10): its red frame is left out, its green middle drawn.
  EXPECT_EQ(Pixel(target.get(), 21, 11), clAqua);
  EXPECT_EQ(Pixel(target.get(), 30, 20), clLime);
}

TEST(TransparentBitmap, LeavesOutOneColourAndKeepsTheSource) {
  auto picture = SolidBitmap(4, 4, clFuchsia);
  picture->Canvas()->SetPixels(1, 1, clBlue);
  auto target = SolidBitmap(10, 10, clWhite);
  DrawTransparentBitmap(target->Canvas(), picture.get(), 3, 2, clFuchsia);
  EXPECT_EQ(target->Canvas()->Pixels(4, 3), clBlue);
  EXPECT_EQ(target->Canvas()->Pixels(3, 2), clWhite);
  EXPECT_EQ(target->Canvas()->Pixels(6, 5), clWhite);
  EXPECT_EQ(picture->Canvas()->Pixels(0, 0), clFuchsia);
  EXPECT_THROW(DrawTransparentBitmap(target->Canvas(), nullptr, 0, 0, clNone), EInvalidOperation);
}

}  // namespace
