/*
 * Converts between the bytes of a BMP file and a Raster of 0x00RRGGBB pixels, top row first.
 * Reading checks the signature, lets ReadHeader reduce the header variants to one Header, checks
 * that the whole pixel block lies in the data, and only then allocates the raster and lets
 * DecodeRows fill it. Writing computes the sizes first, because the file header states them before
 * the pixels, and then appends header, palette and rows. Errors found here go through Fail, which
 * raises EInvalidGraphic.
 */
#include "BmpFormat.h"

#include <string>

#include <vcl/Graphics.h>

namespace vcl::graphics {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

[[noreturn]] void Fail(const std::string& what) { throw EInvalidGraphic("Bitmap image is not valid: " + what); }

// Little-endian reads that check the bounds, so that a short file fails with a message.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t Size() const { return data_.size(); }
  // Need raises before either byte is touched; the comma operator fixes that order.
  std::uint32_t U16(std::size_t at) const { return Need(at, 2), data_[at] | (data_[at + 1] << 8); }
  std::uint32_t U32(std::size_t at) const { return Need(at, 4), U16(at) | (U16(at + 2) << 16); }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  // Gives a pointer to count bytes that are known to exist. The position is tested first, so the
  // subtraction cannot wrap below zero: with 100 bytes, 4 bytes at 98 fail because only 2 are
  // left.
  const std::uint8_t* At(std::size_t at, std::size_t count, const char* what) const {
    if (at > data_.size() || count > data_.size() - at) Fail(std::string("file is truncated in the ") + what);
    return data_.data() + at;
  }

 private:
  void Need(std::size_t at, std::size_t count) const { At(at, count, "headers"); }
  std::span<const std::uint8_t> data_;
};

struct Header {
  long long width = 0;
  long long height = 0;  // positive; topDown tells the row order
  bool topDown = false;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t masks[3] = {0, 0, 0};
  std::vector<std::uint32_t> palette;
};

// One colour channel of a bit-field pixel, scaled to 0..255.
struct Channel {
  // For the mask 0x07E0 the shift is 5 and max is 63, so a field of 63 scales to 255 and one of 32
  // to 32 * 255 / 63 = 129.
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;
  explicit Channel(std::uint32_t m) : mask(m) {
    // A zero mask has no lowest set bit for the loop to find. Its max stays 0, and Of then returns
    // 0 for every pixel.
    if (!mask) return;
    while (!((mask >> shift) & 1)) ++shift;
    max = mask >> shift;
  }
  std::uint32_t Of(std::uint32_t pixel) const { return max ? ((pixel & mask) >> shift) * 255 / max : 0; }
};

