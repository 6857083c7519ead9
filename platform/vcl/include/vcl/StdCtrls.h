#pragma once
// TLabel: a caption painted on its parent.
#include <vcl/Buttons.h>  // TButton belongs to this unit too
#include <vcl/Controls.h>

namespace vcl {

class TLabel : public TGraphicControl {
  XEV_CLASS(TLabel, TGraphicControl)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  explicit TLabel(TComponent* AOwner);

  // A transparent label paints its text only; an opaque one fills its bounds with Color first.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  // While set (the default), the label is as wide and as high as its caption in its font, and
  // follows every change of either; a label being read from a form file is sized once it is read.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);

  void Paint(TCanvas* Canvas, const TRect& Rect) override;
  void Loaded() override;

 protected:
  void Changed() override;

 private:
  void AdjustBounds();

  bool FTransparent = false;
  bool FAutoSize = true;
};

}  // namespace vcl
