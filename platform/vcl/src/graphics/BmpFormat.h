#pragma once
// Reading and writing the Windows BMP file format.
//
// Read: 1-, 4- and 8-bit pictures with a palette, 16-, 24- and 32-bit pictures (BI_RGB and
// BI_BITFIELDS), core (12-byte), info (40-byte) and V4/V5 headers, rows bottom-up or top-down.
// Run-length compressed and embedded JPEG/PNG data are refused. A 1-bit picture whose palette
// holds only black and white becomes a monochrome raster. Every malformed or truncated field
// raises EInvalidGraphic naming what is wrong.
//
// Write: a monochrome raster as a 1-bit picture with a black-and-white palette, anything else as
// a 24-bit picture; bottom-up rows with a 40-byte header, as the class library writes them.
#include <cstdint>
#include <span>
#include <vector>

#include "Raster.h"

namespace vcl::graphics {

bool LooksLikeBmp(std::span<const std::uint8_t> data);
Raster ReadBmp(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> WriteBmp(const Raster& raster);

}  // namespace vcl::graphics