// Positions are counted from the start of the file, so the info header's width at 18 is 4 bytes
// into the header that begins at 14. The result has a height that is not negative, a supported
// depth and, up to 8 bits, a palette.
Header ReadHeader(const Reader& in) {
  Header h;
  std::uint32_t headerSize = in.U32(kFileHeaderSize);
  std::size_t paletteAt = kFileHeaderSize + headerSize;
  std::size_t paletteEntrySize = 4;
  std::uint32_t colorsUsed = 0;
  if (headerSize == kCoreHeaderSize) {
    // The core header has 16-bit sizes without a sign, so its rows are bottom-up, and its palette
    // entries lack the fourth byte.
    h.width = in.U16(18);
    h.height = in.U16(20);
    h.bitCount = in.U16(24);
    paletteEntrySize = 3;
  } else if (headerSize >= kInfoHeaderSize) {
    h.width = in.I32(18);
    h.height = in.I32(22);
    h.bitCount = in.U16(28);
    h.compression = in.U32(30);
    colorsUsed = in.U32(46);
    if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
      // An info header keeps its masks after itself; V4 and V5 headers inside.
      std::size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
      // Offset 54 serves all these headers: it is just past a 40-byte header and is also where the
      // longer ones hold their masks.
      for (int i = 0; i < 3; ++i) h.masks[i] = in.U32(masksAt + 4 * i);
      if (headerSize == kInfoHeaderSize) paletteAt += h.compression == kBiAlphaBitfields ? 16 : 12;
    }
  } else {
    Fail("unknown header size " + std::to_string(headerSize));
  }
  // A negative height marks rows stored from the top. The field has 64 bits, so even the lowest
  // 32-bit value can be negated.
  if (h.height < 0) {
    h.topDown = true;
    h.height = -h.height;
  }
  if (h.width < 0) Fail("negative width " + std::to_string(h.width));
  switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      Fail("unsupported bit depth " + std::to_string(h.bitCount));
  }
  bool bitfields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  // Bit fields are accepted only at 16 and 32 bits, plain pixels at all the depths above.
  // Run-length data ends here.
  if (h.compression != kBiRgb && !(bitfields && (h.bitCount == 16 || h.bitCount == 32)))
    Fail("unsupported compression " + std::to_string(h.compression) + " at " + std::to_string(h.bitCount) + " bits");
  if (h.topDown && h.compression != kBiRgb && !bitfields) Fail("compressed picture cannot be top-down");
  // The size is checked before the stride and the pixel count are computed from it.
  CheckRasterSize(h.width, h.height);

  if (h.bitCount <= 8) {
    std::uint32_t limit = 1u << h.bitCount;
    if (colorsUsed > limit)
      Fail(std::to_string(colorsUsed) + " palette entries for " + std::to_string(h.bitCount) + " bits");
    // Zero stands for a full palette, so a 4-bit picture then has 16 entries. Entries are stored
    // blue, green, red.
    std::uint32_t count = colorsUsed ? colorsUsed : limit;
    const std::uint8_t* p = in.At(paletteAt, count * paletteEntrySize, "palette");
    for (std::uint32_t i = 0; i < count; ++i, p += paletteEntrySize)
      h.palette.push_back((std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]);
  }
  // Plain 16-bit pixels have five bits per channel and the top bit unused; these masks let them
  // share the bit-field path.
  if (!bitfields && h.bitCount == 16) {
    h.masks[0] = 0x7C00;
    h.masks[1] = 0x03E0;
    h.masks[2] = 0x001F;
  }
  return h;
}

// Relies on ReadBmp having checked stride * height bytes at bits and sized out.pixels. Bottom-up
// rows are turned over: with three rows, output row 0 comes from stored row 2.
void DecodeRows(const Header& h, const std::uint8_t* bits, std::size_t stride, Raster& out) {
  Channel r(h.masks[0]), g(h.masks[1]), b(h.masks[2]);
  for (long long y = 0; y < h.height; ++y) {
    const std::uint8_t* row = bits + stride * static_cast<std::size_t>(h.topDown ? y : h.height - 1 - y);
    std::uint32_t* dest = out.pixels.data() + static_cast<std::size_t>(y * h.width);
    for (long long x = 0; x < h.width; ++x) {
      std::uint32_t pixel;
      switch (h.bitCount) {
        case 1:
          // The leftmost pixel is in the high bit: pixel 10 is bit 5 of byte 1.
          pixel = (row[x / 8] >> (7 - x % 8)) & 1;
          break;
        case 4:
          // Even pixels are in the high half of the byte, odd ones in the low half.
          pixel = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
          break;
        case 8:
          pixel = row[x];
          break;
        case 16:
          pixel = row[2 * x] | (row[2 * x + 1] << 8);
          break;
        case 24:
          pixel = row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16);
          break;
        default:
          pixel = row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16) | (std::uint32_t{row[4 * x + 3]} << 24);
      }
      if (h.bitCount <= 8) {
        // A palette may be shorter than the depth allows, so each index is checked.
        if (pixel >= h.palette.size())
          Fail("pixel uses palette entry " + std::to_string(pixel) + " of " + std::to_string(h.palette.size()));
        dest[x] = h.palette[pixel];
      } else if (h.bitCount == 24 || (h.bitCount == 32 && h.compression == kBiRgb)) {
        // The fourth byte of a plain 32-bit pixel is dropped.
        dest[x] = pixel & 0xFFFFFF;
      } else {
        dest[x] = (r.Of(pixel) << 16) | (g.Of(pixel) << 8) | b.Of(pixel);
      }
    }
  }
}

