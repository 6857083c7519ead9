#pragma once
// Reading and writing PNG files through the platform's PNG codec.
//
// Read: every colour type, bit depth and interlacing. A picture with an alpha channel is
// composited over white (a bitmap has no alpha; white is a fresh canvas's colour). Corrupt
// or truncated data raises EInvalidGraphic with the codec's account of what is wrong.
// Write: 8-bit RGB; a monochrome raster as 8-bit grey.
#include <cstdint>
#include <span>
#include <vector>

#include "Raster.h"

namespace vcl::graphics {

bool LooksLikePng(std::span<const std::uint8_t> data);
Raster ReadPng(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> WritePng(const Raster& raster);

}  // namespace vcl::graphics
