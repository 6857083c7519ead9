// Painting an entry's image, bitmap, caption and shortcut.
#include <XEVMenuRender.h>
#include <vcl/ImgList.h>
#include <vcl/ShortCuts.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <memory>

#include "render/ItemPaint.h"

namespace {

// A disabled entry without an image of its own shows its image embossed: the embossed picture
// is made on a white bitmap whose bottom-left colour is then left out.
void DrawEmbossedImage(vcl::TCanvas* Canvas, vcl::TImageList* Images, int Index, int X, int Y) {
  auto image = std::make_unique<vcl::TBitmap>();
  Images->GetBitmap(Index, image.get());
  DrawDisabledBitmap(image->Canvas(), 0, 0, image.get());
  const vcl::TColor transparent = image->Canvas()->Pixels(0, image->Height() - 1);
  DrawTransparentBitmap(Canvas, image.get(), X, Y, transparent);
}

void RaisedImageFrame(vcl::TCanvas* Canvas, int X, int Y, int Width, int Height) {
  Canvas->Pen()->SetWidth(1);
  Canvas->Pen()->SetColor(vcl::clBtnHighlight);
  Canvas->MoveTo(X + Width + 1, Y - 1);
  Canvas->LineTo(X - 2, Y - 1);
  Canvas->LineTo(X - 2, Y + Height + 1);
  Canvas->Pen()->SetColor(vcl::clBtnShadow);
  Canvas->LineTo(X + Width + 1, Y + Height + 1);
  Canvas->LineTo(X + Width + 1, Y - 1);
}

void PaintImage(const TItemPaint& Paint) {
  vcl::TImageList* images = Paint.Menu->Images();
  if (Paint.ImageIndex < 0 || Paint.ImageIndex >= images->Count()) return;
  const vcl::TRect& column = Paint.I;
  const int x = column.left + (column.Width() - images->Width()) / 2;
  const int y = column.top + column.Height() / 2 - images->Height() / 2;
  if (Paint.Disabled && Paint.Item->DisabledImageIndex() == -1)
    DrawEmbossedImage(Paint.Canvas, images, Paint.ImageIndex, x, y);
  else
    images->Draw(Paint.Canvas, x, y, Paint.ImageIndex, true);
  if (Paint.Selected && !Paint.Disabled) RaisedImageFrame(Paint.Canvas, x, y, images->Width(), images->Height());
}

void DrawText(vcl::TCanvas* Canvas, const vcl::String& Text, int X, int Y, win::UINT State) {
  win::DrawStateA(Canvas->Handle(), nullptr, nullptr, reinterpret_cast<win::LPARAM>(Text.c_str()), 0, X, Y, 0, 0,
                  win::DST_PREFIXTEXT | State);
}

void PaintBitmap(const TItemPaint& Paint, win::UINT State) {
  const TXEVBitmapItem* bitmapItem = Paint.Item->AsBitmapItem();
  vcl::TBitmap* bitmap = bitmapItem->Bitmap();
  // A disabled bitmap entry is embossed by the system, without transparency.
  if (!Paint.Disabled && bitmapItem->TransparentColor() != vcl::clNone)
    DrawTransparentBitmap(Paint.Canvas, bitmap, Paint.T.left, Paint.T.top, bitmapItem->TransparentColor());
  else
    win::DrawStateA(Paint.Canvas->Handle(), nullptr, nullptr, reinterpret_cast<win::LPARAM>(bitmap->Handle()), 0,
                    Paint.T.left, Paint.T.top, 0, 0, win::DST_BITMAP | State);
}

}  // namespace

void PaintContent(const TItemPaint& Paint) {
  PaintImage(Paint);
  vcl::TCanvas* canvas = Paint.Canvas;
  if (Paint.Disabled) canvas->Font()->SetColor(vcl::clBtnShadow);
  win::SetBkMode(canvas->Handle(), win::TRANSPARENT);
  // The menu bar shows its entries in the system's menu text colour, not in MenuFont's.
  if (!Paint.Popup && !Paint.Selected && !Paint.Disabled) canvas->Font()->SetColor(vcl::clMenuText);
  // A disabled entry that is selected (only system commands are) is drawn flat in the shadow
  // colour.
  const win::UINT state = Paint.Disabled && !Paint.Selected ? win::DSS_DISABLED : win::DSS_NORMAL;
  // A divider with an image gets its image only.
  if (Paint.Item->Divider()) return;

  const vcl::TRect& text = Paint.T;
  const bool bitmapEntry = Paint.Item->IsBitmapEntry();
  if (bitmapEntry) PaintBitmap(Paint, state);
  const int y = text.top + text.Height() / 2 - canvas->TextHeight("W") / 2;
  if (!bitmapEntry || Paint.Item->AsBitmapItem()->CaptionOnTop()) {
    const vcl::String& caption = Paint.Item->Caption();
    const int x = Paint.Popup ? text.left + 2 : text.left + (text.Width() - canvas->TextWidth(caption)) / 2;
    DrawText(canvas, caption, x, y, state);
  }
  if (Paint.Popup && Paint.Item->ShortCut() != 0) {
    // The shortcut ends the width of a tab and a "W" before the entry's right edge.
    const vcl::String shortCut = vcl::ShortCutToText(Paint.Item->ShortCut());
    DrawText(canvas, shortCut, text.right - canvas->TextWidth(shortCut + "\tW"), y, state);
  }
}
