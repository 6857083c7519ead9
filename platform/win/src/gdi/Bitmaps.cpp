// Bitmap creation and raw pixel access.
#include <algorithm>
#include <cstring>

#include "Color.h"
#include "DeviceContext.h"
#include "GdiObjects.h"

namespace win {

using namespace detail;

namespace {

// Pixels of either depth live in a Surface as one 32-bit value each, and these functions translate
// between that store and the packed rows callers pass. Creation goes through NewBitmap, which
// checks the size limits and registers the object, after which CreateBitmap fills it with
// ReadBits. GetBitmapBits and SetBitmapBits cut the byte count down to whole rows before copying.
// The product of the sides is taken in 64 bits, so it cannot overflow before it meets the byte
// limit.
bool WithinLimits(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
         static_cast<long long>(width) * height * 4 <= kMaxBitmapBytes;
}

// Monochrome rows are padded to 16 bits: a width of 16 takes 2 bytes, a width of 17 takes 4.
LONG RowBytes(const BitmapObject& b) { return b.mono ? (b.surface.width + 15) / 16 * 2 : b.surface.width * 4; }

LONG TotalBytes(const BitmapObject& b) { return RowBytes(b) * b.surface.height; }

void ReadBits(BitmapObject& b, const BYTE* bits, LONG bytes) {
  const LONG rowBytes = RowBytes(b);
  // A row that `bytes` does not cover completely is left as it was.
  for (int y = 0; y < b.surface.height && (y + 1) * rowBytes <= bytes; ++y) {
    const BYTE* row = bits + static_cast<std::size_t>(y) * rowBytes;
    std::uint32_t* out = b.surface.Row(y);
    if (!b.mono) {
      std::memcpy(out, row, static_cast<std::size_t>(rowBytes));
      // The top byte is cleared to keep the 0x00RRGGBB form, since blits compare whole pixel
      // values with the background colour.
      for (int x = 0; x < b.surface.width; ++x) out[x] &= 0x00FFFFFF;
      continue;
    }
    // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
    for (int x = 0; x < b.surface.width; ++x) out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? kMonoWhite : 0;
  }
}

void WriteBits(const BitmapObject& b, BYTE* bits, LONG bytes) {
  const LONG rowBytes = RowBytes(b);
  for (int y = 0; y < b.surface.height && (y + 1) * rowBytes <= bytes; ++y) {
    BYTE* row = bits + static_cast<std::size_t>(y) * rowBytes;
    const std::uint32_t* in = b.surface.Row(y);
    if (!b.mono) {
      std::memcpy(row, in, static_cast<std::size_t>(rowBytes));
      continue;
    }
    // Clearing first leaves padding bits at 0, as the loop below only sets bits.
    std::memset(row, 0, static_cast<std::size_t>(rowBytes));
    for (int x = 0; x < b.surface.width; ++x)
      if (in[x]) row[x / 8] = static_cast<BYTE>(row[x / 8] | (0x80 >> (x % 8)));
  }
}

HBITMAP NewBitmap(int width, int height, bool mono) {
  if (!WithinLimits(width, height)) return nullptr;
  // Colour bitmaps start black, monochrome ones with all bits clear, as on Windows.
  return AddBitmap(BitmapObject{Surface(width, height, 0), mono});
}

}  // namespace

HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height) {
  DeviceContext* context = FindDC(dc);
  if (!context || width < 0 || height < 0) return nullptr;
  // A zero side gives a 1 by 1 monochrome bitmap, not a failure.
  if (width == 0 || height == 0) return NewBitmap(1, 1, true);
  // A memory context is as deep as the bitmap it holds: its default bitmap is monochrome.
  bool mono = false;
  if (context->IsMemory())
    if (const BitmapObject* held = FindGdi<BitmapObject>(context->state.bitmap)) mono = held->mono;
  return NewBitmap(width, height, mono);
}

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32) || width < 0 || height < 0) return nullptr;
  if (width == 0 || height == 0) return NewBitmap(1, 1, true);
  const HBITMAP bitmap = NewBitmap(width, height, bitsPerPixel == 1);
  if (bitmap && bits) {
    BitmapObject* b = FindGdi<BitmapObject>(bitmap);
    ReadBits(*b, static_cast<const BYTE*>(bits), TotalBytes(*b));
  }
  return bitmap;
}

LONG WINAPI GetBitmapBits(HBITMAP bitmap, LONG bytes, LPVOID bits) {
  const BitmapObject* b = FindGdi<BitmapObject>(bitmap);
  if (!b || bytes < 0) return 0;
  if (!bits) return TotalBytes(*b);
  // With 40-byte rows and 3 of them, a request for 100 bytes copies 80.
  const LONG used = std::min(bytes, TotalBytes(*b)) / RowBytes(*b) * RowBytes(*b);
  WriteBits(*b, static_cast<BYTE*>(bits), used);
  return used;
}

LONG WINAPI SetBitmapBits(HBITMAP bitmap, DWORD bytes, const void* bits) {
  BitmapObject* b = FindGdi<BitmapObject>(bitmap);
  if (!b || !bits) return 0;
  // Comparing as DWORD keeps a count above the LONG range from turning negative; it is capped at
  // the bitmap's size.
  const LONG used = static_cast<LONG>(std::min<DWORD>(bytes, TotalBytes(*b))) / RowBytes(*b) * RowBytes(*b);
  ReadBits(*b, static_cast<const BYTE*>(bits), used);
  return used;
}

}  // namespace win
