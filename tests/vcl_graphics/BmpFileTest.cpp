/*
 * Builds BMP files byte by byte and checks how TBitmap reads, writes and refuses them. The helpers
 * lay out headers, palette and rows, and WithLongHeader turns a finished file into one with a
 * larger header. DepthCases pairs such files with the pixels they must give; one test loads them,
 * and another also saves them and loads the result again. The corrupt files are mostly made from
 * one valid file by cutting it short or overwriting a field, so the fixed offsets there depend on
 * BmpFile's layout.
 */
#include <gtest/gtest.h>
#include <vcl/Graphics.h>
#include <vcl/Streams.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low size bytes of the value, lowest first, as BMP files store numbers: 300 in 2
// bytes becomes 0x2C, 0x01. The size may be at most 4, since a larger one would shift by the full
// width of the type.
void Put(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The pixel data of a file: the rows one after the other, each padded to 4 bytes.
Bytes PaddedRows(const std::vector<Bytes>& rows) {
  Bytes pixels;
  for (Bytes row : rows) {
    // Rounds the length up to a multiple of 4: a 24-bit row of 3 pixels has 9 bytes and becomes (9
    // + 3) / 4 * 4 = 12, while a row of 4 stays at 4.
    row.resize((row.size() + 3) / 4 * 4, 0);
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

// The 14-byte file header of a file whose pixels start at offBits.
Bytes FileHeader(std::uint32_t offBits, const Bytes& pixels) {
  Bytes out = {'B', 'M'};
  // The total file size: everything before the pixels plus the pixels themselves.
  Put(out, offBits + static_cast<std::uint32_t>(pixels.size()), 4);
  Put(out, 0, 4);
  Put(out, offBits, 4);
  return out;
}

// A BMP file as a writer would lay it out: file header, 40-byte info header, optional bit-field
// masks, palette (0x00RRGGBB entries), then the rows exactly as given (each padded to 4 bytes).
Bytes BmpFile(int bits, int width, int height, std::initializer_list<std::uint32_t> palette, std::vector<Bytes> rows,
              std::uint32_t compression = 0, std::vector<std::uint32_t> masks = {}) {
  const Bytes pixels = PaddedRows(rows);
  // For the 8-bit picture with 3 colours this is 14 + 40 + 4 * 3 = 66, the position of the first
  // pixel byte. It has to agree with what is written below.
  std::uint32_t offBits = 14 + 40 + 4 * static_cast<std::uint32_t>(masks.size() + palette.size());
  Bytes out = FileHeader(offBits, pixels);
  Put(out, 40, 4);
  Put(out, static_cast<std::uint32_t>(width), 4);
  // A negative height marks a file stored from the top row down. The cast keeps its bit pattern,
  // so -2 is written as 0xFFFFFFFE.
  Put(out, static_cast<std::uint32_t>(height), 4);
  Put(out, 1, 2);
  Put(out, static_cast<std::uint32_t>(bits), 2);
  Put(out, compression, 4);
  Put(out, static_cast<std::uint32_t>(pixels.size()), 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  // The number of palette entries. Without a palette it is 0.
  Put(out, static_cast<std::uint32_t>(palette.size()), 4);
  Put(out, 0, 4);
  for (std::uint32_t m : masks) Put(out, m, 4);
  for (std::uint32_t c : palette) Put(out, c, 4);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// The same file with a larger header (V4: 108 bytes, V5: 124), which keeps any bit-field masks
// inside itself.
Bytes WithLongHeader(const Bytes& file, std::uint32_t headerSize) {
  // Byte 30 is the low byte of the compression field, and 3 means bit-field masks. Their 12 bytes
  // then count as part of the header, where the longer headers have room for them at the same
  // place.
  const bool masks = file[30] == 3;
  const std::size_t headerEnd = 14 + 40 + (masks ? 12 : 0);
  Bytes out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(headerEnd));
  out.resize(14 + headerSize, 0);
  out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(headerEnd), file.end());
  // The number of bytes inserted before the pixels: for 108 bytes without masks 122 - 54 = 68, for
  // 124 bytes with masks 138 - 66 = 72.
  const std::uint32_t grow = 14 + headerSize - static_cast<std::uint32_t>(headerEnd);
  // Offsets 2 and 10 hold the file size and the start of the pixels, and both move by the inserted
  // length.
  for (std::size_t at : {std::size_t{2}, std::size_t{10}}) {
    // The top byte is widened before the shift, because as a plain int a value of 128 or more
    // would run into the sign bit.
    std::uint32_t v = out[at] | (out[at + 1] << 8) | (out[at + 2] << 16) | (std::uint32_t{out[at + 3]} << 24);
    v += grow;
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  // Writing one byte is enough as long as the new size stays below 256.
  out[14] = static_cast<std::uint8_t>(headerSize);
  return out;
}

// An OS/2-style file: a 12-byte core header with 16-bit sizes and a full palette of 3-byte
// entries (the header has no count of them), padded with black.
Bytes CoreBmpFile(int bits, int width, int height, std::vector<std::uint32_t> palette, std::vector<Bytes> rows) {
  // Fills the palette up to 2 to the power of bits: a 4-bit file gets 16 entries, so its pixels
  // start at 14 + 12 + 3 * 16 = 74.
  palette.resize(std::size_t{1} << bits, 0);
  const Bytes pixels = PaddedRows(rows);
  std::uint32_t offBits = 14 + 12 + 3 * static_cast<std::uint32_t>(palette.size());
  Bytes out = FileHeader(offBits, pixels);
  Put(out, 12, 4);
  Put(out, static_cast<std::uint32_t>(width), 2);
  Put(out, static_cast<std::uint32_t>(height), 2);
  Put(out, 1, 2);
  Put(out, static_cast<std::uint32_t>(bits), 2);
  // Three bytes of 0x00RRGGBB, lowest first, come out as blue, green, red, and the zero byte on
  // top is dropped.
  for (std::uint32_t c : palette) Put(out, c, 3);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// Pixels of a loaded bitmap as TColor rows from the top.
std::vector<std::vector<TColor>> PixelsOf(TBitmap& bitmap) {
  std::vector<std::vector<TColor>> rows(static_cast<std::size_t>(bitmap.Height()));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) rows[y].push_back(bitmap.Canvas()->Pixels(x, y));
  return rows;
}

// Short names that let the expected tables read like pictures. Green is clLime because the files
// store it at full strength, 0x00FF00, whereas clGreen is the darker shade.
constexpr TColor R = clRed, G = clLime, B = clBlue, K = clBlack, W = clWhite;

// The expected rows run from the top, unlike most of the files. In the first 1-bit case the stored
// row 0b01000000 comes first and so is the bottom one: bits 0, 1, 0 give black, white, black. The
// monochrome flag depends on the palette as well as the depth, so 1-bit red and blue must not load
// as monochrome.
struct DepthCase {
  const char* name;
  Bytes file;
  std::vector<std::vector<TColor>> expected;
  bool monochrome;
};

// Every depth holds the same kind of 3 x 2 picture; rows are stored bottom-up unless the height
// is negative.
std::vector<DepthCase> DepthCases() {
  // Palette entries are 0x00RRGGBB, so red is 0xFF0000 there.
  return {
      {"1-bit", BmpFile(1, 3, 2, {0x000000, 0xFFFFFF}, {{0b01000000}, {0b10100000}}), {{W, K, W}, {K, W, K}}, true},
      {"1-bit coloured palette",
       BmpFile(1, 3, 2, {0xFF0000, 0x0000FF}, {{0b01000000}, {0b10100000}}),
       {{B, R, B}, {R, B, R}},
       false},
      {"4-bit",
       BmpFile(4, 3, 2, {0xFF0000, 0x00FF00, 0x0000FF}, {{0x21, 0x00}, {0x01, 0x20}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"8-bit",
       BmpFile(8, 3, 2, {0xFF0000, 0x00FF00, 0x0000FF}, {{2, 1, 0}, {0, 1, 2}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"8-bit top-down",
       BmpFile(8, 3, -2, {0xFF0000, 0x00FF00, 0x0000FF}, {{0, 1, 2}, {2, 1, 0}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"16-bit 5-5-5",
       BmpFile(16, 3, 2, {}, {{0x1F, 0, 0xE0, 0x03, 0x00, 0x7C}, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"24-bit",
       BmpFile(24, 3, 2, {}, {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 0, 255, 0, 255, 0, 255, 0, 0}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"24-bit top-down",
       BmpFile(24, 3, -2, {}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {255, 0, 0, 0, 255, 0, 0, 0, 255}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"32-bit",
       BmpFile(32, 3, 2, {}, {{255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9}, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"32-bit bit fields",
       BmpFile(32, 3, 2, {},
               {{0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0}, {0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF}}, 3,
               {0xFF000000, 0x00FF0000, 0x0000FF00}),
       {{B, G, R}, {R, G, B}},
       false},
      {"32-bit bit fields, V5 header",
       WithLongHeader(
           BmpFile(32, 3, 2, {},
                   {{0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0}, {0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF}}, 3,
                   {0xFF000000, 0x00FF0000, 0x0000FF00}),
           124),
       {{B, G, R}, {R, G, B}},
       false},
      {"8-bit, V4 header",
       WithLongHeader(BmpFile(8, 3, 2, {0xFF0000, 0x00FF00, 0x0000FF}, {{2, 1, 0}, {0, 1, 2}}), 108),
       {{R, G, B}, {B, G, R}},
       false},
      {"4-bit, core header",
       CoreBmpFile(4, 3, 2, {0xFF0000, 0x00FF00, 0x0000FF}, {{0x21, 0x00}, {0x01, 0x20}}),
       {{R, G, B}, {B, G, R}},
       false},
      {"1-bit, core header",
       CoreBmpFile(1, 3, 2, {0x000000, 0xFFFFFF}, {{0b01000000}, {0b10100000}}),
       {{W, K, W}, {K, W, K}},
       true},
  };
}

TEST(BmpFile, ReadsEveryDepthAndRowOrder) {
  for (const DepthCase& c : DepthCases()) {
    TBitmap bitmap;
    test::LoadBytes(bitmap, c.file);
    EXPECT_EQ(bitmap.Width(), 3) << c.name;
    EXPECT_EQ(bitmap.Monochrome(), c.monochrome) << c.name;
    EXPECT_EQ(PixelsOf(bitmap), c.expected) << c.name;
  }
}

TEST(BmpFile, WrittenFilesReadBackTheSamePixels) {
  for (const DepthCase& c : DepthCases()) {
    TBitmap bitmap;
    test::LoadBytes(bitmap, c.file);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    const Bytes& written = stream.Bytes();
    // The two headers take 14 + 40 bytes; this also makes sure that byte 28 exists before it is
    // read.
    ASSERT_GE(written.size(), 54u);
    // Byte 28 is the low byte of the bit depth. Pictures with colour are written with 24 bits
    // whatever depth they were read from, so the round trip keeps pixels, not the format.
    EXPECT_EQ(written[28], c.monochrome ? 1 : 24) << c.name << ": the bit depth written";
    TBitmap again;
    test::LoadBytes(again, written);
    EXPECT_EQ(again.Monochrome(), c.monochrome) << c.name;
    EXPECT_EQ(PixelsOf(again), c.expected) << c.name;
  }
}

TEST(BmpFile, FilesRoundTripThroughTheFileSystem) {
  auto bitmap = test::SolidBitmap(5, 3, clOlive);
  // Marks the last pixel of the last row, so a picture that came back flipped or mirrored would be
  // noticed.
  bitmap->Canvas()->SetPixels(4, 2, clPurple);
  std::string name = ::testing::TempDir() + "vcl_graphics_roundtrip.bmp";
  bitmap->SaveToFile(name);
  TBitmap loaded;
  loaded.LoadFromFile(name);
  EXPECT_EQ(loaded.Canvas()->Pixels(0, 0), clOlive);
  EXPECT_EQ(loaded.Canvas()->Pixels(4, 2), clPurple);
  std::remove(name.c_str());
  // The file has just been removed, so the failure comes from opening it and not from its
  // contents.
  EXPECT_THROW(loaded.LoadFromFile(name), EFOpenError);
}

TEST(BmpFile, CorruptAndTruncatedFilesRaiseInvalidGraphicSayingWhy) {
  // This file has 74 bytes: headers up to 54, palette up to 66, then two rows of 4. Cutting at 30,
  // at 60 and one byte before the end therefore hits the header, the palette and the pixels.
  Bytes good = BmpFile(8, 3, 2, {0xFF0000, 0x00FF00, 0x0000FF}, {{2, 1, 0}, {0, 1, 2}});
  // Overwrites one field in a copy, lowest byte first. at() throws if an offset lies outside the
  // file, so a wrong offset can't go unnoticed.
  auto with = [&](std::size_t at, std::uint32_t value, int size) {
    Bytes b = good;
    for (int i = 0; i < size; ++i) b.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
    return b;
  };
  // The message is a fragment that must appear in the exception's text. In the case of a pixel
  // beyond the palette, the first pixel byte becomes 3 while the 3 entries are numbered 0 to 2.
  struct Case {
    const char* name;
    Bytes data;
    const char* message;
  } cases[] = {
      {"empty", {}, "truncated in the headers"},
      {"not a bitmap", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}, "no BM signature"},
      {"cut in the header", Bytes(good.begin(), good.begin() + 30), "truncated in the headers"},
      {"cut in the palette", Bytes(good.begin(), good.begin() + 60), "truncated in the palette"},
      {"cut in the pixels", Bytes(good.begin(), good.end() - 1), "truncated in the pixel data"},
      {"header size", with(14, 20, 4), "unknown header size 20"},
      {"bit depth", with(28, 7, 2), "unsupported bit depth 7"},
      {"run-length data", with(30, 1, 4), "unsupported compression 1"},
      {"palette too long", with(46, 300, 4), "300 palette entries for 8 bits"},
      {"pixel beyond palette", with(good.size() - 8, 0x03, 1), "palette entry 3 of 3"},
      {"negative width", with(18, 0xFFFFFFFE, 4), "negative width -2"},
      {"offset past the end", with(10, 0x7FFFFFF0, 4), "truncated in the pixel data"},
      {"oversize", with(18, 100000, 4), "too large"},
      {"too many pixels",
       [&] {
         // Sets the width to 16384; the two bytes below make the height 0x4000, the same number.
         // Together that is 268,435,456 pixels, so this case is about the area.
         Bytes b = with(18, 16384, 4);
         b[22] = 0;
         b[23] = 0x40;
         return b;
       }(),
       "too large"},
  };
  for (const Case& c : cases) {
    TBitmap bitmap;
    try {
      test::LoadBytes(bitmap, c.data);
      // Reached only if the damaged file was accepted. An exception of another type isn't caught
      // here and fails the test as well.
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.name << ": " << e.Message();
    }
    // A failed load must not leave a half-read picture behind.
    EXPECT_TRUE(bitmap.Empty()) << c.name;
  }
}

}  // namespace
}  // namespace vcl
