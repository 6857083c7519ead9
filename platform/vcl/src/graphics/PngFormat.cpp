/*
 * Recognises PNG data by its eight-byte signature and converts between PNG bytes and a Raster,
 * turning the platform codec's failures into EInvalidGraphic.
 */
#include "PngFormat.h"

#include <win/Png.h>

#include <algorithm>
#include <string>

#include <vcl/Graphics.h>

namespace vcl::graphics {

bool LooksLikePng(std::span<const std::uint8_t> data) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return data.size() >= sizeof kSignature && std::equal(std::begin(kSignature), std::end(kSignature), data.begin());
}

namespace {

// PNG stores numbers with the highest byte first: 00 00 01 00 reads as 256. The caller must ensure
// four bytes from at.
std::uint32_t BigEndian(std::span<const std::uint8_t> data, std::size_t at) {
  return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) | (std::uint32_t{data[at + 2]} << 8) |
         data[at + 3];
}

}  // namespace

// After 8 signature bytes and a 4-byte chunk length, the chunk type is at 12, the width at 16 and
// the height at 20, hence the 24 bytes.
Raster ReadPng(std::span<const std::uint8_t> data) {
  // The header chunk comes first: its size is checked before anything is decoded.
  if (data.size() >= 24 && std::equal(data.begin() + 12, data.begin() + 16, "IHDR"))
    CheckRasterSize(BigEndian(data, 16), BigEndian(data, 20));
  win::xev::PngImage image;
  std::string error;
  if (!win::xev::DecodePng(data.data(), data.size(), &image, &error))
    throw EInvalidGraphic("PNG image is not valid: " + error);
  // Data without a header at that place skips the first check, so the decoded size is checked as
  // well.
  CheckRasterSize(image.width, image.height);
  return Raster{image.width, image.height, false, std::move(image.pixels)};
}

std::vector<std::uint8_t> WritePng(const Raster& raster) {
  if (raster.width == 0 || raster.height == 0) throw EInvalidGraphic("An empty bitmap has no PNG form");
  std::vector<std::uint8_t> out;
  std::string error;
  if (!win::xev::EncodePng(win::xev::PngImage{raster.width, raster.height, raster.pixels}, raster.monochrome, &out,
                           &error))
    throw EInvalidGraphic("PNG image cannot be written: " + error);
  return out;
}

}  // namespace vcl::graphics
