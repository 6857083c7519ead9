/*
 * Draws a caption without a window of its own and, while FAutoSize is on, keeps its bounds fitted
 * to the text. Changes to caption or font arrive through Changed, which measures again before
 * passing the notice on.
 */
#include <vcl/Graphics.h>
#include <vcl/StdCtrls.h>

namespace vcl {

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

void TLabel::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Invalidate();
}

void TLabel::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  FAutoSize = Value;
  AdjustBounds();
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TLabel::Changed() {
  AdjustBounds();
  TGraphicControl::Changed();
}

// Measured as Paint writes it; an empty caption measures as a blank, so the label keeps a line.
void TLabel::AdjustBounds() {
  // While a form loads, font and caption may still be arriving, so measuring waits until Loaded
  // calls this once more.
  if (!FAutoSize || ComponentState().Contains(csLoading)) return;
  TBitmap measure;
  measure.Canvas()->SetFont(Font());
  const win::SIZE line = measure.Canvas()->TextExtent(Caption().empty() ? String(" ") : Caption());
  // Left and top are kept, so the label grows or shrinks to the right and downwards.
  SetBounds(Left(), Top(), line.cx, line.cy);
}

void TLabel::Paint(TCanvas* Canvas, const TRect& Rect) {
  if (!FTransparent) {
    Canvas->Brush()->SetColor(Color());
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->FillRect(Rect);
  }
  // A clear brush keeps the text from painting a box behind its letters, which a transparent label
  // would show.
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->TextRect(Rect, Rect.left, Rect.top, Caption());
}

void TLabel::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Align", &TLabel::Align, &TLabel::SetAlign).Default(alNone);
  B.Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
  B.Property("Caption", &TLabel::Caption, &TLabel::SetCaption);
  B.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
}

}  // namespace vcl
