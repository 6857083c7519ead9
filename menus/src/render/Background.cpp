// Painting a submenu's own background into an entry.
#include <XEVMenuItem.h>
#include <XEVMenuRender.h>
#include <XEVSubMenu.h>
#include <win/WinGdi.h>

#include <algorithm>
#include <utility>

#include "render/ItemPaint.h"

namespace {

// Copies Bitmap opaque or with its transparent colour left out.
void PlaceBitmap(vcl::TCanvas* Canvas, vcl::TBitmap* Bitmap, int X, int Y, vcl::TColor TransparentColor) {
  if (TransparentColor == vcl::clNone)
    win::BitBlt(Canvas->Handle(), X, Y, Bitmap->Width(), Bitmap->Height(), Bitmap->Canvas()->Handle(), 0, 0,
                win::SRCCOPY);
  else
    DrawTransparentBitmap(Canvas, Bitmap, X, Y, TransparentColor);
}

// The tiles 0 .. Last of Size pixels along one axis that meet From .. To (To excluded), as the
// first and the last index; the last is below the first when none does.
std::pair<int, int> TilesMeeting(int Size, int Last, int From, int To) {
  const int first = From > 0 ? From / Size : 0;
  const int last = To > 0 ? std::min(Last, (To - 1) / Size) : -1;
  return {first, last};
}

// The background is laid out over the whole submenu, in the popup window's coordinates, as the
// size the measured entries add up to (SubSize); every entry paints its own part of it, so the tiles and
// the centred bitmap line up across the entries.
void FillBackground(const vcl::TPoint& SubSize, const TXEVSubMenu* Submenu, vcl::TCanvas* Canvas,
                    const vcl::TPoint& TopLeft, const vcl::TPoint& BottomRight) {
  Canvas->Brush()->SetColor(Submenu->Color());
  // The colour also covers the parts of the entry that the estimate falls short of: the menu
  // window's entries start inside its frame, so the last entry reaches below the summed heights.
  Canvas->FillRect(vcl::Rect(0, 0, std::max<int>(SubSize.x, BottomRight.x), std::max<int>(SubSize.y, BottomRight.y)));

  vcl::TBitmap* bitmap = Submenu->Background();
  const int w = bitmap->Width();
  const int h = bitmap->Height();
  if (w <= 0 || h <= 0) return;
  const vcl::TColor transparent = Submenu->TransparentColor();
  if (Submenu->BackgroundType() == btTiled) {
    // Only the tiles that meet the text area are drawn; each entry walks its own few.
    const auto [firstColumn, lastColumn] = TilesMeeting(w, SubSize.x / w, TopLeft.x, BottomRight.x);
    const auto [firstRow, lastRow] = TilesMeeting(h, SubSize.y / h, TopLeft.y, BottomRight.y);
    for (int column = firstColumn; column <= lastColumn; ++column)
      for (int row = firstRow; row <= lastRow; ++row) PlaceBitmap(Canvas, bitmap, w * column, h * row, transparent);
  } else {
    // The two halvings differ: for an even height and an odd bitmap height Y is one more than
    // (height - bitmap height) div 2.
    PlaceBitmap(Canvas, bitmap, (SubSize.x - w) / 2, SubSize.y / 2 - h / 2, transparent);
  }
}

}  // namespace

void TXEVMenuItem::DrawSubMenuBackground(vcl::TCanvas* Canvas, const vcl::TPoint& TopLeft,
                                         const vcl::TPoint& BottomRight) {
  if (!FParent) throw vcl::EInvalidOperation("Menu item '" + Name() + "' is not in a submenu");
  FillBackground(FParent->GetSubSize(), FParent->SubMenuDetails(), Canvas, TopLeft, BottomRight);
}

void PaintBackground(const TItemPaint& Paint, const vcl::TPoint& TopLeft, const vcl::TPoint& BottomRight) {
  FillBackground(Paint.SubSize, Paint.Submenu, Paint.Canvas, TopLeft, BottomRight);
}
