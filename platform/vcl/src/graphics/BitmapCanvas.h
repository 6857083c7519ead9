#pragma once
// The canvas of a TBitmap: a memory context made when it is first needed, holding the bitmap.
#include <vcl/Graphics.h>

namespace vcl {

class TBitmapCanvas : public TCanvas {
  XEV_CLASS(TBitmapCanvas, TCanvas)
  explicit TBitmapCanvas(TBitmap* ABitmap) : FBitmap(ABitmap) {}
  ~TBitmapCanvas() override { FreeContext(); }

  // Takes the bitmap out of the context and deletes the context; the next drawing makes another.
  void FreeContext();
  using TCanvas::CurrentHandle;

 protected:
  void CreateHandle() override;

 private:
  TBitmap* FBitmap;
  win::HGDIOBJ FOldBitmap = nullptr;
};

}  // namespace vcl
