/*
 * Draws a decorative bevel as shadow and highlight lines. The style decides which of the two
 * colours comes first, the shape decides which edges get lines, and Paint combines both into pen
 * strokes. The setters store the new value and call Invalidate, so a change shows at the next
 * paint.
 */
#include <vcl/ExtGraphics.h>

namespace vcl {

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 50, 50); }

void TBevel::SetShape(TBevelShape Value) {
  if (Value == FShape) return;
  FShape = Value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Invalidate();
}

void TBevel::Paint(TCanvas* Canvas, const TRect& Rect) {
  // A style other than bsLowered gets the highlight first, which makes the shape look raised.
  TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  auto line = [&](TColor Color, int X1, int Y1, int X2, int Y2) {
    Canvas->Pen()->SetColor(Color);
    Canvas->MoveTo(X1, Y1);
    Canvas->LineTo(X2, Y2);
  };
  // An outline: top and left in one colour, bottom and right in the other.
  auto box = [&](TRect r, TColor topLeft, TColor bottomRight) {
    // LineTo stops short of its end point, so each stroke names a coordinate one past its last
    // pixel. For a 50 by 50 box the right edge is column 49, rows 0 to 49. The bottom and right
    // strokes come later and win the two corners they share.
    line(topLeft, r.left, r.bottom - 1, r.left, r.top);
    line(topLeft, r.left, r.top, r.right, r.top);
    line(bottomRight, r.right - 1, r.top, r.right - 1, r.bottom);
    line(bottomRight, r.left, r.bottom - 1, r.right, r.bottom - 1);
  };
  const TRect& r = Rect;
  switch (FShape) {
    case bsBox:
      box(r, first, second);
      break;
    case bsFrame:
      // Two outlines one pixel apart make a groove or ridge: at 50 by 50 the first spans 0 to 48
      // and the second 1 to 49.
      box(TRect(r.left, r.top, r.right - 1, r.bottom - 1), first, first);
      box(TRect(r.left + 1, r.top + 1, r.right, r.bottom), second, second);
      break;
    case bsTopLine:
      line(first, r.left, r.top, r.right, r.top);
      line(second, r.left, r.top + 1, r.right, r.top + 1);
      break;
    case bsBottomLine:
      line(first, r.left, r.bottom - 2, r.right, r.bottom - 2);
      line(second, r.left, r.bottom - 1, r.right, r.bottom - 1);
      break;
    case bsLeftLine:
      line(first, r.left, r.top, r.left, r.bottom);
      line(second, r.left + 1, r.top, r.left + 1, r.bottom);
      break;
    case bsRightLine:
      line(first, r.right - 2, r.top, r.right - 2, r.bottom);
      line(second, r.right - 1, r.top, r.right - 1, r.bottom);
      break;
    case bsSpacer:
      break;
  }
}

void TBevel::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Align", &TBevel::Align, &TBevel::SetAlign).Default(alNone);
  B.Property("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
  B.Property("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered);
}

}  // namespace vcl
