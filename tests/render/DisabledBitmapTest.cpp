// The embossed rendering of a disabled image.
#include "RenderFixture.h"

namespace {

using namespace rendertest;

TEST(DisabledBitmap, BlackShapeInShadowWithAHighlightEdge) {
  // A 6 x 6 picture: black 2 x 2 block at (1, 1), a red pixel (not black: not part of the shape).
  auto picture = SolidBitmap(6, 6, clWhite);
  picture->Canvas()->Brush()->SetColor(clBlack);
  picture->Canvas()->FillRect(Rect(1, 1, 3, 3));
  picture->Canvas()->SetPixels(4, 4, clRed);
  auto target = SolidBitmap(12, 12, kPoison);
  target->Canvas()->Brush()->SetColor(clYellow);
  DrawDisabledBitmap(target->Canvas(), 4, 4, picture.get());
  const TColor shadow = ColorToRGB(clBtnShadow);
  const TColor highlight = ColorToRGB(clBtnHighlight);
  struct Point {
    int x;
    int y;
    TColor colour;
  };
  const Point points[] = {
      // The fill covers (0, 0, 6, 6) whatever X and Y are; the rest of the target is untouched.
      {0, 0, clYellow},
      {4, 4, clYellow},
      {6, 0, kPoison},
      {11, 11, kPoison},
      // The black block at (5, 5)-(6, 6) in shadow, its highlight copy one pixel right and down.
      {5, 5, shadow},
      {6, 6, shadow},
      {7, 7, highlight},
      {7, 5, kPoison},
      {7, 6, highlight},
      // The red pixel and the white ones leave the target as it was.
      {8, 8, kPoison},
      {9, 9, kPoison},
  };
  for (const Point& p : points) EXPECT_EQ(target->Canvas()->Pixels(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(DisabledBitmap, OnTheBitmapsOwnCanvas) {
  // As an entry's disabled image is made: the picture turned into its own embossed form on white.
  auto picture = SolidBitmap(5, 5, clWhite);
  picture->Canvas()->SetPixels(1, 1, clBlack);
  picture->Canvas()->SetPixels(3, 3, clBlue);
  DrawDisabledBitmap(picture->Canvas(), 0, 0, picture.get());
  EXPECT_EQ(picture->Canvas()->Pixels(1, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(picture->Canvas()->Pixels(2, 2), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(picture->Canvas()->Pixels(3, 3), clWhite);
  EXPECT_EQ(picture->Canvas()->Pixels(0, 4), clWhite);
}

}  // namespace
