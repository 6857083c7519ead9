// A bitmap's pixels to and from BMP and PNG files.
#include <vcl/Graphics.h>
#include <vcl/Streams.h>
#include <vcl/SysUtils.h>
#include <win/WinGdi.h>

#include "BmpFormat.h"
#include "PngFormat.h"
#include "Raster.h"

namespace vcl {
namespace {

// GetBitmapBits' layout: 32-bit pixels are 0x00RRGGBB words; 1-bit rows run from the high bit
// and are padded to 2 bytes, a set bit being white.
std::size_t MonoStride(int width) { return static_cast<std::size_t>((width + 15) / 16 * 2); }

// Unpacks a bitmap into one 0x00RRGGBB word per pixel, top row first. Monochrome rows are padded:
// 17 pixels need (17 + 15) / 16 * 2 = 4 bytes, and pixel 9 is bit 6 of byte 1. Without a handle
// the pixels stay zero.
graphics::Raster ToRaster(win::HBITMAP bitmap, int width, int height, bool mono) {
  graphics::Raster raster;
  raster.width = width;
  raster.height = height;
  raster.monochrome = mono;
  raster.pixels.resize(static_cast<std::size_t>(width) * height);
  if (!bitmap) return raster;
  if (mono) {
    std::size_t stride = MonoStride(width);
    std::vector<std::uint8_t> bits(stride * height);
    win::GetBitmapBits(bitmap, static_cast<win::LONG>(bits.size()), bits.data());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        raster.pixels[static_cast<std::size_t>(y) * width + x] =
            (bits[y * stride + x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0;
  } else {
    win::GetBitmapBits(bitmap, static_cast<win::LONG>(raster.pixels.size() * 4), raster.pixels.data());
    // The top byte is not part of the colour and is cleared.
    for (std::uint32_t& p : raster.pixels) p &= 0xFFFFFF;
  }
  return raster;
}

// The reverse of ToRaster; the caller owns the result. An empty raster gives a null handle, which
// Replace accepts. In a monochrome raster any pixel other than zero becomes a set bit, that is
// white.
win::HBITMAP FromRaster(const graphics::Raster& raster) {
  if (raster.width == 0 || raster.height == 0) return nullptr;
  win::HBITMAP bitmap;
  if (raster.monochrome) {
    std::size_t stride = MonoStride(raster.width);
    std::vector<std::uint8_t> bits(stride * raster.height);
    for (int y = 0; y < raster.height; ++y)
      for (int x = 0; x < raster.width; ++x)
        if (raster.pixels[static_cast<std::size_t>(y) * raster.width + x])
          bits[y * stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    bitmap = win::CreateBitmap(raster.width, raster.height, 1, 1, bits.data());
  } else {
    bitmap = win::CreateBitmap(raster.width, raster.height, 1, 32, raster.pixels.data());
  }
  if (!bitmap) OutOfResources();
  return bitmap;
}

}  // namespace

// The data itself decides between PNG and BMP, not a file name. Decoding and creating the bitmap
// come before Replace, so bad data raises and leaves the old picture as it was.
void TBitmap::LoadFromStream(TStream& Stream) {
  std::vector<std::uint8_t> data = Stream.ReadRest();
  graphics::Raster raster = graphics::LooksLikePng(data) ? graphics::ReadPng(data) : graphics::ReadBmp(data);
  Replace(FromRaster(raster), raster.width, raster.height, raster.monochrome);
}

void TBitmap::SaveToStream(TStream& Stream) {
  // The pixels are read from the handle, so it is first taken out of the canvas's context.
  FreeContext();
  std::vector<std::uint8_t> data = graphics::WriteBmp(ToRaster(FHandle, FWidth, FHeight, FMonochrome));
  Stream.WriteBuffer(data.data(), static_cast<Longint>(data.size()));
}

void TBitmap::SavePngToStream(TStream& Stream) {
  FreeContext();
  std::vector<std::uint8_t> data = graphics::WritePng(ToRaster(FHandle, FWidth, FHeight, FMonochrome));
  Stream.WriteBuffer(data.data(), static_cast<Longint>(data.size()));
}

void TBitmap::SaveToFile(const String& FileName) {
  // The last four characters decide, in upper or lower case. Any other name goes to the inherited
  // method.
  bool png = FileName.size() >= 4 && SameText(FileName.substr(FileName.size() - 4), ".png");
  if (!png) return inherited::SaveToFile(FileName);
  TFileStream stream(FileName, fmCreate);
  SavePngToStream(stream);
}

}  // namespace vcl
