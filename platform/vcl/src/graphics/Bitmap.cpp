/*
 * Holds a picture as a GDI bitmap handle that TBitmap owns, and lends it to a memory context when
 * its canvas is drawn on. A GDI bitmap can be selected into only one context at a time, so methods
 * that need the handle for themselves call FreeContext first, and the canvas makes a new context
 * at its next use. Operations that change size, depth or content build a new bitmap and pass it to
 * Replace, which deletes the old one, stores the new fields and reports the change.
 */
#include <vcl/Graphics.h>
#include <win/WinGdi.h>

#include <algorithm>

#include "BitmapCanvas.h"
#include "Raster.h"
#include "ScratchDC.h"

namespace vcl {

using graphics::ScratchDC;

namespace {

win::HBITMAP NewBitmap(Integer Width, Integer Height, bool Monochrome) {
  win::HBITMAP bitmap = win::CreateBitmap(Width, Height, 1, Monochrome ? 1 : 32, nullptr);
  if (!bitmap) OutOfResources();
  return bitmap;
}

}  // namespace

// Called by the canvas when it has to draw without a context. A bitmap with no handle still gets a
// context, but nothing is selected and FOldBitmap stays null.
void TBitmapCanvas::CreateHandle() {
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  if (!dc) OutOfResources();
  if (win::HBITMAP bitmap = FBitmap->FHandle) FOldBitmap = win::SelectObject(dc, bitmap);
  SetHandle(dc);
}

// ReleaseContext first puts the original font, brush and pen back and forgets the handle. The
// original bitmap goes back next, so that FHandle is free to be selected elsewhere or deleted.
// Without a context there is nothing to do, so repeated calls do no harm.
void TBitmapCanvas::FreeContext() {
  win::HDC dc = ReleaseContext();
  if (!dc) return;
  if (FOldBitmap) win::SelectObject(dc, FOldBitmap);
  FOldBitmap = nullptr;
  win::DeleteDC(dc);
}

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
  FreeContext();
  if (FHandle) win::DeleteObject(FHandle);
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TBitmapCanvas>(this);
    FCanvas->OnChange = TNotifyEvent(this, &TBitmap::CanvasChanged);
  }
  return FCanvas.get();
}

void TBitmap::CanvasChanged(TObject*) { Changed(); }

void TBitmap::FreeContext() {
  if (FCanvas) FCanvas->FreeContext();
}

// Takes ownership of Handle. The context goes first because Windows does not delete a bitmap that
// is still selected, and the comparison keeps a handle that is assigned to itself from being
// deleted.
void TBitmap::Replace(win::HBITMAP Handle, Integer AWidth, Integer AHeight, bool AMonochrome) {
  FreeContext();
  if (FHandle && FHandle != Handle) win::DeleteObject(FHandle);
  FHandle = Handle;
  FWidth = AWidth;
  FHeight = AHeight;
  FMonochrome = AMonochrome;
  Changed();
}

// Keeps the picture at the top left and paints new area in the canvas's brush colour, or white
// without a canvas. Going from 10 x 10 to 20 x 5 copies 10 x 5 pixels and leaves the right half in
// the brush colour. If either side is zero the handle is dropped, but both numbers are kept.
void TBitmap::SetSize(Integer AWidth, Integer AHeight) {
  if (AWidth == FWidth && AHeight == FHeight) return;
  graphics::CheckRasterSize(AWidth, AHeight);
  if (AWidth == 0 || AHeight == 0) return Replace(nullptr, AWidth, AHeight, FMonochrome);
  FreeContext();
  win::HBITMAP bitmap = NewBitmap(AWidth, AHeight, FMonochrome);
  {
    ScratchDC dc(bitmap);
    win::HBRUSH brush = win::CreateSolidBrush(ColorToRGB(FCanvas ? FCanvas->Brush()->Color() : clWhite));
    win::HGDIOBJ old = win::SelectObject(dc, brush);
    win::PatBlt(dc, 0, 0, AWidth, AHeight, win::PATCOPY);
    // The brush has to leave the context before it can be deleted.
    win::SelectObject(dc, old);
    win::DeleteObject(brush);
    if (FHandle) {
      ScratchDC source(FHandle);
      win::BitBlt(dc, 0, 0, std::min(AWidth, FWidth), std::min(AHeight, FHeight), source, 0, 0, win::SRCCOPY);
    }
  }
  Replace(bitmap, AWidth, AHeight, FMonochrome);
}

// The bitmap still owns the handle it returns. The canvas's context is released so that the caller
// can select the handle into a context of its own.
win::HBITMAP TBitmap::Handle() {
  FreeContext();
  return FHandle;
}

// Takes over the caller's handle and reads size and depth from it; one bit per pixel makes the
// picture monochrome. A handle that GetObject cannot describe raises before anything is changed.
void TBitmap::SetHandle(win::HBITMAP Value) {
  if (!Value) return Replace(nullptr, 0, 0, FMonochrome);
  win::BITMAP info{};
  if (win::GetObjectA(Value, sizeof info, &info) != sizeof info) throw EInvalidGraphic("Invalid bitmap handle");
  Replace(Value, info.bmWidth, info.bmHeight, info.bmBitsPixel == 1);
}

win::HBITMAP TBitmap::ReleaseHandle() {
  FreeContext();
  win::HBITMAP handle = FHandle;
  // Cleared before Replace, which would otherwise delete the handle that now belongs to the
  // caller.
  FHandle = nullptr;
  Replace(nullptr, 0, 0, FMonochrome);
  return handle;
}