// Rows are padded to 4 bytes: three 24-bit pixels take 72 bits, and (72 + 31) / 32 * 4 gives 12
// bytes, 3 of them padding.
std::size_t Stride(long long width, std::uint32_t bitCount) {
  return static_cast<std::size_t>((width * bitCount + 31) / 32 * 4);
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

bool LooksLikeBmp(std::span<const std::uint8_t> data) { return data.size() >= 2 && data[0] == 'B' && data[1] == 'M'; }

Raster ReadBmp(std::span<const std::uint8_t> data) {
  Reader in(data);
  if (!LooksLikeBmp(data)) Fail(data.size() < 2 ? "file is truncated in the headers" : "no BM signature");
  Header h = ReadHeader(in);
  std::size_t stride = Stride(h.width, h.bitCount);
  // The field at offset 10 tells where the pixels begin. Checking the block here makes a short
  // file fail before the raster is allocated.
  const std::uint8_t* bits = in.At(in.U32(10), stride * static_cast<std::size_t>(h.height), "pixel data");
  Raster out;
  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  out.monochrome = h.bitCount == 1;
  // One entry that is neither black nor white makes the picture a colour one. The order of the
  // entries does not matter, since the pixels are looked up in the palette.
  for (std::uint32_t c : h.palette) out.monochrome = out.monochrome && (c == 0 || c == 0xFFFFFF);
  out.pixels.assign(static_cast<std::size_t>(h.width * h.height), 0);
  DecodeRows(h, bits, stride, out);
  return out;
}

// Pixels begin at 14 + 40 = 54, or at 62 behind the two palette entries. A 2 x 2 colour picture
// has a stride of 8, so 16 bytes of pixels and 70 bytes in all.
std::vector<std::uint8_t> WriteBmp(const Raster& raster) {
  std::uint32_t bitCount = raster.monochrome ? 1 : 24;
  std::uint32_t paletteSize = raster.monochrome ? 8 : 0;
  std::size_t stride = Stride(raster.width, bitCount);
  std::uint32_t offBits = kFileHeaderSize + kInfoHeaderSize + paletteSize;
  std::uint32_t imageSize = static_cast<std::uint32_t>(stride * raster.height);
  std::vector<std::uint8_t> out;
  out.reserve(offBits + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offBits + imageSize);
  Put32(out, 0);
  Put32(out, offBits);
  for (std::uint32_t v :
       {kInfoHeaderSize, static_cast<std::uint32_t>(raster.width), static_cast<std::uint32_t>(raster.height)})
    Put32(out, v);
  Put16(out, 1);
  Put16(out, bitCount);
  // Compression, image size, 96 dpi in pixels per metre both ways, colours used and important.
  for (std::uint32_t v : {kBiRgb, imageSize, 3780u, 3780u, 0u, 0u}) Put32(out, v);
  if (raster.monochrome) {
    // Entry 0 is black and entry 1 white, which makes a set bit white below.
    Put32(out, 0x000000);
    Put32(out, 0xFFFFFF);
  }
  for (int y = raster.height - 1; y >= 0; --y) {
    std::size_t start = out.size();
    // The zero fill provides the padding and the clear bits that the monochrome branch only adds
    // to.
    out.resize(start + stride, 0);
    std::uint8_t* row = out.data() + start;
    const std::uint32_t* src = raster.pixels.data() + static_cast<std::size_t>(y) * raster.width;
    for (int x = 0; x < raster.width; ++x) {
      if (raster.monochrome) {
        if (src[x] & 0xFFFFFF) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      } else {
        row[3 * x] = static_cast<std::uint8_t>(src[x]);
        row[3 * x + 1] = static_cast<std::uint8_t>(src[x] >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(src[x] >> 16);
      }
    }
  }
  return out;
}

}  // namespace vcl::graphics
