/*
 * Rejects negative or oversized picture dimensions. The product is taken only after both sides
 * have passed the side limit, so huge sizes from a file header cannot overflow it.
 */
#include "Raster.h"

#include <string>

#include <vcl/Graphics.h>

namespace vcl::graphics {

void CheckRasterSize(long long width, long long height) {
  std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width < 0 || height < 0) throw EInvalidGraphic("Invalid bitmap size " + size);
  if (width > MaxBitmapSide || height > MaxBitmapSide || width * height > MaxBitmapPixels)
    throw EInvalidGraphic("Bitmap of " + size + " pixels is too large: the limit is " + std::to_string(MaxBitmapSide) +
                          " pixels a side and " + std::to_string(MaxBitmapPixels) + " pixels in all");
}

}  // namespace vcl::graphics
