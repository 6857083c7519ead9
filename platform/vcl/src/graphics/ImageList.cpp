/*
 * Keeps a list of equally sized images, each a colour picture with a monochrome mask whose white
 * pixels are transparent, and draws them with raster operations. Adding cuts a source bitmap into
 * tiles and blackens each picture under its mask, which masked drawing relies on. Changes to the
 * list go through Change(), which calls OnChange and then the registered links. A link and its
 * list hold raw pointers to each other, so either one's destructor breaks the connection.
 */
#include <vcl/ImgList.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <algorithm>

namespace vcl {
namespace {

// DSPDxax: the brush where the source is white, the target elsewhere.
constexpr win::DWORD kBrushWhereSourceSet = 0x00E20746;

// Sets a context's text and background colours for one drawing and puts them back after.
class ColorScope {
 public:
  // Both setters return the colour they replace, so the initialisers set the new colours and save
  // the old ones in one step.
  ColorScope(win::HDC DC, win::COLORREF Text, win::COLORREF Back)
      : FDC(DC), FText(win::SetTextColor(DC, Text)), FBack(win::SetBkColor(DC, Back)) {}
  ~ColorScope() {
    win::SetTextColor(FDC, FText);
    win::SetBkColor(FDC, FBack);
  }
  ColorScope(const ColorScope&) = delete;
  ColorScope& operator=(const ColorScope&) = delete;

 private:
  win::HDC FDC;
  win::COLORREF FText;
  win::COLORREF FBack;
};

std::unique_ptr<TBitmap> NewImage(Integer Width, Integer Height, bool Monochrome) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetMonochrome(Monochrome);
  bitmap->SetSize(Width, Height);
  return bitmap;
}

// GDI expands a monochrome source with the target's text colour for clear bits and its background
// colour for set bits. The caller must therefore have set white text on black, so that the brush
// lands on the clear bits. The old brush is selected back before the new one is deleted, as a
// selected object must not be deleted.
void PaintShape(win::HDC Dest, Integer X, Integer Y, Integer W, Integer H, win::HDC Shape, TColor Color) {
  win::HBRUSH brush = win::CreateSolidBrush(ColorToRGB(Color));
  win::HGDIOBJ old = win::SelectObject(Dest, brush);
  win::BitBlt(Dest, X, Y, W, H, Shape, 0, 0, kBrushWhereSourceSet);
  win::SelectObject(Dest, old);
  win::DeleteObject(brush);
}

}  // namespace

TChangeLink::~TChangeLink() {
  if (FSender) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
  if (OnChange) OnChange(FSender);
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::TCustomImageList(Integer AWidth, Integer AHeight) : TComponent(nullptr) { SetSize(AWidth, AHeight); }

// Each call removes the last client and clears its sender, so the loop ends and no link is left
// pointing at a dead list.
TCustomImageList::~TCustomImageList() {
  while (!FClients.empty()) UnRegisterChanges(FClients.back());
}

void TCustomImageList::SetSize(Integer AWidth, Integer AHeight) {
  if (AWidth < 1 || AHeight < 1 || AWidth > MaxBitmapSide || AHeight > MaxBitmapSide)
    throw EInvalidOperation("Invalid image size");
  if (AWidth == FWidth && AHeight == FHeight) return;
  FWidth = AWidth;
  FHeight = AHeight;
  // The stored images have the old size, so a real change of size drops them all.
  Clear();
}

void TCustomImageList::SetBkColor(TColor Value) {
  if (FBkColor == Value) return;
  FBkColor = Value;
  Change();
}

void TCustomImageList::SetMasked(bool Value) {
  if (FMasked == Value) return;
  FMasked = Value;
  Change();
}

Integer TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) { return AddImages(Image, Mask, clNone); }

Integer TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) { return AddImages(Image, nullptr, MaskColor); }

Integer TCustomImageList::AddImages(TBitmap* Image, TBitmap* Mask, TColor MaskColor) {
  if (!Image || Image->Empty()) throw EInvalidOperation("Unable to add an empty image");
  Integer first = Count();
  // Rounds down, but gives at least one tile. With FWidth 16, a source 40 wide makes two tiles and
  // its last 8 columns are ignored; one 10 wide makes a single tile with w = 10.
  Integer count = std::max(1, Image->Width() / FWidth);
  win::HDC source = Image->Canvas()->Handle();
  for (Integer i = 0; i < count; ++i) {
    Integer left = i * FWidth;
    Integer w = std::min(FWidth, Image->Width() - left);
    Integer h = std::min(FHeight, Image->Height());
    TImage image{NewImage(FWidth, FHeight, false), NewImage(FWidth, FHeight, true)};
    win::HDC picture = image.Picture->Canvas()->Handle();
    win::HDC mask = image.Mask->Canvas()->Handle();  // white (transparent) outside the source
    win::BitBlt(picture, 0, 0, w, h, source, left, 0, win::SRCCOPY);
    if (Mask) {
      // A colour mask is white where transparent: the mask canvas's background colour is white.
      win::BitBlt(mask, 0, 0, w, h, Mask->Canvas()->Handle(), left, 0, win::SRCCOPY);
    } else if (MaskColor != clNone) {
      // In a colour to monochrome copy, GDI makes pixels of the source's background colour white
      // and the others black, so exactly the MaskColor pixels become transparent.
      win::COLORREF old = win::SetBkColor(source, ColorToRGB(MaskColor));
      win::BitBlt(mask, 0, 0, w, h, source, left, 0, win::SRCCOPY);
      win::SetBkColor(source, old);
    } else {
      // Without a mask or mask colour, the part covered by the source is opaque. The rest of the
      // tile stays white, so a small image gets a transparent margin.
      win::PatBlt(mask, 0, 0, w, h, win::BLACKNESS);
    }
    {
      // Black under the mask, so that the picture can be ORed onto the masked target.
      ColorScope colors(picture, clWhite, clBlack);
      // Opaque mask bits expand to white, which AND leaves unchanged; transparent ones expand to
      // black and clear the picture.
      win::BitBlt(picture, 0, 0, FWidth, FHeight, mask, 0, 0, win::SRCAND);
    }
    FImages.push_back(std::move(image));
  }
  Change();
  return first;
}

