// What the new controls paint: bevel edges, pictures, the button face, and the tree view's lines,
// buttons and selection; and a capture of a form with a tree view and buttons.
#include <gtest/gtest.h>

#include <vcl/Buttons.h>
#include <vcl/ComCtrls.h>
#include <vcl/ExtGraphics.h>
#include <vcl/Graphics.h>

#include "ControlsFixture.h"

using namespace vcl;

namespace {

// Two fixtures paint controls into an in-memory bitmap and compare single pixels with the expected
// colours. ControlPaint paints controls that have no parent or window, on an 80 by 60 bitmap
// filled with the button face colour, so a pixel the control leaves alone reads as face. TreePaint
// keeps a tree view on the form but still paints it into its own bitmap, which shows a change only
// after the next Paint. The last test shows the form instead and reads a capture of the tree's
// window. Expected colours pass through ColorToRGB because the system colour constants are
// symbolic, while pixels read back as RGB values.
class ControlPaint : public ControlsTest {
 protected:
  // Tests also call this in the middle of their run to wipe the bitmap. That makes a new form too,
  // so nothing owned by the old form may be used after such a call.
  void SetUp() override {
    ControlsTest::SetUp();
    bitmap.SetSize(80, 60);
    bitmap.Canvas()->Brush()->SetColor(clBtnFace);
    bitmap.Canvas()->FillRect(TRect(0, 0, 80, 60));
  }
  TColor At(int x, int y) { return bitmap.Canvas()->Pixels(x, y); }
  TBitmap bitmap;
};

TEST_F(ControlPaint, BevelShapesAndStyles) {
  const TColor shadow = ColorToRGB(clBtnShadow), light = ColorToRGB(clBtnHighlight), face = ColorToRGB(clBtnFace);
  TBevel bevel(nullptr);
  struct Case {
    TBevelShape shape;
    TBevelStyle style;
    TPoint point;
    TColor expected;
  };
  // On an 80 by 60 area the last column is 79 and the last row 59. A frame's edge is two pixels
  // wide: lowered, its left side is shadow at 0 and light at 1, and its right side is shadow at 78
  // and light at 79. A spacer leaves the face colour.
  const Case cases[] = {
      {bsBox, bsLowered, {0, 30}, shadow},     {bsBox, bsLowered, {79, 30}, light},
      {bsBox, bsRaised, {40, 0}, light},       {bsBox, bsRaised, {40, 59}, shadow},
      {bsFrame, bsLowered, {0, 30}, shadow},   {bsFrame, bsLowered, {1, 30}, light},
      {bsFrame, bsLowered, {78, 30}, shadow},  {bsFrame, bsLowered, {79, 30}, light},
      {bsTopLine, bsLowered, {40, 0}, shadow}, {bsTopLine, bsLowered, {40, 1}, light},
      {bsTopLine, bsLowered, {40, 59}, face},  {bsBottomLine, bsRaised, {40, 59}, shadow},
      {bsLeftLine, bsLowered, {1, 30}, light}, {bsRightLine, bsLowered, {78, 30}, shadow},
      {bsSpacer, bsLowered, {0, 0}, face},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh background. Without it the top line's check at (40, 59) would read
    // the bottom edge of a frame painted by an earlier case.
    SetUp();
    bevel.SetShape(c.shape);
    bevel.SetStyle(c.style);
    bevel.Paint(bitmap.Canvas(), TRect(0, 0, 80, 60));
    EXPECT_EQ(At(c.point.x, c.point.y), c.expected)
        << c.shape << "/" << c.style << " at " << c.point.x << "," << c.point.y;
  }
}

TEST_F(ControlPaint, ImageDrawsItsPictureAtTheTopLeftCentredOrStretched) {
  TImage image(nullptr);
  // The picture hands out its own bitmap, so drawing here changes what the image paints. The width
  // of 10 checked below confirms it.
  TBitmap* picture = image.Picture()->Bitmap();
  picture->SetSize(10, 10);
  picture->Canvas()->Brush()->SetColor(clRed);
  picture->Canvas()->FillRect(TRect(0, 0, 10, 10));
  EXPECT_EQ(image.Picture()->Width(), 10);
  image.Paint(bitmap.Canvas(), TRect(0, 0, 80, 60));
  EXPECT_EQ(At(9, 9), ColorToRGB(clRed));
  EXPECT_EQ(At(10, 10), ColorToRGB(clBtnFace));
  // Clears the red square of the first paint, which would otherwise still cover (0, 0).
  SetUp();
  // Centred, the 10 by 10 picture starts at ((80 - 10) / 2, (60 - 10) / 2) = (35, 25), so it
  // covers (40, 30) but not the corner.
  image.SetCenter(true);
  image.Paint(bitmap.Canvas(), TRect(0, 0, 80, 60));
  EXPECT_EQ(At(0, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(40, 30), ColorToRGB(clRed));
  SetUp();
  // Centring is still on here; stretching overrides it, and the picture reaches the last pixel of
  // the area.
  image.SetStretch(true);
  image.Paint(bitmap.Canvas(), TRect(0, 0, 80, 60));
  EXPECT_EQ(At(79, 59), ColorToRGB(clRed));
  image.Picture()->SetGraphic(nullptr);
  EXPECT_EQ(image.Picture()->Width(), 0);
}

TEST_F(ControlPaint, ButtonFaceIsRaisedAndSunkenWhenPressed) {
  TButton button(nullptr);
  button.SetCaption("OK");
  button.Paint(bitmap.Canvas(), TRect(0, 0, 75, 25));
  // The button is 75 wide, so its right edge is column 74 in the frame colour, with the shadow
  // just inside it at 73.
  EXPECT_EQ(At(0, 10), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(74, 10), ColorToRGB(clWindowFrame));
  EXPECT_EQ(At(73, 10), ColorToRGB(clBtnShadow));
  int ink = 0;
  // The loops stay two pixels inside the 75 by 25 face, so no edge pixel can be counted as caption
  // ink.
  for (int y = 2; y < 23; ++y)
    for (int x = 2; x < 73; ++x) ink += At(x, y) == ColorToRGB(clBtnText);
  EXPECT_GT(ink, 5) << "the caption";
}

class TreePaint : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    tree = new TTreeView(form.get());
    tree->SetParent(form.get());
    tree->SetBounds(0, 0, 150, 120);
    // Alpha has a child and Beta has none, which gives one row with a button and one without.
    // Alpha starts collapsed, so Beta is the second row.
    a = tree->Items()->Add(nullptr, "Alpha");
    a1 = tree->Items()->AddChild(a, "One");
    b = tree->Items()->Add(nullptr, "Beta");
  }
  void Paint() {
    bitmap.SetSize(150, 120);
    tree->Paint(bitmap.Canvas(), TRect(0, 0, 150, 120));
  }
  TColor At(int x, int y) { return bitmap.Canvas()->Pixels(x, y); }
  // The right and bottom edges are exclusive, so a rectangle one pixel wide runs from x to x + 1.
  int Count(const TRect& r, TColor c) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == ColorToRGB(c);
    return n;
  }
  TTreeView* tree = nullptr;
  TTreeNode *a = nullptr, *a1 = nullptr, *b = nullptr;
  TBitmap bitmap;
};

