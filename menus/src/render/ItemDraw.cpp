// Painting an entry for WM_DRAWITEM: every step paints into an off-screen bitmap that is
// copied to the request's device context at the end, so the entry reaches the screen complete.
#include <win/WinGdi.h>
#include <win/WinMenu.h>
#include <win/WinUser.h>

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
  const int edge = ShowsSideBarBeside(Paint.Item, Paint.Submenu) ? r.left + DrawnBarWidth(Paint.Submenu) : r.left - 1;
  const int imageRight = Paint.Item->ImageInMenuNoRoot() ? edge + Paint.Menu->Images()->Width() + 4 : edge;
  Paint.I = vcl::TRect(edge, r.top, imageRight, r.bottom);
  Paint.T = vcl::TRect(imageRight, r.top, r.right, r.bottom);
  // The state bits of the request choose the image.
  if (Paint.HasImage) Paint.ImageIndex = Paint.Item->StateImageIndex(Paint.Disabled, Paint.Checked);
}

// The font of the state and the fill behind the entry's image and text. With the submenu's own
// look the background painted before stays wherever nothing is filled.
void FillHighlight(const TItemPaint& Paint) {
  vcl::TCanvas* canvas = Paint.Canvas;
  const bool ownLook = Paint.Submenu->Enabled();
  if (Paint.Selected) {
    canvas->SetFont(Paint.Menu->SelectedFont());
    if (Paint.Menu->SelectedColor() != vcl::clNone) {
      canvas->Brush()->SetColor(Paint.Menu->SelectedColor());
      canvas->FillRect(Paint.T);
      // An image keeps its background and gets a frame instead.
      if (Paint.Menu->FullSelect() && (!Paint.HasImage || Paint.Disabled)) canvas->FillRect(Paint.I);
      return;
    }
  } else {
    canvas->SetFont(Paint.Menu->MenuFont());
  }
  canvas->Brush()->SetColor(ownLook ? Paint.Submenu->Color() : vcl::clMenu);
  if (!ownLook) canvas->FillRect(vcl::Rect(Paint.I.left, Paint.I.top, Paint.T.right, Paint.I.bottom));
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

void PaintSteps(TItemPaint& Paint) {
  vcl::TCanvas* canvas = Paint.Canvas;
  canvas->Brush()->SetColor(vcl::clMenu);
  canvas->FillRect(Paint.R);
  LayOut(Paint);
  // The points bound the text area, which on a menu bar is the whole entry.
  if (Paint.Submenu->Enabled())
    PaintBackground(Paint, vcl::TPoint(Paint.T.left, Paint.R.top), vcl::TPoint(Paint.R.right, Paint.R.bottom));
  FillHighlight(Paint);
  if (Paint.Item->Divider()) PaintDivider(Paint);
  if (!Paint.Item->Divider() || Paint.HasImage) PaintContent(Paint);
  if (Paint.Selected && Paint.Menu->SelectType() != selNormal) PaintSelectionFrame(Paint);
  // The bar comes last and covers whatever the steps before left in its slice.
  if (Paint.Popup) PaintSideBar(Paint);
}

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
  // Every shape is painted at the coordinates it has on the request's context, so that the
  // background and the bar, laid out over the whole submenu, line up across the entries. The
  // bitmap holds only the part of R that the context shows (an entry far wider than its menu
  // window, for a huge caption, is mostly out of sight), its origin moved to that part's top
  // left: what falls outside is clipped instead of being painted and thrown away.
  win::RECT shown{};
  if (win::GetClipBox(request->hDC, &shown) == win::ERROR) shown = paint.R;
  vcl::TRect r;
  if (!win::IntersectRect(&r, &paint.R, &shown)) return;
  vcl::TBitmap item;
  const win::HBITMAP handle = win::CreateCompatibleBitmap(request->hDC, r.Width(), r.Height());
  if (!handle) vcl::OutOfResources();
  item.SetHandle(handle);
  paint.Canvas = item.Canvas();
  win::SetViewportOrgEx(paint.Canvas->Handle(), -r.left, -r.top, nullptr);
  const auto copyToTarget = [&] {
    win::BitBlt(request->hDC, r.left, r.top, r.Width(), r.Height(), paint.Canvas->Handle(), r.left, r.top,
                win::SRCCOPY);
  };
  // What was painted before an error still reaches the screen.
  try {
    PaintSteps(paint);
  } catch (...) {
    copyToTarget();
    throw;
  }
  copyToTarget();
}
