// The base of the drawing tools, the brush and the pen.
#include <vcl/Graphics.h>
#include <win/WinGdi.h>

#include "ToolHandle.h"

namespace vcl {

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

TBrush::~TBrush() {
  if (FHandle) win::DeleteObject(FHandle);
}

void TBrush::Assign(TPersistent* Source) {
  if (auto* brush = dynamic_cast<TBrush*>(Source)) {
    if (FColor == brush->FColor && FStyle == brush->FStyle) return;
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
    return;
  }
  inherited::Assign(Source);
}

void TBrush::SetColor(TColor Value) {
  if (FColor == Value && FStyle == bsSolid) return;
  FColor = Value;
  FStyle = bsSolid;  // a colour makes a clear brush solid again, as in the class library
  Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Changed();
}

win::HBRUSH TBrush::Handle() {
  if (!FHandle) {
    FHandle = FStyle == bsClear ? static_cast<win::HBRUSH>(win::GetStockObject(win::NULL_BRUSH))
                                : win::CreateSolidBrush(ColorToRGB(FColor));
    if (!FHandle) OutOfResources();
  }
  return FHandle;
}

void TBrush::Changed() {
  graphics::ReplaceToolHandle(FHandle, {}, [this] { inherited::Changed(); });
}

TPen::~TPen() {
  if (FHandle) win::DeleteObject(FHandle);
}

void TPen::Assign(TPersistent* Source) {
  if (auto* pen = dynamic_cast<TPen*>(Source)) {
    if (FColor == pen->FColor && FWidth == pen->FWidth && FStyle == pen->FStyle) return;
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FStyle = pen->FStyle;
    Changed();
    return;
  }
  inherited::Assign(Source);
}

void TPen::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  Changed();
}

void TPen::SetWidth(Integer Value) {
  if (Value < 0) Value = 0;  // a width of 0 draws one pixel wide, as 1 does
  if (FWidth == Value) return;
  FWidth = Value;
  Changed();
}

void TPen::SetStyle(TPenStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Changed();
}

// A canvas selects its pen whenever it hands out its context, and most draw no line: the
// default pen, solid black one pixel wide, is the stock black pen, so that it costs no object.
win::HPEN TPen::Handle() {
  if (!FHandle) {
    const win::COLORREF colour = ColorToRGB(FColor);
    if (FStyle == psSolid && FWidth <= 1 && colour == win::RGB(0, 0, 0))
      FHandle = static_cast<win::HPEN>(win::GetStockObject(win::BLACK_PEN));
    else
      FHandle = win::CreatePen(FStyle == psClear ? win::PS_NULL : win::PS_SOLID, FWidth, colour);
    if (!FHandle) OutOfResources();
  }
  return FHandle;
}

void TPen::Changed() {
  graphics::ReplaceToolHandle(FHandle, {}, [this] { inherited::Changed(); });
}

}  // namespace vcl
