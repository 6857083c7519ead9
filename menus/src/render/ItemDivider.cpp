// Painting a divider entry: a two-tone line across the entry, broken for its caption.
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include "render/ItemPaint.h"

namespace {

void LinePieces(vcl::TCanvas* Canvas, vcl::TColor Color, const vcl::TRect& Band, const vcl::TRect& Gap, int Y) {
  Canvas->Pen()->SetColor(Color);
  Canvas->MoveTo(Band.left, Y);
  Canvas->LineTo(Gap.left, Y);
  Canvas->MoveTo(Gap.right, Y);
  Canvas->LineTo(Band.right, Y);
}

}  // namespace

void PaintDivider(const TItemPaint& Paint) {
  vcl::TCanvas* canvas = Paint.Canvas;
  const vcl::String& caption = Paint.Item->Caption();
  win::SetBkMode(canvas->Handle(), win::TRANSPARENT);
  canvas->SetFont(Paint.Menu->DividerFont());
  // Without an image the band starts at the bar edge, with one after the image column.
  vcl::TRect band = Paint.HasImage ? Paint.T : Paint.I;
  band.right = Paint.R.right;
  const int cx = band.left + band.Width() / 2;
  const int cy = band.top + band.Height() / 2;
  const int tw = canvas->TextWidth(caption);
  const int th = canvas->TextHeight("W");
  // Two pixels wide even for an empty caption.
  vcl::TRect gap(cx - tw / 2 - 1, cy - th / 2 + 1, cx + tw / 2 + 1, cy + th / 2 + 1);
  const bool plainLine = caption == "-";
  if (plainLine) {
    // Crossed over, each line piece runs across the whole band.
    gap.left = band.right;
    gap.right = band.left;
  }
  canvas->Pen()->SetWidth(1);
  LinePieces(canvas, vcl::clBtnShadow, band, gap, cy);
  LinePieces(canvas, vcl::clBtnHighlight, band, gap, cy + 1);
  if (!plainLine) {
    vcl::String text = caption;
    win::DrawTextExA(canvas->Handle(), text.data(), -1, &gap, win::DT_CENTER | win::DT_VCENTER, nullptr);
  }
  win::SetBkMode(canvas->Handle(), win::OPAQUE);
}
