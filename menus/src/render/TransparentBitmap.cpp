// Drawing a bitmap with one colour left out.
#include <XEVMenuRender.h>
#include <vcl/ImgList.h>

#include <memory>

void DrawTransparentBitmap(vcl::TCanvas* Canvas, vcl::TBitmap* Bitmap, vcl::Integer X, vcl::Integer Y,
                           vcl::TColor TransparentColor) {
  if (!Canvas || !Bitmap) throw vcl::EInvalidOperation("DrawTransparentBitmap needs a canvas and a bitmap");
  const int width = Bitmap->Width();
  const int height = Bitmap->Height();
  if (width <= 0 || height <= 0) return;
  // The image list takes its images from a copy, leaving the caller's bitmap and its canvas as
  // they were.
  auto copy = std::make_unique<vcl::TBitmap>();
  copy->SetSize(width, height);
  const vcl::TRect all(0, 0, width, height);
  copy->Canvas()->CopyRect(all, Bitmap->Canvas(), all);
  vcl::TImageList images(width, height);
  images.AddMasked(copy.get(), TransparentColor);
  images.Draw(Canvas, X, Y, 0, true);
}
