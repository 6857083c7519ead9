/*
 * Keeps an item's bitmap with its caption placement and transparent colour, and reports changes to
 * them through Changed. The bitmap is owned here for the object's whole life; edits made directly
 * on it arrive by its OnChange.
 */
#include <XEVBitmapItem.h>
#include <vcl/TypInfo.h>

TXEVBitmapItem::TXEVBitmapItem(vcl::TComponent*) : FBitmap(std::make_unique<vcl::TBitmap>()) {
  FBitmap->OnChange = vcl::TNotifyEvent(this, &TXEVBitmapItem::BitmapChange);
}

// Detached first, so that nothing the bitmap does while being freed calls back into this object.
TXEVBitmapItem::~TXEVBitmapItem() { FBitmap->OnChange = nullptr; }

// Copies the content: the caller keeps its own bitmap.
void TXEVBitmapItem::SetBitmap(vcl::TBitmap* Value) { FBitmap->Assign(Value); }

void TXEVBitmapItem::SetTransparentColor(vcl::TColor Value) {
  FTransparentColor = Value;
  Changed();
}

void TXEVBitmapItem::SetCaptionOnTop(bool Value) {
  FCaptionOnTop = Value;
  Changed();
}

bool TXEVBitmapItem::HasBitmap() const { return !FBitmap->Empty() && FBitmap->Width() > 0 && FBitmap->Height() > 0; }

void TXEVBitmapItem::BitmapChange(vcl::TObject*) { Changed(); }

// In the order form files list them.
void TXEVBitmapItem::DescribeProperties(vcl::TPropertyListBuilder& B) {
  B.Property("CaptionOnTop", &TXEVBitmapItem::CaptionOnTop, &TXEVBitmapItem::SetCaptionOnTop).Default(false);
  B.Property("Bitmap", &TXEVBitmapItem::Bitmap, &TXEVBitmapItem::SetBitmap);
  B.Property("TransparentColor", &TXEVBitmapItem::TransparentColor, &TXEVBitmapItem::SetTransparentColor)
      .OfType(vcl::IntegerTypeInfo("TColor"))
      .Default(vcl::clNone);
}
