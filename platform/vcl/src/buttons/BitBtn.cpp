// Buttons with a glyph beside the caption.
#include <vcl/Buttons.h>
#include <win/WinUserDraw.h>

namespace vcl {

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  FGlyph->OnChange = TNotifyEvent(this, &TBitBtn::GlyphChanged);
}

// The glyph outlives this body as a member, so its event is cut before it could call a button
// being destroyed.
TBitBtn::~TBitBtn() { FGlyph->OnChange = nullptr; }

void TBitBtn::GlyphChanged(TObject*) { Invalidate(); }

void TBitBtn::SetSpacing(Integer Value) {
  if (Value == FSpacing) return;
  FSpacing = Value;
  Invalidate();
}

void TBitBtn::PaintContent(TCanvas* Canvas, const TRect& Rect) {
  // Without a glyph the plain button's centred caption is used.
  if (FGlyph->Empty()) return TButton::PaintContent(Canvas, Rect);
  int textWidth = Caption().empty() ? 0 : Canvas->TextWidth(Caption());
  int gap = Caption().empty() ? 0 : FSpacing;
  // Glyph, gap and text are centred as one group. In a width of 75 with glyph 16, gap 4 and text
  // 30, the group starts (75 - 50) / 2 = 12 pixels in.
  int left = Rect.left + (Rect.Width() - FGlyph->Width() - gap - textWidth) / 2;
  FGlyph->SetTransparent(true);
  Canvas->Draw(left, Rect.top + (Rect.Height() - FGlyph->Height()) / 2, FGlyph.get());
  // Left alignment keeps the caption next to the glyph.
  DrawCaption(Canvas, TRect(left + FGlyph->Width() + gap, Rect.top, Rect.right, Rect.bottom), win::DT_LEFT);
}

void TBitBtn::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph);
  B.Property("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing).Default(4);
}

}  // namespace vcl
