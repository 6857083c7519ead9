// The side bar's colour gradient: band colours, the band layout and the start fill between.
#include "RenderFixture.h"

namespace {

using namespace rendertest;

class Gradient : public RenderTest {
 protected:
  // The gradient of a fresh submenu's settings painted onto a poisoned bitmap of Width x Height.
  std::unique_ptr<TBitmap> Paint(TColor Start, TColor End, Byte Count, int Width, int Height) {
    TXEVMenuItem* parent = NewSubmenu({});
    TXEVSubMenu* submenu = parent->SubMenuDetails();
    submenu->SetBarColor(Start);
    submenu->BarAsGradient()->SetFadeToColor(End);
    submenu->BarAsGradient()->SetColorCount(Count);
    auto target = SolidBitmap(Width, Height, kPoison);
    submenu->BarAsGradient()->Draw(target->Canvas()->Handle(), Width, Height);
    return target;
  }
};

TEST_F(Gradient, TwoBandsOnAThousandRows) {
  const TColor start = win::RGB(200, 50, 60);
  const TColor end = win::RGB(20, 30, 240);
  const auto bar = Paint(start, end, 2, 3, 1000);
  // u = 500: band 0 covers rows 0 to 499, rows 500 to 749 keep the start fill, band 1 starts at
  // 750 and runs to the bottom.
  struct Row {
    int y;
    TColor colour;
  };
  for (const Row& row : {Row{0, start}, {499, start}, {500, start}, {749, start}, {750, end}, {999, end}})
    EXPECT_EQ(Pixel(bar.get(), 2, row.y), row.colour) << "row " << row.y;
  // The distinction between band 0 and the start fill shows once band 0's colour differs from
  // the exact start colour: a black start is raised to (1, 1, 1) in the bands only.
  const auto dark = Paint(clBlack, clWhite, 2, 3, 1000);
  EXPECT_EQ(Pixel(dark.get(), 0, 0), win::RGB(1, 1, 1));
  EXPECT_EQ(Pixel(dark.get(), 0, 499), win::RGB(1, 1, 1));
  EXPECT_EQ(Pixel(dark.get(), 0, 500), clBlack);
  EXPECT_EQ(Pixel(dark.get(), 0, 749), clBlack);
  EXPECT_EQ(Pixel(dark.get(), 0, 750), clWhite);
}

TEST_F(Gradient, BandColoursRunFromTheBarColourToTheFadeColour) {
  // 4 bands on 100 rows: u = 25; band i shows from 25 i + MulDiv(i, 25, 4) to the next one's top.
  const auto bar = Paint(win::RGB(0, 100, 200), win::RGB(90, 10, 0), 4, 2, 100);
  struct Band {
    int top;
    TColor colour;
  };
  const Band bands[] = {
      {0, win::RGB(1, 100, 200)},  // red 0 raised to 1
      {25 + 6, win::RGB(30, 70, 133)},
      {50 + 13, win::RGB(60, 40, 67)},
      {75 + 19, win::RGB(90, 10, 1)},  // blue 0 raised to 1
  };
  for (const Band& band : bands) EXPECT_EQ(Pixel(bar.get(), 1, band.top), band.colour) << "band at " << band.top;
  // Band 0 reaches MulDiv(2, 25, 4) = 13 rows; the start fill shows from there to band 1.
  EXPECT_EQ(Pixel(bar.get(), 0, 12), win::RGB(1, 100, 200));
  EXPECT_EQ(Pixel(bar.get(), 0, 13), win::RGB(0, 100, 200));
  EXPECT_EQ(Pixel(bar.get(), 0, 30), win::RGB(0, 100, 200));
  // Band 1 ends where band 2 starts.
  EXPECT_EQ(Pixel(bar.get(), 0, 62), win::RGB(30, 70, 133));
}

TEST_F(Gradient, BandUnitRoundsHalvesToEven) {
  // 10 rows in 4 bands: u = 2.5 rounds to 2 (even), so band 1 starts at 2 + MulDiv(1, 2, 4) = 3;
  // with 14 rows u = 3.5 rounds to 4 and band 1 starts at 4 + 1 = 5.
  const auto ten = Paint(clBlack, clWhite, 4, 1, 10);
  EXPECT_NE(Pixel(ten.get(), 0, 2), Pixel(ten.get(), 0, 3));
  EXPECT_EQ(Pixel(ten.get(), 0, 3), win::RGB(85, 85, 85));
  const auto fourteen = Paint(clBlack, clWhite, 4, 1, 14);
  EXPECT_EQ(Pixel(fourteen.get(), 0, 4), clBlack);
  EXPECT_EQ(Pixel(fourteen.get(), 0, 5), win::RGB(85, 85, 85));
}

TEST_F(Gradient, FewerThanTwoBandsIsPlainBarColour) {
  for (Byte count : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(count);
    const auto bar = Paint(clBlack, clWhite, count, 2, 50);
    for (int y : {0, 25, 49}) EXPECT_EQ(Pixel(bar.get(), 1, y), clBlack);
  }
}

// A monochrome target gets the bands as a copy from a colour bitmap turns them: the pixels of
// the last band's colour set, all others clear.
TEST_F(Gradient, AMonochromeTargetGetsTheColourBandsConverted) {
  constexpr int kWidth = 3;
  constexpr int kHeight = 100;
  const TColor start = win::RGB(0, 100, 200);
  const TColor end = win::RGB(90, 10, 0);
  const auto colour = Paint(start, end, 4, kWidth, kHeight);
  TXEVMenuItem* parent = NewSubmenu({});
  TXEVSubMenu* submenu = parent->SubMenuDetails();
  submenu->SetBarColor(start);
  submenu->BarAsGradient()->SetFadeToColor(end);
  submenu->BarAsGradient()->SetColorCount(4);
  TBitmap mono;
  mono.SetMonochrome(true);
  mono.SetSize(kWidth, kHeight);
  submenu->BarAsGradient()->Draw(mono.Canvas()->Handle(), kWidth, kHeight);
  const TColor last = win::RGB(90, 10, 1);
  for (int y = 0; y < kHeight; ++y)
    EXPECT_EQ(Pixel(&mono, 1, y), Pixel(colour.get(), 1, y) == last ? clWhite : clBlack) << "row " << y;
  EXPECT_EQ(Pixel(&mono, 0, kHeight - 1), clWhite);
  EXPECT_EQ(Pixel(&mono, 0, 0), clBlack);
}

TEST_F(Gradient, PaintsOnlyItsRectangle) {
  TXEVMenuItem* parent = NewSubmenu({});
  auto target = SolidBitmap(10, 10, kPoison);
  parent->SubMenuDetails()->BarAsGradient()->Draw(target->Canvas()->Handle(), 4, 6);
  EXPECT_EQ(Pixel(target.get(), 3, 5), ColorToRGB(clNavy));
  EXPECT_EQ(Pixel(target.get(), 4, 0), kPoison);
  EXPECT_EQ(Pixel(target.get(), 0, 6), kPoison);
  // Nothing to paint: no error, nothing changed.
  parent->SubMenuDetails()->BarAsGradient()->Draw(target->Canvas()->Handle(), 0, 6);
  parent->SubMenuDetails()->BarAsGradient()->Draw(target->Canvas()->Handle(), 6, 0);
  EXPECT_EQ(Pixel(target.get(), 8, 8), kPoison);
}

}  // namespace
