// The side bar of a submenu: rendered once into the shared BarBitmap, copied slice by slice
// into the entries.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <XEVMenuUnit.h>
#include <XEVSubMenu.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>

#include <algorithm>
#include <cstring>

#include "item/MenuError.h"
#include "render/CanvasState.h"
#include "render/ItemPaint.h"
#include "render/SideBarSettings.h"

namespace {

win::HFONT CreateBarFont(win::LOGFONTA& Font, const char* FaceName) {
  std::memset(Font.lfFaceName, 0, sizeof Font.lfFaceName);
  // A longer name is cut to what LOGFONT holds.
  std::strncpy(Font.lfFaceName, FaceName, win::LF_FACESIZE - 1);
  const win::HFONT font = win::CreateFontIndirectA(&Font);
  if (!font) vcl::OutOfResources();
  return font;
}

// The caption runs bottom to top along the bar's left edge, bold, from 2 pixels above the
// bottom of the submenu; a face that cannot be rotated smoothly (not TrueType) gives way to
// Arial at the same size.
void DrawBarCaption(const TXEVSubMenu* Submenu, win::BYTE Charset, win::HDC DC, int Height) {
  vcl::TCanvas* canvas = BarBitmap->Canvas();
  win::LOGFONTA log{};
  log.lfHeight = -win::MulDiv(Submenu->BarFontSize(), win::GetDeviceCaps(DC, win::LOGPIXELSY), 72);
  log.lfEscapement = 900;
  log.lfOrientation = 900;
  log.lfWeight = win::FW_BOLD;
  log.lfCharSet = Charset;
  canvas->Font()->SetHandle(CreateBarFont(log, Submenu->BarFontname().c_str()));
  win::TEXTMETRICA metrics{};
  win::GetTextMetricsA(canvas->Handle(), &metrics);
  if (!(metrics.tmPitchAndFamily & win::TMPF_TRUETYPE)) {
    log.lfCharSet = Charset;
    canvas->Font()->SetHandle(CreateBarFont(log, "Arial"));
  }
  canvas->Font()->SetColor(Submenu->BarFontColor());
  win::SetBkMode(canvas->Handle(), win::TRANSPARENT);
  canvas->TextOut(0, Height - 2, Submenu->BarCaption());
}

void TileBar(vcl::TBitmap* Tile, win::HDC Bar, int Width, int Height) {
  const int w = Tile->Width();
  const int h = Tile->Height();
  win::SetBkMode(Bar, win::TRANSPARENT);
  // The last row and column run past the bar and are cut off.
  for (int row = 0; row <= Height / h; ++row)
    for (int column = 0; column <= Width / w; ++column)
      win::BitBlt(Bar, w * column, h * row, w, h, Tile->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void RenderBar(const TXEVSubMenu* Submenu, win::BYTE Charset, win::HDC DC, int Width, int Height) {
  BarBitmap->SetSize(Width, Height);
  // A submenu without measured entries has no bar to render.
  if (Height <= 0) return;
  vcl::TCanvas* canvas = BarBitmap->Canvas();
  // The bar's fill, caption font and background are set for this bar alone.
  const TCanvasState saved(canvas);
  // The background colour is what a monochrome bar bitmap's set pixels become.
  win::SetBkColor(canvas->Handle(), vcl::ColorToRGB(Submenu->BarColor()));
  vcl::TBitmap* tile = Submenu->BarBackground();
  if (tile->Width() > 0 && tile->Height() > 0) {
    TileBar(tile, canvas->Handle(), Width, Height);
  } else if (Submenu->BarAsGradient()->Active()) {
    Submenu->BarAsGradient()->Draw(canvas->Handle(), Width, Height);
  } else {
    canvas->Brush()->SetColor(Submenu->BarColor());
    canvas->FillRect(vcl::Rect(0, 0, Width, Height));
  }
  DrawBarCaption(Submenu, Charset, DC, Height);
}

[[noreturn]] void RaiseDrawingError() { throw vcl::Exception("Error drawing Menus"); }

// The slice of the bar of Parent's submenu at R, for an entry of Menu, on a submenu of the
// given height; the bar is rendered into the shared bar bitmap first unless it holds it
// already. Returns how many columns from R.left the slice covers, from row max(R.top, 0) to
// R.bottom. Every failure comes out as "Error drawing Menus".
int CopyBarSlice(TXEVMenuItem* Parent, const TXEVSubMenu* Submenu, const TXEVMenu* Menu, win::HDC DC,
                 const win::RECT& R, int Height) {
  try {
    const int width = DrawnBarWidth(Submenu);
    if (!BarBitmap) RaisePackageNotLoaded();
    // A bar of the right submenu but of another size was rendered before the entries were
    // measured anew (entries added, hidden or renamed): it is rendered again as well.
    if (BarBitmapOwner != Parent || BarBitmap->Width() != width || BarBitmap->Height() != Height) {
      // Named before rendering: should the rendering fail, the other entries copy from the
      // partly rendered bar instead of failing again.
      BarBitmapOwner = Parent;
      RenderBar(Submenu, Menu->MenuFont()->Charset(), DC, width, Height);
    }
    // Rows: the bar is laid out in the popup window's coordinates, so an entry copies the rows
    // at its own height. The entries start inside the window's frame, so the last one reaches
    // below the summed heights: there the bar's last row is repeated down to the entry's bottom.
    // Columns: the slice always starts with the bar's first column at the entry's left edge.
    // The bar bitmap is only as wide as the bar, while entries start right of the window's
    // frame or in a further column, where the same columns of the window would lie outside it.
    const int barHeight = BarBitmap->Height();
    const int columns = std::min<int>(width, BarBitmap->Width());
    if (columns <= 0 || barHeight <= 0) return 0;
    const win::HDC bar = BarBitmap->Canvas()->Handle();
    const int top = std::max<int>(R.top, 0);
    const int bottom = std::min<int>(R.bottom, barHeight);
    if (bottom > top) win::BitBlt(DC, R.left, top, columns, bottom - top, bar, 0, top, win::SRCCOPY);
    for (int y = std::max<int>(top, barHeight); y < R.bottom; ++y)
      win::BitBlt(DC, R.left, y, columns, 1, bar, 0, barHeight - 1, win::SRCCOPY);
    return columns;
  } catch (...) {
    RaiseDrawingError();
  }
}

}  // namespace

void TXEVMenuItem::DrawSideBar(win::HDC DC, const win::RECT& R) {
  if (!FParent || !ShowsSideBarBeside(this, FParent->SubMenuDetails())) return;
  const TXEVMenu* menu = GetXEVMenu();
  if (!menu) RaiseDrawingError();
  CopyBarSlice(FParent, FParent->SubMenuDetails(), menu, DC, R, FParent->GetSubSize().y);
}

int PaintSideBar(const TItemPaint& Paint) {
  if (!Paint.Bar) return 0;
  // A monochrome bar takes the target's text and background colours on its way into a colour
  // entry: those the canvas sets when it hands out its handle.
  const win::HDC dc = BarBitmap && BarBitmap->Monochrome() ? Paint.Canvas->Handle() : Paint.DC;
  return CopyBarSlice(Paint.Item->Parent(), Paint.Submenu, Paint.Menu, dc, Paint.R, Paint.SubSize.y);
}
