#pragma once
// The content of a native bitmap entry: the bitmap's handle cut to 16 bits, as the package's
// native menus are built with.
#include <vcl/Graphics.h>
#include <win/WinDef.h>

inline win::LPSTR BitmapContent(vcl::TBitmap* Bitmap) {
  return reinterpret_cast<win::LPSTR>(
      static_cast<win::UINT_PTR>(win::LOWORD(reinterpret_cast<win::UINT_PTR>(Bitmap->Handle()))));
}