TEST_F(TreePaint, LinesButtonsAndTheSelection) {
  // The tree has no focus here, and a hidden selection would leave nothing to check on Beta's row.
  tree->SetHideSelection(false);
  tree->SetSelected(b);
  Paint();
  // The button cell of a top-level node is the first Indent pixels; its centre is Indent / 2 from its right.
  int h = tree->ItemHeight(), cell = tree->Indent() - tree->Indent() / 2, mid = h / 2;
  // The button of Alpha: a shadow box with a plus; Beta has none.
  EXPECT_EQ(At(cell - 4, mid - 4), ColorToRGB(clBtnShadow));
  // Two pixels above the centre lies only the upright stroke, which is what tells a plus from a
  // minus. With an indent of 19, cell would be 19 - 9 = 10.
  EXPECT_EQ(At(cell, mid - 2), ColorToRGB(clWindowText)) << "the plus's upright";
  EXPECT_EQ(At(cell - 4, h + mid - 4), ColorToRGB(clWindow));
  // Dotted lines: every other pixel from Alpha down to Beta, Beta's ends at its middle.
  EXPECT_GT(Count(TRect(cell, mid + 5, cell + 1, h + mid), clBtnShadow), 2);
  // Beta is the last top-level node, so no line continues below its middle.
  EXPECT_EQ(Count(TRect(cell, h + mid + 1, cell + 1, 2 * h), clBtnShadow), 0);
  // The unfocused selection is shown in the face colour.
  TRect label = b->DisplayRect(true);
  EXPECT_EQ(At(label.left + 1, label.top + 1), ColorToRGB(clBtnFace));
  // The bitmap still holds the collapsed picture, so the tree must be painted again before the
  // minus and the child can be seen.
  a->Expand(false);
  Paint();
  EXPECT_EQ(At(cell, mid - 2), ColorToRGB(clWindow)) << "a minus once expanded";
  EXPECT_GT(Count(a1->DisplayRect(true), clWindowText), 5) << "the child is shown";
}

TEST_F(TreePaint, EveryPaintedNodeIsAskedForItsSelectedImage) {
  std::vector<TTreeNode*> asked;
  tree->OnGetSelectedIndex = [&](TObject*, TTreeNode* Node) { asked.push_back(Node); };
  Paint();
  // The child is missing from the list because Alpha is collapsed and its row is not painted.
  EXPECT_EQ(asked, (std::vector<TTreeNode*>{a, b}));
}

TEST_F(TreePaint, CaptureOfAFormWithATreeViewAndButtons) {
  tree->SetHideSelection(false);
  auto* add = new TBitBtn(form.get());
  add->SetParent(form.get());
  add->SetBounds(4, 4, 75, 25);
  add->SetCaption("&Add");
  auto* test = new TButton(form.get());
  test->SetParent(form.get());
  test->SetBounds(82, 4, 75, 25);
  test->SetCaption("&Test");
  test->SetDefault(true);
  tree->SetBounds(0, 33, 252, 150);
  a->Expand(true);
  tree->SetSelected(a1);
  form->SetCaption("Tree");
  ShowForm();
  // Focus is set once the form is on the screen, and the pump after it lets the tree repaint its
  // selection in the focused colour before the capture.
  tree->SetFocus();
  win::xev::PumpUntilIdle();
  std::string path = testing::TempDir() + "tree_view_and_buttons.png";
  ASSERT_TRUE(win::xev::SaveWindowPng(form->Handle(), path));
  // The focused selection in the highlight colour, on the window's surface.
  win::HBITMAP shot = win::xev::CaptureWindow(tree->Handle());
  ASSERT_NE(shot, nullptr);
  TBitmap captured;
  captured.SetHandle(shot);
  TRect label = a1->DisplayRect(true);
  EXPECT_EQ(captured.Canvas()->Pixels(label.left + 1, label.top + 1), ColorToRGB(clHighlight));
}

}  // namespace
