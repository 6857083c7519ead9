// Pictures and the image control that shows one.
#include <vcl/ExtGraphics.h>

namespace vcl {

TPicture::TPicture() = default;

// The graphic's handler points back at this picture, so it is cut before the members are
// destroyed.
TPicture::~TPicture() {
  if (FGraphic) FGraphic->OnChange = nullptr;
}

void TPicture::GraphicChanged(TObject*) {
  if (OnChange) OnChange(this);
}

// The picture never keeps the caller's graphic, only its own copy. The copy is finished before the
// old graphic goes, so passing the picture's own graphic works, and an exception in Assign leaves
// the old one in place. Null empties the picture.
void TPicture::SetGraphic(TGraphic* Value) {
  std::unique_ptr<TGraphic> copy;
  if (Value) {
    copy.reset(static_cast<TGraphic*>(Value->ClassType()->Create()));
    copy->Assign(Value);
    // Hooked up after Assign, so that the copying itself raises no change; the one notification
    // comes at the end.
    copy->OnChange = TNotifyEvent(this, &TPicture::GraphicChanged);
  }
  if (FGraphic) FGraphic->OnChange = nullptr;
  FGraphic = std::move(copy);
  GraphicChanged(this);
}

// A graphic of another kind, or none, is replaced by an empty bitmap, which also fires OnChange.
// The picture owns the result, and the next SetGraphic frees it.
TBitmap* TPicture::Bitmap() {
  if (!Is<TBitmap>(FGraphic.get())) {
    TBitmap empty;
    SetGraphic(&empty);
  }
  return static_cast<TBitmap*>(FGraphic.get());
}

void TPicture::LoadFromFile(const String& FileName) {
  TBitmap loaded;
  loaded.LoadFromFile(FileName);
  SetGraphic(&loaded);
}

void TPicture::Assign(TPersistent* Source) {
  if (!Source) return SetGraphic(nullptr);
  if (auto* picture = dynamic_cast<TPicture*>(Source)) return SetGraphic(picture->Graphic());
  if (auto* graphic = dynamic_cast<TGraphic*>(Source)) return SetGraphic(graphic);
  TPersistent::Assign(Source);
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  FPicture->OnChange = TNotifyEvent(this, &TImage::PictureChanged);
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::PictureChanged(TObject*) { Invalidate(); }

void TImage::SetCenter(bool Value) {
  if (Value == FCenter) return;
  FCenter = Value;
  Invalidate();
}

void TImage::SetStretch(bool Value) {
  if (Value == FStretch) return;
  FStretch = Value;
  Invalidate();
}

void TImage::Paint(TCanvas* Canvas, const TRect& Rect) {
  TGraphic* graphic = FPicture->Graphic();
  if (!graphic || graphic->Empty()) return;
  if (FStretch) return Canvas->StretchDraw(Rect, graphic);
  int x = Rect.left, y = Rect.top;
  if (FCenter) {
    // A graphic 45 wide in a control 105 wide starts 30 pixels in; one 205 wide starts at -50,
    // which keeps its middle in view.
    x += (Rect.Width() - graphic->Width()) / 2;
    y += (Rect.Height() - graphic->Height()) / 2;
  }
  Canvas->Draw(x, y, graphic);
}

void TImage::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Align", &TImage::Align, &TImage::SetAlign).Default(alNone);
  B.Property("Center", &TImage::Center, &TImage::SetCenter).Default(false);
  B.Property("Picture", &TImage::Picture, &TImage::SetPicture);
  B.Property("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
}

}  // namespace vcl
