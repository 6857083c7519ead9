// Painting an entry for WM_DRAWITEM: every step paints into an off-screen bitmap that is
// copied to the request's device context at the end, so the entry reaches the screen complete.
#include <win/WinGdi.h>
#include <win/WinMenu.h>
#include <win/WinUser.h>

#include <algorithm>
#include <exception>
#include <optional>

#include "item/MenuError.h"
#include "render/ItemPaint.h"
#include "render/SideBarSettings.h"

namespace {

// The bar's slice lies at the entry's left edge, the image column right after it and the text
// area after that. Without a bar the image column starts one pixel left of the entry.
void LayOut(TItemPaint& Paint) {
  const vcl::TRect& r = Paint.R;
  if (!Paint.Popup) {
    Paint.I = Paint.T = r;
    return;
  }
  const int edge = Paint.Bar ? r.left + DrawnBarWidth(Paint.Submenu) : r.left - 1;
  const int imageRight = Paint.Item->ImageInMenuNoRoot() ? edge + Paint.Menu->Images()->Width() + 4 : edge;
  Paint.I = vcl::TRect(edge, r.top, imageRight, r.bottom);
  Paint.T = vcl::TRect(imageRight, r.top, r.right, r.bottom);
  // The state bits of the request choose the image.
  if (Paint.HasImage) Paint.ImageIndex = Paint.Item->StateImageIndex(Paint.Disabled, Paint.Checked);
}

// Where the selection colour's fill starts, when the entry gets one: it runs from there to the
// entry's right edge over the entry's height (the text area, with the image column before it
// when that shows no image).
std::optional<int> SelectionFillLeft(const TItemPaint& Paint) {
  if (!Paint.Selected || Paint.Menu->SelectedColor() == vcl::clNone) return std::nullopt;
  // An image keeps its background and gets a frame instead.
  return Paint.Menu->FullSelect() && (!Paint.HasImage || Paint.Disabled) ? Paint.I.left : Paint.T.left;
}

// The font of the state and the selection fill. Without the submenu's own look the menu
// colour filled before stays behind the entry, with it the background painted before.
void FillHighlight(const TItemPaint& Paint, std::optional<int> SelectionLeft) {
  vcl::TCanvas* canvas = Paint.Canvas;
  if (Paint.Selected) {
    canvas->SetFont(Paint.Menu->SelectedFont());
    if (SelectionLeft) {
      canvas->Brush()->SetColor(Paint.Menu->SelectedColor());
      canvas->FillRect(vcl::Rect(*SelectionLeft, Paint.T.top, Paint.T.right, Paint.T.bottom));
      return;
    }
  } else {
    canvas->SetFont(Paint.Menu->MenuFont());
  }
  canvas->Brush()->SetColor(Paint.Submenu->Enabled() ? Paint.Submenu->Color() : vcl::clMenu);
}

void PaintSelectionFrame(const TItemPaint& Paint) {
  const bool raised = Paint.Menu->SelectType() == selRaised;
  const vcl::TColor first = raised ? vcl::clBtnHighlight : vcl::clBtnShadow;
  const vcl::TColor second = raised ? vcl::clBtnShadow : vcl::clBtnHighlight;
  vcl::TRect t = Paint.T;
  // Without an image shown the frame takes in the image column as well.
  if (Paint.Menu->FullSelect() && (!Paint.HasImage || Paint.ImageIndex < 0 || Paint.Disabled)) t.left = Paint.I.left;
  vcl::TCanvas* canvas = Paint.Canvas;
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetColor(first);
  canvas->MoveTo(t.right - 1, t.top);
  canvas->LineTo(t.left, t.top);
  canvas->LineTo(t.left, t.bottom - 1);
  canvas->Pen()->SetColor(second);
  canvas->LineTo(t.right - 1, t.bottom - 1);
  canvas->LineTo(t.right - 1, t.top);
}

// Keeps the item canvas's painting inside Area.
void PaintOnly(win::HDC DC, const vcl::TRect& Area) {
  win::SelectClipRgn(DC, nullptr);
  win::IntersectClipRect(DC, Area.left, Area.top, Area.right, Area.bottom);
}

// The steps paint in order, each over what the one before left, and the bar's slice covers
// whatever they leave in it. Each pixel is filled once: a fill skips what a later fill covers.
// The slice is therefore painted first and the other steps are kept out of it; should the bar
// fail to render, the steps paint the whole entry and its error comes after them. Shown is
// the part of the entry that the item bitmap holds.
void PaintSteps(TItemPaint& Paint, const vcl::TRect& Shown) {
  vcl::TCanvas* canvas = Paint.Canvas;
  LayOut(Paint);
  vcl::TRect open = Shown;
  std::exception_ptr barError;
  // The slice covers the entry's rows from the window's top down: all of them unless the
  // entry begins above it, and then it is painted last, as the cover it is.
  const bool barFirst = Paint.Bar && Shown.top >= 0;
  if (barFirst) {
    try {
      open.left = std::max<int>(open.left, Paint.R.left + PaintSideBar(Paint));
    } catch (...) {
      barError = std::current_exception();
    }
  }
  const std::optional<int> selectionLeft = SelectionFillLeft(Paint);
  vcl::TRect beforeSelection = open;
  if (selectionLeft) beforeSelection.right = std::min<int>(open.right, *selectionLeft);
  PaintOnly(Paint.DC, beforeSelection);
  // The submenu's own colour is laid from the window's origin on and covers the menu colour
  // there.
  const bool ownLook = Paint.Submenu->Enabled();
  if (!ownLook || Shown.left < 0 || Shown.top < 0) {
    canvas->Brush()->SetColor(vcl::clMenu);
    canvas->FillRect(Paint.R);
  }
  // The points bound the text area, which on a menu bar is the whole entry.
  if (ownLook)
    PaintBackground(Paint, vcl::TPoint(Paint.T.left, Paint.R.top), vcl::TPoint(Paint.R.right, Paint.R.bottom));
  // Without a selection fill the steps before it were kept to the same area already.
  if (selectionLeft) PaintOnly(Paint.DC, open);
  FillHighlight(Paint, selectionLeft);
  if (Paint.Item->Divider()) PaintDivider(Paint);
  if (!Paint.Item->Divider() || Paint.HasImage) PaintContent(Paint);
  if (Paint.Selected && Paint.Menu->SelectType() != selNormal) PaintSelectionFrame(Paint);
  if (barError) std::rethrow_exception(barError);
  if (Paint.Bar && !barFirst) {
    win::SelectClipRgn(Paint.DC, nullptr);
    PaintSideBar(Paint);
  }
}

// The item bitmap: compatible with the request's context, as large as the part of the entry
// that the context shows, its origin moved to that part's top left, in a memory context of its
// own with the item canvas on it; all of it is freed on every way out.
class TItemBitmap {
 public:
  TItemBitmap(win::HDC Target, const vcl::TRect& Part)
      : FBitmap(win::CreateCompatibleBitmap(Target, Part.Width(), Part.Height())),
        FDC(win::CreateCompatibleDC(nullptr)) {
    if (!FBitmap || !FDC) {
      Free();
      vcl::OutOfResources();
    }
    FOldBitmap = win::SelectObject(FDC, FBitmap);
    win::SetViewportOrgEx(FDC, -Part.left, -Part.top, nullptr);
    FCanvas.SetHandle(FDC);
  }
  ~TItemBitmap() {
    // The canvas's tools leave the context before the context goes, and the bitmap after it.
    FCanvas.SetHandle(nullptr);
    Free();
  }
  TItemBitmap(const TItemBitmap&) = delete;
  TItemBitmap& operator=(const TItemBitmap&) = delete;