void TCustomImageList::Delete(Integer Index) {
  if (Index < 0 || Index >= Count()) throw EInvalidOperation("Invalid ImageList Index");
  FImages.erase(FImages.begin() + Index);
  Change();
}

void TCustomImageList::Clear() {
  FImages.clear();
  Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, bool Enabled) {
  // A bad index draws nothing here, whereas Delete raises, so an index of -1 can be passed for no
  // image.
  if (!Canvas || Index < 0 || Index >= Count()) return;
  TImage& image = FImages[static_cast<std::size_t>(Index)];
  Canvas->Changing();
  win::HDC dest = Canvas->Handle();
  if (!Enabled) {
    DrawDisabled(dest, X, Y, image);
  } else if (!FMasked) {
    // The picture is copied as stored, so pixels that were masked when it was added come out
    // black.
    win::BitBlt(dest, X, Y, FWidth, FHeight, image.Picture->Canvas()->Handle(), 0, 0, win::SRCCOPY);
  } else {
    if (FBkColor != clNone) {
      win::HBRUSH brush = win::CreateSolidBrush(ColorToRGB(FBkColor));
      win::RECT r{X, Y, X + FWidth, Y + FHeight};
      win::FillRect(dest, &r, brush);
      win::DeleteObject(brush);
    }
    // An opaque red pixel has a black mask: target AND 0 is 0, and 0 OR red is red. A transparent
    // one has a white mask and a black picture: the target passes through both steps unchanged.
    ColorScope colors(dest, clBlack, clWhite);
    win::BitBlt(dest, X, Y, FWidth, FHeight, image.Mask->Canvas()->Handle(), 0, 0, win::SRCAND);
    win::BitBlt(dest, X, Y, FWidth, FHeight, image.Picture->Canvas()->Handle(), 0, 0, win::SRCPAINT);
  }
  Canvas->Changed();
}

void TCustomImageList::DrawDisabled(win::HDC Dest, Integer X, Integer Y, TImage& Image) {
  // The shape: clear bits where the picture is opaque and not white.
  std::unique_ptr<TBitmap> shape = NewImage(FWidth, FHeight, true);
  win::HDC shapeDC = shape->Canvas()->Handle();
  win::HDC picture = Image.Picture->Canvas()->Handle();
  win::COLORREF old = win::SetBkColor(picture, clWhite);
  win::BitBlt(shapeDC, 0, 0, FWidth, FHeight, picture, 0, 0, win::SRCCOPY);
  win::SetBkColor(picture, old);
  // The picture is black where transparent, so the copy above left those bits clear; ORing in the
  // mask sets them again and keeps them out of the shape.
  if (FMasked) win::BitBlt(shapeDC, 0, 0, FWidth, FHeight, Image.Mask->Canvas()->Handle(), 0, 0, win::SRCPAINT);
  // Clear bits become white on the colour target, where the brush is painted.
  ColorScope colors(Dest, clWhite, clBlack);
  // The highlight goes first, one pixel right and down, and the shadow covers most of it, which
  // gives the engraved look.
  PaintShape(Dest, X + 1, Y + 1, FWidth, FHeight, shapeDC, clBtnHighlight);
  PaintShape(Dest, X, Y, FWidth, FHeight, shapeDC, clBtnShadow);
}

void TCustomImageList::GetBitmap(Integer Index, TBitmap* Image) {
  if (!Image || Index < 0 || Index >= Count()) return;
  Image->SetSize(FWidth, FHeight);
  Draw(Image->Canvas(), 0, 0, Index);
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
  if (!Value) return;
  // A link follows one list at a time: registering it here takes it off its former list, and
  // registering it twice adds it once.
  if (Value->Sender() && Value->Sender() != this) Value->Sender()->UnRegisterChanges(Value);
  Value->SetSender(this);
  if (std::find(FClients.begin(), FClients.end(), Value) == FClients.end()) FClients.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
  auto it = std::find(FClients.begin(), FClients.end(), Value);
  if (it == FClients.end()) return;
  FClients.erase(it);
  Value->SetSender(nullptr);
}

void TCustomImageList::Change() {
  if (OnChange) OnChange(this);
  // A link's handler may unregister links: walk a copy and skip the ones gone meanwhile.
  std::vector<TChangeLink*> clients = FClients;
  // The search compares pointers only, so a link destroyed by an earlier handler is skipped
  // without being touched. Links added meanwhile are not called in this round.
  for (TChangeLink* link : clients)
    if (std::find(FClients.begin(), FClients.end(), link) != FClients.end()) link->Change();
}

void TImageList::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("BkColor", &TImageList::BkColor, &TImageList::SetBkColor).OfType(TColorTypeInfo()).Default(clNone);
  B.Property("Height", &TImageList::Height, &TImageList::SetHeight).Default(16);
  B.Property("Masked", &TImageList::Masked, &TImageList::SetMasked).Default(true);
  B.Property("Width", &TImageList::Width, &TImageList::SetWidth).Default(16);
  B.Property("OnChange", &TImageList::OnChange);
}

}  // namespace vcl
