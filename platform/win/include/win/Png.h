#pragma once
// PNG files of 32-bit 0x00RRGGBB pixels (rows from the top): the platform's own picture
// format for captures and reference images. Written as 8-bit RGB without alpha.
#include <win/WinDef.h>

#include <cstdint>
#include <string>
#include <vector>

namespace win::xev {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// False when the file cannot be written or the size does not match the pixels.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);
// False (and `image` untouched) for a missing, corrupt or truncated file, or one larger than
// the bitmap limits of WinGdi.h; `error`, when given, says why.
bool ReadPng(const std::string& path, PngImage* image, std::string* error = nullptr);
// The PNG form of an image in memory: 8-bit RGB, or 8-bit grey when `gray` (each pixel black
// or not); false with `error` for an empty image or pixels that do not match its size.
bool EncodePng(const PngImage& image, bool gray, std::vector<std::uint8_t>* png, std::string* error = nullptr);
// Any PNG in memory, every colour type, depth and interlacing; a picture with an alpha channel
// comes composited over white. False (and `image` untouched) for corrupt or truncated data,
// with `error` saying why.
bool DecodePng(const std::uint8_t* data, std::size_t size, PngImage* image, std::string* error = nullptr);
// The bitmap's pixels as a PNG; monochrome bitmaps as black and white.
bool SaveBitmapPng(HBITMAP bitmap, const std::string& path);

}  // namespace win::xev
