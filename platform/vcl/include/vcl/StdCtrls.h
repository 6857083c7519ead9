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

  void Paint(TCanvas* Canvas, const TRect& Rect) override;

 private:
  bool FTransparent = false;
};

}  // namespace vcl
