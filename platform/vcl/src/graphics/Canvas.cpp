/*
 * Draws on a device context that is made or supplied late, and keeps the canvas's font, brush and
 * pen selected in it only as needed. Drawing methods call RequiredState, which gets a context from
 * CreateHandle if there is none and selects the tools whose bits are missing in FState. A changed
 * tool is taken out by ToolChanged and selected again at the next drawing. Methods that alter
 * pixels call Changing before and Changed after, through which an owner such as TBitmap learns of
 * the drawing.
 */
#include <vcl/Graphics.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

namespace vcl {

TCanvas::TCanvas() {
  TNotifyEvent changed(this, &TCanvas::ToolChanged);
  FFont.OnChange = changed;
  FBrush.OnChange = changed;
  FPen.OnChange = changed;
}

// The tools must be out of the context before they are freed with the canvas.
TCanvas::~TCanvas() { ReleaseContext(); }

// The caller may draw with the handle directly, so all three tools are selected first.
win::HDC TCanvas::Handle() {
  RequiredState(kAllValid);
  return FHandle;
}

// The previous context gets its original tools back but is not deleted here.
void TCanvas::SetHandle(win::HDC Value) {
  if (FHandle == Value) return;
  ReleaseContext();
  FHandle = Value;
}

// Leaves FHandle null, so a canvas that neither overrides this nor is given a handle raises in
// RequiredState.
void TCanvas::CreateHandle() {}

// Hands the context back in the state it was found in, as far as the tools go, and forgets it.
// Deleting it is left to the caller. Null means there was no context.
win::HDC TCanvas::ReleaseContext() {
  win::HDC dc = FHandle;
  if (!dc) return nullptr;
  if (FState & kFontValid) win::SelectObject(dc, FStockFont);
  if (FState & kBrushValid) win::SelectObject(dc, FStockBrush);
  if (FState & kPenValid) win::SelectObject(dc, FStockPen);
  FState = 0;
  FHandle = nullptr;
  FStockFont = FStockBrush = FStockPen = nullptr;
  return dc;
}

void TCanvas::RequiredState(unsigned State) {
  if (!FHandle) {
    CreateHandle();
    if (!FHandle) throw EInvalidOperation("Canvas does not allow drawing");
  }
  // A set bit in FState means that the tool is selected and up to date, so only the missing ones
  // cost a call.
  unsigned needed = State & ~FState;
  if (needed & kFontValid) {
    win::HGDIOBJ old = win::SelectObject(FHandle, FFont.Handle());
    // What the context held at first is remembered once, so that it can be put back later.
    if (!FStockFont) FStockFont = old;
    // Text colour belongs to the context and not to the font object, so it is set along with the
    // font. The brush does the same with the background.
    win::SetTextColor(FHandle, ColorToRGB(FFont.Color()));
  }
  if (needed & kBrushValid) {
    win::HGDIOBJ old = win::SelectObject(FHandle, FBrush.Handle());
    if (!FStockBrush) FStockBrush = old;
    win::SetBkColor(FHandle, ColorToRGB(FBrush.Color()));
    win::SetBkMode(FHandle, FBrush.Style() == bsClear ? win::TRANSPARENT : win::OPAQUE);
  }
  if (needed & kPenValid) {
    win::HGDIOBJ old = win::SelectObject(FHandle, FPen.Handle());
    if (!FStockPen) FStockPen = old;
  }
  FState |= needed;
}

// Puts the original object back in place of the changed tool, so that the tool's old handle is no
// longer in use. A clear bit means it was not selected, which also covers a canvas without a
// context.
void TCanvas::ToolChanged(TObject* Sender) {
  unsigned bit = Sender == &FFont ? kFontValid : Sender == &FBrush ? kBrushValid : kPenValid;
  if (!(FState & bit)) return;
  win::HGDIOBJ stock = bit == kFontValid ? FStockFont : bit == kBrushValid ? FStockBrush : FStockPen;
  win::SelectObject(FHandle, stock);
  FState &= ~bit;
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

void TCanvas::FillRect(const TRect& Rect) {
  Changing();
  RequiredState(kBrushValid);
  win::FillRect(FHandle, &Rect, FBrush.Handle());
  Changed();
}

void TCanvas::MoveTo(Integer X, Integer Y) {
  // No tool is needed, only a context.
  RequiredState(0);
  win::MoveToEx(FHandle, X, Y, nullptr);
  FPenPos = TPoint(X, Y);
}

void TCanvas::LineTo(Integer X, Integer Y) {
  Changing();
  // The brush is needed too, because its background colour and mode decide how the gaps of a
  // broken line look.
  RequiredState(kPenValid | kBrushValid);
  win::LineTo(FHandle, X, Y);
  FPenPos = TPoint(X, Y);
  Changed();
}

void TCanvas::Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2) {
  if (X2 <= X1 || Y2 <= Y1) return;
  Changing();
  RequiredState(kPenValid | kBrushValid);
  if (FPen.Style() == psClear) {
    // Without an outline Windows fills one pixel less to the right and below.
    win::PatBlt(FHandle, X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1, win::PATCOPY);
  } else {
    // For (0, 0, 10, 10) the inside is 8 x 8 pixels from (1, 1), and the outline runs along 0 and
    // 9. LineTo leaves out its end point, which the next side then draws; the last side returns to
    // the start.
    win::PatBlt(FHandle, X1 + 1, Y1 + 1, X2 - X1 - 2, Y2 - Y1 - 2, win::PATCOPY);
    win::MoveToEx(FHandle, X1, Y1, nullptr);
    win::LineTo(FHandle, X2 - 1, Y1);
    win::LineTo(FHandle, X2 - 1, Y2 - 1);
    win::LineTo(FHandle, X1, Y2 - 1);
    win::LineTo(FHandle, X1, Y1);
    win::MoveToEx(FHandle, FPenPos.x, FPenPos.y, nullptr);  // Rectangle leaves the pen where it was
  }
  Changed();
}

void TCanvas::TextOut(Integer X, Integer Y, const String& Text) {
  Changing();
  RequiredState(kFontValid | kBrushValid);
  win::TextOutA(FHandle, X, Y, Text.c_str(), static_cast<int>(Text.size()));
  win::SIZE size{};
  win::GetTextExtentPoint32A(FHandle, Text.c_str(), static_cast<int>(Text.size()), &size);
  // Leaves the pen at the right end of the text, so that a following text can start there.
  MoveTo(X + size.cx, Y);
  Changed();
}

void TCanvas::TextRect(const TRect& Rect, Integer X, Integer Y, const String& Text) {
  Changing();
  RequiredState(kFontValid | kBrushValid);
  // The tools are selected before the state is saved. Otherwise RestoreDC would take them out
  // again while FState still counted them as selected. The restore also ends the clipping to Rect.
  int saved = win::SaveDC(FHandle);
  win::IntersectClipRect(FHandle, Rect.left, Rect.top, Rect.right, Rect.bottom);
  // A clear brush leaves the old background showing behind the text.
  if (FBrush.Style() != bsClear) win::FillRect(FHandle, &Rect, FBrush.Handle());
  win::TextOutA(FHandle, X, Y, Text.c_str(), static_cast<int>(Text.size()));
  win::RestoreDC(FHandle, saved);
  Changed();
}

win::SIZE TCanvas::TextExtent(const String& Text) {
  RequiredState(kFontValid);
  win::SIZE size{0, 0};
  win::GetTextExtentPoint32A(FHandle, Text.c_str(), static_cast<int>(Text.size()), &size);
  return size;
}

TColor TCanvas::Pixels(Integer X, Integer Y) {
  RequiredState(0);
  return win::GetPixel(FHandle, X, Y);
}

void TCanvas::SetPixels(Integer X, Integer Y, TColor Value) {
  Changing();
  RequiredState(kPenValid | kBrushValid);
  win::SetPixel(FHandle, X, Y, ColorToRGB(Value));
  Changed();
}

namespace {

// Nearest-pixel stretching through a scratch bitmap of the target's size.
void StretchCopy(win::HDC Dest, const TRect& D, win::HDC Source, const TRect& S, win::DWORD Rop) {
  win::HBITMAP scratch = win::CreateBitmap(D.Width(), D.Height(), 1, 32, nullptr);
  if (!scratch) OutOfResources();
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  win::HGDIOBJ old = win::SelectObject(dc, scratch);
  for (int y = 0; y < D.Height(); ++y) {
    // Each target row takes the source row at its scaled position, rounded down: from 3 rows to 6,
    // row 4 reads 4 * 3 / 6 = 2. The product is formed in 64 bits so that it cannot overflow.
    int sy = S.top + static_cast<int>(static_cast<long long>(y) * S.Height() / D.Height());
    for (int x = 0; x < D.Width(); ++x) {
      int sx = S.left + static_cast<int>(static_cast<long long>(x) * S.Width() / D.Width());
      win::COLORREF c = win::GetPixel(Source, sx, sy);
      // GetPixel gives CLR_INVALID outside the source's clipping region, and no pixel is set for
      // such a point.
      if (c != win::CLR_INVALID) win::SetPixel(dc, x, y, c);
    }
  }
  // The stretched picture meets the target in a single copy, so Rop applies just once to each
  // pixel.
  win::BitBlt(Dest, D.left, D.top, D.Width(), D.Height(), dc, 0, 0, Rop);
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  win::DeleteObject(scratch);
}

}  // namespace

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  if (!Canvas) throw EInvalidOperation("CopyRect needs a source canvas");
  // Empty or reversed rectangles draw nothing and send no notification. This also keeps zero out
  // of the divisions in StretchCopy.
  if (Dest.Width() <= 0 || Dest.Height() <= 0 || Source.Width() <= 0 || Source.Height() <= 0) return;
  Changing();
  RequiredState(kBrushValid);
  // The source's brush gives the background colour of a colour to monochrome copy.
  Canvas->RequiredState(kBrushValid);
  // Equal sizes are copied directly; only a real change of size takes the slower way pixel by
  // pixel.
  if (Dest.Width() == Source.Width() && Dest.Height() == Source.Height())
    win::BitBlt(FHandle, Dest.left, Dest.top, Dest.Width(), Dest.Height(), Canvas->FHandle, Source.left, Source.top,
                FCopyMode);
  else
    StretchCopy(FHandle, Dest, Canvas->FHandle, Source, FCopyMode);
  Changed();
}

// The graphic draws itself, here at its own size with X, Y as the top left corner. Null and empty
// graphics are passed over.
void TCanvas::Draw(Integer X, Integer Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  Graphic->Draw(this, TRect(X, Y, X + Graphic->Width(), Y + Graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  Graphic->Draw(this, Rect);
}

}  // namespace vcl
