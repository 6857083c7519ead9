// Panels and labels paint what they show: bevel edges, captions, backgrounds.
#include <gtest/gtest.h>

#include <vcl/ExtCtrls.h>
#include <vcl/Graphics.h>
#include <vcl/StdCtrls.h>

using namespace vcl;

namespace {

struct Painting : ::testing::Test {
  TBitmap bitmap;
  // Lays a button-face background over the whole bitmap. Tests also call it again halfway to wipe
  // out what an earlier Paint left.
  void SetUp() override {
    bitmap.SetSize(60, 30);
    bitmap.Canvas()->Brush()->SetColor(clBtnFace);
    bitmap.Canvas()->FillRect(TRect(0, 0, 60, 30));
  }
  TColor At(int x, int y) { return bitmap.Canvas()->Pixels(x, y); }
};

TEST_F(Painting, APanelsBevelIsLightTopLeftForRaisedAndShadowForLowered) {
  TPanel panel(nullptr);
  const TColor light = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
  panel.Paint(bitmap.Canvas(), TRect(0, 0, 60, 30));
  // The rectangle's right and bottom are exclusive, so the edges of a 60 by 30 panel lie at x 0
  // and 59 and y 0 and 29.
  EXPECT_EQ(At(0, 10), light);
  EXPECT_EQ(At(30, 0), light);
  EXPECT_EQ(At(59, 10), shadow);
  EXPECT_EQ(At(30, 29), shadow);
  EXPECT_EQ(At(30, 15), ColorToRGB(clBtnFace));

  panel.SetBevelOuter(bvLowered);
  panel.Paint(bitmap.Canvas(), TRect(0, 0, 60, 30));
  EXPECT_EQ(At(0, 10), shadow);
  EXPECT_EQ(At(59, 10), light);

  panel.SetBevelOuter(bvNone);
  // Without this the lowered bevel could still be on the bitmap and be taken for a newly painted
  // one.
  SetUp();
  panel.Paint(bitmap.Canvas(), TRect(0, 0, 60, 30));
  EXPECT_EQ(At(0, 10), ColorToRGB(clBtnFace));
}

TEST_F(Painting, AnOpaqueLabelFillsItsBoundsAndWritesItsCaption) {
  TLabel label(nullptr);
  label.SetColor(clWhite);
  label.SetCaption("Hi");
  label.Font()->SetColor(clBlack);
  bitmap.Canvas()->SetFont(label.Font());
  label.Paint(bitmap.Canvas(), TRect(10, 5, 50, 25));
  EXPECT_EQ(At(49, 24), ColorToRGB(clWhite));
  EXPECT_EQ(At(9, 5), ColorToRGB(clBtnFace)) << "nothing outside the bounds";
  int ink = 0;
  for (int y = 5; y < 25; ++y)
    for (int x = 10; x < 50; ++x) ink += At(x, y) == ColorToRGB(clBlack);
  // The number of exactly black pixels depends on the font's shapes, so a small minimum is enough
  // to prove that text was written.
  EXPECT_GT(ink, 10);

  label.SetTransparent(true);
  // The white fill has to go first, because a transparent label leaves its background as it finds
  // it.
  SetUp();
  label.Paint(bitmap.Canvas(), TRect(10, 5, 50, 25));
  EXPECT_EQ(At(49, 24), ColorToRGB(clBtnFace));
}

}  // namespace
