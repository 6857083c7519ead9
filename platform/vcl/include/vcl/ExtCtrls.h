#pragma once
// TPanel: a windowed container with a bevelled frame and a centred caption.
#include <vcl/Controls.h>
#include <vcl/ExtGraphics.h>  // TBevel and TImage belong to this unit too

namespace vcl {

enum TPanelBevel { bvNone, bvLowered, bvRaised };
XEV_ENUM_TYPEINFO(TPanelBevel, bvNone, bvLowered, bvRaised)

class TPanel : public TWinControl {
  XEV_CLASS(TPanel, TWinControl)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  explicit TPanel(TComponent* AOwner);

  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel Value);
  Integer BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(Integer Value);

  void Paint(TCanvas* Canvas, const TRect& Rect) override;

 private:
  TPanelBevel FBevelOuter = bvRaised;
  Integer FBevelWidth = 1;
};

}  // namespace vcl
