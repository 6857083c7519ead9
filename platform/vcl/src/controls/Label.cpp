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

void TLabel::Paint(TCanvas* Canvas, const TRect& Rect) {
  if (!FTransparent) {
    Canvas->Brush()->SetColor(Color());
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->FillRect(Rect);
  }
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->TextRect(Rect, Rect.left, Rect.top, Caption());
}

void TLabel::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Align", &TLabel::Align, &TLabel::SetAlign).Default(alNone);
  B.Property("Caption", &TLabel::Caption, &TLabel::SetCaption);
  B.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
}

}  // namespace vcl
