#pragma once
// Image lists: rows of same-sized images, each with a mask, drawn transparently by index.
//
// A form file stores the pictures as the list's "Bitmap" data (ImageListData.cpp describes its
// layout). Each image keeps its picture and a monochrome mask whose set (white) pixels are transparent;
// the picture is black under the mask, so that drawing is the mask ANDed onto the target and the
// picture ORed over it, as Windows image lists draw. Disabled drawing embosses the image's shape
// (its opaque pixels that are not white) in the highlight colour one pixel right and down, then in
// the shadow colour in place.
#include <memory>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/Graphics.h>

namespace vcl {

class TCustomImageList;

// Tells a client of an image list that its images changed.
class TChangeLink : public TObject {
  XEV_CLASS(TChangeLink, TObject)
  TChangeLink() = default;
  // Unregisters from Sender.
  ~TChangeLink() override;
  TChangeLink(const TChangeLink&) = delete;
  TChangeLink& operator=(const TChangeLink&) = delete;

  TCustomImageList* Sender() const { return FSender; }
  void SetSender(TCustomImageList* Value) { FSender = Value; }
  // Fires OnChange with Sender.
  virtual void Change();

  TNotifyEvent OnChange;

 private:
  TCustomImageList* FSender = nullptr;
};

class TCustomImageList : public TComponent {
  XEV_CLASS(TCustomImageList, TComponent)

  // 16 x 16 images.
  explicit TCustomImageList(TComponent* AOwner);
  // The class library's CreateSize: an ownerless list of AWidth x AHeight images.
  TCustomImageList(Integer AWidth, Integer AHeight);
  ~TCustomImageList() override;

  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }
  // A new size clears the list; sizes below 1 raise EInvalidOperation "Invalid image size".
  void SetWidth(Integer Value) { SetSize(Value, FHeight); }
  void SetHeight(Integer Value) { SetSize(FWidth, Value); }
  Integer Count() const { return static_cast<Integer>(FImages.size()); }
  // The colour drawn under transparent pixels; clNone leaves the target there.
  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor Value);
  // Without masks, images are drawn opaque.
  bool Masked() const { return FMasked; }
  void SetMasked(bool Value);

  // Adds Image (as many images as Width fits in its width, at least one), with Mask (set pixels
  // transparent) or fully opaque without one. Returns the index of the first image added.
  Integer Add(TBitmap* Image, TBitmap* Mask);
  // Adds Image with its pixels of MaskColor transparent.
  Integer AddMasked(TBitmap* Image, TColor MaskColor);
  // Raises EInvalidOperation "Invalid ImageList Index" for an index outside the list.
  void Delete(Integer Index);
  void Clear();

  // An index outside the list draws nothing.
  void Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, bool Enabled = true);
  // Makes Image Width x Height and draws the image onto it (its transparent pixels keep the
  // bitmap's fill, white for a new bitmap).
  void GetBitmap(Integer Index, TBitmap* Image);

  void RegisterChanges(TChangeLink* Value);
  void UnRegisterChanges(TChangeLink* Value);

  TNotifyEvent OnChange;

 protected:
  // Fires OnChange and every registered link.
  virtual void Change();
  // The pictures as the form file's "Bitmap" data, in the class library's stored form.
  void DefineProperties(TFiler* Filer) override;
  // Raises EInvalidGraphic for data that is not an image list's, leaving the list as it was.
  void ReadData(TStream& Stream);
  void WriteData(TStream& Stream);

 private:
  void ReadPortableData(const std::vector<Byte>& Data);
  struct TImage {
    std::unique_ptr<TBitmap> Picture;
    std::unique_ptr<TBitmap> Mask;
  };
  void SetSize(Integer AWidth, Integer AHeight);
  Integer AddImages(TBitmap* Image, TBitmap* Mask, TColor MaskColor);
  void DrawDisabled(win::HDC Dest, Integer X, Integer Y, TImage& Image);

  Integer FWidth = 16;
  Integer FHeight = 16;
  TColor FBkColor = clNone;
  bool FMasked = true;
  std::vector<TImage> FImages;
  std::vector<TChangeLink*> FClients;
};

class TImageList : public TCustomImageList {
  XEV_CLASS(TImageList, TCustomImageList)
  static void DescribeProperties(TPropertyListBuilder& B);
  using TCustomImageList::TCustomImageList;
};

}  // namespace vcl
