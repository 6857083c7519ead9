#pragma once
// TXEVBitmapItem: turns an entry into a bitmap entry, drawn as its bitmap (with the caption
// on top when asked).
#include <memory>

#include <vcl/Classes.h>
#include <vcl/Graphics.h>

class TXEVBitmapItem : public vcl::TGraphicsObject {
  XEV_CLASS(TXEVBitmapItem, vcl::TGraphicsObject)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);

  // The owner is not kept.
  explicit TXEVBitmapItem(vcl::TComponent* Owner);
  ~TXEVBitmapItem() override;

  // Copies Value's picture into the owned bitmap; the bitmap's change signals.
  vcl::TBitmap* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(vcl::TBitmap* Value);
  // These store the value even when it is unchanged, and always signal.
  vcl::TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(vcl::TColor Value);
  bool CaptionOnTop() const { return FCaptionOnTop; }
  void SetCaptionOnTop(bool Value);

  // Whether the entry is drawn as a bitmap: the bitmap is not empty and has a width and a
  // height above 0.
  bool HasBitmap() const;
  void BitmapChange(vcl::TObject* Sender);

 private:
  vcl::TColor FTransparentColor = vcl::clNone;
  bool FCaptionOnTop = false;
  std::unique_ptr<vcl::TBitmap> FBitmap;
};
