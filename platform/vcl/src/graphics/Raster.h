#pragma once
// The decoded form of a picture file, between the file readers and writers and TBitmap.
#include <cstdint>
#include <vector>

namespace vcl::graphics {

struct Raster {
  int width = 0;
  int height = 0;
  // A two-colour picture (black and white) that becomes a monochrome bitmap.
  bool monochrome = false;
  // 0x00RRGGBB values, row by row from the top.
  std::vector<std::uint32_t> pixels;
};

// Raises EInvalidGraphic unless a width x height picture is within the bitmap size limits.
void CheckRasterSize(long long width, long long height);

}  // namespace vcl::graphics
