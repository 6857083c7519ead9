/*
 * Compares a picture with a stored PNG pixel by pixel and reports the outcome as a gtest assertion
 * result, which a test can pass straight to EXPECT_TRUE. The bitmap overload unpacks a GDI bitmap
 * into one 32-bit value per pixel, row by row, and hands these to the pixel overload, which does
 * the comparing or updating. Bitmaps must have 32 bits or one bit per pixel.
 */
#pragma once
// Golden images: compare a bitmap or a pixel buffer with tests/golden/<name>.png.
// With XEV_UPDATE_GOLDEN=1 in the environment the comparison writes the golden instead.
// On a mismatch <name>.actual.png is written into the current directory and the result
// names the number of differing pixels.
#include <gtest/gtest.h>
#include <win/Png.h>
#include <win/WinGdi.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace xevtest {

inline testing::AssertionResult MatchesGolden(const std::string& name, int width, int height,
                                              const std::vector<std::uint32_t>& pixels) {
  const std::string golden = std::string(XEV_GOLDEN_DIR) + "/" + name + ".png";
  const char* update = std::getenv("XEV_UPDATE_GOLDEN");
  if (update && std::strcmp(update, "1") == 0) {
    if (!win::xev::WritePng(golden, width, height, pixels))
      return testing::AssertionFailure() << "cannot write " << golden;
    return testing::AssertionSuccess() << "updated " << golden;
  }
  win::xev::PngImage expected;
  std::string error;
  const bool read = win::xev::ReadPng(golden, &expected, &error);
  // Each kind of mismatch (no golden, other size, other pixels) returns through here, so the
  // actual picture is written before the failure is reported.
  auto failure = [&]() {
    win::xev::WritePng(name + ".actual.png", width, height, pixels);
    return testing::AssertionFailure();
  };
  if (!read) return failure() << "no golden image " << golden << " (" << error << "); run with XEV_UPDATE_GOLDEN=1";
  // The sizes must agree before the loop below, which uses one index for both pixel buffers.
  if (expected.width != width || expected.height != height)
    return failure() << name << ": golden is " << expected.width << "x" << expected.height << ", actual " << width
                     << "x" << height;
  std::size_t differing = 0;
  // The top byte of the actual pixel is masked off, so 0xFF102030 matches a golden value of
  // 0x102030.
  for (std::size_t i = 0; i < pixels.size(); ++i) differing += (pixels[i] & 0xFFFFFF) != expected.pixels[i];
  if (differing) return failure() << name << ": " << differing << " pixels differ; see " << name << ".actual.png";
  return testing::AssertionSuccess();
}

inline testing::AssertionResult MatchesGolden(const std::string& name, win::HBITMAP bitmap) {
  win::BITMAP info{};
  if (!win::GetObjectA(bitmap, sizeof info, &info)) return testing::AssertionFailure() << "not a bitmap";
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
  if (info.bmBitsPixel == 32) {
    win::GetBitmapBits(bitmap, static_cast<win::LONG>(pixels.size() * 4), pixels.data());
  } else {
    std::vector<win::BYTE> bits(static_cast<std::size_t>(info.bmWidthBytes) * info.bmHeight);
    win::GetBitmapBits(bitmap, static_cast<win::LONG>(bits.size()), bits.data());
    // Rows are bmWidthBytes apart and the leftmost pixel is the highest bit: x = 10 is in byte 1
    // of its row, shifted right by 5. A set bit becomes white, a clear one black.
    for (int y = 0; y < info.bmHeight; ++y)
      for (int x = 0; x < info.bmWidth; ++x)
        pixels[static_cast<std::size_t>(y) * info.bmWidth + x] =
            (bits[static_cast<std::size_t>(y) * info.bmWidthBytes + x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0;
  }
  return MatchesGolden(name, info.bmWidth, info.bmHeight, pixels);
}

}  // namespace xevtest
