// The embossed rendering of a disabled image.
#include <XEVMenuRender.h>
#include <win/WinGdi.h>

#include <memory>

namespace {

// Paints Brush where Mask is set and keeps the target elsewhere: with the target's text colour
// black and background white, a set (white) mask pixel selects the pattern.
constexpr win::DWORD kPaintWhereMaskIsSet = 0x00E20746;

void PaintThroughMask(vcl::TCanvas* Canvas, vcl::TBitmap* Mask, vcl::TColor Brush, int X, int Y) {
  Canvas->Brush()->SetColor(Brush);
  // Reading Handle selects the brush, which sets the context's background colour: the colours
  // of the transfer are set after it.
  const win::HDC dc = Canvas->Handle();
  win::SetTextColor(dc, 0x000000);
  win::SetBkColor(dc, 0xFFFFFF);
  win::BitBlt(dc, X, Y, Mask->Width(), Mask->Height(), Mask->Canvas()->Handle(), 0, 0, kPaintWhereMaskIsSet);
}

}  // namespace

void DrawDisabledBitmap(vcl::TCanvas* Canvas, vcl::Integer X, vcl::Integer Y, vcl::TBitmap* Bitmap) {
  if (!Canvas || !Bitmap) throw vcl::EInvalidOperation("DrawDisabledBitmap needs a canvas and a bitmap");
  // The monochrome conversion sets the pixels of the brush colour: black ones form the shape.
  auto mask = std::make_unique<vcl::TBitmap>();
  mask->Assign(Bitmap);
  mask->Canvas()->Brush()->SetColor(vcl::clBlack);
  mask->SetMonochrome(true);
  Canvas->FillRect(vcl::Rect(0, 0, mask->Width(), mask->Height()));
  PaintThroughMask(Canvas, mask.get(), vcl::clBtnHighlight, X + 1, Y + 1);
  PaintThroughMask(Canvas, mask.get(), vcl::clBtnShadow, X, Y);
}
