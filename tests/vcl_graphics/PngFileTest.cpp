/*
 * Checks saving bitmaps as PNG data and loading them again, with pictures from the bitmap itself
 * and from libpng. Valid data must give back the same pixels, while damaged or oversize data must
 * raise EInvalidGraphic with a message that names the cause. The damaged cases are made by
 * changing bytes at fixed offsets: 8 bytes of signature, then a header chunk of 25 bytes that ends
 * at offset 33.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <vcl/Graphics.h>
#include <vcl/Streams.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes PngOf(TBitmap& bitmap) {
  TMemoryStream stream;
  bitmap.SavePngToStream(stream);
  return stream.Bytes();
}

// A picture written by libpng itself from rows of `format` pixels; empty if libpng refuses.
Bytes EncodePng(png_uint_32 width, png_uint_32 height, png_uint_32 format, const png_byte* pixels) {
  png_image image;
  // libpng expects this structure to be cleared, with the version set, before its first use.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  png_alloc_size_t size = 0;
  // The first call has no buffer and only finds the size needed; the second one writes. The vector
  // is then cut to the number of bytes really written.
  if (!png_image_write_get_memory_size(image, size, 0, pixels, 0, nullptr)) return {};
  Bytes data(size);
  if (!png_image_write_to_memory(&image, data.data(), &size, 0, pixels, 0, nullptr)) return {};
  data.resize(size);
  return data;
}

TEST(PngFile, ColourAndMonochromeBitmapsRoundTrip) {
  auto colour = test::SolidBitmap(4, 3, clTeal);
  colour->Canvas()->SetPixels(3, 2, clMaroon);
  colour->Canvas()->SetPixels(0, 1, 0x123456);
  TBitmap loaded;
  test::LoadBytes(loaded, PngOf(*colour));
  EXPECT_EQ(loaded.Width(), 4);
  EXPECT_EQ(loaded.Height(), 3);
  EXPECT_EQ(loaded.Canvas()->Pixels(0, 0), clTeal);
  EXPECT_EQ(loaded.Canvas()->Pixels(3, 2), clMaroon);
  EXPECT_EQ(loaded.Canvas()->Pixels(0, 1), 0x123456u);

  // A width of 9 needs a second byte for each row at one bit a pixel. Pixel 8 is the first bit of
  // that byte and pixel 7 the last bit of the one before, so a mistake in bit order or row length
  // shows here.
  auto mono = test::SolidBitmap(9, 2, clWhite);
  mono->Canvas()->SetPixels(8, 1, clBlack);
  mono->SetMonochrome(true);
  test::LoadBytes(loaded, PngOf(*mono));
  EXPECT_EQ(loaded.Canvas()->Pixels(8, 1), clBlack);
  EXPECT_EQ(loaded.Canvas()->Pixels(7, 1), clWhite);
}

TEST(PngFile, SaveToFileChoosesPngByTheName) {
  auto bitmap = test::SolidBitmap(2, 2, clNavy);
  // The ending is in capitals, so the choice of format must not depend on case.
  std::string name = ::testing::TempDir() + "vcl_graphics_roundtrip.PNG";
  bitmap->SaveToFile(name);
  TFileStream stream(name, fmOpenRead);
  std::vector<std::uint8_t> head = stream.ReadRest();
  ASSERT_GE(head.size(), 8u);
  // The function returns 0 when the bytes match the PNG signature.
  EXPECT_EQ(png_sig_cmp(head.data(), 0, 8), 0);
  TBitmap loaded;
  loaded.LoadFromFile(name);
  EXPECT_EQ(loaded.Canvas()->Pixels(1, 1), clNavy);
  std::remove(name.c_str());
}

TEST(PngFile, AlphaIsCompositedOverWhite) {
  // The second pixel is black with no opacity, so it loads as black if alpha is dropped and as
  // white if it is applied.
  const png_byte rgba[] = {255, 0, 0, 255, 0, 0, 0, 0};  // opaque red, fully transparent black
  const Bytes data = EncodePng(2, 1, PNG_FORMAT_RGBA, rgba);
  ASSERT_FALSE(data.empty());
  TBitmap loaded;
  test::LoadBytes(loaded, data);
  EXPECT_EQ(loaded.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(loaded.Canvas()->Pixels(1, 0), clWhite);
}

TEST(PngFile, CorruptAndTruncatedDataRaiseInvalidGraphic) {
  auto bitmap = test::SolidBitmap(16, 16, clRed);
  bitmap->Canvas()->TextOut(0, 0, "png");
  Bytes good = PngOf(*bitmap);
  Bytes badCrc = good;
  // The header chunk has 4 bytes of length, 4 of type and 13 of data after the signature, so its
  // checksum takes offsets 29 to 32.
  badCrc[29] ^= 0xFF;  // inside the header chunk's checksum
  Bytes badData = good;
  // The chunk after the header starts at 33 and its data at 41, past its length and type. The last
  // 12 bytes are the empty end chunk, which stays intact.
  for (std::size_t i = 41; i < good.size() - 12; ++i) badData[i] ^= 0x5A;  // the compressed pixels
  struct Case {
    const char* name;
    Bytes data;
  } cases[] = {
      {"signature only", Bytes(good.begin(), good.begin() + 8)},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20)},
      {"cut in the pixels", Bytes(good.begin(), good.end() - 20)},
      {"bad header checksum", badCrc},
      {"scrambled pixels", badData},
  };
  for (const Case& c : cases) {
    TBitmap loaded;
    try {
      test::LoadBytes(loaded, c.data);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message().rfind("PNG image is not valid: ", 0), 0u) << c.name << ": " << e.Message();
      // The fixed start of the message is 24 characters long, so anything beyond that is the
      // reason.
      EXPECT_GT(e.Message().size(), 24u) << c.name << ": says what is wrong";
    }
  }
}

TEST(PngFile, OversizePicturesAreRefusedBeforeDecoding) {
  const png_byte grey[] = {0};
  Bytes data = EncodePng(1, 1, PNG_FORMAT_GRAY, grey);
  ASSERT_GE(data.size(), 33u);
  // Width 20000 in the header, with its checksum fixed so that only the size is wrong.
  data[16] = 0, data[17] = 0, data[18] = 0x4E, data[19] = 0x20;
  // The checksum covers the type and the 13 data bytes, which makes 17 bytes from offset 12. It is
  // stored with the highest byte first, hence the shifts 24, 16, 8 and 0. The width bytes 0x4E20
  // are 20000.
  std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, data.data() + 12, 17));
  for (int i = 0; i < 4; ++i) data[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  TBitmap loaded;
  try {
    test::LoadBytes(loaded, data);
    ADD_FAILURE() << "loaded";
  } catch (const EInvalidGraphic& e) {
    // The message names the size from the header, which shows that this check refused the picture
    // and not a later failure for want of pixel data.
    EXPECT_NE(e.Message().find("20000 x 1"), std::string::npos) << e.Message();
  }
  // A bitmap without a size has nothing to encode, so saving it raises the same exception.
  TBitmap empty;
  TMemoryStream out;
  EXPECT_THROW(empty.SavePngToStream(out), EInvalidGraphic);
}

}  // namespace
}  // namespace vcl