  vcl::TCanvas& Canvas() { return FCanvas; }
  win::HDC DC() const { return FDC; }

 private:
  void Free() {
    if (FDC) {
      if (FOldBitmap) win::SelectObject(FDC, FOldBitmap);
      win::DeleteDC(FDC);
    }
    if (FBitmap) win::DeleteObject(FBitmap);
  }

  win::HBITMAP FBitmap;
  win::HDC FDC;
  win::HGDIOBJ FOldBitmap = nullptr;
  vcl::TCanvas FCanvas;
};

}  // namespace

void TXEVMenuItem::DrawMenuItem(vcl::TWMDrawItem& Message) {
  const win::DRAWITEMSTRUCT* request = Message.DrawItemStruct();
  if (!request) throw vcl::EInvalidOperation("WM_DRAWITEM without a DRAWITEMSTRUCT");
  TItemPaint paint;
  paint.Menu = GetXEVMenu();
  if (!paint.Menu) RaiseNotInMenu(Name());
  paint.Item = this;
  paint.Submenu = FParent->SubMenuDetails();
  paint.R = request->rcItem;
  paint.Popup = !ValidateType();
  paint.Selected = request->itemState & win::ODS_SELECTED;
  paint.Disabled = request->itemState & win::ODS_DISABLED;
  paint.Checked = request->itemState & win::ODS_CHECKED;
  paint.HasImage = HasImage();
  paint.Bar = paint.Popup && ShowsSideBarBeside(this, paint.Submenu);
  if (paint.Bar || paint.Submenu->Enabled()) paint.SubSize = FParent->GetSubSize();
  // Every shape is painted at the coordinates it has on the request's context, so that the
  // background and the bar, laid out over the whole submenu, line up across the entries. The
  // bitmap holds only the part of R that the context shows (an entry far wider than its menu
  // window, for a huge caption, is mostly out of sight), its origin moved to that part's top
  // left: what falls outside is clipped instead of being painted and thrown away.
  win::RECT shown{};
  if (win::GetClipBox(request->hDC, &shown) == win::ERROR) shown = paint.R;
  vcl::TRect r;
  if (!win::IntersectRect(&r, &paint.R, &shown)) return;
  TItemBitmap item(request->hDC, r);
  paint.Canvas = &item.Canvas();
  paint.DC = item.DC();
  const auto copyToTarget = [&] {
    win::BitBlt(request->hDC, r.left, r.top, r.Width(), r.Height(), item.DC(), r.left, r.top, win::SRCCOPY);
  };
  // What was painted before an error still reaches the screen.
  try {
    PaintSteps(paint, r);
  } catch (...) {
    copyToTarget();
    throw;
  }
  copyToTarget();
}
