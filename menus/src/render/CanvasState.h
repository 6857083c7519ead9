#pragma once
// Keeps a canvas's pen, brush and font and puts them back when it goes: a painting step that
// sets them for its own drawing hands the canvas on as it found it, whichever way the step ends.
// The context's background mode and colour follow the brush when the canvas selects it again.
#include <vcl/Graphics.h>

class TCanvasState {
 public:
  explicit TCanvasState(vcl::TCanvas* Canvas) : FCanvas(Canvas) {
    FPen.Assign(Canvas->Pen());
    FBrush.Assign(Canvas->Brush());
    FFont.Assign(Canvas->Font());
  }
  // A restore that fails leaves the canvas as the step left it; the step's own error, if any,
  // is the one that goes on.
  ~TCanvasState() {
    try {
      FCanvas->SetPen(&FPen);
      FCanvas->SetBrush(&FBrush);
      FCanvas->SetFont(&FFont);
    } catch (...) {
    }
  }
  TCanvasState(const TCanvasState&) = delete;
  TCanvasState& operator=(const TCanvasState&) = delete;

 private:
  vcl::TCanvas* FCanvas;
  vcl::TPen FPen;
  vcl::TBrush FBrush;
  vcl::TFont FFont;
};