void TBitmap::SetMonochrome(bool Value) {
  if (FMonochrome == Value) return;
  if (!FHandle) {
    FMonochrome = Value;
    return Changed();
  }
  // The conversion's background colour: a colour source's pixels of this colour become white.
  TColor background = ColorToRGB(Canvas()->Brush()->Color());
  FreeContext();
  win::HBITMAP bitmap = NewBitmap(FWidth, FHeight, Value);
  {
    ScratchDC dest(bitmap);
    ScratchDC source(FHandle);
    win::SetBkColor(source, background);
    win::SetTextColor(dest, clBlack);
    // In the other direction, from monochrome to colour, the destination's colours decide: clear
    // bits become black and set bits white.
    win::SetBkColor(dest, clWhite);
    win::BitBlt(dest, 0, 0, FWidth, FHeight, source, 0, 0, win::SRCCOPY);
  }
  Replace(bitmap, FWidth, FHeight, Value);
}

// Makes a separate copy of the pixels. The copy is finished before any field of this bitmap
// changes, so a failure to create it leaves the old picture in place. A null source empties the
// bitmap.
void TBitmap::Assign(TPersistent* Source) {
  if (Source == this) return;
  if (!Source) return Replace(nullptr, 0, 0, false);
  auto* bitmap = dynamic_cast<TBitmap*>(Source);
  if (!bitmap) return inherited::Assign(Source);
  win::HBITMAP copy = nullptr;
  if (bitmap->FHandle) {
    copy = NewBitmap(bitmap->FWidth, bitmap->FHeight, bitmap->FMonochrome);
    ScratchDC dest(copy);
    // Copy through the source's own context when it has one, so that the source keeps it.
    if (win::HDC held = bitmap->FCanvas ? bitmap->FCanvas->CurrentHandle() : nullptr) {
      win::BitBlt(dest, 0, 0, bitmap->FWidth, bitmap->FHeight, held, 0, 0, win::SRCCOPY);
    } else {
      ScratchDC source(bitmap->FHandle);
      win::BitBlt(dest, 0, 0, bitmap->FWidth, bitmap->FHeight, source, 0, 0, win::SRCCOPY);
    }
  }
  FTransparentColor = bitmap->FTransparentColor;
  FTransparentMode = bitmap->FTransparentMode;
  SetTransparent(bitmap->Transparent());
  Replace(copy, bitmap->FWidth, bitmap->FHeight, bitmap->FMonochrome);
}

TColor TBitmap::TransparentColor() {
  if (FTransparentMode == tmFixed) return FTransparentColor;
  if (Empty()) return clDefault;
  // In automatic mode the bottom left pixel gives the colour, so drawing over that pixel changes
  // what is transparent.
  return Canvas()->Pixels(0, FHeight - 1);
}

// Setting a colour also fixes the mode, and clDefault returns to the automatic choice.
void TBitmap::SetTransparentColor(TColor Value) {
  if (FTransparentMode == tmFixed && FTransparentColor == Value) return;
  FTransparentColor = Value;
  FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
  if (FTransparentMode == Value) return;
  FTransparentMode = Value;
  Changed();
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
  TRect whole(0, 0, FWidth, FHeight);
  if (!Transparent()) return ACanvas->CopyRect(Rect, Canvas(), whole);
  if (Rect.Width() != FWidth || Rect.Height() != FHeight) {
    // Stretch first, then leave out the transparent colour at the final size.
    TBitmap stretched;
    stretched.SetMonochrome(FMonochrome);
    stretched.SetSize(Rect.Width(), Rect.Height());
    stretched.Canvas()->CopyRect(TRect(0, 0, Rect.Width(), Rect.Height()), Canvas(), whole);
    stretched.SetTransparentColor(TransparentColor());
    stretched.SetTransparent(true);
    // The copy now has exactly the size of Rect, so the nested call does not stretch again.
    return stretched.Draw(ACanvas, Rect);
  }
  // The mask is set where the picture has the transparent colour: D ^ S, then cleared where the
  // mask is not set, then ^ S again leaves D under the mask and S elsewhere.
  TColor key = ColorToRGB(TransparentColor());
  TBitmap mask;
  mask.SetMonochrome(true);
  mask.SetSize(FWidth, FHeight);
  win::HDC source = Canvas()->Handle();
  // In a colour to monochrome copy, pixels equal to the source's background colour become set bits
  // and the others clear bits. That turns the key colour into the mask.
  win::COLORREF oldSourceBk = win::SetBkColor(source, key);
  win::BitBlt(mask.Canvas()->Handle(), 0, 0, FWidth, FHeight, source, 0, 0, win::SRCCOPY);
  // The canvas still counts its brush as selected and would not set the background colour again by
  // itself, so the old one is put back here.
  win::SetBkColor(source, oldSourceBk);
  ACanvas->Changing();
  win::HDC dest = ACanvas->Handle();
  win::COLORREF oldText = win::SetTextColor(dest, clBlack);
  // With black text and a white background the mask's clear bits act as 0 and its set bits as all
  // ones.
  win::COLORREF oldBk = win::SetBkColor(dest, clWhite);
  // For one channel with D = 0x0F and S = 0x33, the first step gives 0x3C. Under the mask it stays
  // 0x3C, and the last step gives 0x0F, the old D. Elsewhere the mask makes it 0, and the last
  // step gives 0x33, the picture.
  win::BitBlt(dest, Rect.left, Rect.top, FWidth, FHeight, source, 0, 0, win::SRCINVERT);
  win::BitBlt(dest, Rect.left, Rect.top, FWidth, FHeight, mask.Canvas()->Handle(), 0, 0, win::SRCAND);
  win::BitBlt(dest, Rect.left, Rect.top, FWidth, FHeight, source, 0, 0, win::SRCINVERT);
  win::SetTextColor(dest, oldText);
  win::SetBkColor(dest, oldBk);
  ACanvas->Changed();
}

}  // namespace vcl
