#pragma once
// A bitmap of one colour, the canvas of most painting tests.
#include <vcl/Graphics.h>

#include <memory>

namespace xevtest {

inline std::unique_ptr<vcl::TBitmap> SolidBitmap(int Width, int Height, vcl::TColor Color) {
  auto bitmap = std::make_unique<vcl::TBitmap>();
  bitmap->Canvas()->Brush()->SetColor(Color);
  bitmap->SetSize(Width, Height);
  return bitmap;
}

}  // namespace xevtest
