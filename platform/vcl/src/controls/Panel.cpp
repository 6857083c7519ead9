/*
 * Draws a panel as a bevelled frame with its caption centred inside. The bevel setters only store
 * the value and invalidate; Paint reads both fields to choose the edge colours and the number of
 * nested one-pixel frames.
 */
#include <vcl/ExtCtrls.h>

namespace vcl {

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TPanelBevel Value) {
  if (Value == FBevelOuter) return;
  FBevelOuter = Value;
  Invalidate();
}

void TPanel::SetBevelWidth(Integer Value) {
  // Widths below 1 are ignored, leaving the old width; bvNone is the way to have no frame.
  if (Value == FBevelWidth || Value < 1) return;
  FBevelWidth = Value;
  Invalidate();
}

void TPanel::Paint(TCanvas* Canvas, const TRect& Rect) {
  if (FBevelOuter != bvNone) {
    // Light on the top and left edges of a raised frame, shadow on the others; the other way
    // round for a lowered one.
    TColor topLeft = FBevelOuter == bvRaised ? clBtnHighlight : clBtnShadow;
    TColor bottomRight = FBevelOuter == bvRaised ? clBtnShadow : clBtnHighlight;
    for (int i = 0; i < FBevelWidth; ++i) {
      // Right and bottom are exclusive in a rectangle, hence the -1: for 185 x 41 the first frame
      // runs from (0, 0) to (184, 40), the next from (1, 1) to (183, 39).
      int l = Rect.left + i, t = Rect.top + i, r = Rect.right - 1 - i, b = Rect.bottom - 1 - i;
      Canvas->Pen()->SetColor(topLeft);
      Canvas->MoveTo(l, b);
      Canvas->LineTo(l, t);
      Canvas->LineTo(r, t);
      Canvas->Pen()->SetColor(bottomRight);
      Canvas->MoveTo(r, t);
      Canvas->LineTo(r, b);
      // LineTo leaves out its end point, so the line runs to l - 1 to cover the corner pixel at l.
      Canvas->LineTo(l - 1, b);
    }
  }
  if (Caption().empty()) return;
  Canvas->Brush()->SetStyle(bsClear);
  win::SIZE size = Canvas->TextExtent(Caption());
  Canvas->TextOut(Rect.left + (Rect.Width() - size.cx) / 2, Rect.top + (Rect.Height() - size.cy) / 2, Caption());
}

void TPanel::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Align", &TPanel::Align, &TPanel::SetAlign).Default(alNone);
  B.Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
  B.Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
  B.Property("Caption", &TPanel::Caption, &TPanel::SetCaption);
  B.Property("Color", &TPanel::Color, &TPanel::SetColor).OfType(TColorTypeInfo()).Default(clBtnFace);
}

}  // namespace vcl
