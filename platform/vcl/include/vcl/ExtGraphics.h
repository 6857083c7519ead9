#pragma once
// The graphic controls of ExtCtrls: TBevel, a bevelled frame or line, and TImage, a picture.
#include <memory>

#include <vcl/Controls.h>
#include <vcl/Graphics.h>

namespace vcl {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
XEV_ENUM_TYPEINFO(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
enum TBevelStyle { bsLowered, bsRaised };
XEV_ENUM_TYPEINFO(TBevelStyle, bsLowered, bsRaised)

// A lowered bevel is shadow above and left, highlight below and right (raised the other way); a
// frame is a 2-pixel etched outline, a line a 2-pixel etched line along the chosen edge.
class TBevel : public TGraphicControl {
  XEV_CLASS(TBevel, TGraphicControl)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  explicit TBevel(TComponent* AOwner);

  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape Value);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle Value);

  void Paint(TCanvas* Canvas, const TRect& Rect) override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

// Holds one graphic; Bitmap makes it a bitmap (an empty one when it held something else).
class TPicture : public TPersistent {
  XEV_CLASS(TPicture, TPersistent)
  TPicture();
  ~TPicture() override;

  TGraphic* Graphic() const { return FGraphic.get(); }
  // Copies Value (nullptr empties the picture).
  void SetGraphic(TGraphic* Value);
  TBitmap* Bitmap();
  void SetBitmap(TBitmap* Value) { SetGraphic(Value); }
  Integer Width() const { return FGraphic ? FGraphic->Width() : 0; }
  Integer Height() const { return FGraphic ? FGraphic->Height() : 0; }
  // Reads a bitmap file (BMP or PNG).
  void LoadFromFile(const String& FileName);
  void Assign(TPersistent* Source) override;

  TNotifyEvent OnChange;

 private:
  void GraphicChanged(TObject* Sender);
  std::unique_ptr<TGraphic> FGraphic;
};

// Shows its picture at the top left, centred (Center) or stretched over its bounds (Stretch).
class TImage : public TGraphicControl {
  XEV_CLASS(TImage, TGraphicControl)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* Value) { FPicture->Assign(Value); }
  bool Center() const { return FCenter; }
  void SetCenter(bool Value);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value);

  void Paint(TCanvas* Canvas, const TRect& Rect) override;

 private:
  void PictureChanged(TObject* Sender);
  std::unique_ptr<TPicture> FPicture;
  bool FCenter = false;
  bool FStretch = false;
};

}  // namespace vcl
